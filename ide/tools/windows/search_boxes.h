// The boxes of the search dialogs: texts are CP932 in the engine and UTF-8 in the controls.
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace q3v::ide::tools {

// CP932 to UTF-8 and back; "" when a text does not convert.
std::string ToUtf8(const std::string& cp932);
std::string ToCp932(const std::string& utf8);

// The box's list becomes the history (CP932, newest first, at most the engine's history
// length); the text typed in the box stays.
void FillCombo(QComboBox* combo, const std::vector<std::string>& history);

} // namespace q3v::ide::tools
