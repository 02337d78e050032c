#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/audio/AudioDevice.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

using Samples = std::vector<float>;

constexpr std::size_t kSampleRate = 44100;

std::vector<Samples> Decode(const std::string& clip) {
  OggVorbis_File file;
  if (ov_fopen(AudioDevice::ClipPath(clip).c_str(), &file) != 0) return {};
  std::vector<Samples> channels(static_cast<std::size_t>(ov_info(&file, -1)->channels));
  float** block = nullptr;
  for (long count = 0; (count = ov_read_float(&file, &block, kSampleRate, nullptr)) > 0;) {
    for (Samples& channel : channels) {
      channel.insert(channel.end(), *block, *block + count);
      ++block;
    }
  }
  ov_clear(&file);
  return channels;
}

float PeakDecibels(const Samples& samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return 20 * std::log10(std::max(-lowest, highest));
}

/// The jump from the last sample to the first must be no steeper than the wave is on either side of it.
void ExpectSeamless(const Samples& samples) {
  constexpr std::size_t kNearby = 100;
  constexpr float kInaudibleJump = 0.003f;
  float steepest = 0;
  for (std::size_t index = 1; index < kNearby; ++index) {
    const std::size_t fromEnd = samples.size() - index;
    steepest = std::max(
        {steepest, std::abs(samples[index] - samples[index - 1]), std::abs(samples[fromEnd] - samples[fromEnd - 1])});
  }
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest + kInaudibleJump);
}

TEST(Sounds, EveryRecipeGivesACleanClipOfItsOwn) {
  constexpr float kSilence = 0.01f;
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "sounds/clips")) {
    const std::string clip = entry.path().stem();
    SCOPED_TRACE(clip);
    const bool loops = ParseJson(*ReadFile(entry.path()))->value("loop", false);
    const bool isMusic = clip.starts_with("music_");
    const std::vector<Samples> channels = Decode(clip);
    ASSERT_FALSE(channels.empty());
    EXPECT_TRUE(files.insert(*ReadFile(AudioDevice::ClipPath(clip))).second) << "sounds like another clip";

    for (const Samples& samples : channels) {
      EXPECT_LT(PeakDecibels(samples), isMusic ? -12 : -1);
      EXPECT_GT(PeakDecibels(samples), -20);
      EXPECT_TRUE(!isMusic || (loops && samples.size() >= 30 * kSampleRate));
      if (loops) {
        ExpectSeamless(samples);
      } else {
        EXPECT_NEAR(samples.front(), 0, kSilence);
        EXPECT_NEAR(samples.back(), 0, kSilence);
      }
    }
  }
  EXPECT_FALSE(files.empty());
}

}  // namespace
}  // namespace orbitra
