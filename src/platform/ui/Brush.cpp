/*
 * Turns images, panels and texts into textured quads and fans for the batch. Shapes are laid out
 * in the widget's own units, rasterised through the atlas at `density_` pixels per unit, and
 * placed on screen by the stance in Corner. Cells of discs and letters are white and get their
 * colour from the vertices, so one cell serves every colour. A cell is good only until the next
 * Get, so it goes into the batch before another is asked for. Layers are added from back to front.
 */
#include "platform/ui/Brush.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orbitra {
namespace {

constexpr Color kShade = Color::Hex(0x14244B);
constexpr float kLipShade = 0.26f;
constexpr float kShadowAlpha = 0.34f;
constexpr float kGlossInset = 9;
constexpr float kGlossShare = 0.46f;
/// As shares of the font size.
constexpr float kOutlineWidth = 0.06f;
constexpr float kOutlineDrop = 0.055f;
constexpr float kCaretWidth = 0.08f;
constexpr float kCaretBlinkSeconds = 1;
/// In pixels. Filling less than this in plain colour would not pay for the extra draw call.
constexpr float kLeastPlainArea = 30000;
constexpr float kLargestSide = 4096;

/// In steps, so that something that grows or shrinks is not rasterised again in every frame.
float DensityFor(float scale) {
  // Each step is a factor of 1.41. A scale of 1.1 stays at density 1 and is stretched a little,
  // while 1.2 goes up to 1.41. The clamp also keeps a scale of 0 away from the logarithm.
  constexpr float kStepsPerDoubling = 2;
  constexpr float kRoundUpFrom = 0.45f;
  const float own = std::clamp(scale / Canvas::PixelsPerUnit(), 0.25f, 2.0f);
  return Canvas::PixelsPerUnit() *
         std::exp2(std::ceil(std::log2(own) * kStepsPerDoubling - kRoundUpFrom) / kStepsPerDoubling);
}

/// The part of a box that a straight fill covers.
Box FilledPart(const Image& image, Box box) {
  // Fills grow from the left or the bottom. A radial fill leaves the box whole, as Sector cuts it.
  Vec2 share(1);
  if (image.fill == Image::Fill::Horizontal) share.x = image.FillAmount();
  if (image.fill == Image::Fill::Vertical) share.y = image.FillAmount();
  return {box.min, box.PointAt(share)};
}

/// Darker and deeper, as the same paint looks in shade.
Color Shaded(Color color) {
  return color.MixedWith(color * color, 0.5f).MixedWith(kShade, kLipShade).WithAlpha(color.a);
}

}  // namespace

Box Stance::ToPixels(Box box) const {
  // The smallest upright box around the turned one: 10 by 10 units turned by 45 degrees at one
  // pixel per unit gives about 14 by 14.
  const Vec2 size = box.Size();
  return Box::Around(ToPixels(box.Center()), glm::abs(right) * size.x + glm::abs(up) * size.y);
}

Brush::Brush(TriangleBatch& batch, Atlas& atlas, const Stance& stance)
    : batch_(batch), atlas_(atlas), stance_(stance), density_(DensityFor(stance.restScale)) {}

TriangleBatch::Vertex Brush::Corner(Vec2 point, Vec2 uv, const Paint& paint) const {
  // The fade runs over `paint.over` rather than the quad being drawn, so the pieces of one rounded
  // box share a single gradient.
  const Color color = paint.bottom.MixedWith(paint.top, Clamp01((point.y - paint.over.min.y) / paint.over.Size().y));
  const float alpha = Clamp01(color.a * stance_.alpha);
  // Multiplies by the alpha, as the bitmaps do: a channel of 0.5 at alpha 0.5 becomes 64.
  const auto toByte = [alpha](float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * 255));
  };
  return {stance_.ToPixels(point),
          uv,
          {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)},
          stance_.isGrey ? 1.0f : 0.0f};
}

