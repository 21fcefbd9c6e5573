/*
 * Lays the treated layers on one time line and finishes the mix for its file.
 */
#include "tools/bake/sounds/Arrangement.h"

#include "tools/bake/sounds/Processing.h"

namespace bake::sounds {

Clip Arrangement::mix() const {
    Clip whole;
    double time = 0;
    for (const Layer& layer : layers) {
        const Clip clip = layer.treatment.applyTo(layer.take());
        time = layer.at + (layer.follows ? time : 0);
        // Repeats are spaced by the clip's length and not by its samples, so a ringing tail
        // overlaps the next one.
        for (int i = 0; i < layer.times; ++i, time += clip.length) whole.add(clip, time);
    }
    return whole;
}

Samples Arrangement::master() const {
    Clip whole = mix();
    highPass(whole.samples, 40); // Nothing down there but offsets, which use up headroom.
    if (loop > 0) {
        // Only the nominal length is checked; tails beyond it are wrapped round by looped.
        if (whole.length > loop + 0.01) throw std::runtime_error("the layers last longer than the loop");
        whole.samples = whole.looped(loop);
    } else {
        trim(whole.samples);
    }
    level(whole.samples, loudness);
    leaveHeadroom(whole.samples);
    return whole.samples;
}

} // namespace bake::sounds
