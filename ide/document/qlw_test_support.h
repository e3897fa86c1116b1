// Fixtures of the layered-document tests: a scripted document host (workspace, projects,
// view settings, renames, the newer-member question), documents built from tree fixtures,
// a dump that shows what the native file keeps, and byte-exact golden files.
#pragma once

#include "ide/document/testing/null_document_host.h"
#include "ide/document/member_source.h"
#include "ide/document/quillo_doc.h"
#include "ide/document/test_files.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

namespace q3v::ide::testing {

struct QlwHost : NullDocumentHost {
    NativeViewSettings view{"IPAGothic", "IPAMincho", "IPAGothic", "IPAGothic",
                            100, 90, 80, 80, true, false, false};
    NativeViewSettings applied;
    bool workspace = false;
    std::set<std::string> projectFiles;
    std::vector<SourceRename> renames;
    // The sources under their names from before the rename dialog, to be deleted.
    std::vector<std::string> oldSources;
    // Answers of the newer-member question: end code and the apply-to-all box.
    std::deque<std::pair<int, bool>> newer;
    std::vector<std::string> asked, refreshed;

    NativeViewSettings GetNativeViewSettings(CQuilloDoc&) override { return view; }
    void ApplyNativeViewSettings(CQuilloDoc&, const NativeViewSettings& v) override { applied = v; }
    bool WorkspaceOpen() override { return workspace; }
    bool FileInAnyProject(const std::string& p) override { return projectFiles.count(p) > 0; }
    std::vector<SourceRename> PendingSourceRenames(CQuilloDoc&) override { return renames; }
    std::vector<std::string> OldSourcesToDelete(CQuilloDoc&) override { return oldSources; }
    void RefreshFunctionInfo(const std::string& p) override { refreshed.push_back(p); }
    std::vector<std::string> recent;
    void AddRecentName(const std::string& p) override { recent.push_back(p); }
    int AskNewerMemberSource(const std::string& name, bool& all) override {
        asked.push_back(name);
        if (newer.empty()) {
            all = false;
            return 10;
        }
        auto [code, a] = newer.front();
        newer.pop_front();
        all = a;
        return code;
    }
};

// A document with its own prompt and settings host; settings as the defaults unless set.
struct QlwDocFixture {
    RecordingHost prompts;
    QlwHost host;
    std::unique_ptr<CQuilloDoc> doc = NewDoc();

    std::unique_ptr<CQuilloDoc> NewDoc() {
        auto d = std::make_unique<CQuilloDoc>(prompts, prompts, host);
        d->AllocInitialBlocks();
        return d;
    }
    void Load(const std::string& fixture, const std::string& path) {
        std::string error;
        ASSERT_TRUE(LoadTree(*doc, fixture, &error)) << error;
        CQuilloBuffer& b = *doc->GetBuffer();
        b.SetPathName(path);
        b.SetNativeDocument();
        b.SetCaretLine(b.firstLine, false);
        b.caretLineNumber = 1;
    }
    LINENODE* Line(const std::string& text) { return FindLine(*doc, text); }
};

inline std::string Escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        } else {
            out += char(c);
        }
    }
    return out;
}

