// The application's small shell helpers: the current folder, file-extension changes, text
// tests of the function scanners, the file delete with its message, the display name of a
// document, the kind of the active view, the device series by display name, the program
// version record and the state ring of the source-file function scan.
#pragma once

#include "ide/util/name_tests.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::ui {
class Document;
}

class CRegistry;

namespace q3v::ide::app {

std::string GetCurrentFolder();
// Replaces the part from the last "." after the last "/" by `extension` (".obj"), or appends
// it when the name has none; the backward search looks at most 257 characters.
void ChangeFileExt(std::string& name, std::string_view extension);
using util::IsIdentifierText;
using util::IsNotStatementKeyword;
// The first character that is neither a blank nor a tab.
const char* SkipBlanks(const char* text);
// Deletes the file; a failure with `report` shows F0602 with the name. A missing name fails.
bool RemoveFileChecked(const char* name, bool report);

// What GetActiveViewKind looks at.
struct ActiveViewFacts {
    bool hasView = false;
    bool editorView = false;
    bool outputWindow = false;
    bool specialView = false; // an editor view whose special-view word is set
    bool projectView = false;
};
int GetActiveViewKind(const ActiveViewFacts& facts);

// "DispFull" on: the title; else "OutPut" for the output document, the folder of the file
// followed by the title, or the title for a document without a file.
std::string GetDocumentDisplayName(const ui::Document& doc, bool dispFull, const ui::Document* output);

// The series key whose "Name" equals `name` without case (the last such), "" when none.
std::string FindSeriesKeyByName(const std::string& name);

// Versions compare by their dot-separated parts: numbers as numbers, a part with other
// characters as text without case; a missing part counts as less. <0, 0, >0.
int CompareVersionText(std::string_view a, std::string_view b);
// The program's "FileVersion" from its version record, none when it cannot be read.
std::optional<std::string> GetProgramFileVersion(const std::string& programPath);
// `version` = the program's (empty when unreadable, which counts as newer). With a section
// "Quillo_Env", newer when "System\FileVersion" is empty or older; without it never newer.
bool IsNewerProgramVersion(const CRegistry& app, const std::optional<std::string>& programVersion,
                           std::string& version);
void RecordProgramVersion(CRegistry& app, const std::optional<std::string>& programVersion);

// The 2000-byte state ring of the function scan: the byte goes to the next position (after
// the last, the first) and the byte after it becomes 0xFF. The new position.
inline constexpr int kRingSize = 2000;
int PushRingByte(int position, uint8_t byte, uint8_t* ring);

} // namespace q3v::ide::app
