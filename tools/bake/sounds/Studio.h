#pragma once

#include "tools/bake/sounds/Arrangement.h"
#include "tools/bake/sounds/Packages.h"
#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/Script.h"
#include "tools/bake/sounds/Transcriber.h"

#include <memory>
#include <set>

namespace bake::sounds {

struct Production {
    std::string ingredients;
    std::function<Samples()> render; ///< Outlives the studio, and runs on any thread.
};

/// Gives the steps their meaning. It checks all it can at once, and leaves the slow work for later.
class Studio {
public:
    /// The definitions must outlive the studio.
    explicit Studio(const std::vector<Definition>& definitions);

    Production produce(const Definition& sound);

private:
    /// What earlier steps of a definition have set for the later ones.
    struct Setting {
        double beat = 1; ///< Seconds.
        Harmony harmony;
    };

    Arrangement arrange(const Definition& definition);
    Layer readLayer(Step& step, const Setting& setting);
    Take readTake(Step& step, const Setting& setting);
    Take readSpeech(Step& step);
    Take readSong(Step& step, const Setting& setting);
    Take readPlaying(Step& step, const Setting& setting);
    Take readUse(Step& step);

    std::filesystem::path need(const Package& package, const std::string& file, const Step& step);
    std::filesystem::path needVoice(const std::string& phrase, const Step& step);

    std::map<std::string, const Definition*> byName;
    std::shared_ptr<Transcriber> transcriber = std::make_shared<Transcriber>();
    std::set<std::string> beingArranged;
    std::string ingredients; ///< Of the sound being produced.
};

} // namespace bake::sounds
