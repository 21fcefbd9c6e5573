/*
 * Turns a touch into sound and movement. tapToneButtons handles the tune buttons; strike finds the
 * keys under the finger and passes those it accepts to play, which picks the movement for the
 * instrument and then sounds the note. KeyState keeps a finger that rests on one key from playing
 * it over and over. Where a movement turns touch off, its last step turns it on again.
 */
#include "game/music/Music_Intrument.h"

#include <algorithm>

namespace game {
namespace {

// Returns to scale 1, so it suits sprites that rest at that scale.
Action squash(Scale pressed, float down, float up) { return sequence(scaleTo(down, pressed), scaleTo(up, 1)); }

Action dip(Vec2 home, Vec2 pressed, float height) {
    constexpr float Step = 0.15f;
    return together(sequence(moveTo(Step, pressed), moveTo(Step, home)), squash({1, height}, Step, Step));
}

} // namespace

/// Whether there was a tune button at the point.
bool Music_Intrument::tapToneButtons(Vec2 point) {
    const auto button =
        std::ranges::find_if(ToneButtons, [&](const InstrumentKey& each) { return each.sprite->contains(point); });
    if (button == ToneButtons.end()) return false;
    Character_Animation_Call();
    pressToneButton(*button);
    return true;
}

void Music_Intrument::pressToneButton(InstrumentKey& button) {
    const auto isPauseButton = [](const InstrumentKey& each) { return &each.row == &PianoToneButtons.back(); };
    const bool goesDown = button.state == KeyState::Armed;
    // A plain button stops what is playing and starts its own tune on each press, whether it goes
    // down or comes up. The last piano button stops the sounds as it goes down and calls its own
    // as it comes up.
    if (goesDown || !isPauseButton(button)) stopSounds();
    if (!goesDown || !isPauseButton(button)) CallSound(numbered("Tools_Tone_Key_%d.mp3", button.row.note));

    // At most one button is ever down, so one that comes up leaves them all up.
    for (InstrumentKey& each : ToneButtons) {
        const bool down = goesDown && &each == &button;
        each.state = down ? KeyState::Played : KeyState::Armed;
        each.showPlayed(down);
    }
}

/// Plays what is under a finger. A key that has been played is silent until it is armed again.
void Music_Intrument::strike(Vec2 point, Stroke stroke) {
    // A tap on a wind key skips the state test, so the same key can be tapped repeatedly. Touch is
    // off until the key is up again.
    const bool tapOnWind = stroke == Stroke::Tap && (is(Instrument::Trumpet) || is(Instrument::Saxophone));
    const bool firstHitOnly = stroke == Stroke::Slide || is(Instrument::DrumKit) || is(Instrument::Guitar);
    for (std::size_t index = 0; index < InstrumentKeys.size(); ++index) {
        InstrumentKey& key = InstrumentKeys[index];
        if (!key.sprite->contains(point)) continue;
        if (!tapOnWind) {
            if (key.state != KeyState::Armed) continue;
            // Frees the key played before, so a slide from key 2 to key 3 and back plays 2 again.
            // It comes before this key is marked, or the mark would be lost.
            if (!is(Instrument::DrumKit)) armAllKeys();
            key.state = KeyState::Played;
        }
        play(index, stroke);
        if (firstHitOnly) return;
    }
}

void Music_Intrument::play(std::size_t index, Stroke stroke) {
    const InstrumentKey& key = InstrumentKeys[index];
    Character_Animation_Call();
    switch (layout->instrument) {
    case Instrument::Trumpet: pressValve(index, stroke); break;
    case Instrument::Saxophone: pressSaxophoneKey(index, stroke); break;
    case Instrument::DrumKit: hitPad(index); break;
    case Instrument::Xylophone: holdDown(key); break;
    case Instrument::Piano:
        holdDown(key);
        CallPartical_Music(ScatteredNotes, PianoNotesAt);
        break;
    case Instrument::Harp:
        CallPartical_Music(RisingNotes, key.row.at + Vec2(0, 40 + randomBelow(41)));
        pluck(key, 0.25f);
        break;
    case Instrument::Guitar:
        CallPartical_Music(ScatteredNotes, key.row.at);
        pluck(key, 0.15f);
        break;
    }
    CallSound(noteSound(key.row.note));
}

void Music_Intrument::pressValve(std::size_t index, Stroke stroke) {
    constexpr std::size_t ValveThatHoldsUpASlide = 3;
    blowNotes();
    // A slide keeps touch on and can go on to the next valve, except at index 3.
    if (stroke == Stroke::Tap || index == ValveThatHoldsUpASlide) TouchEnable(false);

    Sprite& glow = *KeyGlows[index];
    // The last press left the glow at full size and faded out, so both are reset.
    glow.opacity = 100;
    glow.scale = 0;
    glow.run(together(scaleTo(0.35f, 1), fadeOut(0.45f)));

    const Action travel = squash({1, 0.9f}, 0.175f, 0.175f);
    workWindKey(InstrumentKeys[index], travel, stroke);
    InstrumentBody->run(travel);
}

void Music_Intrument::pressSaxophoneKey(std::size_t index, Stroke stroke) {
    blowNotes();
    if (stroke == Stroke::Tap) TouchEnable(false);
    workWindKey(InstrumentKeys[index], dip(SaxophoneKeys[index].at, SaxophoneMoves[index].dip, 0.9f), stroke);
    RockingPart->run(dip(SaxophoneBell.at, {521, 310}, 0.95f));
}

/// Moves the key down and up, and then listens to touches again.
void Music_Intrument::workWindKey(const InstrumentKey& key, Action travel, Stroke stroke) {
    const auto cameUp = [this, stroke] {
        TouchEnable(true);
        if (stroke == Stroke::Tap) Call_Ended();
    };
    key.sprite->run(sequence(std::move(travel), call(cameUp)));
}

void Music_Intrument::pluck(const InstrumentKey& string, float seconds) {
    string.showPlayed(true);
    string.sprite->run(sequence(wait(seconds), frames(0.01f, {instrumentPicture(string.row.picture)})));
}

void Music_Intrument::holdDown(const InstrumentKey& key) {
    CallPartical_Music(Sparkles, key.row.at);
    // Lifts the key held before. The test compares addresses, so key must be an element of
    // InstrumentKeys and not a copy.
    for (const InstrumentKey& each : InstrumentKeys) each.showPlayed(&each == &key);
}

void Music_Intrument::hitPad(std::size_t index) {
    const InstrumentKey& pad = InstrumentKeys[index];
    // Tested first, since these indexes would also pass the FirstCymbal test below.
    if (index >= FirstDrumButton) {
        pad.showPlayed(true);
        return;
    }

    TouchEnable(false);
    // Added to one action of a hit, so it runs once: after 0.4 seconds for a cymbal and 0.3 for a
    // drum.
    const Action cameToRest = call([this] {
        TouchEnable(true);
        Reset_Music_6();
    });
    if (index >= FirstCymbal) {
        // A new sprite for each hit, which removes itself once it has faded.
        addPart({.picture = pad.row.playedPicture, .at = pad.row.at, .scale = 0})
            ->run(sequence(together(scaleTo(0.2f, 1), fadeOut(0.23f)), removeSelf()));
        pad.sprite->run(sequence(repeat(2, squash(0.89f, 0.1f, 0.1f)), cameToRest));
    } else {
        pad.sprite->run(squash(0.96f, 0.17f, 0.15f));
        PadFronts[index]->run(squash(0.85f, 0.17f, 0.15f));
        PadClips[index]->run(sequence(squash(0.9459f, 0.15f, 0.15f), cameToRest));
    }
}

} // namespace game
