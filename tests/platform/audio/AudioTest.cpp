/*
 * Listens to the mix itself: the application is relaunched in a mode that captures sound, a
 * generated tone is played, and the samples are measured by loudness and pitch. The tone changes
 * pitch halfway, so the frequency heard also tells which part of the clip is playing. Volume tests
 * compare with a first measurement at full volume instead of fixed levels. One test repeats
 * without any output to check that playing takes the same time.
 */
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/Files.h"
#include "support/GameTest.h"

namespace {

using Samples = std::vector<float>;

// The projection picks the sample furthest from zero but returns it with its sign, hence the outer
// abs. The samples must not be empty.
float Peak(const Samples& samples) {
    return std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
}

// Counts the rising passes through zero, one per cycle, and divides by the duration: 80 passes in
// a tenth of a second give 800. Needs at least one sample.
float Hertz(const Samples& samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(cycles) * AudioSystem::CAPTURE_RATE / static_cast<float>(samples.size());
}

class AudioTest : public GameTest {
protected:
    AudioTest() { Begin(SoundMode::CAPTURE); }

    void Begin(SoundMode mode) {
        ApplicationOptions options = Headless();
        options.sound = mode;
        Relaunch(options);
        // The source and the tone belong to the launched application, so both are made anew after
        // every relaunch.
        source = SceneObject::Create("Speaker")->Add<AudioSource>();
        tone = MakeTone("sfx/tone");
    }

    /// A second at half scale: 400 Hz, and 800 Hz from the middle on. Written in the simplest format there is, Sun AU.
    Ref<AudioClip> MakeTone(const std::string& name) {
        constexpr int RATE = AudioSystem::CAPTURE_RATE;
        Bytes bytes = {'.', 's', 'n', 'd'};
        // Writes the highest byte first, as the format demands: 0x1234 in two bytes becomes 0x12,
        // 0x34.
        const auto write = [&](int value, int size) {
            while (size-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * size));
        };
        // Together with the four letters these words form the 24-byte header: offset of the data,
        // its size in bytes, 16-bit linear samples, sample rate, one channel.
        for (const int word : {24, 2 * RATE, 3, RATE, 1}) write(word, 4);
        for (int i = 0; i < RATE; ++i) {
            // Half a second holds 200 cycles of the low tone and 400 of the high one. Both are
            // whole numbers, so the wave has no jump in the middle or where a loop joins.
            write(static_cast<int>(16384 * std::sin(2 * M_PI * (i < RATE / 2 ? 400 : 800) * i / RATE)), 2);
        }
        Files::WriteAllBytes(DataFolder() / name, bytes);
        return Content::Make<AudioClip>(name, DataFolder() / name);
    }

    /// The mix of the next stretch of time, after two frames in which changes settle.
    Samples Hear(float seconds) {
        Step(2);
        // Throws away what was captured so far, including the two settling frames, so that the
        // result covers just the stretch asked for.
        Service<AudioSystem>().TakeCaptured();
        Advance(seconds);
        return Service<AudioSystem>().TakeCaptured();
    }

    Ref<AudioSource> source;
    Ref<AudioClip> tone;
};

TEST_F(AudioTest, OneShotsFollowThePitchOfTheirSourceButNotTheTimeScale) {
    Time::SetScale(0);
    source->pitch = 1.5f;
    source->PlayOneShot(tone);
    // 400 Hz at a pitch of 1.5 is 600. At that speed 0.2 seconds use about 0.3 of the clip, which
    // stays within its lower half.
    EXPECT_NEAR(Hertz(Hear(0.2f)), 600, 10);
}

