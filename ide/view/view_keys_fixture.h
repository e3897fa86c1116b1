// A document in one recording view for the typing, editing and caret tests: fixtures with
// a caret mark, characters and keys sent through the view's handlers, and the resulting
// tree, caret, beeps and messages as one text.
#pragma once

#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"
#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::ide::testing {

class KeysFixture : public ::testing::Test {
  public:
    KeysFixture() {
        CQuilloView::s_nPendingByte = 0;
        CQuilloView::s_pPendingLink = nullptr;
    }

    // Loads the fixture (its 'c' line is the caret line, the first line when none) and
    // puts the caret at `column`.
    void Load(std::string_view fixture, int column = 0) {
        ASSERT_TRUE(f.Load(fixture));
        if (!view) view = f.Open();
        ASSERT_NE(view, nullptr);
        CQuilloBuffer& b = B();
        b.status = 0;
        if (!b.caretLine) b.caretLine = b.firstLine;
        b.caretLineNumber = view->NumberOfLine(b.caretLine);
        b.SetCaretColumn(column);
        b.caretX = view->GetColumnX(&f.doc, column);
        b.selectionMode = kSelNone;
        f.doc.ClearUndo();
        f.env.beeps = 0;
        f.env.host.shown.clear();
    }
    CQuilloBuffer& B() { return *f.doc.GetBuffer(); }
    // Each byte as a character message.
    void Type(std::string_view bytes) {
        for (char c : bytes) view->OnChar(uint8_t(c), 1);
    }
    void Key(unsigned vk, unsigned mods = 0) {
        view->OnKeyDown(vk, 1, mods);
        view->OnKeyUp(vk, 1, mods);
    }
    // The tree with the caret mark, then "col N", the beeps and the messages shown.
    std::string State() {
        std::string s = Readable(DumpTree(f.doc, {.caret = true}));
        s += "col " + std::to_string(B().caretColumn);
        if (B().selectionMode) s += " sel " + std::to_string(B().selectionMode);
        if (f.env.beeps) s += " beeps " + std::to_string(f.env.beeps);
        if (!f.env.host.shown.empty()) s += " msg " + f.env.host.Shown();
        return s;
    }
    // A dump without the modified marks, long runs of one byte written "x*N".
    static std::string Readable(const std::string& dump) {
        std::string out;
        bool inMarks = true;
        for (size_t i = 0; i < dump.size(); ++i) {
            const char c = dump[i];
            if (c == '\n') inMarks = true;
            else if (c == '|') inMarks = false;
            if (inMarks && c == 'm') continue;
            size_t run = 1;
            while (!inMarks && i + run < dump.size() && dump[i + run] == c) ++run;
            if (run > 20) {
                out += std::string(1, c) + "*" + std::to_string(run);
                i += run - 1;
                continue;
            }
            out += c;
        }
        return out;
    }
    // Kinds of the undo records, in order.
    std::string UndoKinds() {
        std::string s;
        for (const UNDOREC& r : B().GetUndoList()) s += (s.empty() ? "" : " ") + std::to_string(r.kind);
        return s;
    }

    ViewFixture f;
    CQuilloView* view = nullptr;
};

} // namespace q3v::ide::testing
