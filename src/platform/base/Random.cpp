/*
 * Derives whole numbers, fractions and normal values from one seeded 64-bit engine. Each draw
 * advances the shared engine, so the order and number of calls decide what later calls return.
 */
#include "platform/base/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace orbitra {

// The standard fixes the engine's output but not that of its distributions, so the ranges are derived here.
struct Random::Generator {
  std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The difference is taken in 64 bits, since that of two ints may not fit an int. From 3 to 7 the
  // count is 4, and a draw of 10 gives 3 + 10 % 4 = 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator_->next() % count));
}

float Random::Range(float min, float max) { return min + (max - min) * Fraction(); }

float Random::Fraction() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so the top 24 bits convert without rounding and the result
  // stays below 1.
  return std::ldexp(static_cast<float>(generator_->next() >> (64 - kMantissaBits)), -kMantissaBits);
}

float Random::Normal(float deviation) {
  // The Box-Muller transform, from two draws. Fraction can be 0 but not 1, so 1 - Fraction() keeps
  // the logarithm finite.
  const float radius = std::sqrt(-2 * std::log(1 - Fraction()));
  return deviation * radius * std::cos(2 * std::numbers::pi_v<float> * Fraction());
}

}  // namespace orbitra
