#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

/// The look of a rounded panel that stretches to any size, in canvas units.
struct PanelStyle {
  float radius = 0;
  /// The darker edge under the face.
  float lip = 0;
  /// The opacity of the highlight on the face's upper half.
  float gloss = 0;
  float shadow = 0;
  float border = 0;
  Color borderColor;
  /// The colour at the bottom, for a gradient.
  std::optional<Color> fadeTo;
};

/// Draws its widget as a sprite, kept in proportion and tinted by the colour, or else as a panel of that colour.
class Image final : public Component {
 public:
  enum class Fill { Whole, Radial, Horizontal, Vertical };

  const Sprite& GetSprite() const { return sprite_; }
  /// An image that is given an empty sprite draws nothing.
  void SetSprite(Sprite sprite);
  bool IsPanel() const { return isPanel_; }
  /// Gives the widget the sprite's own size.
  void SetNativeSize();

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  /// The part that is drawn, from 0 to 1: clockwise from the top, from the left or from the bottom.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  Fill fill = Fill::Whole;
  /// Of this a sprite uses only the radius.
  PanelStyle panel;
  /// The sprite covers the whole widget, at the price of its edges.
  bool covers = false;

 private:
  Sprite sprite_;
  Color color_;
  float fillAmount_ = 1;
  bool isPanel_ = true;
};

}  // namespace orbitra
