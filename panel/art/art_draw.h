// Draws one picture of the art table: its background, then its shapes in order.
#pragma once

#include "panel/art/art_table.h"

#include <QImage>

#include <string>

namespace q3v::panel::art {

// Shapes, separated by ';' (coordinates in pixels, sizes as width and height):
//   c RRGGBB         colour of what follows
//   l x1 y1 x2 y2    line, 1 pixel
//   r x y w h        rectangle outline     R x y w h   filled rectangle
//   e x y w h        ellipse outline       E x y w h   filled ellipse
//   p x1 y1 x2 y2 …  polygon outline       P x1 y1 …   filled polygon
//   a x y w h start span   arc, degrees counter-clockwise from three o'clock
// `error` names the first shape that cannot be read; the image is then null.
QImage DrawArt(const ArtEntry& entry, std::string& error);

} // namespace q3v::panel::art
