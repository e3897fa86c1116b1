// Where the completion pop-ups go: against the screen's available rectangle, below the caret
// line when they fit there, else above it; beside the caret horizontally.
#pragma once

#include <cstddef>

namespace q3v::ide {

struct PopupArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct PopupSpot {
    int x = 0, y = 0;
};

enum class PopupKind { list, hint };

// caretX and caretTop are the caret's screen position (the top of its line); the pop-up is
// width × height. The list that does not fit right of the caret ends at it; the hint does so
// only when the caret is in the right half of the area.
PopupSpot PlacePopup(PopupKind kind, int caretX, int caretTop, int lineHeight, int width,
                     int height, const PopupArea& area);

// The hint's width for a prototype: (average character width − 1) × its bytes, at least 150.
int HintWidth(int averageCharWidth, size_t prototypeBytes);

} // namespace q3v::ide
