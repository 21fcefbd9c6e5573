/*
 * Plays a score on a sound font through FluidSynth, faster or slower than real time. Each note
 * becomes a press and a release, sorted by time; play alternates between rendering sound up to the
 * next event and applying that event. The growing sample buffer is the only clock, so events must
 * arrive in order of time.
 */
#include "tools/bake/sounds/Instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bake::sounds {
namespace {

constexpr int DrumBank = 128;
// Seconds recorded after the last event, for releases and reverberation to die away.
constexpr double RingingTime = 2.5;

const std::map<std::string, int> Programs{
    {"piano", 0},         {"electric-piano", 4}, {"celesta", 8},    {"glockenspiel", 9}, {"music-box", 10},
    {"vibraphone", 11},   {"marimba", 12},       {"xylophone", 13}, {"accordion", 21},   {"guitar", 24},
    {"steel-guitar", 25}, {"bass", 32},          {"violin", 40},    {"pizzicato", 45},   {"harp", 46},
    {"strings", 48},      {"trumpet", 56},       {"tuba", 58},      {"horn", 60},        {"saxophone", 65},
    {"clarinet", 71},     {"flute", 73},         {"ocarina", 79},   {"banjo", 105},      {"kalimba", 108},
    {"steel-drum", 114}};

// One instrument on MIDI channel 0. A key pressed is heard only in what recordUntil renders
// afterwards.
class Synthesiser {
public:
    Synthesiser(const Instrument& instrument, const std::filesystem::path& soundFont) {
        // The library sets up its shared state on first use, without a lock.
        static std::mutex settingUp;
        // Held to the end of the constructor, so loading the font is covered as well.
        const std::scoped_lock lock(settingUp);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", SampleRate);
        fluid_settings_setnum(settings.get(), "synth.gain", 1);
        // Loads only the samples of the selected preset instead of the whole font's.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings.get(), "synth.reverb.level", instrument.room);
        synth.reset(new_fluid_synth(settings.get()));

        // The 0 keeps the library from reassigning presets; the next call selects one explicitly
        // by the font's id.
        const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth.get(), 0, font, instrument.bank, instrument.program) == FLUID_FAILED)
            throw std::runtime_error("cannot load the instrument from " + soundFont.string());
        // The channel sends everything to the reverberation unit, which leaves `room` alone to set
        // how much is heard.
        constexpr int ReverbSend = 91;
        fluid_synth_cc(synth.get(), 0, ReverbSend, 127);
    }

    /// A velocity of 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

    void recordUntil(double time, Samples& tape) {
        // Counting from the start of the tape, not from the last event, keeps rounding errors from
        // adding up. With 0.9 s on tape, a time of 1 s renders the missing 0.1 s.
        const auto count = static_cast<int>(samplesIn(time) - std::ssize(tape));
        // Events at the same moment, such as the keys of a chord, need no sound between them.
        if (count <= 0) return;
        Samples left(count), right(count);
        fluid_synth_write_float(synth.get(), count, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < count; ++i) tape.push_back((left[i] + right[i]) / 2);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    // Declared after the settings and so destroyed before them: the synthesiser uses them while it
    // lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

struct KeyEvent {
    double time;
    int key, velocity;
};

std::vector<KeyEvent> eventsOf(const Score& score, const Instrument& instrument) {
    std::vector<KeyEvent> events;
    for (const Note& note : score.notes) {
        events.push_back({note.start, note.key, instrument.velocity});
        events.push_back({note.start + note.length * instrument.hold, note.key, 0});
    }
    // Stable, so that with a hold of 1 a repeated key is released before it is pressed again at
    // the same time. The other order would cut the second note off.
    std::ranges::stable_sort(events, {}, &KeyEvent::time);
    return events;
}

} // namespace

Instrument readInstrument(Step& step) {
    const std::string name = step.word();
    // Drum kits lie in a bank of their own, where the key chooses the drum; program 0 is the
    // standard kit.
    const bool drums = name == "drums";
    if (!drums && !Programs.contains(name)) step.fail("there is no instrument \"" + name + "\"");
    return {.bank = drums ? DrumBank : 0,
            .program = drums ? 0 : Programs.at(name),
            .velocity = static_cast<int>(std::min(step.positive("touch", 80), 127.0)),
            .hold = step.positive("hold", 0.95),
            .room = step.number("room", 0.25)};
}

Clip play(const Score& score, const Instrument& instrument, const std::filesystem::path& soundFont) {
    Synthesiser synthesiser(instrument, soundFont);
    // The length stays the score's, although the samples ring on beyond it.
    Clip clip{.length = score.length};
    for (const KeyEvent& event : eventsOf(score, instrument)) {
        synthesiser.recordUntil(event.time, clip.samples);
        synthesiser.press(event.key, event.velocity);
    }
    // Reckoned from the last event, not from the score's length: a last release at 3.8 s gives 6.3
    // s of samples.
    synthesiser.recordUntil(secondsIn(std::ssize(clip.samples)) + RingingTime, clip.samples);
    return clip;
}

} // namespace bake::sounds
