/*
 * Reads and restores a window's placement in terms of its normal rectangle, whatever state it is
 * in.
 */
#include "ui/qt/frame_placement.h"

#include <QWidget>

namespace q3v::ui {

WindowPlacement PlacementOf(const QWidget& window) {
    const bool away = window.isMaximized() || window.isMinimized();
    return {away ? window.normalGeometry() : window.geometry(), window.isMaximized()};
}

void ApplyPlacement(QWidget& window, const WindowPlacement& placement) {
    // Restored first and maximised last, so the rectangle set in between is what un-maximising
    // returns to.
    if (window.isMaximized() || window.isMinimized()) window.showNormal();
    if (!placement.normal.isEmpty()) window.setGeometry(placement.normal);
    if (placement.maximized) window.showMaximized();
}

} // namespace q3v::ui
