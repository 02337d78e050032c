/*
 * Holds a colour as four floats and calculates channel by channel, alpha included, without
 * clamping.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbitra {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives 1, about 0.502 and 0; bits above the lowest 24 are ignored.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // `t` runs from this colour at 0 to `other` at 1, and values outside that range overshoot.
  constexpr Color MixedWith(Color other, float t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its colour channels are black, so mixing towards it darkens as well as fades; `WithAlpha(0)`
// keeps the colour.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace orbitra
