/*
 * Converts search texts between the engine's CP932 and the controls' UTF-8, and refills a search
 * box from the history.
 */
#include "ide/tools/windows/search_boxes.h"

#include "ide/tools/search_engine.h"
#include "platform/codepage.h"

#include <QComboBox>

namespace q3v::ide::tools {

std::string ToUtf8(const std::string& cp932) {
    return platform::cp932_to_utf8(cp932).value_or(std::string());
}

std::string ToCp932(const std::string& utf8) {
    return platform::utf8_to_cp932(utf8).value_or(std::string());
}

void FillCombo(QComboBox* combo, const std::vector<std::string>& history) {
    if (!combo) return;
    // Clearing the list empties the edit field and adding a first item can select it, so the typed
    // text goes back last.
    const QString keep = combo->currentText();
    combo->clear();
    for (size_t i = 0; i < history.size() && i < kHistoryLimit; ++i)
        combo->addItem(QString::fromStdString(ToUtf8(history[i])));
    combo->setEditText(keep);
}

} // namespace q3v::ide::tools
