/*
 * Checks how sounds are played, paused, muted and ended, from the scene's AudioSource down to the
 * audio devices. Source tests run on a silent device whose time moves only through Advance, so
 * clip lengths are tested without waiting or a sound card. Further tests cover a device that is
 * opened on the first play, and the real mixer under SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/DeferredAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/MixerAudioDevice.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

// Members are destroyed in reverse order, so the engine and its sources go first, while the
// services and the silent device still exist.
class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    services.audio = device;
    engine.BuildStartScene([](Object&) {});
  }

  AudioSource& AddSource(const std::string& clip, bool loop = false) {
    return engine.StartScene().AddChild(clip).Add<AudioSource>(clip, loop);
  }

  std::shared_ptr<SilentAudioDevice> device = std::make_shared<SilentAudioDevice>();
  Services services;
  ServicesScope scope{services};
  Engine engine;
};

TEST_F(AudioSourceTest, AClipLastsItsLengthFromTheLatestPlayAndALoopGoesOn) {
  AudioSource& jingle = AddSource("win_screen");
  AudioSource& music = AddSource("music_game", true);
  music.Play();
  // Each play is followed by 0.9 of the clip's length. Counted from the first play that would be
  // 1.8 lengths, so the second check passes only if playing again starts the time afresh.
  for (int play = 0; play < 2; ++play) {
    jingle.Play();
    device->Advance(jingle.ClipSeconds() * 0.9f);
    EXPECT_TRUE(jingle.IsPlaying());
  }
  // This makes 1.1 lengths since the latest play, just past the end.
  device->Advance(jingle.ClipSeconds() * 0.2f);
  EXPECT_FALSE(jingle.IsPlaying());
  device->Advance(music.ClipSeconds() * 2);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, ASoundWaitsUntilEveryPauseIsLifted) {
  AudioSource& source = AddSource("pop");
  const auto isHeard = [&] { return device->VolumeOf("pop") > 0; };
  // Three pauses are independent: the device's, the source's and the engine's. Each is set before
  // the previous one is lifted, so at every check but the last at least one still holds.
  device->SetPaused(true);
  source.Play();
  // Time spent under a pause must not use the clip up, or there would be nothing left to hear at
  // the end.
  device->Advance(10);
  EXPECT_FALSE(isHeard());

  source.SetPaused(true);
  device->SetPaused(false);
  EXPECT_FALSE(isHeard());

  engine.SetPaused(true);
  source.SetPaused(false);
  EXPECT_FALSE(isHeard());

  engine.SetPaused(false);
  EXPECT_TRUE(isHeard());
}

TEST_F(AudioSourceTest, VolumeMutingAndHidingReachWhatIsPlaying) {
  AudioSource& source = AddSource("music_game", true);
  source.Play();
  // The one-shot starts at the old volume; the changes that follow have to reach it as well as the
  // source's own clip.
  source.PlayOneShot("pop");
  source.SetVolume(0.4f);
  source.SetMuted(true);
  EXPECT_EQ(device->VolumeOf("music_game"), 0);
  source.SetMuted(false);
  EXPECT_EQ(device->VolumeOf("music_game"), 0.4f);
  EXPECT_EQ(device->VolumeOf("pop"), 0.4f);

  // Hiding stops both sounds, and Play on a hidden source does nothing.
  source.SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device->VolumeOf("pop"), 0);
}

// SDL reads the variable when its audio is started, so it has to be set only around the opening.
// It is removed again to keep the choice from reaching later tests.
std::shared_ptr<AudioDevice> OpenWithDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  std::shared_ptr<AudioDevice> device = OpenAudioDevice();
  unsetenv("SDL_AUDIODRIVER");
  return device;
}

TEST(DeferredAudioDevice, OpensTheDeviceForTheFirstClipAndPassesThePauseOn) {
  int opened = 0;
  const auto silent = std::make_shared<SilentAudioDevice>();
  // Counts how often the device is opened and always hands out the same silent one, which the test
  // can then question directly.
  DeferredAudioDevice device([&] {
    ++opened;
    return silent;
  });
  // Neither a pause nor passing time needs a real device; the pause is remembered and applied when
  // one is opened.
  device.SetPaused(true);
  device.Advance(1);
  EXPECT_EQ(opened, 0) << "nothing has played yet";

  const std::unique_ptr<Playback> music = device.Play("music_game", true, 0.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(music->IsHeld()) << "the pause came before the device";
  device.SetPaused(false);
  EXPECT_FALSE(music->IsHeld());
  device.Advance(1);
  EXPECT_EQ(silent->VolumeOf("music_game"), 0.5f);

  const std::unique_ptr<Playback> sound = device.Play("slow_time", false, 1);
  EXPECT_EQ(opened, 1) << "the device is opened once";
  EXPECT_EQ(silent->TimesPlayed("slow_time"), 1);
}

TEST(MixerAudioDevice, WithoutASoundCardTheGameIsSilent) {
  // SDL has no driver of that name, so opening fails and the silent device takes its place.
  EXPECT_NE(dynamic_cast<SilentAudioDevice*>(OpenWithDriver("absent").get()), nullptr);
}

TEST(MixerAudioDevice, ASoundThatLostItsOutputCannotStopItsSuccessor) {
  const auto device = OpenWithDriver("dummy");
  // A silent device here would make the rest of the test prove nothing.
  ASSERT_EQ(dynamic_cast<SilentAudioDevice*>(device.get()), nullptr);
  EXPECT_THROW(device->Play("no_such_clip", false, 1), AssetError);

  // While paused a stop is not faded, so it shows at once.
  device->SetPaused(true);
  for (const char* clip : {"music_game", "slow_time"}) {
    std::vector<std::unique_ptr<Playback>> crowd;
    // Forty looping sounds are more than the mixer plays at once, so later ones take outputs from
    // earlier ones.
    for (int count = 0; count < 40; ++count) crowd.push_back(device->Play(clip, true, 1));
    const auto latest = device->Play(clip, true, 1);
    // Erasing destroys the playbacks that lost their output. Their destructors must leave alone
    // the output's new holder, which may be the latest sound.
    EXPECT_GT(std::erase_if(crowd, [](const auto& playback) { return playback->HasEnded(); }), 0u) << clip;
    EXPECT_FALSE(latest->HasEnded()) << clip;
  }
}

}  // namespace
}  // namespace orbitra
