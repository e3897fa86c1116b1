// Documents as indented text, for fixtures and goldens of the editor's tests.
//
// One line of text per line of the document:
//     INDENT MARKS '|' TEXT
// INDENT is two blanks per level below 1. MARKS (any order): '+' open title, '-' closed
// title (both set the title bit; a line with lines below it needs one of them), 'o' the open
// bit alone, 'r' read-only line, 'm' modified mark, 'j' object line, 'c' caret line,
// '@NAME' file atom (NAME runs to the '|'). TEXT is the line's bytes; a backslash, control
// bytes and bytes from 0x80 on are written \xHH (a backslash as \\); both forms are read.
#pragma once

#include "ide/editor/doc_core.h"

#include <string>
#include <string_view>

namespace q3v::ide::testing {

struct DumpOptions {
    bool caret = false;  // write the 'c' mark
    bool all = true;     // closed layers included
};

// Replaces the document's lines by the fixture's; false (with `error` set) on a bad fixture.
bool LoadTree(CQuilloDocCore& doc, std::string_view fixture, std::string* error = nullptr);
// A detached sibling run built from a fixture (its first line at level 1), or null.
LINENODE* BuildRun(CQuilloDocCore& doc, std::string_view fixture);
std::string DumpTree(CQuilloDocCore& doc, const DumpOptions& opt = {});
std::string DumpRun(CQuilloDocCore& doc, LINENODE* run);
// The n-th line (0-based) in document order, closed layers included; null past the end.
LINENODE* LineAt(CQuilloDocCore& doc, int n);
// The first line whose text is `text`, or null.
LINENODE* FindLine(CQuilloDocCore& doc, std::string_view text);
std::string LineText(CQuilloDocCore& doc, LINENODE* line);

} // namespace q3v::ide::testing
