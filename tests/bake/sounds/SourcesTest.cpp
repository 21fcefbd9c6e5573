/*
 * Gives recipe texts to the sound planner and checks which are refused, which changes cause a
 * remake and what the finished audio contains. plan() turns a text into recipes, and render()
 * makes one of them and decodes its first output. The expected times and pitches follow from the
 * recipe texts, so the two must be changed together.
 */
#include "tests/bake/sounds/Ear.h"
#include "tools/bake/Files.h"
#include "tools/bake/sounds/AudioFile.h"
#include "tools/bake/sounds/Sounds.h"

#include <gmock/gmock.h>

namespace {

using namespace bake;
using namespace ear;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

// The text is read from a real file, whose name matters: refusals quote it, and its ending sets
// the kind of source. The folder lasts only for this call, so the recipes returned have to stand
// without it.
std::vector<Recipe> plan(const std::string& source, const std::string& file = "test.sounds") {
    const ScratchFolder folder;
    writeFile(folder.path() / file, source);
    return planSounds(folder.path());
}

Samples render(const Recipe& recipe) {
    const ScratchFolder folder;
    recipe.make(folder.path());
    // The sound is decoded into memory while the folder still exists.
    return sounds::readAudio(folder.path() / recipe.outputs.at(0));
}

TEST(SoundSources, BadOnesAreRefusedWithFileLineAndReason) {
    const std::pair<std::string, std::string> cases[]{
        {"a.mp3 say hello", "line 1: expected a name and a colon"},
        {"# note\n\na.mp3:\n  say hello", "line 4: a step stands four spaces in"},
        {"a.mp3:", "has no steps"},
        {"a.mp3: level -20", "nothing is heard"},
        {"a.ogg: noise 1", "must end in .mp3 or .wav"},
        {"a.mp3: noise 1\na.mp3: noise 2", "line 2: \"a.mp3\" is also made by"},
        {"{1..3}.mp3: say {one, two}", "2 values for 3 names"},
        {"{3..1}.mp3: noise 1", "a list is empty"},
        {"{1..3.mp3: noise 1", "a brace is not closed"},
        {"a.mp3: say \"hello", "quotation mark"},
        {"a.mp3: say hello there", "no use for \"there\""},
        {"a.mp3: shout hello", "no step \"shout\""},
        {"a.mp3: noise 1 gian=3", "no option \"gian\""},
        {"a.mp3: noise 1s", "\"1s\" is not a number"},
        {"a.mp3: noise -1", "must be above zero"},
        {"a.mp3: play kazoo C4", "no instrument \"kazoo\""},
        {"a.mp3: play harp H4", "\"H4\" is not a note"},
        {"a.mp3: play harp C4 D4 | E4", "bar 2 has 1 steps"},
        {"a.mp3: accompany harp 1 5", "no chords"},
        {"a.mp3: sing \"la la\" C4+E4 D4", "one note at a time"},
        {"a.mp3: stamp animals/dragon", "tuxpaint-stamps-default"},
        {"a.mp3: transport Rocket", "no sound called \"Rocket\""},
        {"a.mp3: use b", "no sound \"b\""},
        {"a.mp3: use b\nb: use a.mp3", "uses itself"},
        // These show only when the sound is made.
        {"a.mp3: sing hello C4", "2 syllables for 1 notes"},
        {"a.mp3: sing \"splash splash\" C4 D4 step=0.03", "too short"},
        {"a.mp3: noise 1 from=2", "silent"},
        {"a.mp3: noise 2\n    loop 1", "longer than the loop"},
    };
    for (const auto& [source, reason] : cases) {
        // A plain reference for the lambda to capture, as some compilers refuse a structured
        // binding there.
        const std::string& text = source;
        // Planning and making both run inside the check, because a refusal may come from either. A
        // plan without recipes would fail too, since at() throws another type.
        EXPECT_THAT([&] { render(plan(text).at(0)); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("test.sounds: line"), HasSubstr(reason))))
            << source;
    }
    EXPECT_THAT([] { plan("a.ttf: copy Absent.otf", "test.fonts"); },
                ThrowsMessage<BakeError>(HasSubstr("fonts-comic-neue")));
}

TEST(SoundSources, ASoundIsRemadeOnlyWhenItOrAPartOfItChanges) {
    // The part is no file of its own, so the recipes are a.mp3 and b.mp3. Only the first uses the
    // part and must change with it. The added comment moves b.mp3 down a line, which must not
    // count as a change.
    const auto before = plan("part: noise 1\na.mp3: use part\nb.mp3: noise 1");
    const auto after = plan("# moved down\npart: noise 2\na.mp3: use part\nb.mp3: noise 1");
    ASSERT_EQ(before.size(), 2u);
    EXPECT_NE(before[0].ingredients, after[0].ingredients);
    EXPECT_EQ(before[1].ingredients, after[1].ingredients);
}

TEST(SoundSources, LayersFallWhereTheyArePutAndAsLoud) {
    // At tempo 120 a beat is 0.5 s. The two short tones fill 0 to 0.5 s, and at=1 leaves a beat of
    // silence, so the quiet tone runs from 1 to 1.5 s. Raising the last tone by 12 semitones also
    // halves its second, so it ends at 2 s.
    const Samples sound = render(plan(R"(
a.wav:
    tempo 120
    tone 0.25 440 times=2
    then tone 0.5 440 at=1 gain=-6
    then tone 1 440 shift=12
)")
                                     .at(0));
    EXPECT_NEAR(secondsOf(sound), 2, 0.01);
    EXPECT_NEAR(pitchOf(excerpt(sound, 0.3, 0.1)), 69, 0.05);
    // This stretch lies in the silent beat.
    EXPECT_LT(strengthOf(excerpt(sound, 0.6, 0.3)), -60);
    EXPECT_NEAR(pitchOf(excerpt(sound, 1.6, 0.1)), 81, 0.05);
    EXPECT_NEAR(strengthOf(excerpt(sound, 1.1, 0.3)), strengthOf(excerpt(sound, 1.6, 0.3)) - 6, 1);
}

TEST(SoundSources, AnAccompanimentFollowsItsChords) {
    const Samples sound =
        render(plan("a.wav:\n    chords Bb F#m beats=1\n    accompany flute 1 3 lowest=A4 step=1/2 room=0").at(0));
    // With A4, key 69, as the lowest, B flat gives its root 70 and major third 74, and F sharp
    // minor gives 78 and minor third 81. A note lasts 0.5 s and is measured from its middle.
    for (double time = 0.25; int key : {70, 74, 78, 81}) {
        EXPECT_NEAR(pitchOf(excerpt(sound, time, 0.15)), key, 0.25);
        time += 0.5;
    }
}

} // namespace
