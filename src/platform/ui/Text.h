#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Font.h"

namespace orbitra {

struct TextStyle {
  Font font = Font::Black;
  /// In canvas units.
  float size = 56;
  Color color;
  /// Also the colour of the drop under the letters.
  Color outline = kClear;
  /// 0 at the left or top, 1 at the right or bottom.
  Vec2 align{0.5f};
  bool wraps = false;
};

/// Plain UTF-8 in its widget, never markup. It never leaves the rectangle: text that is too long shrinks, and ends in
/// an ellipsis once it is half its size.
class Text final : public Component {
 public:
  static constexpr float kLineSpacing = 1.14f;

  /// The lines as they are drawn.
  struct Block {
    std::vector<std::string> lines;
    float fontSize = 0;
  };

  explicit Text(TextStyle style = {}, std::string text = {}) : style_(style), text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  /// Costs nothing when the text stays the same.
  void SetText(std::string text);
  void SetNumber(long long number) { SetText(std::to_string(number)); }

  Color GetColor() const { return style_.color; }
  void SetColor(Color color) { style_.color = color; }
  const TextStyle& Style() const { return style_; }

  /// At full size and without wrapping.
  float NaturalWidth() const;
  float HeightAt(float width) const;
  const Block& FittedInto(Vec2 size) const;

  bool showsCaret = false;

 private:
  std::vector<std::string> LinesAt(float widthInEms) const;

  TextStyle style_;
  std::string text_;

  mutable std::optional<float> naturalWidth_;
  mutable std::optional<Vec2> heightAtWidth_;
  mutable std::optional<Vec2> fittedSize_;
  mutable Block fitted_;
};

}  // namespace orbitra