TEST_F(AudioTest, VolumesMultiplyAndEachMixerParameterHasItsOwnClips) {
    source->PlayOneShot(tone);
    const float full = Peak(Hear(0.1f));
    ASSERT_GT(full, 0.2f);

    source->Stop();
    source->volume = 0.5f;
    source->PlayOneShot(tone, 0.5f);
    AudioMixer::SetParameter("SFXVolume", 20 * std::log10(0.5f));
    // Source, one-shot and mixer each halve the sound: 0.5 * 0.5 * 0.5 is an eighth.
    EXPECT_NEAR(Peak(Hear(0.1f)), full / 8, 0.002f);

    // The logarithm of zero is minus infinity, which the mixer has to turn into plain silence.
    AudioMixer::SetParameter("SFXVolume", 20 * std::log10(0.0f));
    EXPECT_EQ(Peak(Hear(0.1f)), 0);
    source->PlayOneShot(MakeTone("music/tone"));
    // The effects volume is still at silence, but this clip is named under music, so only the
    // source's own half applies.
    EXPECT_NEAR(Peak(Hear(0.1f)), full / 2, 0.002f);
}

TEST_F(AudioTest, PausingKeepsThePositionAndPlayingStartsOver) {
    source->clip = tone;
    source->Play();
    Advance(0.55f);
    source->Pause();
    // Listens for longer than the rest of the clip, so a pause that merely muted it would let it
    // run out before the resume below.
    EXPECT_EQ(Peak(Hear(2)), 0);
    EXPECT_FALSE(source->IsPlaying());

    source->Resume();
    // Resuming goes on from 0.55 seconds, in the 800 Hz half, whereas a new Play starts again in
    // the 400 Hz half.
    EXPECT_NEAR(Hertz(Hear(0.2f)), 800, 10);
    source->Play();
    EXPECT_NEAR(Hertz(Hear(0.2f)), 400, 10);
}

TEST_F(AudioTest, ALoopJoinsWithoutAGapUntilItsSourceGoesInactive) {
    source->clip = tone;
    source->loop = true;
    source->Play();
    // Equal halves of 400 and 800 Hz average 600 over whole passes. A gap at the joins would lose
    // cycles and pull the figure down.
    EXPECT_NEAR(Hertz(Hear(5)), 600, 1);
    EXPECT_TRUE(source->IsPlaying());

    source->Object().SetActive(false);
    source->PlayOneShot(tone);
    EXPECT_EQ(Peak(Hear(0.1f)), 0);
}

TEST_F(AudioTest, APileOfSoundsNeverClips) {
    std::vector<Ref<AudioClip>> clips;
    // Distinct clips, so that the pile does not depend on how repeats of a single clip are
    // treated.
    for (int i = 0; i < 32; ++i) clips.push_back(MakeTone(fmt::format("sfx/tone-{}", i)));
    for (int frame = 0; frame < 60; ++frame) {
        for (const auto& clip : clips) source->PlayOneShot(clip);
        Step();
    }
    // The lower bound matters as well: the mix has to be kept within full scale without being
    // turned down to almost nothing.
    EXPECT_THAT(Peak(Service<AudioSystem>().TakeCaptured()), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0f)));
}

TEST_F(AudioTest, PlayingLastsAsLongWithOrWithoutAnOutput) {
    for (const SoundMode mode : {SoundMode::CAPTURE, SoundMode::SILENT}) {
        Begin(mode);
        source->pitch = 2;
        source->PlayOneShot(tone);
        // At double pitch the one-second tone lasts 0.5 seconds, so it is still playing at 0.45
        // and over by 0.55.
        Advance(0.45f);
        EXPECT_TRUE(source->IsPlaying());
        Advance(0.1f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, BuiltMusicIsFoundByNameAndStreams) {
    const auto jukebox =
        Place("Jukebox: { components: { AudioSource: { clip: music/menu, playOnActivation: true } } }");
    EXPECT_GT(jukebox->Get<AudioSource>()->clip->Length(), 45);
    Advance(4);
    // Nothing here calls Play, so the sound can only come from the source starting on its own
    // activation.
    EXPECT_GT(Peak(Hear(0.5f)), 0.02f);
}

}  // namespace
