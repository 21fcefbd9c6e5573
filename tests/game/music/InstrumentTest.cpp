/*
 * Tries out a set of playable instruments and the picker that leads to them. A global index
 * selects the instrument before the screen opens, an intro plays its notes while touches are
 * ignored, and after that keys answer taps, slides and holds in ways that differ by instrument.
 * The fixture's helpers bring a test to the start or the end of the intro; what follows is read
 * from the recorded sounds and host calls and from the names of the pictures shown.
 */
#include "engine/Stage.h"
#include "game/app/Basics.h"
#include "game/app/Progress.h"
#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

// The values are what the global index takes and what the sound names contain. They skip 7, to
// which no instrument answers.
enum Index { Trumpet = 1, Harp, Saxophone, Xylophone, Piano, DrumKit, Guitar = 8 };

std::string part(const std::string& name) { return "Music_Instrument_" + name; }

// notes(Xylophone, {1, 2}) gives Music_4_Key_1.mp3 and Music_4_Key_2.mp3, in the order asked.
Names notes(int instrument, const std::vector<int>& numbers) {
    Names names;
    for (const int number : numbers) names.push_back(game::numbered("Music_%d_Key_%d.mp3", instrument, number));
    return names;
}

class Instruments : public ScreenTest {
protected:
    void enter(int instrument) {
        game::Music_Index = instrument;
        // Clearing the record before opening keeps what the opening itself plays and asks of the
        // host.
        forget();
        open("Music_Intrument");
    }

    void enterAndHearIntro(int instrument) {
        enter(instrument);
        // Two seconds outlast the longest intro, the xylophone's 1.7.
        wait(2);
        forget();
    }

    Vec2 at(const std::string& name) const { return find(part(name)).centre(); }
};

using InstrumentsAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(InstrumentsAtEverySize);

TEST_P(InstrumentsAtEverySize, EveryIconOpensAnInstrumentWhoseKeysAllPlayInsideTheWindow) {
    // The expected notes follow the prefixes in turn and, within a prefix, the order in which its
    // pictures are listed. The xylophone's eighth bar repeats note 2.
    const struct {
        int icon;
        int instrument;
        Names keys; ///< The starts of their pictures' names.
        std::vector<int> notes;
    } cases[] = {
        {1, Piano, {"switch_"}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, Xylophone, {"switch_"}, {1, 2, 3, 4, 5, 6, 7, 2}},
        {3, Guitar, {"stick_"}, {1, 2, 3, 4, 5}},
        {4,
         DrumKit,
         {"darkblue_dish_back.", "green_dish_back.", "orange_dish_back.", "red_dish_back.", "blue_dish_back.",
          "yellow_", "blue_button"},
         {1, 4, 3, 6, 10, 7, 8, 7, 8, 5, 5}},
        {5, Saxophone, {"button_7"}, {1, 2, 3, 4, 5}},
        {6, Harp, {"stick_"}, {1, 2, 3, 4, 5, 6, 7}},
        {7, Trumpet, {"button_1", "button_2", "button_3", "button_4", "button_5"}, {1, 2, 3, 4, 5}},
    };
    open("Music_Intrument_LevelScreen");
    wait(1.3);
    for (const auto& [icon, instrument, keys, expected] : cases) {
        SCOPED_TRACE(instrument);
        tapOn(game::numbered("Level_Screen_icon%d", icon));
        wait(2);
        forget();
        for (const std::string& name : keys)
            for (const Seen& key : shown(part(name))) {
                EXPECT_TRUE(Rect({}, windowSize).contains(key.box.origin)) << key.picture;
                EXPECT_TRUE(Rect({}, windowSize).contains(key.box.origin + key.box.size)) << key.picture;
                tap(key.centre());
                wait(0.45);
            }
        EXPECT_EQ(sounds(), notes(instrument, expected));

        tapOn("Level_Screennext_button.png");
        ASSERT_EQ(top(), "Music_Intrument_LevelScreen");
        EXPECT_EQ(recorded("music"), Names{});
    }
    tapOn("Level_Screennext_button_1.png");
    EXPECT_EQ(stack(), Names{"ChooseBunch"});
}

TEST_F(Instruments, ThePickerAsksForARatingAndIgnoresAnIconThatHasNotAppeared) {
    open("Music_Intrument_LevelScreen");
    forget();
    // An icon will stand here later; straight after opening the touch must find nothing.
    tap({830, 180});
    tapOn("Menu_Button_refresh_button.png");
    EXPECT_EQ(recorded("host"), Names{"RateGame"});
    EXPECT_EQ(top(), "Music_Intrument_LevelScreen");
}

