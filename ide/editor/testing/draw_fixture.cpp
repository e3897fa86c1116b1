/*
 * Turns a Scene into text that a test can compare with a golden file. DrawScene loads the fixture
 * into a document, finds flagged lines and block ends by their text, and hands a frame, a fake
 * view and a fake keyword source to BuildVisibleRows, whose rows it dumps in order. A fixture that
 * fails to load or a flagged line that is not found leaves a "!!" line in the result, so the
 * comparison shows it. Golden supplies the expected text.
 */
#include "ide/editor/testing/draw_fixture.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/testing/tree_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace q3v::ide::testing {

namespace {
bool IsWordByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == '_' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}
} // namespace

// The earliest whole-word match wins; at the same offset the strict comparison keeps the word
// listed first. For the word "for" in "xfor for", the hit at 1 fails the boundary test and the one
// at 5 counts. Without a match, offset and length stay untouched.
int FakeColoring::FindKeyword(const char* text, int* offset, int* length) {
    ++calls;
    const std::string_view t(text);
    size_t best = std::string_view::npos;
    int kind = 0, len = 0;
    for (const auto& [word, k] : words) {
        for (size_t p = t.find(word); p != std::string_view::npos; p = t.find(word, p + 1)) {
            const bool before = p == 0 || !IsWordByte(t[p - 1]);
            const size_t e = p + word.size();
            const bool after = e == t.size() || !IsWordByte(t[e]);
            if (before && after) {
                if (p < best) best = p, kind = k, len = int(word.size());
                break;
            }
        }
    }
    if (!kind) return 0;
    *offset = int(best);
    *length = len;
    return kind;
}

std::string FakeColoring::BlankStringLiterals(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '"' && out[i] != '\'') continue;
        const size_t close = out.find(out[i], i + 1);
        if (close == std::string::npos) break;
        // The quotes are blanked too and the length stays the same, so offsets in the result still
        // fit the original text.
        std::fill(out.begin() + long(i), out.begin() + long(close) + 1, ' ');
        i = close;
    }
    return out;
}

int FakeRowView::GetLineIndentX(LINENODE* line) {
    // Level 3 with left at 4 gives 2 + 4 - 4 = 2.
    return 2 + 2 * (line->level - 1) - left;
}

void FakeRowView::GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) {
    ++delimiterFetches;
    std::string text;
    ReadLineBytes(line, text);
    out = text.rfind("#!", 0) == 0 ? CommentDelimiters{"#", "", ""} : CommentDelimiters{};
}

std::string DrawScene(const std::string& name, const Scene& scene) {
    RecordingHost host;
    PlainDocCore doc(host, host);
    std::string error;
    if (!LoadTree(doc, scene.fixture, &error)) {
        return "== " + name + "\n!! bad fixture: " + error + "\n";
    }
    std::string out = "== " + name + "\n";
    for (const auto& [text, flags] : scene.flags) {
        if (LINENODE* l = FindLine(doc, text)) AddLineFlags(l, flags);
        else out += "!! no line " + text + "\n";
    }
    FakeColoring coloring;
    coloring.words = scene.keywords;
    FakeRowView view;
    view.left = scene.left;
    RowFrame frame = scene.frame;
    frame.top = LineAt(doc, scene.top);
    if (!scene.blockStart.empty()) frame.blockStart = FindLine(doc, scene.blockStart);
    if (!scene.blockEnd.empty()) frame.blockEnd = FindLine(doc, scene.blockEnd);
    frame.ctx.coloring = &coloring;
    RowBuilder builder(scene.settings);
    CommentDelimiters delimiters;
    std::vector<RowDisplayList> rows;
    BuildVisibleRows(frame, view, builder, delimiters, rows);
    for (const RowDisplayList& r : rows) out += r.Dump();
    return out;
}

std::string Golden(const std::string& text, const std::string& path) {
    // The temporary stream closes at the end of this statement, so the read below gets the new
    // text.
    if (std::getenv("Q3V_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    std::ifstream in(path, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    return want.str();
}

} // namespace q3v::ide::testing
