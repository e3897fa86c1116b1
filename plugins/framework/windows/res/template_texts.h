// What the option sheets' page templates share: a text in both languages, the offset of the
// English templates, the templates made once per language, the preview box's label.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::plugin {

inline constexpr int kEnglishTemplates = 10000;

// One text in both languages.
struct BilingualText {
    const char* ja;
    const char* en;
    const char* operator()(bool english) const { return english ? en : ja; }
};

inline constexpr BilingualText kPreviewLabel{"コマンドラインオプション：", "Command Line Options:"};

// The template `Make` builds, made once for each language.
template <ui::DialogTemplate (*Make)(bool)> const ui::DialogTemplate& TemplateFor(bool english) {
    static const ui::DialogTemplate ja = Make(false);
    static const ui::DialogTemplate en = Make(true);
    return english ? en : ja;
}

} // namespace q3v::plugin
