/*
 * Plays a generated tone through the mixer and judges what is heard from the end of the file that
 * SDL's disk driver writes. The set-up makes the tone and sets SDL's environment before a test
 * builds its mixer. One test starts and stops the tone on each listed channel, the other swaps in
 * a driver that does not exist and looks only at clips and state.
 */
#include "platform/audio/mixer.h"

#include <cstdlib>

#include "platform/storage/files.h"
#include "support/core_fixture.h"
#include "support/temp_folder.h"

namespace {

// The sound card is a file, into which SDL writes what would be heard.
class Sound : public CoreFixture {
protected:
    void SetUp() override {
        const std::string tone = folder.Path() / "tone.ogg";
        ASSERT_EQ(std::system(("sox -n -r 44100 '" + tone + "' synth 0.5 sine 440 vol 0.5").c_str()), 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    // Whether the latest tenth of a second or so is silent.
    bool IsSilent() const {
        constexpr size_t STRETCH = 16384;
        const std::string heard = ReadFile(output);
        // A file still shorter than the stretch counts as silent, so waiting for sound means
        // waiting for at least 16384 bytes.
        return heard.size() < STRETCH || heard.find_first_not_of('\0', heard.size() - STRETCH) == std::string::npos;
    }

    TempFolder folder;
    // Declared after the folder, since its initial value is built from the folder's path.
    std::filesystem::path output = folder.Path() / "heard.raw";
};

TEST_F(Sound, EveryChannelIsHeardUntilItIsStopped) {
    Mixer mixer(folder.Path(), true);
    const AudioClip& tone = *mixer.Load("tone");
    for (const SoundChannel channel :
         {SoundChannel::Music, SoundChannel::Fx, SoundChannel::Effect, SoundChannel::Once}) {
        SCOPED_TRACE(static_cast<int>(channel));
        // The tone lasts half a second, so without the loop it could end by itself and the silence
        // below would say nothing about Stop.
        mixer.Play(channel, tone, {.loop = true, .fadeIn = channel == SoundChannel::Effect ? 50ms : 0ms});
        EXPECT_TRUE(StepUntil([&] { return !IsSilent(); }));
        mixer.Stop(channel, tone, channel == SoundChannel::Effect ? 50ms : 0ms);
        EXPECT_TRUE(StepUntil([&] { return IsSilent(); }));
    }
}

TEST_F(Sound, WithoutADeviceClipsAreStillKnownAndKeysStayInTheirFolder) {
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    create_directory(folder.Path() / "inner");
    // The parent folder does hold tone.ogg, so a null here means that the key was refused, not
    // that the file was absent.
    EXPECT_EQ(Mixer(folder.Path() / "inner", true).Load("../tone"), nullptr);

    Mixer mixer(folder.Path(), true);
    const AudioClip* tone = mixer.Load("tone");
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->length.count(), 0.5, 0.001);
    mixer.Play(SoundChannel::Music, *tone, {});
    EXPECT_EQ(mixer.CurrentMusic(), tone);
}

}  // namespace