TEST_F(Instruments, TouchWaitsForTheIntroAndItsNotes) {
    const struct {
        int instrument;
        double seconds;
        std::vector<int> notes;
        int chimes;
    } cases[] = {
        {Trumpet, 0.5, {1, 2, 3, 4, 5}, 1},
        {Harp, 0.7, {1, 1, 1, 2, 3, 4, 5}, 1},
        {Saxophone, 1.2, {1, 2, 3, 4, 5}, 3},
        {Xylophone, 1.7, {1, 2, 3, 4, 5, 3, 4, 5}, 8},
        {Piano, 0.9, {1, 2, 3, 4, 5, 3, 4, 5}, 0},
        {DrumKit, 1.2, {5, 6, 6, 4, 1, 2, 3, 7, 8, 9, 10}, 0},
        {Guitar, 0.4, {1, 2, 3}, 0},
    };
    for (const auto& [instrument, seconds, expected, chimes] : cases) {
        SCOPED_TRACE(instrument);
        enter(instrument);
        // The button is tried 0.05 seconds before the intro ends, when it must fail, and again at
        // the end, when it must work.
        wait(seconds - 0.05);
        tapOn("Level_Screennext_button.png");
        ASSERT_EQ(top(), "Music_Intrument");
        wait(0.05);

        Names intro = sounds();
        EXPECT_EQ(std::erase(intro, "next.mp3"), chimes);
        EXPECT_EQ(intro, notes(instrument, expected));
        tapOn("Level_Screennext_button.png");
        ASSERT_EQ(top(), "ChooseBunch");
    }
}

TEST_F(Instruments, TheBackKeyLeavesDuringTheIntroAndOnlyTheButtonSilencesTheNotes) {
    enter(Xylophone);
    EXPECT_EQ(recorded("host").back(), "BannerShow_Header");
    EXPECT_FALSE(recorded("music-stop").empty());
    forget();
    // The back key works although the button would still be ignored at this point, and it leaves
    // running sounds alone.
    back();
    EXPECT_EQ(top(), "ChooseBunch");
    EXPECT_EQ(recorded("host"), Names{"BannerHide"});
    EXPECT_TRUE(recorded("sounds-stop").empty());

    enterAndHearIntro(Xylophone);
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(recorded("sounds-stop").size(), 1);
    EXPECT_EQ(sounds(), Names{"MenuOpen.mp3"});
}

TEST_F(Instruments, AnIndexWithoutAnInstrumentLeavesOnlyTheWayBack) {
    for (const int index : {7, 0, -3, 99}) {
        enter(index);
        // The record was cleared before opening, so the silence covers the opening as well as the
        // drag.
        drag({{100, 250}, {1000, 250}, {60, 505}});
        EXPECT_EQ(sounds(), Names{});
        tapOn("Level_Screennext_button.png");
        EXPECT_EQ(top(), "ChooseBunch");
    }
}

TEST_F(Instruments, ASlidePlaysEachBarItEntersOnceAndLiftingRaisesIt) {
    enterAndHearIntro(Xylophone);
    const Vec2 first = at("switch_1"), seventh = at("switch_7"), last = at("switch_8");
    down(first);
    slide(first, last);
    slide(last, seventh);
    // Bar 8 sounds note 2, and coming back enters bar 7 a second time.
    EXPECT_EQ(sounds(), notes(Xylophone, {1, 2, 3, 4, 5, 6, 7, 2, 7}));
    EXPECT_TRUE(shows(part("switch_7_off")));
    EXPECT_TRUE(shows(part("switch_8_on")));

    up(seventh);
    EXPECT_TRUE(shows(part("switch_7_on")));
    tap(seventh);
    EXPECT_EQ(timesHeard("Music_4_Key_7.mp3"), 3);
}

TEST_F(Instruments, AHeldKeyIsDeafWhileItMovesAndThenPlaysAgainByItsKind) {
    const struct {
        int instrument;
        const char* key;
        std::size_t notesInASecond;
    } cases[] = {
        {Trumpet, "button_2", 2}, {Saxophone, "button_7_2", 2},   {Harp, "stick_3", 1},     {Piano, "switch_red", 1},
        {Guitar, "stick_", 1},    {DrumKit, "red_dish_back.", 4}, {DrumKit, "yellow_1", 3}, {DrumKit, "blue_button", 1},
    };
    for (const auto& [instrument, key, notesInASecond] : cases) {
        enterAndHearIntro(instrument);
        const Vec2 point = at(key);
        down(point);
        // The finger swings one unit to and fro for as many moves as a second has frames, so it
        // never rests. A result of 1 means the key sounded at the first touch and not again.
        for (int i = 0; i < FramesPerSecond; ++i) move(point + Vec2(i % 2, 0));
        EXPECT_EQ(sounds().size(), notesInASecond) << key;
        up(point);
    }
}

TEST_F(Instruments, APluckedStringBendsAndStraightens) {
    enterAndHearIntro(Harp);
    tapOn(part("stick_4"));
    EXPECT_TRUE(shows(part("stick_4_band")));
    wait(0.3);
    // The extension matters, since names are matched by their start and stick_4 alone would also
    // fit the bent picture.
    EXPECT_TRUE(shows(part("stick_4.png")));
}

