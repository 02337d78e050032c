#pragma once

#include <cstdint>
#include <memory>

namespace orbitra {

/// A seeded random source for play and effects: one seed gives one sequence on every machine. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  Random(Random&&) noexcept;
  Random& operator=(Random&&) noexcept;
  ~Random();

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  /// From 0 to 1.
  float Fraction();
  /// Normally distributed around 0.
  float Normal(float deviation);

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace orbitra
