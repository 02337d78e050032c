/*
 * Decodes the clip of each sound recipe into float samples and checks its level, its ends or its
 * loop join, its link to a sound or music type, its difference from the other clips and, for
 * music, its bass, melody and pulse. The clips are decoded on the first call of Clips and then
 * shared unchanged by the tests. Small helpers turn samples into power, decibels, filtered copies
 * and loudness over time. Amplitude 1.0 counts as 0 dB, so the limits in decibels are negative.
 */
#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "core/services/SoundType.h"
#include "platform/audio/AudioDevice.h"
#include "platform/storage/Assets.h"
#include "scenes/SceneAudio.h"

namespace orbitra {
namespace {

using Samples = std::vector<float>;

// Lengths and filter frequencies are worked out with this rate, so the clips have to be encoded at
// it.
constexpr std::size_t kSampleRate = 44100;
/// The last of each enum: a type added after it must move this.
constexpr SoundType kLastSound = SoundType::BallDesert;
constexpr MusicType kLastMusic = MusicType::LOADING;

std::vector<Samples> Decode(const std::string& clip) {
  OggVorbis_File file;
  // A clip that cannot be opened gives no channels at all, which the first test asserts against.
  // Mono and Seconds need at least one.
  if (ov_fopen(AudioDevice::ClipPath(clip).c_str(), &file) != 0) return {};
  std::vector<Samples> channels(static_cast<std::size_t>(ov_info(&file, -1)->channels));
  float** block = nullptr;
  // A count of 0 marks the end and a negative one an error, and both end the loop. Each call
  // points `block` at the decoder's own buffers, one for each channel, so the samples are copied
  // out before the next call.
  for (long count = 0; (count = ov_read_float(&file, &block, kSampleRate, nullptr)) > 0;) {
    for (Samples& channel : channels) {
      channel.insert(channel.end(), *block, *block + count);
      ++block;
    }
  }
  ov_clear(&file);
  return channels;
}

/// A clip as the game plays it, made from the recipe of the same name.
struct Clip {
  std::string name;
  bool loops = false;
  bool isMusic = false;
  std::vector<Samples> channels;

  Samples Mono() const {
    Samples mono(channels.front().size());
    for (const Samples& channel : channels) {
      // The channels are averaged, not added, so the mix is never louder than the loudest channel:
      // 0.5 and 0.25 give 0.375.
      for (std::size_t index = 0; index < mono.size(); ++index) mono[index] += channel[index] / channels.size();
    }
    return mono;
  }
  float Seconds() const { return static_cast<float>(channels.front().size()) / kSampleRate; }
};

/// Every recipe's clip, decoded once for all the tests.
const std::vector<Clip>& Clips() {
  static const std::vector<Clip> clips = [] {
    std::vector<Clip> decoded;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "sounds/clips")) {
      Clip clip{.name = entry.path().stem()};
      clip.loops = ParseJson(*ReadFile(entry.path()))->value("loop", false);
      clip.isMusic = clip.name.starts_with("music_");
      clip.channels = Decode(clip.name);
      decoded.push_back(std::move(clip));
    }
    // A directory is listed in no fixed order. Sorting by name makes the order of the checks and
    // their messages the same on each machine.
    std::ranges::sort(decoded, {}, &Clip::name);
    return decoded;
  }();
  return clips;
}

float Decibels(double power) { return static_cast<float>(10 * std::log10(power)); }

float PeakDecibels(const Samples& samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Decibels takes power, so an amplitude needs twice its result: a peak of 0.5 gives about -6 dB.
  return 2 * Decibels(std::max(-lowest, highest));
}

double Power(const Samples& samples) {
  // The start value 0.0 makes the sum a double. With a plain 0 it would be an int and lose the
  // fractions at each step.
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
}

Samples LowPass(Samples samples, float hertz) {
  // The share of the last output that stays in the next one. At 160 Hz it is about 0.977, so quick
  // changes are smoothed away while slow ones pass.
  const float keep = std::exp(-2 * std::numbers::pi_v<float> * hertz / kSampleRate);
  float state = 0;
  for (float& sample : samples) sample = state = (1 - keep) * sample + keep * state;
  return samples;
}

/// A steeper low pass: two poles.
Samples Below(const Samples& samples, float hertz) { return LowPass(LowPass(samples, hertz), hertz); }

