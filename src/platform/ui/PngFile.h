/*
 * Saves a bitmap with premultiplied colours as a PNG file.
 */
#pragma once

#include "platform/storage/Files.h"
#include "platform/ui/Bitmap.h"

namespace orbitra {

Status WritePng(const Path& file, Bitmap bitmap);

}  // namespace orbitra
