// A main editor view on a document of numbered lines, in a recording window of 640 x 480
// pixels with a cell of 8 x 16: 30 rows and 80 columns.
#pragma once

#include "ide/document/testing/null_document_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/view/quillo_view.h"
#include "ide/view/testing/fake_view_env.h"
#include "ide/view/testing/recording_view_window.h"
#include "ide/editor/testing/tree_fixture.h"

#include <string>

#include <gtest/gtest.h>

namespace q3v::ide::testing {

struct ScrollFixture : ::testing::Test {
    FakeViewEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc{env.host, env.host, docHost};
    CQuilloView view{env};
    RecordingViewWindow wnd{640, 480};

    void SetUp() override {
        doc.AddView(&view);
        env.activeView = &view;
        view.SetWindow(&wnd);
        view.m_nCharWidth = 8;
        view.m_nLineHeight = 16;
        SetSize(30, 80);
    }
    void SetSize(int rows, int columns) {
        view.m_nVisibleRows = rows;
        view.m_nVisibleColumns = columns;
        B().rows = rows;
        B().columns = columns;
    }
    CQuilloBuffer& B() { return *doc.GetBuffer(); }
    // Lines "L1" to "Ln" (or the fixture's lines); the top and the caret on the first line.
    void Lines(int n) {
        std::string f;
        f.reserve(size_t(n) * 9);
        for (int i = 1; i <= n; ++i)
            f += "|L" + std::to_string(i) + "\n";
        Load(f);
    }
    void Load(std::string_view fixture) {
        std::string err;
        ASSERT_TRUE(LoadTree(doc, fixture, &err)) << err;
        view.m_pTopLine = B().firstLine;
        view.m_nTopLineNo = 1;
        B().SetCaretLine(B().firstLine, false);
        B().SetCaretLineNumber(1);
        B().SetCaretColumn(0);
    }
    // The n-th visible line (1-based), walking from the first.
    LINENODE* Nth(int n) {
        LINENODE* l = B().firstLine;
        for (int i = 1; l && i < n; ++i)
            l = GetNextLine(l, false);
        return l;
    }
    void Top(int n) { view.SetScrollTop(Nth(n), n); }
    void Caret(int n, int column = 0) {
        B().SetCaretLine(Nth(n), false);
        B().SetCaretLineNumber(n);
        B().SetCaretColumn(column);
    }
    std::string Text(LINENODE* l) { return l ? LineText(doc, l) : "(null)"; }
    // "top N L<n>": the top line's number and text.
    std::string TopState() {
        return "top " + std::to_string(view.m_nTopLineNo) + " " + Text(view.ViewTopLine());
    }
    std::string CaretState() {
        return "caret " + std::to_string(B().caretLineNumber) + " " + Text(B().caretLine) +
               " col " + std::to_string(B().caretColumn);
    }
};

} // namespace q3v::ide::testing
