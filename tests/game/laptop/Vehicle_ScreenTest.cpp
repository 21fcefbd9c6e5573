#include "tests/support/ScreenTest.h"

namespace playtest {
namespace {

using VehicleKeys = ScreenTest;
using VehicleKeysAtEverySize = SizedScreenTest;
AT_EVERY_SIZE(VehicleKeysAtEverySize);

TEST_P(VehicleKeysAtEverySize, TheTwoSetsTakeTurns) {
    open("Vehicle_Screen");
    wait(0.3);
    for (const int vehicle : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
        const std::string number = std::to_string(vehicle);
        forget();
        tapOn("Vehicle_" + number + ".png");
        wait(1.5);
        EXPECT_EQ(sounds(), (Names{"Vehicle_" + number + ".mp3", "Vehicle_Voice_" + number + ".mp3"}));
        EXPECT_EQ(shown("Vehicle_").back().picture, "Vehicle_" + number + ".png");
        wait(1.4);
    }
}

TEST_F(VehicleKeys, AKeyCountsOnceAndTheBigPictureRepeatsTheLastName) {
    open("Vehicle_Screen");
    wait(0.3);
    for (const int key : {0, 1, 2, 3, 3, 1}) tap(shown("Key_Up.png").at(key).centre());
    wait(3);
    EXPECT_TRUE(shows("Vehicle_5.png"));

    forget();
    tap({568, 455});
    EXPECT_EQ(sounds(), Names{"Vehicle_Voice_2.mp3"});
}

} // namespace
} // namespace playtest
