/*
 * Checks the animal keyboard against a table with one row per key: which pictures a key brings,
 * what it calls, and when the animal says its name. Most loops walk the table and the keys in
 * step, pressing a key, letting time pass and reading the pictures or recorded events. The
 * remaining tests look at animation and touch handling, above all at what is left of one animal
 * once another key is pressed.
 */
#include "tests/support/ScreenTest.h"

#include "game/app/Basics.h"

#include <map>

namespace playtest {
namespace {

using game::numbered;

struct Animal {
    int pictures; ///< The number in their names.
    std::size_t parts;
    std::string call;
    std::string name;
    // Counted from just before the key is tapped. A time that is listed twice stands for two
    // playings at that moment.
    std::vector<double> spokenAt; ///< In its first 16 seconds.
};

// The order is that of the keys: the first row belongs to key 1, the cat to key 3 and the horse to
// key 7.
const std::vector<Animal> Animals{
    {3, 12, "cow.mp3", "Latest_Voice_cow.mp3", {3.5, 9.4, 15.3}},
    {11, 16, "Latest_elephant.wav", "Latest_Voice_elephant.mp3", {4.6, 11.45}},
    {5, 7, "cat.mp3", "Latest_Voice_cat.mp3", {3.85, 10.2}},
    {6, 13, "pig.mp3", "pig_Voice.mp3", {3.85, 10.2}},
    {7, 6, "dog.mp3", "Latest_Voice_dog.mp3", {3.85, 10.2}},
    {8, 9, "lion.mp3", "Latest_Voice_lion.mp3", {3.85, 9.8, 15.75}},
    {10, 9, "horse.mp3", "Latest_Voice_horse.mp3", {7.36, 15.73}},
    {4, 9, "panda.mp3", "panda_Voice.mp3", {4.85, 12.2}},
    {2, 6, "bear.mp3", "bear_Voice.mp3", {3.85, 10.1}},
    {12, 9, "leopard.mp3", "leopard_Voice.mp3", {4.2, 9.1, 14}},
    {13, 9, "Kangaroo.mp3", "Kangaroo_Voice.mp3", {1, 6.6, 12.2}},
    {14, 8, "giraffe.mp3", "giraffe_Voice.mp3", {0.7, 1, 5.6, 5.6, 10.2, 10.5, 14.8, 15.4}},
    {15, 9, "fox.mp3", "Fox_Voice.mp3", {1.95, 9.35}},
    {16, 9, "deer.mp3", "Deer_Voice.mp3", {1, 1.3, 6.6, 7.4, 12.2, 13.5}},
    {17, 10, "camel.mp3", "camel_Voice.mp3", {1, 4, 7, 10, 13}},
    {9, 9, "monkey.mp3", "monkey_Voice.mp3", {1, 3.1, 5, 10.2}},
};

constexpr int CatKey = 3;
constexpr int HorseKey = 7;

std::string upKey(int key) { return numbered("Key_Animal_%d_0.png", key); }
std::string pressedKey(int key) { return numbered("Key_Animal_%d_1.png", key); }

// Opens the screen before the test body runs. The tests at every size use the plain sized fixture
// and have to open it themselves.
class AnimalKeyboard : public ScreenTest {
protected:
    AnimalKeyboard() { open("Animal_Sound_Learn"); }
};

using AnimalKeyboardAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(AnimalKeyboardAtEverySize);

TEST_P(AnimalKeyboardAtEverySize, EachKeyBringsItsAnimalAloneAndATapOnItSaysItsName) {
    open("Animal_Sound_Learn");
    for (int key = 1; const Animal& animal : Animals) {
        SCOPED_TRACE(animal.call);
        forget();
        const Vec2 place = find(upKey(key)).centre();
        down(place);
        EXPECT_TRUE(shows(pressedKey(key)));
        up(place);
        EXPECT_FALSE(shows(pressedKey(key++)));

        // Gives the previous animal time to go; a part of it that stayed would spoil the second
        // count, which takes in every animal's pictures. The one picture beyond the parts is not
        // named as a part.
        wait(0.5);
        EXPECT_EQ(all(numbered("animal_%d_part", animal.pictures)).size(), animal.parts);
        EXPECT_EQ(all("animal_").size(), animal.parts + 1);

        // The first tap hits the animal and the second lands beside it, so the name must be heard
        // just once.
        tap(design({568, 450}));
        tap(design({260, 450}));
        EXPECT_EQ(sounds(), (Names{animal.call, animal.name}));
        EXPECT_EQ(recorded("sounds-stop").size(), 2u);
    }
    tapOn("Level_Screennext_button.png");
    EXPECT_EQ(top(), "ChooseBunch");
}

TEST_F(AnimalKeyboard, OpensWithAnAnimalAndWithoutMusic) {
    wait(0.5);
    EXPECT_TRUE(shows("animal_"));
    forget();
    back();
    frame();
    open("Animal_Sound_Learn");
    EXPECT_EQ(recorded("host"), (Names{"GoBack", "BannerHide", "IntertialCall"}));
    EXPECT_EQ(events.back().kind, "music-stop");
}

TEST_F(AnimalKeyboard, OnlyTheAnimalOnShowSpeaksAndAtItsOwnTimes) {
    for (int key = 1; const Animal& animal : Animals) {
        SCOPED_TRACE(animal.name);
        const double start = time();
        tapOn(upKey(key++));
        // Drops the call that the key itself plays, leaving only what the animal says later.
        events.clear();
        wait(15.9);
        // Timers of the animal before must be dead, or its name would be among these. The check
        // has to stop the test on failure, because the loop below uses the event's position as an
        // index into spokenAt.
        ASSERT_EQ(sounds(), Names(animal.spokenAt.size(), animal.name));
        for (std::size_t i = 0; i < events.size(); ++i) EXPECT_NEAR(events[i].time - start, animal.spokenAt[i], 0.04);
    }
}

TEST_F(AnimalKeyboard, TheHorseKicksItsLegsInTurnUntilAnotherKeyIsPressed) {
    // Gives the legs whose centre moves sideways by more than 2 within a quarter of a second.
    // Calling it therefore also moves the game's clock on.
    const auto liftedLegs = [&] {
        std::map<std::string, float> before;
        for (const Seen& part : all("animal_10_part")) before[part.picture] = part.centre().x;
        wait(0.25);
        std::vector<int> lifted;
        for (const int leg : {1, 3, 7, 8}) {
            const std::string picture = numbered("animal_10_part_%d.png", leg);
            if (std::abs(find(picture).centre().x - before[picture]) > 2) lifted.push_back(leg);
        }
        return lifted;
    };

    // The second horse starts afresh, and the first one's timing is gone with it.
    tapOn(upKey(HorseKey));
    // Far enough into the first horse's kicking that a timer surviving the second press would lift
    // a leg at the wrong moment.
    wait(3.7);
    tapOn(upKey(HorseKey));
    wait(0.5);
    // A turn takes 0.25 + 1 + 0.25 + 1 = 2.5 seconds, so the four legs are through after 10
    // seconds and leg 8 comes round again.
    for (const int leg : {8, 1, 3, 7, 8}) {
        EXPECT_EQ(liftedLegs(), std::vector{leg});
        wait(1);
        EXPECT_EQ(liftedLegs(), std::vector<int>{});
        wait(1);
    }
}

TEST_F(AnimalKeyboard, AfterTwoQuickKeysTheSecondAnimalBreathesAtItsOwnSize) {
    tapOn(upKey(10));
    wait(0.2);
    tapOn(upKey(CatKey));
    wait(1.9);
    const Vec2 full = all("animal_5_full.png").at(0).box.size;
    // The cat is 330 wide at a scale of 0.8, which makes 264. Had the first animal's entrance
    // interfered, the breathing would start from another size.
    EXPECT_NEAR(full.x, 330 * 0.8, 0.1);
    wait(1.5);
    EXPECT_NEAR(all("animal_5_full.png").at(0).box.size.y / full.y, 0.975, 0.002);
}

TEST_F(AnimalKeyboard, AKeyStaysDownUntilATouchEndsOnIt) {
    const Vec2 key = find(upKey(CatKey)).centre();
    const Vec2 beside{100, 300};
    drag({key, beside});
    EXPECT_TRUE(shows(pressedKey(CatKey)));
    // The touch begins off the key, yet ending on it is enough to release it.
    drag({beside, key});
    EXPECT_TRUE(shows(upKey(CatKey)));
}

} // namespace
} // namespace playtest
