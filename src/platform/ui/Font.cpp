/*
 * Measures and rasterises single lines of UTF-8 with SDL_ttf. A line is first split into runs that
 * one face can draw; each run is then measured or drawn with a face from a shared cache, and the
 * runs are set side by side on one baseline. Splitting and measuring for layout use one fixed
 * size, while rasterising uses the size it is asked for.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/storage/Assets.h"
#include "platform/ui/Utf8.h"

namespace orbitra {
namespace {

/// In the order of `Font`, then the fallback.
constexpr std::array kFaceFiles = {"fonts/LeagueSpartan-Black.otf", "fonts/LeagueSpartan-Bold.otf",
                                   "fonts/DejaVuSans-Bold.ttf"};
// An index into `kFaceFiles`, one past the last value of `Font`.
constexpr int kFallbackFace = 2;
/// The fallback's letters are larger at the same size.
constexpr float kFallbackScale = 0.86f;
/// Text is measured at one size and scaled, so that it wraps alike in every window.
constexpr int kMeasuringSize = 200;
constexpr std::size_t kMostOpenFaces = 48;

class Faces {
 public:
  Faces() { TTF_Init(); }
  ~Faces() {
    // The fonts must be closed before `TTF_Quit`; left to itself, the map would be destroyed only
    // after this body.
    open_.clear();
    TTF_Quit();
  }

  /// Valid until the next call.
  static TTF_Font* Get(int face, int pixelSize) {
    static Faces faces;
    // A size of 100 becomes 86. The lower bound keeps a tiny size from being cut to 0.
    if (face == kFallbackFace)
      pixelSize = std::max(1, static_cast<int>(static_cast<float>(pixelSize) * kFallbackScale));
    return faces.Open(face, pixelSize);
  }

 private:
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* Open(int face, int pixelSize) {
    if (const auto found = open_.find({face, pixelSize}); found != open_.end()) return found->second.get();
    // A full cache is emptied as a whole, which closes its fonts and invalidates the pointers
    // handed out before.
    if (open_.size() >= kMostOpenFaces) open_.clear();
    Face font(TTF_OpenFont((Assets::Root() / kFaceFiles[face]).c_str(), pixelSize), TTF_CloseFont);
    if (!font) throw AssetError(kFaceFiles[face], TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return open_.emplace(std::pair(face, pixelSize), std::move(font)).first->second.get();
  }

  std::map<std::pair<int, int>, Face> open_;
};

/// A stretch of a line that one face draws.
struct Run {
  int face;
  std::string text;
};

std::vector<Run> SplitIntoRuns(Font font, std::string_view line) {
  const int ownFace = static_cast<int>(font);
  TTF_Font* own = Faces::Get(ownFace, kMeasuringSize);
  std::vector<Run> runs;
  for (char32_t character : DecodeUtf8(line)) {
    // Control characters, such as a tab, become spaces.
    character = std::max(character, U' ');
    // Printable ASCII stays with the font's own face without a lookup. What that face lacks goes
    // to the fallback, whether or not the fallback has it.
    const int face = character <= U'~' || TTF_GlyphIsProvided32(own, character) != 0 ? ownFace : kFallbackFace;
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text += EncodeUtf8({&character, 1});
  }
  return runs;
}

int WidthOf(const Run& run, int pixelSize) {
  int width = 0;
  TTF_SizeUTF8(Faces::Get(run.face, pixelSize), run.text.c_str(), &width, nullptr);
  return width;
}

/// How far the run's picture reaches above its baseline: the face's ascent, or more for a tall accent.
int AscentOf(const Run& run, TTF_Font* font) {
  int ascent = TTF_FontAscent(font);
  for (const char32_t character : DecodeUtf8(run.text)) {
    int top = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
    ascent = std::max(ascent, top);
  }
  return ascent;
}

void Draw(const Run& run, int pixelSize, int left, int baseline, Mask& line) {
  TTF_Font* font = Faces::Get(run.face, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderUTF8_Shaded(font, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return;
  // Negative when the picture reaches above the mask; the loop then starts at the first row that
  // lies inside.
  const int top = baseline - AscentOf(run, font);
  const int width = std::min(surface->w, line.width - left);
  for (int y = std::max(0, -top); y < std::min(surface->h, line.height - top); ++y) {
    // A shaded surface has one byte per pixel, an index running from the background to the text
    // colour, which serves as coverage. Its rows may be padded, hence the pitch.
    std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, width, &line.At(left, top + y));
  }
}

}  // namespace

float MeasureLine(Font font, std::string_view line) {
  int width = 0;
  for (const Run& run : SplitIntoRuns(font, line)) width += WidthOf(run, kMeasuringSize);
  return static_cast<float>(width) / kMeasuringSize;
}

float CapHeight(Font font) {
  int top = 0;
  TTF_GlyphMetrics32(Faces::Get(static_cast<int>(font), kMeasuringSize), U'H', nullptr, nullptr, nullptr, &top,
                     nullptr);
  return static_cast<float>(top) / kMeasuringSize;
}

Mask RasterizeLine(Font font, std::string_view text, int pixelSize, int margin) {
  const std::vector<Run> runs = SplitIntoRuns(font, text);
  int width = 0;
  for (const Run& run : runs) width += WidthOf(run, pixelSize);

  // Room for what hangs below the baseline: at a size of 60 the mask is 60 + 20 high, plus both
  // margins.
  const int descent = pixelSize / 3;
  Mask line(width + 2 * margin, pixelSize + descent + 2 * margin);
  int left = margin;
  for (const Run& run : runs) {
    Draw(run, pixelSize, left, margin + pixelSize, line);
    left += WidthOf(run, pixelSize);
  }
  return line;
}

}  // namespace orbitra