/// The loudness of each 10 ms, as power.
std::vector<double> Envelope(const Samples& samples) {
  // A frame is 441 samples. What is left at the end and does not fill a frame is dropped, so 1000
  // samples give 2 frames.
  constexpr std::size_t kFrame = kSampleRate / 100;
  std::vector<double> frames;
  for (std::size_t start = 0; start + kFrame <= samples.size(); start += kFrame) {
    frames.push_back(Power(Samples(samples.begin() + start, samples.begin() + start + kFrame)));
  }
  return frames;
}

/// The jump from the last sample to the first must be no steeper than the wave is on either side of it.
void ExpectSeamless(const Samples& samples) {
  constexpr std::size_t kNearby = 100;
  constexpr float kInaudibleJump = 0.003f;
  float steepest = 0;
  for (std::size_t index = 1; index < kNearby; ++index) {
    // The 99 steps at each end are measured, so a clip needs at least 100 samples.
    const std::size_t fromEnd = samples.size() - index;
    steepest = std::max(
        {steepest, std::abs(samples[index] - samples[index - 1]), std::abs(samples[fromEnd] - samples[fromEnd - 1])});
  }
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest + kInaudibleJump);
}

TEST(Sounds, EveryRecipeGivesACleanClip) {
  constexpr float kSilence = 0.01f;
  constexpr float kLongestEffect = 4.05f;
  ASSERT_FALSE(Clips().empty());
  for (const Clip& clip : Clips()) {
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.channels.empty());
    if (clip.isMusic) {
      EXPECT_TRUE(clip.loops);
      EXPECT_GE(clip.Seconds(), 30);
    } else {
      EXPECT_LE(clip.Seconds(), kLongestEffect);
    }
    for (const Samples& samples : clip.channels) {
      // Music has to peak between -20 and -12 dB, an amplitude of about 0.1 to 0.25, while an
      // effect may reach -1 dB, about 0.89.
      EXPECT_LT(PeakDecibels(samples), clip.isMusic ? -12 : -1);
      EXPECT_GT(PeakDecibels(samples), -20);
      if (clip.loops) {
        ExpectSeamless(samples);
      } else {
        EXPECT_NEAR(samples.front(), 0, kSilence);
        EXPECT_NEAR(samples.back(), 0, kSilence);
      }
    }
  }
}

TEST(Sounds, EverySoundAndTuneHasAClipOfItsOwnAndEveryClipPlays) {
  std::set<std::string> named;
  const auto name = [&named](const char* clip, int type) {
    SCOPED_TRACE(type);
    // ASSERT leaves only this lambda, so the loops go on with the next type, and a null name never
    // reaches the set of strings.
    ASSERT_NE(clip, nullptr) << "no scene brings this type";
    EXPECT_TRUE(named.insert(clip).second) << clip << " plays for two types";
    EXPECT_TRUE(std::filesystem::exists(AudioDevice::ClipPath(clip))) << clip;
  };
  for (int type = 0; type <= static_cast<int>(kLastSound); ++type) name(ClipOf(SoundType{type}), type);
  for (int type = 0; type <= static_cast<int>(kLastMusic); ++type) name(ClipOf(MusicType{type}), type);

  std::set<std::string> recipes;
  for (const Clip& clip : Clips()) recipes.insert(clip.name);
  EXPECT_EQ(named, recipes) << "a recipe that no type plays, or a type with no recipe";
}

/// What tells two clips apart to the ear, coarsely: their length, the shape of their loudness over time, and their
/// brightness (how often the wave crosses zero, weighted by loudness).
struct Character {
  static constexpr std::size_t kPoints = 64;

