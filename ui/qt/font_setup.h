// The Japanese user interface at start-up: the Windows font names the templates and the
// settings use are mapped to the IPA fonts, and Qt's own dialog texts come in Japanese.
#pragma once

#include "ui/qt/export.h"

#include <QString>

class QCoreApplication;

namespace q3v::ui {

// "ＭＳ ゴシック" → "IPAGothic", "ＭＳ Ｐゴシック" → "IPAPGothic" (and their ASCII spellings);
// any other family is answered as it stands.
Q3V_UI_API QString SubstituteFontFamily(const QString& family);

// Registers the font substitutions and loads Qt's "qtbase_ja" translation; a program calls
// it once after creating its application object. False when the translation was not found
// (the program then runs with Qt's English texts).
Q3V_UI_API bool SetUpJapaneseUi(QCoreApplication& app);
// An English run of a program that chooses its language at start: Qt's own texts (the
// message boxes' buttons, the folder and file dialogs) go back to English.
Q3V_UI_API void UseEnglishToolkitTexts(QCoreApplication& app);

} // namespace q3v::ui
