// The user's external editor: its argument vector for a file and a line, and its start
// without waiting. The program path (setting "ExEditor") is the first word as it stands;
// the parameter pattern (setting "TagJumpFormat") is split into words first and the
// placeholders $F (the file) and $L (the line) are put into those words afterwards, so a
// path with blanks stays one argument.
#pragma once

#include <string>
#include <vector>

namespace q3v::ide::app {

inline constexpr int kMsgExEditorFailedE1503 = 2195;

// No file: the program alone. A pattern that is empty or lacks $F or $L (either case): the
// program and the file. Otherwise the pattern's words with $F and $L replaced; line 0 is
// given as 1.
std::vector<std::string> ExternalEditorVector(const std::string& program, const std::string& pattern,
                                              const std::string& path, int line);

// Starts the editor without waiting; false when it could not be started (the caller shows
// E1503 with the program path).
bool StartExternalEditor(const std::vector<std::string>& argv);

} // namespace q3v::ide::app
