/*
 * Turns one table entry into an image, and a drawing failure into an error text that starts with
 * the entry's id.
 */
#include "panel/art/art_draw.h"

#include "ui/qt/shape_picture.h"

namespace q3v::panel::art {

QImage DrawArt(const ArtEntry& entry, std::string& error) {
    std::string bad;
    QImage image =
        ui::DrawShapePicture(entry.width, entry.height, entry.background, entry.shapes, &bad);
    // On success error keeps its old value, so callers must test the image, not the string.
    if (image.isNull()) error = std::to_string(entry.id) + ": cannot draw \"" + bad + "\"";
    return image;
}

} // namespace q3v::panel::art
