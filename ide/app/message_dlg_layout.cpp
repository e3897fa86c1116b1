/*
 * Computes the dialog's rectangles from top to bottom: the message beside the icon, then check
 * box, list and buttons. A running bottom edge hands each part's end to the next. The client width
 * is settled only after the other parts, because button positions and the list's right edge derive
 * from it.
 */
#include "ide/app/message_dlg_layout.h"

#include "platform/codepage.h"

#include <algorithm>

namespace q3v::ide::app {

namespace {

// Counts code page 932 bytes, where a half-width katakana takes one byte instead of UTF-8's three.
// Text that cannot be converted counts by its UTF-8 length.
size_t Cp932Length(std::string_view utf8) {
    const auto bytes = platform::utf8_to_cp932(utf8);
    return bytes ? bytes->size() : utf8.size();
}

// A measured width of 100 becomes 150 at 14 bytes, 130 at 15, stays 100 from 20 to 49, and becomes
// 90 from 50 on.
int Scaled(int width, size_t bytes) {
    if (bytes < 15) return int(width * 1.5);
    if (bytes < 20) return int(width * 1.3);
    if (bytes >= 50) return int(width * 0.9);
    return width;
}

// The platform's move call takes a left, top, width and height.
DlgRect At(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

} // namespace

MessageTextSize MeasureMessageText(std::string_view utf8, const ui::FontMetrics& metrics) {
    MessageTextSize size;
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = utf8.find("\r\n", start);
        const bool last = end == std::string_view::npos;
        if (last) end = utf8.size();
        const std::string_view line = utf8.substr(start, end - start);
        ++size.lines;
        // Shorter lines add height but no width.
        if (const size_t bytes = Cp932Length(line); bytes >= 2) {
            const int width = metrics.TextWidth(line);
            size.widest = std::max(size.widest, Scaled(width, bytes));
            size.widest_measured = std::max(size.widest_measured, width);
        }
        // A final line break adds no line: "a\r\n" counts one, "a\r\n\r\nb" three.
        start = last ? end : end + 2;
    }
    return size;
}

MessageDlgLayout LayOutMessageDlg(const MessageDlgLayoutInput& in,
                                  const ui::FontMetrics& metrics) {
    MessageDlgLayout out;
    const MessageTextSize text = MeasureMessageText(in.text, metrics);
    // The larger width is taken because the 0.9 factor can put the scaled one below the measured
    // one.
    out.message = At(in.icon.right + 20, text.lines > 1 ? 18 : 28,
                     std::max(text.widest, text.widest_measured) + 20, in.ascent * text.lines);

    out.check_shown = in.show_check;
    if (out.check_shown)
        out.check = At(out.message.left, out.message.bottom + 5,
                       metrics.TextWidth(in.check_text) + 40, in.ascent);

    int bottom = std::max(in.icon.bottom, out.message.bottom);
    if (out.check_shown) bottom = std::max(bottom, out.check.bottom);

    out.list_shown = in.show_list && in.file_count > 0;
    if (out.list_shown) {
        if (!in.list_label.empty()) {
            out.label_shown = true;
            out.label = At(30, bottom + 10, metrics.TextWidth(in.list_label), in.ascent);
            bottom = out.label.bottom;
        } else {
            bottom += 5;
        }
        // The right edge is provisional until the client width is known.
        out.list = {30, bottom, out.message.right, bottom + in.list_height};
        bottom = out.list.bottom;
    }

    const int n = in.button_count;
    int width = std::max(out.message.right, (in.button_width[0] + in.spacing) * n + 10);
    if (out.check_shown) width = std::max(width, out.check.right);
    if (out.label_shown) width = std::max(width, out.label.right);
    out.client_width = width + 5;

    const int top = bottom + 10;
    const int h = out.client_width / 2;
    const auto& w = in.button_width;
    // With h 200, widths 80 and spacing 10, two buttons start at 115 and 205, three at 70, 160 and
    // 250.
    std::array<int, 3> left{};
    if (n == 1) left = {h - w[0] / 2};
    if (n == 2) left = {h - w[0] - in.spacing / 2, h + in.spacing / 2};
    if (n == 3)
        left = {h - int(1.5 * w[0]) - in.spacing, h - w[1] / 2, h + w[2] / 2 + in.spacing};
    // The arrays hold three entries, so button_count must not exceed 3.
    for (size_t i = 0; i < size_t(n); ++i)
        out.buttons[i] = At(left[i], top, w[i], in.button_height);

    out.client_height = (n > 0 ? out.buttons[0].bottom : top) + 15;
    if (out.list_shown) out.list.right = out.client_width - 15;
    return out;
}

} // namespace q3v::ide::app
