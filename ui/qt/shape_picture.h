// Pictures drawn from a short text of shapes, so the programs' small pictures (tool-bar
// buttons, panel parts) live in the tree as readable data instead of binary files.
#pragma once

#include "ui/qt/export.h"

#include <QImage>

#include <string>
#include <string_view>

namespace q3v::ui {

// Shapes, separated by ';' (coordinates in pixels, sizes as width and height):
//   c RRGGBB         colour of what follows
//   l x1 y1 x2 y2    line, 1 pixel
//   r x y w h        rectangle outline     R x y w h   filled rectangle
//   e x y w h        ellipse outline       E x y w h   filled ellipse
//   p x1 y1 x2 y2 …  polygon outline       P x1 y1 …   filled polygon
//   a x y w h start span   arc, degrees counter-clockwise from three o'clock
// The picture is `width` x `height` on `background` (0xRRGGBB), the shapes drawn in order
// without smoothing. A shape that cannot be read gives a null image and is put in `bad`.
Q3V_UI_API QImage DrawShapePicture(int width, int height, unsigned background,
                                   std::string_view shapes, std::string* bad = nullptr);

} // namespace q3v::ui
