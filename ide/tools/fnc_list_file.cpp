#include "ide/tools/fnc_list_file.h"
#include "ide/util/ascii_case.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide {

namespace {


// The CSV header "ﾌｧｲﾙ名,行数,関数名" in CP932.
const std::string kCsvHeaderCp932 = "\xCC\xA7\xB2\xD9\x96\xBC,\x8D\x73\x90\x94,\x8A\xD6\x90\x94\x96\xBC";

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"") == std::string::npos) return field;
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

FncListTarget ResolveListFilePath(const std::string& chosen) {
    FncListTarget t;
    t.path = chosen;
    const size_t slash = chosen.find_last_of('/');
    const size_t dot = chosen.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (!hasExt) {
        if (chosen.size() >= 256) {
            t.message = kMsgNameTooLong;
            t.detail = kDetailNameTooLong;
            return t;
        }
        t.path += ".txt";
        return t;
    }
    const std::string ext = LowerAscii(chosen.substr(dot));
    if (ext == ".csv") t.format = FncListFormat::csv;
    else if (ext != ".txt") {
        t.message = kMsgBadExtension;
        t.detail = kDetailBadExtension;
    }
    return t;
}

std::string FncListItemPath(const std::string& fileText, const std::string& documentPath,
                            int untitledNumber) {
    const size_t open = fileText.find('(');
    if (open != std::string::npos) {
        const size_t close = fileText.find(')', open);
        const std::string folder =
            fileText.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                 : close - open - 1);
        return folder + fileText.substr(0, open);
    }
    if (documentPath.empty()) return "Untitled" + std::to_string(untitledNumber);
    return documentPath;
}

int FncListLine(CQuilloDocCore& doc, int entryLine, const std::string& itemPath,
                bool oneSourcePerLayer, bool embedsAssembler) {
    const CQuilloBuffer* b = doc.GetBuffer();
    if (embedsAssembler) return entryLine + 1;
    if (!b->IsNativeDocument() || !oneSourcePerLayer || b->pathName.empty()) return entryLine;
    const std::string want = LowerAscii(itemPath);
    int title = -1;
    int n = 0;
    for (LINENODE* l = b->firstLine; l && n < entryLine && n < kMaxWalk;
         l = GetNextLine(l, true), ++n) {
        if (l->level <= 1 && l->fileAtom && LowerAscii(LocalAtoms().GetAtomName(l->fileAtom)) == want)
            title = n;
    }
    // The member source holds its header line and the title's comment before the title's
    // first child: child n is on line n + 2, which is entryLine - title + 1.
    return title < 0 ? entryLine + 1 : entryLine - title + 1;
}

std::string BuildListFileText(const std::vector<FncListRow>& rows, FncListFormat format) {
    // Paths are UTF-8 and names CP932; one encoding serves the whole file.
    bool cp932 = true;
    std::vector<std::string> paths;
    paths.reserve(rows.size());
    for (const FncListRow& r : rows) {
        auto p = platform::utf8_to_cp932(r.path);
        if (!p) {
            cp932 = false;
            break;
        }
        paths.push_back(std::move(*p));
    }
    std::string out;
    if (format == FncListFormat::csv) {
        out += cp932 ? kCsvHeaderCp932 : platform::cp932_to_utf8(kCsvHeaderCp932).value_or("");
        out += "\r\n";
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const FncListRow& r = rows[i];
        const std::string path = cp932 ? paths[i] : r.path;
        const std::string name =
            cp932 ? r.name : platform::cp932_to_utf8(r.name).value_or(r.name);
        if (format == FncListFormat::csv)
            out += CsvField(path) + "," + std::to_string(r.line) + "," + CsvField(name);
        else
            out += path + "(" + std::to_string(r.line) + "):  " + name;
        out += "\r\n";
    }
    return out;
}

} // namespace q3v::ide
