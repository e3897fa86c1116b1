// The common message dialog's layout, computed from its text: the message sits right of the
// icon, the check box and the name list below it, the buttons centred under everything, and
// the dialog takes the size of what it holds. Pixels of the client area.
#pragma once

#include "ui/core/font_metrics.h"

#include <array>
#include <string>
#include <string_view>

namespace q3v::ide::app {

struct DlgRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const DlgRect&) const = default;
};

// The widest line (scaled by its length, see MeasureMessageText) and the line count.
struct MessageTextSize {
    int widest = 0;
    int lines = 0;
    int widest_measured = 0; // the widest line as measured, before scaling
};

// Lines end at CR LF. A line's length counts the bytes of its CP932 form (a kanji two,
// ASCII and half-width katakana one); a line of two bytes or more is measured and its
// width multiplied by 1.5 under 15 bytes, 1.3 for 15-19, 0.9 from 50, and kept for 20-49
// (truncated to whole pixels).
MessageTextSize MeasureMessageText(std::string_view utf8, const ui::FontMetrics& metrics);

struct MessageDlgLayoutInput {
    std::string text;
    DlgRect icon;               // the icon control as the template places it
    int ascent = 0;             // the height of a line of the message
    bool show_check = false;
    std::string check_text;
    bool show_list = false;
    int file_count = 0;
    std::string list_label;     // "" when the kind has none
    int list_height = 0;        // the list's template height
    int button_count = 0;       // 0 to 3
    std::array<int, 3> button_width{};
    int button_height = 0;
    int spacing = 10;
};

struct MessageDlgLayout {
    DlgRect message;
    bool check_shown = false;
    DlgRect check;
    bool label_shown = false;
    DlgRect label;
    bool list_shown = false;
    DlgRect list;
    std::array<DlgRect, 3> buttons{};
    int client_width = 0;
    int client_height = 0;
};

// The message is as wide as its widest scaled line + 20, and never narrower than the
// widest line itself needs, so that a long line narrowed by its factor is not cut off.
MessageDlgLayout LayOutMessageDlg(const MessageDlgLayoutInput& in,
                                  const ui::FontMetrics& metrics);

} // namespace q3v::ide::app
