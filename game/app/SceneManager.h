#pragma once

namespace game {

/// The ways from screen to screen.
class SceneManager {
public:
    SceneManager() = delete;

    /// Asks the host to go back; it answers with `myCppFunction`, and until then the activity plays on.
    static void OnChooseBunch();

    /// Hides the banner and uncovers the screen below.
    static void popScreen();

    // The title and the chooser take each other's place, which keeps the chooser at the root.
    static void replaceWithChooser();
    static void replaceWithTitle();

    // Each of these opens a fresh screen on top of the stack.
    static void OnAnimal_Shape();
    static void OnAnimal_Sound_Learn();
    static void OnCnt_ChooseBunch();
    static void OnColoring_Fruit();
    static void OnFish_Catch();
    static void OnHexa_Level_Screen();
    static void OnHexa_Scareen_1();
    static void OnJointPicture();
    static void OnJoney_Joney();
    static void OnLearn_Part2_Trace();
    static void OnLoadingScreen();
    static void OnMainMenu();
    static void OnMemory_Screen();
    static void OnMusic_Intrument();
    static void OnMusic_Intrument_LevelScreen();
    static void OnNumber_11_To_100();
    static void OnNumber_Trace_21_100();
    static void OnNumber_Tracing();
    static void OnOldmacDonal();
    static void OnPlayArea();
    static void OnPlayAreaBalloon();
    static void OnPuzzleScene();
    static void OnPuzzle_16_Block();
    static void OnPuzzle_4_6_Screen();
    static void OnShape_Screen();
    static void OnShape_Tracing();
    static void OnSort_By_Color();
    static void OnSorted_By_Size();
    static void OnTapping_Object();
    static void OnTwinckle_LittleStar();
    static void OnVehiclePuzzleScreen();
    static void OnVehicle_Screen();
};

/// The host's answer to "GoBack": returns to the chooser as it was left. Call it on the GL thread.
void myCppFunction();

} // namespace game
