// The fonts the Japanese user interface is drawn with, and what a test says when they are
// missing.
#pragma once

#include <QString>
#include <QStringList>

namespace q3v::ui::testing {

// "IPAGothic" (fixed pitch: editor, "ＭＳ ゴシック") and "IPAPGothic" (proportional:
// dialogs, "ＭＳ Ｐゴシック").
inline const QStringList& japanese_font_families() {
    static const QStringList families = {"IPAGothic", "IPAPGothic"};
    return families;
}

// Empty when every family is installed; otherwise a message naming the missing families and
// the Debian package that holds them.
QString missing_japanese_fonts();

} // namespace q3v::ui::testing
