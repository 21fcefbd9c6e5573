#include "tools/bake/sounds/Utterance.h"

#include "tools/bake/sounds/Processing.h"

#include <HTS_engine.h>

#include <algorithm>
#include <numeric>

namespace bake::sounds {
namespace {

constexpr std::size_t SpectrumStream = 0, PitchStream = 1;
constexpr double EngineFullScale = 32768;

void destroy(HTS_Engine* engine) {
    HTS_Engine_refresh(engine); // Frees the phrase; clearing frees only the voice.
    HTS_Engine_clear(engine);
    delete engine;
}

void require(HTS_Boolean succeeded, const std::string& task) {
    if (!succeeded) throw std::runtime_error("the voice failed to " + task);
}

} // namespace

Utterance::Utterance(const std::filesystem::path& voice, const std::vector<Phone>& phones)
    : engine(new HTS_Engine, destroy) {
    HTS_Engine_initialize(engine.get());
    // The library asks for writable strings, but only reads them.
    char* voiceFile = const_cast<char*>(voice.c_str());
    std::vector<char*> labels;
    for (const Phone& phone : phones) labels.push_back(const_cast<char*>(phone.label.c_str()));

    require(HTS_Engine_load(engine.get(), &voiceFile, 1), "load " + voice.string());
    require(HTS_Engine_generate_state_sequence_from_strings(engine.get(), labels.data(), labels.size()),
            "read a phrase");

    // Left alone, the voice forces a whole sentence's contrast on every phrase, which makes single words and held
    // notes lurch and spit. Sharpening its resonances keeps it clear without that.
    std::fill_n(engine->sss.sstream[SpectrumStream].gv_switch, engine->sss.total_state, false);
    HTS_Engine_set_beta(engine.get(), 0.3);
}

std::span<std::size_t> Utterance::durations(std::size_t phone) {
    return {engine->sss.duration + phone * engine->sss.nstate, engine->sss.nstate};
}

std::size_t Utterance::framesIn(std::size_t firstPhone, std::size_t endPhone) {
    return std::reduce(durations(firstPhone).data(), durations(endPhone).data());
}

void Utterance::stretch(std::size_t phone, double factor) {
    for (std::size_t& frames : durations(phone)) frames = std::max<std::size_t>(1, std::lround(frames * factor));
}

void Utterance::keepVoiced(std::size_t phone) {
    HTS_SStreamSet& states = engine->sss;
    std::fill_n(states.sstream[PitchStream].msd + phone * states.nstate, states.nstate, 1.0);
}

Samples Utterance::render(const Intonation& intonation) && {
    HTS_SStreamSet& states = engine->sss;
    states.total_frame = std::reduce(states.duration, states.duration + states.total_state);
    require(HTS_Engine_generate_parameter_sequence(engine.get()), "shape a phrase");

    // Only voiced frames have an entry: the logarithm of their pitch.
    HTS_PStream& pitch = engine->pss.pstream[PitchStream];
    for (std::size_t frame = 0, entry = 0; frame < states.total_frame; ++frame) {
        if (!pitch.msd_flag[frame]) continue;
        double& logHertz = pitch.par[entry++][0];
        logHertz = std::log(intonation(frame, std::exp(logHertz)));
    }
    require(HTS_Engine_generate_sample_sequence(engine.get()), "speak a phrase");

    Samples samples(HTS_Engine_get_nsamples(engine.get()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = HTS_Engine_get_generated_speech(engine.get(), i) / EngineFullScale;
    samples = resampled(samples, static_cast<double>(SampleRate) / HTS_Engine_get_sampling_frequency(engine.get()));
    highPass(samples, 90); // The model rumbles below the voice.
    return samples;
}

} // namespace bake::sounds