TEST_F(Instruments, ADrumButtonComesUpOnlyWhenTheFingerIsLiftedOnIt) {
    enterAndHearIntro(DrumKit);
    const Vec2 button = at("blue_button_1");
    down(button);
    // Lifting elsewhere leaves the button down; the next tap plays it again and brings it up,
    // hence note 5 twice.
    up({20, 20});
    EXPECT_TRUE(shows(part("blue_button_2")));
    tap(button);
    EXPECT_FALSE(shows(part("blue_button_2")));
    EXPECT_EQ(sounds(), notes(DrumKit, {5, 5}));
}

TEST_F(Instruments, ThePianosTuneButtonsTakeTurnsAndTheThirdPausesThenPlays) {
    const struct {
        int icon;
        bool silences;
        Names tunes;
        // The icon drawn pressed after the tap, or 0 for none: the second tap on 3 releases it,
        // and so does a repeated tap on 2, though that one starts its tune again.
        int iconDown;
    } taps[] = {
        {2, true, {"Tools_Tone_Key_1.mp3"}, 2},
        {1, true, {"Tools_Tone_Key_6.mp3"}, 1},
        {3, true, {}, 3},
        {3, false, {"Tools_Tone_Key_2.mp3"}, 0},
        {2, true, {"Tools_Tone_Key_1.mp3"}, 2},
        {2, true, {"Tools_Tone_Key_1.mp3"}, 0},
    };
    const auto button = [](int icon) { return game::numbered("piano_music_icon_%d", icon); };
    enterAndHearIntro(Piano);
    for (const auto& [icon, silences, tunes, iconDown] : taps) {
        forget();
        tap(at(button(icon)) - Vec2(0, 15)); // Over the top of a key, which must stay silent.
        EXPECT_EQ(sounds(), tunes);
        EXPECT_EQ(!recorded("sounds-stop").empty(), silences);
        for (const int each : {1, 2, 3}) EXPECT_EQ(shows(part(button(each) + "_press")), each == iconDown);
    }
}

TEST_F(Instruments, TheGuitarsTuneButtonsAnswerTapsButNotSlides) {
    enterAndHearIntro(Guitar);
    // Listed before the first tap, because a tapped button changes its picture and would drop out
    // of the search.
    const std::vector<Seen> buttons = shown(part("button.png"));
    drag({{900, 500}, buttons.front().centre()});
    for (const Seen& button : buttons) tap(button.centre());
    EXPECT_EQ(sounds(), (Names{"Tools_Tone_Key_4.mp3", "Tools_Tone_Key_5.mp3", "Tools_Tone_Key_6.mp3"}));
    EXPECT_EQ(shown(part("button_off")).size(), 1);
}

TEST_F(Instruments, TheCharacterDancesInOrderWhileAKeyIsHeldAndStopsWhereItIs) {
    const auto framesSeen = [&](double seconds) {
        Names pictures;
        // The picture already showing is recorded before the first frame passes, so a dancer at
        // rest yields one name and a resumed dance begins with the one it stopped at.
        for (const double end = time() + seconds; time() < end; frame())
            if (const std::string now = find("charcater_2_").picture; pictures.empty() || pictures.back() != now)
                pictures.push_back(now);
        return pictures;
    };
    enter(Xylophone);
    wait(1.75); // Its greeting is still under way.
    down(at("switch_3"));
    EXPECT_EQ(framesSeen(0.25), (Names{"charcater_2_02.png", "charcater_2_03.png", "charcater_2_04.png"}));
    up(at("switch_3"));
    EXPECT_EQ(framesSeen(1), Names{"charcater_2_04.png"});
    down(at("switch_4"));
    EXPECT_EQ(framesSeen(0.06), (Names{"charcater_2_04.png", "charcater_2_05.png"}));
}

TEST_F(Instruments, FiveRestlessFingersLeaveEveryInstrumentAsItWas) {
    const auto nodeCount = [] {
        int count = 0;
        engine::stage().scenes.top()->visit([&](engine::Node&) { ++count; });
        return count;
    };
    for (const int instrument : {Trumpet, Harp, Saxophone, Xylophone, Piano, DrumKit, Guitar}) {
        SCOPED_TRACE(instrument);
        enterAndHearIntro(instrument);
        wait(1);
        const int before = nodeCount();
        for (int i = 0; i < 400; ++i) {
            const Vec2 point(120 + engine::randomBelow(950), engine::randomBelow(450));
            // Steps divisible by 3 press and the others move, while the finger number cycles
            // through 0 to 4. As 3 and 5 share no factor, each finger gets one press and two moves
            // in 15 steps, and none is lifted.
            i % 3 == 0 ? down(point, i % 5) : move(point, i % 5);
        }
        wait(2);
        // Whatever nodes the touches added must be gone again after two seconds.
        EXPECT_EQ(nodeCount(), before);
        tapOn("Level_Screennext_button.png");
        ASSERT_EQ(top(), "ChooseBunch");
    }
}

} // namespace
} // namespace playtest