// One line per document line: indentation by level, the flags a file keeps, the file atom
// (relative to `base` when it lies below it) and the text; then caret and settings.
inline std::string DumpQlwDoc(CQuilloDoc& doc, const std::string& base = "") {
    std::string out;
    CQuilloBuffer& b = *doc.GetBuffer();
    int n = 0;
    for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        out += std::string(size_t(2 * (l->level - 1)), ' ');
        char f[16];
        std::snprintf(f, sizeof f, "%08X",
                      GetLineFlags(l) & (LF_TITLE | LF_OPEN | LF_OBJECT | LF_GENERATED |
                                         LF_READ_ONLY | LF_COMMENT_STYLE));
        out += f;
        std::string atom = LineAtomText(l);
        if (!base.empty() && atom.rfind(base + "/", 0) == 0) atom = "$/" + atom.substr(base.size() + 1);
        if (!atom.empty()) out += " @" + Escaped(atom);
        out += " |" + Escaped(LineText(doc, l)) + "\n";
    }
    out += "caret " + std::to_string(b.caretLineNumber) + ":" + std::to_string(b.caretColumn) +
           (b.caretLine ? " |" + Escaped(LineText(doc, b.caretLine)) : std::string()) + "\n";
    out += "tab " + std::to_string(b.tabWidth) + " indent " + std::to_string(b.indentWidth) +
           " single " + std::to_string(doc.singleSource) + " nogen " +
           std::to_string(doc.noSourceGeneration) + "\n";
    for (const auto& h : b.findHistory) out += "find |" + Escaped(h) + "\n";
    for (const auto& h : b.replaceHistory) out += "replace |" + Escaped(h) + "\n";
    const PrintSettings& p = b.print;
    out += "header |" + Escaped(p.headerText) + "| " + std::to_string(p.headerPosition) + " " +
           std::to_string(p.headerRule) + " " + std::to_string(p.headerFullPath) + " " +
           std::to_string(p.headerSourceFullPath) + "\n";
    out += "footer |" + Escaped(p.footerText) + "| " + std::to_string(p.footerPosition) + " " +
           std::to_string(p.footerRule) + " " + std::to_string(p.footerFullPath) + " " +
           std::to_string(p.footerSourceFullPath) + "\n";
    out += "caption |" + Escaped(b.caption) + "|\n";
    return out;
}

inline std::string GoldenPath(const std::string& name) {
    return std::string(Q3V_DOCUMENT_TESTDATA) + "/qlw/" + name;
}

// The member records' time fields (which follow the clock) zeroed, so that files compare.
inline std::string WithoutMemberTimes(std::string bytes) {
    if (bytes.size() < 256) return bytes;
    auto u32 = [&](size_t off) {
        return uint32_t(uint8_t(bytes[off])) | uint32_t(uint8_t(bytes[off + 1])) << 8 |
               uint32_t(uint8_t(bytes[off + 2])) << 16 | uint32_t(uint8_t(bytes[off + 3])) << 24;
    };
    const uint32_t count = u32(0x10), table = u32(0x20);
    for (uint32_t i = 0; i < count && table + (i + 1) * 280 <= bytes.size(); ++i)
        for (int k = 0; k < 4; ++k) bytes[table + i * 280 + 16 + size_t(k)] = 0;
    return bytes;
}

inline void Put32(std::string& b, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + size_t(i)] = char(v >> (8 * i));
}

// A layered document file with the given records (flags, level, text) and no members.
inline std::string MakeFile(const std::vector<std::tuple<uint32_t, int, std::string>>& records,
                     const std::string& settings = std::string(56, '\0')) {
    std::string f(256, '\0');
    f.replace(0, 4, "QLW\x04");
    f[0x14] = 4;
    f[0x15] = 2;
    Put32(f, 0x18, 1);
    f += settings;
    Put32(f, 0x1C, uint32_t(f.size()));
    for (const auto& [flags, level, text] : records) {
        std::string r(5, '\0');
        Put32(r, 0, flags);
        r[4] = char(level);
        f += r + text + '\xff';
    }
    Put32(f, 0x20, uint32_t(f.size()));
    return f;
}

// Compares bytes with a golden file of testdata/qlw; Q3V_UPDATE_GOLDENS=1 rewrites it.
inline void ExpectGolden(const std::string& name, const std::string& bytes) {
    const std::string path = GoldenPath(name);
    if (const char* u = std::getenv("Q3V_UPDATE_GOLDENS"); u && *u == '1') WriteFile(path, bytes);
    EXPECT_EQ(ReadFile(path), bytes) << "golden " << name;
}

} // namespace q3v::ide::testing
