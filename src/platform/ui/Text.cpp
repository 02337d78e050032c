/*
 * Breaks a text into lines and finds the font size at which they fit a rectangle. Line widths are
 * measured in ems, so one line breaker serves all font sizes: a width is divided by the font size
 * on the way in and results are multiplied by it on the way out. The natural width, the height and
 * the fitted block are each cached on first use, and a change of text drops all three.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/Interface.h"
#include "platform/ui/Utf8.h"

namespace orbitra {
namespace {

constexpr float kLeastScale = 0.5f;
constexpr float kShrinkStep = 0.95f;
/// In ems: a text fits the width that was measured for it, whatever the rounding.
constexpr float kTolerance = 0.01f;
constexpr std::string_view kEllipsis = "…";

// Gives one piece more than there are separators, so an empty text still gives one empty piece and
// a line count is never zero.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

bool Fits(Font font, std::string_view line, float ems) { return MeasureLine(font, line) <= ems + kTolerance; }

/// How many characters fit before `ending`.
std::size_t CountFitting(Font font, std::u32string_view characters, std::string_view ending, float ems) {
  std::size_t count = 0;
  // Each prefix is measured whole together with the ending, and grows by characters rather than
  // bytes, so a multi-byte character is never split.
  while (count < characters.size() && Fits(font, EncodeUtf8(characters.substr(0, count + 1)).append(ending), ems)) {
    ++count;
  }
  return count;
}

// When not even one character fits beside it, the ellipsis stands alone.
std::string WithEllipsis(Font font, std::string_view line, float ems) {
  const std::u32string characters = DecodeUtf8(line);
  return EncodeUtf8(characters.substr(0, CountFitting(font, characters, kEllipsis, ems))).append(kEllipsis);
}

/// Breaks between words, and inside a word that is longer than a line.
void Wrap(Font font, std::string_view paragraph, float ems, std::vector<std::string>& lines) {
  // Each paragraph opens its own line, so an empty one still takes up height.
  lines.emplace_back();
  for (const std::string& word : Split(paragraph, ' ')) {
    if (!lines.back().empty()) {
      if (std::string longer = lines.back() + " " + word; Fits(font, longer, ems)) {
        lines.back() = std::move(longer);
        continue;
      }
      lines.emplace_back();
    }
    std::u32string rest = DecodeUtf8(word);
    while (rest.size() > 1 && !Fits(font, EncodeUtf8(rest), ems)) {
      // At least one character is taken, or a width too small for any would loop forever; a last
      // single character stays even if it is too wide.
      const std::size_t count = std::max<std::size_t>(1, CountFitting(font, rest, "", ems));
      lines.back() = EncodeUtf8(rest.substr(0, count));
      lines.emplace_back();
      rest.erase(0, count);
    }
    lines.back() = EncodeUtf8(rest);
  }
}

float Widest(Font font, const std::vector<std::string>& lines) {
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, MeasureLine(font, line));
  return widest;
}

// The first line is one em high and each further one adds the spacing: three lines make 1 + 1.14 *
// 2 = 3.28.
float HeightInEms(std::size_t lineCount) { return 1 + Text::kLineSpacing * static_cast<float>(lineCount - 1); }

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  naturalWidth_.reset();
  heightAtWidth_.reset();
  fittedSize_.reset();
  if (IsRunning()) Interface::Get().RequestArrange();
}

std::vector<std::string> Text::LinesAt(float widthInEms) const {
  if (!style_.wraps) return Split(text_, '\n');
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text_, '\n')) Wrap(style_.font, paragraph, widthInEms, lines);
  return lines;
}

float Text::NaturalWidth() const {
  if (!naturalWidth_) naturalWidth_ = Widest(style_.font, Split(text_, '\n')) * style_.size;
  return *naturalWidth_;
}

float Text::HeightAt(float width) const {
  // The pair holds the width asked for in x and its height in y; only the latest width is
  // remembered.
  if (!heightAtWidth_ || heightAtWidth_->x != width) {
    heightAtWidth_ = {width, HeightInEms(LinesAt(width / style_.size).size()) * style_.size};
  }
  return heightAtWidth_->y;
}

const Text::Block& Text::FittedInto(Vec2 size) const {
  if (fittedSize_ == size) return fitted_;
  fittedSize_ = size;

  auto& [lines, fontSize] = fitted_;
  const float leastSize = style_.size * kLeastScale;
  // Lines are broken anew at each size, since a smaller font has more ems to a line. From 56 the
  // sizes run 56, 53.2, 50.54 and so on; the clamp makes the last exactly 28, which the equality
  // test below relies on.
  for (fontSize = style_.size;; fontSize = std::max(fontSize * kShrinkStep, leastSize)) {
    const Vec2 ems = size / fontSize + kTolerance;
    lines = LinesAt(size.x / fontSize);
    if (HeightInEms(lines.size()) <= ems.y && Widest(style_.font, lines) <= ems.x) return fitted_;
    if (fontSize == leastSize) break;
  }

  const Vec2 ems = size / fontSize;
  // Kept to tell later whether lines were dropped: the last one left then gets an ellipsis even if
  // it fits.
  const std::size_t wholeCount = lines.size();
  while (lines.size() > 1 && HeightInEms(lines.size()) > ems.y) lines.pop_back();
  for (std::string& line : lines) {
    const bool isCutOff = &line == &lines.back() && lines.size() < wholeCount;
    if (isCutOff || !Fits(style_.font, line, ems.x)) line = WithEllipsis(style_.font, line, ems.x);
  }
  return fitted_;
}

}  // namespace orbitra
