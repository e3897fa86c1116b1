// The clipboard on QClipboard: document text goes out as UTF-8 text/plain together with the
// private layered type; a paste follows ui/core/clipboard.h's rule.
#pragma once

#include "ui/core/clipboard.h"
#include "ui/qt/export.h"

#include <QClipboard>

namespace q3v::ui {

class Q3V_UI_API QtClipboard : public Clipboard {
public:
    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard) : mode_(mode) {}
    ClipboardStatus SetText(std::string_view cp932, std::string_view layered) override;
    ClipboardStatus GetText(ClipboardText& out) override;
    ClipboardStatus SetTextAndPicture(std::string_view cp932, std::string_view layered,
                                      std::string_view png) override;
    bool GetPicture(std::string& png) override;

private:
    QClipboard::Mode mode_;
};

} // namespace q3v::ui
