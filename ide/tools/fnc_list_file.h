// The function list saved as a file: the target's kind by its extension, the path a tree
// item stands for, the line number written for an entry, and the file's bytes.
#pragma once

#include "ide/document/doc_messages.h"

#include <string>
#include <vector>

namespace q3v::ide {

class CQuilloDocCore;

enum class FncListFormat { text, csv };

// The chosen name examined: without extension ".txt" is added (a name of 256 characters or
// more is refused with E1006); ".txt" and ".csv" in any case choose the format; any other
// extension is refused with E1021. `message`/`detail` are 0 when the name is accepted.
struct FncListTarget {
    std::string path;
    FncListFormat format = FncListFormat::text;
    int message = 0;
    int detail = 0;
};
inline constexpr int kDetailNameTooLong = 2380;
inline constexpr int kDetailBadExtension = 2443;
FncListTarget ResolveListFilePath(const std::string& chosen);

// The path of a file item: "name(folder)" gives folder + name; other texts (the root, an
// untitled layer) give the document's path (or the embedded source's); an empty path gives
// "Untitled" and the number.
std::string FncListItemPath(const std::string& fileText, const std::string& documentPath,
                            int untitledNumber);

// The line number written for an entry at the 1-based document line `entryLine`. In a
// layered document with a path and one source file per layer, it is the line inside the
// member source: counted from the nearest top-level title above whose file is `itemPath`
// (case ignored), its first child being line 1; without such a title, entryLine + 1. A
// document embedding an assembler source gives entryLine + 1; any other the line itself.
int FncListLine(CQuilloDocCore& doc, int entryLine, const std::string& itemPath,
                bool oneSourcePerLayer, bool embedsAssembler);

// One function line of the file: its path (UTF-8), line number and name (CP932 bytes as the
// document holds them).
struct FncListRow {
    std::string path;
    int line = 0;
    std::string name;
};
// The file's bytes: CP932 with CR LF, the CSV header first; "PATH(N):  NAME" or
// "PATH,N,NAME" with a CSV field holding a comma or a double quote quoted. When a path has no
// CP932 form the whole file is UTF-8.
std::string BuildListFileText(const std::vector<FncListRow>& rows, FncListFormat format);

} // namespace q3v::ide
