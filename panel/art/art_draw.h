// Draws one picture of the art table: its background, then its shapes in order.
#pragma once

#include "panel/art/art_table.h"

#include <QImage>

#include <string>

namespace q3v::panel::art {

// The shapes are those of ui::DrawShapePicture (ui/qt/shape_picture.h).
// `error` names the first shape that cannot be read; the image is then null.
QImage DrawArt(const ArtEntry& entry, std::string& error);

} // namespace q3v::panel::art
