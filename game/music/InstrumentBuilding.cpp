/*
 * Builds the chosen instrument inside a frame: first the characters and the holder, then the parts
 * of that instrument, with keys that can pop in to their notes. The lists filled here are read by
 * index when a key is played, so a key's place in InstrumentKeys must match its place in the
 * tables and in KeyGlows, PadFronts and PadClips.
 */
#include "game/music/Music_Intrument.h"

namespace game {
namespace {

constexpr const char* Chime = "next.mp3";
constexpr float PopInSeconds = 0.2f;

// Ends at the angle at which it began, 0.2 seconds after the delay.
Action wobble(float delay, float degrees) {
    return sequence(wait(delay), rotateBy(0.1f, degrees), rotateBy(0.1f, -degrees));
}

} // namespace

/// Builds the instrument and starts its intro, during which touch is off.
void Music_Intrument::Music_Call() {
    PhoneFrame = place("Music_Instrument_phone.png", layout->frameAt, layout->frameScale);
    PhoneFrame->opacity = 0;
    Characters.enter(*PhoneFrame, layout->instrument);
    const InstrumentPart& holder = layout->holder;
    InstrumentHolder = PhoneFrame->addSprite(instrumentPicture(holder.picture),
                                             {.at = holder.at, .scale = holder.scale, .opacity = holder.opacity});
    switch (layout->instrument) {
    case Instrument::Trumpet: buildTrumpet(); break;
    case Instrument::Harp: buildHarp(); break;
    case Instrument::Saxophone: buildSaxophone(); break;
    case Instrument::Xylophone: buildXylophone(); break;
    case Instrument::Piano: buildPiano(); break;
    case Instrument::DrumKit: buildDrumKit(); break;
    case Instrument::Guitar: buildGuitar(); break;
    }

    TouchEnable(false);
    after(layout->introSeconds, [this] { TouchEnable(true); });
}

void Music_Intrument::buildTrumpet() {
    addHolderCopy({433, 164});
    InstrumentBody = addPart({"instrument_2_1", {433, 164}});
    addKeys();
    // One glow for each valve, in the order of the keys, as pressValve finds it by the key's
    // index. Scale 0 keeps it out of sight until then.
    for (const KeyRow& valve : TrumpetValves)
        KeyGlows.push_back(
            addPart({.picture = valve.playedPicture, .at = {valve.at.x, 230}, .scale = 0, .opacity = 100}));
    blowNotes();
    run(sequence(wait(layout->introSeconds), playSound(Chime)));
}

void Music_Intrument::buildHarp() {
    addKeys();
    addHolderCopy({372, 183});
    CallPartical_Music(RisingNotes, {548, 26});
    CallPartical_Music(RisingNotes, {548, -24});
    run(sequence(wait(layout->introSeconds), playSound(Chime)));
}

void Music_Intrument::buildSaxophone() {
    addHolderCopy({330, 196});
    addKeys();
    RockingPart = addPart(SaxophoneBell);
    blowNotes();
    for (std::size_t i = 0; i < InstrumentKeys.size(); ++i) {
        // A key is full size at delay + 0.2 and wobbles 0.4 seconds later. With a delay of 1 it
        // turns from 1.6 to 1.8 and then may chime. The delay is read without a check, so a
        // saxophone key needs an entrance.
        const Action turn = wobble(SaxophoneKeys[i].entrance->delay + 0.6f, SaxophoneMoves[i].wobble);
        InstrumentKeys[i].sprite->run(SaxophoneMoves[i].chimes ? sequence(turn, playSound(Chime)) : turn);
    }
}

void Music_Intrument::buildXylophone() {
    addKeys();
    for (const InstrumentKey& bar : InstrumentKeys)
        bar.sprite->run(sequence(wobble(bar.row.entrance->delay + 0.8f, -8), playSound(Chime)));
}

void Music_Intrument::buildPiano() {
    CallPartical_Music(ScatteredNotes, PianoNotesAt);
    addKeys();
    addPart({"piano_instrument_front", {496, 216}});
    addToneButtons(PianoToneButtons);
}

void Music_Intrument::buildDrumKit() {
    for (std::size_t i = 0; i < DrumKitPads.size(); ++i) {
        InstrumentKeys.push_back(addKey(DrumKitPads[i]));
        // The pads before FirstCymbal also have a front and a clip. As they come first, one index
        // fits all three lists.
        if (i >= FirstCymbal) continue;
        PadFronts.push_back(addPart(Drums[i].front));
        PadClips.push_back(addPart(Drums[i].clip));
        for (const Ref<Sprite>& part : {PadFronts.back(), PadClips.back()}) {
            part->scale = 0;
            part->run(sequence(wait(DrumKitPads[i].entrance->delay), scaleTo(PopInSeconds, 1)));
        }
    }
}

void Music_Intrument::buildGuitar() {
    addHolderCopy({370, 193});
    addToneButtons(GuitarToneButtons);
    addKeys();
}

Ref<Sprite> Music_Intrument::addPart(const InstrumentPart& part) {
    return InstrumentHolder->addSprite(instrumentPicture(part.picture),
                                       {.at = part.at, .scale = part.scale, .opacity = part.opacity});
}

void Music_Intrument::addHolderCopy(Vec2 at) { addPart({layout->holder.picture, at}); }

Music_Intrument::InstrumentKey Music_Intrument::addKey(const KeyRow& row, Vec2 anchor) {
    const Ref<Sprite> sprite = InstrumentHolder->addSprite(instrumentPicture(row.picture),
                                                           {.at = row.at, .anchor = anchor, .rotation = row.rotation});
    // A row without an entrance gives a key that is there at once, at full size and silent.
    if (row.entrance) {
        // Runs after this method has returned, so it keeps copies of the place and the entrance.
        // The note sounds in any case, but the burst needs a burstAbove.
        const auto announce = [this, at = row.at, entrance = *row.entrance] {
            CallSound(noteSound(entrance.note));
            if (!entrance.burstAbove) return;
            const bool stringed = is(Instrument::Harp) || is(Instrument::Guitar);
            CallPartical_Music(stringed ? RisingNotes : Sparkles, at + Vec2(0, *entrance.burstAbove));
        };
        sprite->scale = 0;
        sprite->run(sequence(wait(row.entrance->delay), call(announce), scaleTo(PopInSeconds, 1)));
    }
    return {row, sprite};
}

void Music_Intrument::addKeys() {
    for (const KeyRow& row : layout->keys) InstrumentKeys.push_back(addKey(row, layout->keyAnchor));
}

void Music_Intrument::addToneButtons(std::span<const KeyRow> rows) {
    // Kept apart from InstrumentKeys, so strike passes them over, and added with addKey's default
    // anchor instead of layout->keyAnchor.
    for (const KeyRow& row : rows) ToneButtons.push_back(addKey(row));
}

} // namespace game