void Brush::Quad(unsigned texture, Box box, Box uv, const Paint& paint) {
  if (box.IsEmpty()) return;
  const auto corner = [&](Vec2 fraction) { return Corner(box.PointAt(fraction), uv.PointAt(fraction), paint); };
  batch_.AddFan(texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

Box Brush::Snapped(Box box) const {
  // Only where one cell pixel meets one screen pixel, upright and at rest. Something moving would
  // otherwise jerk from pixel to pixel.
  if (stance_.isMoving || stance_.right != Vec2(density_, 0) || stance_.up != Vec2(0, density_)) return box;
  const Vec2 pixel = stance_.ToPixels(box.min);
  return box.Moved((glm::round(pixel) - pixel) / density_);
}

AtlasCell Brush::DiscCell(float radius, Edge edge) {
  // Half-pixel steps let nearly equal radii share a cell: 7.3 units at density 1.5 are 10.95
  // pixels, kept as 11.
  const auto inHalfPixels = [this](float units) { return std::round(units * density_ * 2) / 2; };
  const float pixels = std::max(inHalfPixels(radius), 1.5f);
  const float softness = std::max(inHalfPixels(edge.softness), 1.0f);
  const float stroke = inHalfPixels(edge.stroke);
  return atlas_.Get(Atlas::Region::Pictures, fmt::format("disc {} {} {}", pixels, softness, stroke), [&] {
    // The square has to hold the outer half of the soft edge too. A radius of 11 with softness 1
    // gives half a side of 12.
    return Whitened(Disc(static_cast<int>(std::ceil(pixels + softness / 2)), pixels, softness, stroke));
  });
}

/// The four quarters of a disc, with its middle row and column stretched between them.
void Brush::Rounded(Box box, float radius, const Paint& paint, Edge edge) {
  const Vec2 size = box.Size();
  if (box.IsEmpty()) return;
  const bool isSolid = edge.softness == 0 && edge.stroke == 0;
  if (radius == 0 && isSolid && !stance_.isGrey) return Quad(TriangleBatch::kNoTexture, box, {}, paint);

  // A ring needs a radius beyond its stroke to keep its hole, and no radius may pass half the box,
  // or the quarters would overlap.
  radius = std::min({std::max(radius, edge.stroke + 1 / density_), size.x / 2, size.y / 2});
  const AtlasCell cell = DiscCell(radius, edge);
  const Box inner = box.Grown(-radius);
  // Half the cell is more than the radius, so the soft edge falls outside the box. This is how a
  // shadow spreads past its caster.
  const Box outer = inner.Grown(cell.size.x / 2 / density_);
  const std::array points{outer.min, inner.min, inner.max, outer.max};
  // The centre stands twice, so the strips between the corners stretch a single row or column of
  // the disc.
  const std::array uvs{cell.uv.min, cell.uv.Center(), cell.uv.Center(), cell.uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      Quad(cell.texture, {{points[column].x, points[row].y}, {points[column + 1].x, points[row + 1].y}},
           {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}}, paint);
    }
  }
  // A ring has no middle, and that of a shadow lies under whatever casts it.
  if (!isSolid) return;
  const bool isPlain = !stance_.isGrey && inner.Size().x * inner.Size().y * density_ * density_ > kLeastPlainArea;
  Quad(isPlain ? TriangleBatch::kNoTexture : cell.texture, inner, {uvs[1], uvs[2]}, paint);
}

