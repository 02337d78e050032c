#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Bitmap.h"

namespace orbitra {

/// The two weights of the game's typeface. A character that they lack comes from a fallback typeface.
enum class Font { Black, Bold };

/// The width of one line of UTF-8 at a font size of 1. Needs no window.
float MeasureLine(Font font, std::string_view line);
/// The height of a capital letter at a font size of 1.
float CapHeight(Font font);

/// A line's coverage, with a clear `margin` all round. The baseline lies `pixelSize` below the top margin.
Mask RasterizeLine(Font font, std::string_view line, int pixelSize, int margin);

}  // namespace orbitra
