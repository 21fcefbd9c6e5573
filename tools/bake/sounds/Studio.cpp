/*
 * Turns the steps of a definition into an arrangement of layers, each with a take that makes its
 * samples later. Planning runs first and on the studio's own state: it reads the options, locates
 * packages, announces phrases to the transcriber and gathers the ingredients. The closures that
 * remain hold copies, or share the transcriber, so they need neither the studio nor the
 * definitions. Phrases must be announced before the first render, since they are transcribed
 * together.
 */
#include "tools/bake/sounds/Studio.h"

#include "tools/bake/sounds/Instrument.h"
#include "tools/bake/sounds/Recordings.h"
#include "tools/bake/sounds/Singing.h"
#include "tools/bake/sounds/Speech.h"
#include "tools/bake/sounds/Synthesis.h"

namespace bake::sounds {

Studio::Studio(const std::vector<Definition>& definitions) {
    // Names are unique across the source files, parts included, because "use" finds a sound by
    // name alone.
    for (const Definition& definition : definitions)
        if (const auto [known, isNew] = byName.emplace(definition.name, &definition); !isNew)
            definition.place.fail("\"" + definition.name + "\" is also made by " + known->second->place.file.string());
}

Production Studio::produce(const Definition& sound) {
    // Arranging fills `ingredients` as a side effect, so it must come before the exchange below,
    // which also empties them for the next sound.
    auto render = [arrangement = arrange(sound)] { return arrangement.master(); };
    return {std::exchange(ingredients, {}), std::move(render)};
}

Arrangement Studio::arrange(const Definition& definition) {
    // The set holds the chain of definitions now being arranged. If a uses b and b uses a, the
    // second insertion of a fails here instead of recursing forever.
    if (!beingArranged.insert(definition.name).second) definition.place.fail("\"" + definition.name + "\" uses itself");
    Arrangement arrangement;
    // Starts afresh for each definition, so a part does not inherit the tempo or chords of the
    // sound that uses it.
    Setting setting;
    // Copies the step, since reading uses it up and a part may be arranged again for another
    // sound.
    for (Step step : definition.steps) {
        // The text of used parts lands here too, through readUse, so a change in a part also
        // changes the ingredients of its users.
        ingredients += step.text() + '\n';
        // Affects only the steps after it: chords, loops and layers are converted to seconds with
        // the beat known at that point. A tempo of 120 makes a beat 60 / 120 = 0.5 seconds.
        if (step.verb() == "tempo")
            setting.beat = 60 / step.toPositive(step.word());
        else if (step.verb() == "chords")
            setting.harmony = readHarmony(step, setting.beat);
        else if (step.verb() == "level")
            arrangement.loudness = step.toNumber(step.word());
        else if (step.verb() == "loop")
            arrangement.loop = step.toPositive(step.word()) * setting.beat;
        else
            arrangement.layers.push_back(readLayer(step, setting));
        // Comes after the branches above, when whatever is still unread is a mistake.
        step.finish();
    }
    if (arrangement.layers.empty()) definition.place.fail("nothing is heard in \"" + definition.name + "\"");
    ingredients += '\n';
    // Lets the same part be used again beside this one; only nesting within itself is refused.
    beingArranged.erase(definition.name);
    return arrangement;
}

// `at` counts beats: at=3 with a beat of 0.5 is 1.5 seconds. A fraction in `times` rounds up, so
// 2.5 gives 3.
Layer Studio::readLayer(Step& step, const Setting& setting) {
    return {.take = readTake(step, setting),
            .treatment = Treatment::read(step),
            .follows = step.follows(),
            .at = step.number("at", 0) * setting.beat,
            .times = static_cast<int>(std::ceil(step.positive("times", 1)))};
}

Take Studio::readTake(Step& step, const Setting& setting) {
    const std::string& verb = step.verb();
    if (verb == "say") return readSpeech(step);
    if (verb == "sing") return readSong(step, setting);
    if (verb == "play" || verb == "accompany") return readPlaying(step, setting);
    if (verb == "tone") return readTone(step);
    if (verb == "noise") return readNoise(step);
    if (verb == "use") return readUse(step);
    if (verb == "stamp") return recording(need(Stamps, step.word() + ".ogg", step));
    if (verb == "transport")
        return catalogueRecording(need(TransportSounds, "opensfx.cat", step), step.word(), step.place());
    step.fail("there is no step \"" + verb + "\"");
}

Take Studio::readSpeech(Step& step) {
    const std::string phrase = step.word();
    // The captures are evaluated now, so a bad option or missing voice fails while planning; only
    // the body waits for the render.
    return [phrase, delivery = Delivery::read(step), voice = needVoice(phrase, step), transcriber = transcriber] {
        return speak(transcriber->phonesOf(phrase), delivery, voice);
    };
}

Take Studio::readSong(Step& step, const Setting& setting) {
    const std::string words = step.word();
    const Score melody = readScore(step, setting.beat);
    // Checked here, where the step can still name its line.
    if (!isSingable(melody)) step.fail("a sung line has one note at a time, and rests only at its ends");
    return [words, melody, voice = needVoice(words, step), transcriber = transcriber] {
        return sing(transcriber->phonesOf(words), melody, voice);
    };
}

Take Studio::readPlaying(Step& step, const Setting& setting) {
    const Instrument instrument = readInstrument(step);
    const Score score =
        step.verb() == "play" ? readScore(step, setting.beat) : readAccompaniment(step, setting.beat, setting.harmony);
    return [=, soundFont = need(SoundFont, "FluidR3_GM.sf2", step)] { return play(score, instrument, soundFont); };
}

Take Studio::readUse(Step& step) {
    const std::string name = step.word();
    if (!byName.contains(name)) step.fail("there is no sound \"" + name + "\"");
    // Arranges the part at once, which checks it and adds its ingredients. Only mix() is left for
    // later; master() is for the sound that is produced.
    return [part = arrange(*byName.at(name))] { return part.mix(); };
}

std::filesystem::path Studio::need(const Package& package, const std::string& file, const Step& step) {
    const PackagedFile found = locate(package, file, step.place());
    // The stamp ties the sound to the package file it was made from.
    ingredients += found.stamp + '\n';
    return found.path;
}

std::filesystem::path Studio::needVoice(const std::string& phrase, const Step& step) {
    transcriber->expect(phrase);
    // The path is not needed, but the call makes sure that Festival is there and adds its stamp.
    need(Festival, "festival", step);
    return need(SpeakingVoice, "cmu_us_slt_arctic_hts.htsvoice", step);
}

} // namespace bake::sounds
