// What a plug-in's dialog templates share: each exists in Japanese at its id and in English at
// the id + 10000, and is made once per language.
#pragma once

#include "ui/qt/dialog_template.h"

namespace q3v::plugin {

inline constexpr int kEnglishOffset = 10000;

// One text in both languages.
struct BilingualText {
    const char* ja;
    const char* en;
    const char* operator()(bool english) const { return english ? en : ja; }
};

// The label of every sheet's command-line preview box.
inline constexpr BilingualText kPreviewLabel{"コマンドラインオプション：", "Command Line Options:"};

// The template that `Make` builds for the language, made on first use.
template <ui::DialogTemplate (*Make)(bool)>
const ui::DialogTemplate& BilingualTemplate(bool english) {
    static const ui::DialogTemplate ja = Make(false);
    static const ui::DialogTemplate en = Make(true);
    return english ? en : ja;
}

} // namespace q3v::plugin