  explicit Character(const Samples& samples) : seconds(static_cast<float>(samples.size()) / kSampleRate) {
    const std::vector<double> frames = Envelope(samples);
    // Takes 64 frames spread evenly over the clip, so clips of different length can be compared.
    // Of 200 frames, point 1 reads frame 3 and point 63 reads frame 196. Fewer than 64 frames are
    // repeated, but there must be one.
    for (std::size_t point = 0; point < kPoints; ++point) shape.push_back(frames[point * frames.size() / kPoints]);
    double crossings = 0;
    double weight = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
      const double level = std::abs(samples[index]);
      crossings += level * ((samples[index] < 0) != (samples[index - 1] < 0));
      weight += level;
    }
    brightness = crossings / weight;
  }

  /// 0 for the same sound; above 0.05 when a listener can tell them apart at once.
  double Unlikeness(const Character& other) const {
    const auto relative = [](double a, double b) { return std::abs(a - b) / std::max(a, b); };
    // The largest difference counts, so one clear one is enough: equal length and shape with
    // brightness 0.02 against 0.03 gives about 0.33.
    return std::max({relative(seconds, other.seconds), 1 - Correlation(shape, other.shape),
                     relative(brightness, other.brightness)});
  }

  // Offset and scale cancel out, so a louder copy of the same clip still gives 1. Both lists need
  // the same length, and neither may be flat, or the root is zero.
  static double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / a.size();
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / b.size();
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t index = 0; index < a.size(); ++index) {
      ab += (a[index] - meanA) * (b[index] - meanB);
      aa += (a[index] - meanA) * (a[index] - meanA);
      bb += (b[index] - meanB) * (b[index] - meanB);
    }
    return ab / std::sqrt(aa * bb);
  }

  double seconds;
  std::vector<double> shape;
  double brightness;
};

TEST(Sounds, NoClipSoundsLikeAnother) {
  constexpr double kTellApart = 0.05;
  std::vector<Character> characters;
  for (const Clip& clip : Clips()) characters.emplace_back(clip.Mono());
  for (std::size_t a = 0; a < characters.size(); ++a) {
    for (std::size_t b = a + 1; b < characters.size(); ++b) {
      EXPECT_GT(characters[a].Unlikeness(characters[b]), kTellApart)
          << Clips()[a].name << " sounds like " << Clips()[b].name;
    }
  }
}

TEST(Sounds, EveryTuneHasBassMelodyAndAPulseAndPlaysWellUnderTheEffects) {
  constexpr double kBassShare = 0.08;
  constexpr double kMelodyShare = 0.3;
  constexpr float kBassHertz = 160;
  constexpr float kMelodyHertz = 300;
  constexpr double kOnsetsPerSecond = 1;
  constexpr float kUnderTheEffectsDb = 6;

  std::vector<float> effects;
  for (const Clip& clip : Clips()) {
    if (!clip.isMusic && !clip.loops) effects.push_back(Decibels(Power(clip.Mono())));
  }
  ASSERT_FALSE(effects.empty());
  std::ranges::nth_element(effects, effects.begin() + effects.size() / 2);
  // The median, so a few very loud or quiet effects do not move the limit for the music. Of an
  // even number, the upper of the middle two is taken.
  const float typicalEffect = effects[effects.size() / 2];

  for (const Clip& clip : Clips()) {
    if (!clip.isMusic) continue;
    SCOPED_TRACE(clip.name);
    const Samples mono = clip.Mono();
    const double power = Power(mono);
    EXPECT_LT(Decibels(power), typicalEffect - kUnderTheEffectsDb);

    Samples melody = Below(mono, kMelodyHertz);
    // Taking the low part away from the mix leaves what lies above about 300 Hz.
    std::ranges::transform(mono, melody, melody.begin(), std::minus{});
    EXPECT_GT(Power(Below(mono, kBassHertz)) / power, kBassShare) << "no bass";
    EXPECT_GT(Power(melody) / power, kMelodyShare) << "no melody";

    // A pulse: notes or hits that start sharply, the treble rising at least fourfold within 30 ms, more than once a
    // second. A tune of drones and pads has none.
    Samples treble(mono.size());
    // The difference between neighbours is larger the faster the wave moves, so it brings out the
    // treble and suppresses bass.
    std::adjacent_difference(mono.begin(), mono.end(), treble.begin());
    const std::vector<double> frames = Envelope(treble);
    constexpr std::size_t kBefore = 3;
    int onsets = 0;
    bool rising = false;
    for (std::size_t frame = kBefore; frame < frames.size(); ++frame) {
      const bool rises = frames[frame] > 4 * frames[frame - kBefore];
      // A rise that lasts several frames counts once: rising, rising, not rising, rising makes two
      // onsets.
      onsets += rises && !rising;
      rising = rises;
    }
    EXPECT_GT(onsets / clip.Seconds(), kOnsetsPerSecond) << "no pulse";
  }
}

}  // namespace
}  // namespace orbitra
