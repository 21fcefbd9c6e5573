#pragma once

#include "game/app/Puppet.h"
#include "game/music/RhymeScene.h"

namespace game {

/// Old MacDonald Had a Farm: the farmer and his animals, and words that follow the song through its four verses.
class OldmacDonal : public RhymeScene {
public:
    OldmacDonal();

private:
    void setStage() override;
    void Sheep_Animation();
    void Cow_Animation();
    void Man_Animation();
    void Pig_Animation();
    void Text_Change();

    Puppet sheep;
    Puppet cow;
    Puppet farmer;
    Puppet pig;
    std::size_t VerseStep = 0; ///< How many verses have been shown.
};

} // namespace game
