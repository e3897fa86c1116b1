// The small picture that stands for a file: the desktop theme's icon for the file's MIME
// type, else a generic file icon. The picture is drawn on the mask colour RGB(192,192,192),
// so that image lists cut it out with that mask.
#pragma once

#include "ui/qt/export.h"

#include <QPixmap>

#include <string>

namespace q3v::ui {

// Null when the file does not exist.
Q3V_UI_API QPixmap FileIconBitmap(const std::string& path, int size = 16);

} // namespace q3v::ui
