#pragma once

#include "game/laptop/LaptopBoard.h"

namespace game {

/// Five keys that show, sound and name vehicles. Once all five were pressed they carry the other five.
class Vehicle_Screen : public LaptopBoard {
    bool setUp() override;
    void TouchOnSprite() override;
    void onTouchEnded(const Touch& touch) override;

    void ColorRandom(); ///< Shows the set.
    void Set_Value_Call(int key);
    void CountRandom(); ///< Changes the set if it is used up.
    void Voice_Call() const;
    void ReSet_Value_Call();
    int vehicleOf(int key) const { return 5 * (VehicleSet - 1) + key + 1; }

    std::vector<Ref<Sprite>> KeyPictures;
    Ref<Sprite> BigPicture;
    int VehicleSet = 1;     ///< 1 or 2.
    int CurrentVehicle = 1; ///< The one pressed last, 1 to 10.
};

} // namespace game
