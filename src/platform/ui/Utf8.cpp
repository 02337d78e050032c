/*
 * Converts between UTF-8 and code points. Decoding never fails: a malformed piece becomes the
 * replacement character and reading goes on after it. Each step takes at least one byte off the
 * view, which is what ends the loop.
 */
#include "platform/ui/Utf8.h"

#include <array>
#include <bit>

namespace orbitra {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The least character that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLeastOfLength = {0, 0x80, 0x800, 0x10000};
constexpr int kBitsPerTail = 6;
constexpr unsigned kTailBits = 0x3F;
constexpr unsigned kTailMark = 0x80;

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 is 11100010, so three bytes. A single one marks a tail
  // byte with no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int tail = 1; tail < length; ++tail, text.remove_prefix(1)) {
    // The byte that breaks the sequence is not consumed, so 0xC3 followed by "A" gives a
    // replacement and then "A".
    if (text.empty() || (static_cast<unsigned char>(text.front()) & ~kTailBits) != kTailMark) return kReplacement;
    character = character << kBitsPerTail | (text.front() & kTailBits);
  }
  // Refuses characters written longer than needed: 0xC0 0x80 yields 0, below the 0x80 that two
  // bytes require.
  const bool isValid =
      character >= kLeastOfLength[length - 1] && character <= kLastCharacter && !IsSurrogate(character);
  return isValid ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int tails = 0;
    while (tails < 3 && character >= kLeastOfLength[tails + 1]) ++tails;
    // Only the low byte survives the cast: for two tails 0xFF80 >> 2 is 0x3FE0, which leaves 0xE0.
    const unsigned leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
    text += static_cast<char>(leadMark | character >> (tails * kBitsPerTail));
    while (tails-- > 0) text += static_cast<char>(kTailMark | (character >> (tails * kBitsPerTail) & kTailBits));
  }
  return text;
}

}  // namespace orbitra