void Brush::Sector(const AtlasCell& cell, Box box, float amount, Color color) {
  constexpr float kEighth = 0.125f;
  const auto cornerAt = [&](Vec2 fraction) { return Corner(box.PointAt(fraction), cell.uv.PointAt(fraction), color); };
  const auto onRim = [&](float turns) {
    // Turns run clockwise from the top. Dividing by the longer part pushes the point out to the
    // edge of the square: an eighth of a turn lands exactly on the top right corner.
    const Vec2 way(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return cornerAt(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  std::vector<TriangleBatch::Vertex> fan{cornerAt(Vec2(0.5f))};
  // Steps of an eighth put a vertex on every corner passed, without which the fan would cut it
  // off. An amount of 0.3 gives 0, 0.125 and 0.25, then 0.3 itself.
  for (float turns = 0; turns < amount; turns += kEighth) fan.push_back(onRim(turns));
  fan.push_back(onRim(amount));
  batch_.AddFan(cell.texture, fan);
}

void Brush::Draw(const Image& image, Box box) {
  if (box.IsEmpty()) return;
  if (image.GetSprite()) DrawSprite(image, box);
  if (image.IsPanel()) DrawPanel(image, box);
}

void Brush::DrawSprite(const Image& image, Box box) {
  const Sprite& sprite = image.GetSprite();
  const Vec2 scales = box.Size() / sprite.Size();
  // A 200 by 100 sprite in a 100 by 100 box becomes 100 by 50, or stays 200 by 100 when it covers
  // and is cropped below.
  const Vec2 size = sprite.Size() * (image.covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));

  AtlasCell cell;
  Box whole = Box::Around(box.Center(), size);
  if (sprite.IsLive()) {
    cell = {sprite.LiveTexture(), {{0, 0}, {1, 1}}};
    if (cell.texture == 0) return;
  } else {
    // Beyond the largest side the picture is stretched from fewer pixels.
    const glm::ivec2 pixels = glm::clamp(glm::round(size * density_), 1.0f, kLargestSide);
    const float radius = image.panel.radius;
    cell =
        atlas_.Get(Atlas::Region::Pictures, fmt::format("{} {} {} {}", sprite.Id(), pixels.x, pixels.y, radius), [&] {
          // The drawing code of the pages is built while a large picture is rasterised.
          Bitmap bitmap = sprite.Rasterize(pixels.x, pixels.y, [this] { batch_.Prepare(); });
          // From units to bitmap pixels: a radius of 10 on 200 units drawn 300 pixels wide is 15.
          if (radius > 0) RoundCorners(bitmap, radius / size.x * static_cast<float>(bitmap.width));
          return bitmap;
        });
    // Rounding to whole pixels changed the size slightly. Taking the cell's own size avoids
    // resampling it.
    const bool isPixelForPixel = std::abs(cell.size.x - size.x * density_) <= 1 && !image.covers;
    if (isPixelForPixel) whole = Snapped(Box::Around(box.Center(), cell.size / density_));
  }

  if (image.fill == Image::Fill::Radial) return Sector(cell, whole, image.FillAmount(), image.GetColor());
  const Box part = FilledPart(image, image.covers ? box : whole);
  // Cuts the picture instead of squeezing it: a 100-wide box amid a 200-wide picture shows the
  // fractions 0.25 to 0.75.
  const auto uvAt = [&](Vec2 point) { return cell.uv.PointAt((point - whole.min) / whole.Size()); };
  Quad(cell.texture, part, {uvAt(part.min), uvAt(part.max)}, image.GetColor());
}

void Brush::DrawPanel(const Image& image, Box box) {
  const PanelStyle& style = image.panel;
  const Color color = image.GetColor();
  if (image.fill == Image::Fill::Radial) {
    // Without a border the stroke is 0, and the sector is cut from a full disc instead of a ring.
    const AtlasCell disc = DiscCell(box.Size().x / 2, {.stroke = style.border});
    return Sector(disc, Box::Around(box.Center(), disc.size / density_), image.FillAmount(), color);
  }

  box = FilledPart(image, box);
  const Color bottomColor = style.fadeTo.value_or(color);
  const Box face{box.min + Vec2(0, style.lip), box.max};
  const float radius = std::min({style.radius, face.Size().x / 2, face.Size().y / 2});
  if (style.shadow > 0) {
    Rounded(box.Moved({0, -style.shadow / 2}), radius, kShade.WithAlpha(kShadowAlpha * color.a),
            {.softness = style.shadow * 2});
  }
  // Reaches up behind the face by twice the radius, so that the lip shows below the face's round
  // corners while its own upper corners stay hidden.
  if (style.lip > 0) Rounded({box.min, {box.max.x, face.min.y + 2 * radius}}, radius, Shaded(bottomColor), {});
  if (color.a > 0 || bottomColor.a > 0) Rounded(face, radius, {color, bottomColor, face}, {});
  if (style.gloss > 0) {
    const Box inside = face.Grown(-kGlossInset);
    const Box shine{inside.PointAt({0, 1 - kGlossShare}), inside.max};
    // Taller than it looks where the corners need the room, and fading out on the way down.
    const Box shape{{shine.min.x, std::min(shine.min.y, inside.max.y - 2 * (radius - kGlossInset))}, shine.max};
    const float opacity = style.gloss * color.a;
    // With a panel radius below the inset this is negative, and Rounded raises it to one pixel.
    Rounded(shape, radius - kGlossInset, {kWhite.WithAlpha(opacity * 1.4f), kWhite.WithAlpha(0), shape}, {});
  }
  if (style.border > 0) Rounded(face, radius, style.borderColor, {.stroke = style.border});
}

void Brush::Draw(const Text& text, Box box) {
  const TextStyle& style = text.Style();
  const auto& [lines, fontSize] = text.FittedInto(box.Size());
  // Needs at least one line, as does the caret below.
  const float lineStep = fontSize * Text::kLineSpacing;
  const float height = fontSize + lineStep * static_cast<float>(lines.size() - 1);
  const float top = box.max.y - (box.Size().y - height) * style.align.y;

  // Capitals, not the whole em, are centred on their line.
  Vec2 point(box.PointAt(style.align).x, top - fontSize * (1 + CapHeight(style.font)) / 2 + lineStep);
  for (const std::string& line : lines) {
    // The first step cancels the `lineStep` added above. Empty lines move the baseline too, and
    // after the loop it is that of the last line, where the caret goes.
    point.y -= lineStep;
    if (!line.empty()) DrawLine(text, line, fontSize, point);
  }

  if (text.showsCaret && Repeat(static_cast<float>(Engine::Get().Time()) / kCaretBlinkSeconds, 1) < 0.6f) {
    // The share of the line right of `point.x`: all of it when aligned left, none when aligned
    // right.
    const float end = point.x + MeasureLine(style.font, lines.back()) * fontSize * (1 - style.align.x);
    const Vec2 size = Vec2(kCaretWidth, 1) * fontSize;
    Rounded(Box::Around({end + size.x, point.y + CapHeight(style.font) * fontSize / 2}, size), size.x, style.color, {});
  }
}

void Brush::DrawLine(const Text& text, const std::string& line, float fontSize, Vec2 onBaseline) {
  const TextStyle& style = text.Style();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * density_)));
  const float outline = style.outline.a > 0 ? kOutlineWidth * static_cast<float>(pixelSize) : 0;
  const int drop = static_cast<int>(std::lround(outline / kOutlineWidth * kOutlineDrop));
  // Thickened and Dragged stay within the mask, so the margin must hold both. At 48 pixels the
  // outline is 2.88 and the drop 3, which makes 3 + 3 + 1 = 7.
  const int margin = static_cast<int>(std::ceil(outline)) + drop + 1;

  const auto drawLayer = [&](bool isOutline, Color color) {
    // The line comes last because it may hold spaces itself. The colour is left out, being applied
    // by Quad.
    const std::string key =
        fmt::format("{} {} {} {} {}", static_cast<int>(style.font), pixelSize, margin, isOutline, line);
    const AtlasCell cell = atlas_.Get(Atlas::Region::Texts, key, [&] {
      const Mask letters = RasterizeLine(style.font, line, pixelSize, margin);
      return Whitened(isOutline ? Dragged(Thickened(letters, outline), drop) : letters);
    });
    const Vec2 size = cell.size / density_;
    const float inset = static_cast<float>(margin) / density_;
    // The baseline lies `margin` plus `pixelSize` rows below the top of the cell. Both layers have
    // the same margin, so the outline fits round the letters.
    const Vec2 topLeft(onBaseline.x - inset - (size.x - 2 * inset) * style.align.x,
                       onBaseline.y + inset + static_cast<float>(pixelSize) / density_);
    Quad(cell.texture, Snapped({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}), cell.uv, color);
  };
  // Also takes the text's own alpha, so that the two fade together.
  if (outline > 0) drawLayer(true, style.outline.WithAlpha(style.outline.a * style.color.a));
  drawLayer(false, style.color);
}

}  // namespace orbitra
