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
    static void OnHexa_Level_Screen();
    static void OnHexa_Scareen_1();
    static void OnPuzzle_16_Block();
    static void OnLoadingScreen();
    static void OnMainMenu();
    static void OnMusic_Intrument();
    static void OnMusic_Intrument_LevelScreen();
    static void OnVehiclePuzzleScreen();
};

/// The host's answer to "GoBack": returns to the chooser as it was left. Call it on the GL thread.
void myCppFunction();

} // namespace game
