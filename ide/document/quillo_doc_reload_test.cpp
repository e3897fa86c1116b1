// Reading a document's file again: the caret by line number, what carries over from the old
// buffer, each form of file, and failures that keep the old buffer untouched.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/test_png.h"
#include "ide/editor/undo_record.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string Lines(int n, const char* prefix = "line ") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\r\n";
    return s;
}

// Used as a plain object rather than through TEST_F, so that a table test can build a fresh
// document and folder for each case.
struct Reloaded : QlwDocFixture {
    ScratchDir dir;
    std::string path;
    // A plain-text document read from `name` holding `text`.
    void OpenText(const std::string& name, const std::string& text) {
        path = dir / name;
        WriteFile(path, text);
        doc = NewDoc();
        ASSERT_TRUE(doc->LoadTextFile(path, nullptr));
        // ReloadFromDisk takes no path, so the buffer is given the name of the file that the test
        // will rewrite.
        doc->GetBuffer()->SetPathName(path);
    }
    // Puts the caret on the given line, counted from 1 along the lines GetNextLine yields with
    // false, which leaves out the inside of a closed layer. The number must not exceed the count
    // of such lines, or the walk ends on null.
    void CaretTo(int number) {
        CQuilloBuffer& b = *doc->GetBuffer();
        LINENODE* l = b.firstLine;
        for (int k = 1; l && k < number; ++k) l = GetNextLine(l, false);
        b.SetCaretLine(l, false);
        // The number is stored as given, not worked out from the line, so it has to agree with the
        // walk above. Column 3 is a marker: a reload that sets its own column shows up as another
        // value.
        b.caretLineNumber = number;
        b.caretColumn = 3;
    }
    std::string Caret() {
        CQuilloBuffer& b = *doc->GetBuffer();
        return std::to_string(b.caretLineNumber) + ":" + std::to_string(b.caretColumn) + " |" +
               LineText(*doc, b.caretLine);
    }
};

TEST(Reload, TheCaretReturnsToItsLineNumber) {
    struct Case {
        int lines, caret;
        const char* expect;
    } cases[] = {{200, 120, "120:0 |line 120"}, {80, 120, "1:0 |line 1"}, {120, 120, "120:0 |line 120"}};
    for (const Case& c : cases) {
        Reloaded f;
        f.OpenText("t.txt", Lines(200));
        f.CaretTo(c.caret);
        WriteFile(f.path, Lines(c.lines));
        ASSERT_TRUE(f.doc->ReloadFromDisk()) << f.prompts.Shown();
        EXPECT_EQ(f.Caret(), c.expect) << c.lines;
        EXPECT_EQ(f.doc->GetBuffer()->topLine, f.doc->GetBuffer()->firstLine);
    }
    // A native file: visible lines count (a closed layer is its title only) and the stored
    // column is the reader's.
    Reloaded f;
    f.path = f.dir / "n.qlw";
    f.Load("|a\n-|closed\n  |hidden\n|b\n|c\n", f.path);
    // Column 1 is set before the save and so goes into the file, while CaretTo then sets 3 in
    // memory. The expected "4:1" therefore proves that the number comes from the old buffer and
    // the column from the file.
    f.doc->GetBuffer()->caretColumn = 1;
    ASSERT_EQ(f.doc->SaveNativeFile(f.path, nullptr, false), 1);
    f.CaretTo(4);
    ASSERT_TRUE(f.doc->ReloadFromDisk());
    EXPECT_EQ(f.Caret(), "4:1 |c");
}

TEST(Reload, WhatCarriesOverAndWhatStartsAfresh) {
    Reloaded f;
    f.OpenText("t.txt", "a\r\nb\r\n");
    // After the reload this pointer serves only for comparing addresses and is not followed again.
    CQuilloBuffer* before = f.doc->GetBuffer();
    before->SetReadOnly(true); // by request
    before->findHistory = {"x"};
    before->tabWidth = 8;
    before->indentWidth = 3;
    before->SetAutoSaveName("auto1");
    before->SetModified();
    // The windows' share: the status display, the rows and columns shown, the copies.
    struct NoStatus : CaretStatus {
        bool CaretDisplayEnabled() override { return false; }
        void ShowCaretLine(std::string_view) override {}
        void ShowCaretColumn(std::string_view) override {}
        void ShowLineLevel(std::string_view) override {}
    } status;
    before->SetCaretStatus(&status);
    before->rows = 24;
    before->columns = 80;
    before->leftColumn = 2;
    before->copyCount = 1;
    // The record makes CanUndo true first, so that the false after the reload is a real change and
    // not the starting state.
    UNDOREC r;
    f.doc->InitUndoRecord(r);
    r.kind = kUndoInsertText;
    f.doc->AddUndoRecord(r);
    ASSERT_TRUE(f.doc->CanUndo());
    WriteFile(f.path, "c\r\n");
    ASSERT_TRUE(f.doc->ReloadFromDisk());
    CQuilloBuffer& b = *f.doc->GetBuffer();
    EXPECT_NE(&b, before);
    EXPECT_EQ(LineText(*f.doc, b.firstLine), "c");
    EXPECT_TRUE(b.IsReadOnly());
    // The document is still read-only although the by-request bit is gone, so the two checks have
    // to be read together: the state carries over, that bit does not.
    EXPECT_FALSE(b.status & kStatusReadOnlyByRequest);
    EXPECT_TRUE(b.findHistory.empty());
    EXPECT_EQ(b.tabWidth, 8);
    EXPECT_EQ(b.indentWidth, 3);
    EXPECT_EQ(b.autoSaveName, "auto1");
    EXPECT_EQ(b.GetCaretStatus(), &status);
    EXPECT_EQ(b.rows, 24);
    EXPECT_EQ(b.columns, 80);
    EXPECT_EQ(b.leftColumn, 2);
    EXPECT_EQ(b.copyCount, 1);
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(f.doc->CanUndo());
    // Nothing writes the file between the reload and this call, so its time must be the one the
    // new buffer took.
    struct stat st;
    ASSERT_EQ(::stat(f.path.c_str(), &st), 0);
    EXPECT_EQ(b.fileTime, st.st_mtime);
    // The comparison is with the whole list: the reload enters the path once, and the first
    // reading of the file entered nothing.
    EXPECT_EQ(f.host.recent, std::vector<std::string>{f.path});
}

// A text replaced by a binary file is read as an open reads one: shown read-only, with the
// open's notice naming the file.
TEST(Reload, ABinaryFileIsReadOnlyWithTheOpensNotice) {
    Reloaded f;
    f.OpenText("b.c", "int b;\r\n");
    std::string bytes;
    // Every byte value occurs twice, zero included, which no plain text would hold.
    for (int i = 0; i < 512; ++i) bytes += char(i & 0xFF);
    WriteFile(f.path, bytes);
    ASSERT_TRUE(f.doc->ReloadFromDisk());
    const CQuilloBuffer& b = *f.doc->GetBuffer();
    EXPECT_TRUE(b.IsReadOnly());
    EXPECT_TRUE(b.IsBinaryFile());
    ASSERT_EQ(f.prompts.Shown(), "2150/0");
    // The notice carries the bare name, not the path in the scratch folder.
    EXPECT_EQ(f.prompts.shown[0].args, std::vector<std::string>{"b.c"});
}

TEST(Reload, EachFormIsReadByItsReader) {
    struct Case {
        const char* name;
        const char* file;
        // A function and not a string, because the INI-style case has to put files into the
        // fixture's own folder before its bytes can be read.
        std::function<std::string(Reloaded&)> bytes;
        const char* first; // the text of the first line afterwards
    } cases[] = {
        {".TMP of text", "x.TMP", [](Reloaded&) { return std::string("plain\r\n"); }, "plain"},
        {".TMP of a layered file", "y.TMP",
         [](Reloaded&) {
             std::string b = MakeFile({{0, 1, "native"}});
             b[3] = 5;
             return b;
         },
         "native"},
        {"an INI-style document", "doc.qlw",
         [](Reloaded& f) {
             // The whole folder is copied so that the files lying with the document are there for
             // the reload. Overwriting must be allowed, since OpenText has already written an
             // "old" doc.qlw at the same place.
             fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/carettop", f.dir.path(),
                      fs::copy_options::recursive | fs::copy_options::overwrite_existing);
             return ReadFile(f.dir / "doc.qlw");
         },
         "top"},
    };
    for (const Case& c : cases) {
        Reloaded f;
        f.OpenText(c.file, "old\r\n");
        const std::string bytes = c.bytes(f);
        WriteFile(f.path, bytes);
        f.prompts.ints["CaretTop"] = 1;
        ASSERT_TRUE(f.doc->ReloadFromDisk()) << c.name << " " << f.prompts.Shown();
        EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->firstLine), c.first) << c.name;
        EXPECT_EQ(f.prompts.Shown(), "") << c.name;
    }
}

TEST(Reload, FailuresKeepTheOldBuffer) {
    struct Case {
        const char* name;
        const char* file;
        // Changes the file behind the document's back, after the old state has been recorded and
        // just before the reload.
        std::function<void(Reloaded&)> spoil;
        const char* shown;
    } cases[] = {
        {"a deleted layered file", "n.qlw", [](Reloaded& f) { ::unlink(f.path.c_str()); }, "2006/0"},
        {"a deleted text file", "t.txt", [](Reloaded& f) { ::unlink(f.path.c_str()); }, "2085/0"},
        {"a .qlw that became text", "n.qlw", [](Reloaded& f) { WriteFile(f.path, "text\r\n"); },
         "2006/0"},
        {"a damaged layered file", "n.qlw",
         [](Reloaded& f) { WriteFile(f.path, MakeFile({{0, 1, "x"}}).substr(0, 100)); }, "2006/0"},
        {"an INI-style document whose member went", "n.qlw",
         [](Reloaded& f) {
             // The list names one member, "gone", which is not in the scratch folder, so the
             // document itself can be read but its member cannot.
             WriteFile(f.path, "[QLW]\r\nID=QLW\r\nQLMNUM=1\r\n[QLM]\r\nQLM1=gone\r\n");
         },
         "2061/0"},
    };
    for (const Case& c : cases) {
        Reloaded f;
        f.path = f.dir / c.file;
        f.Load("|one\n+|two\n  |three\n|four\n", f.path);
        // The picture lets the test see that the attached object survives as the same item, which
        // the text of the tree alone need not show.
        CPictureItem* item = f.doc->CreatePictureItem(MakeTestPng(3, 3));
        f.doc->AttachObject(item, f.Line("four"), 16);
        if (std::string(c.file) == "n.qlw")
            ASSERT_EQ(f.doc->SaveNativeFile(f.path, nullptr, false), 1);
        else
            WriteFile(f.path, "one\r\n");
        CQuilloBuffer* before = f.doc->GetBuffer();
        // Set after the file has been written, so that the save cannot take the mark away again.
        before->SetModified();
        f.CaretTo(3);
        UNDOREC r;
        f.doc->InitUndoRecord(r);
        r.kind = kUndoInsertText;
        f.doc->AddUndoRecord(r);
        // The tree and the time are recorded before the file is spoiled; everything after the
        // failed reload is measured against them.
        const std::string tree = DumpQlwDoc(*f.doc);
        const int64_t time = before->fileTime;
        c.spoil(f);
        EXPECT_FALSE(f.doc->ReloadFromDisk()) << c.name;
        EXPECT_EQ(f.prompts.Shown(), c.shown) << c.name;
        // The same buffer object is required, not an equal copy of it.
        EXPECT_EQ(f.doc->GetBuffer(), before) << c.name;
        EXPECT_EQ(DumpQlwDoc(*f.doc), tree) << c.name;
        // Column 3 is what CaretTo set; a text reload that succeeds would have left column 0.
        EXPECT_EQ(f.Caret(), "3:3 |three") << c.name;
        EXPECT_TRUE(before->IsModified()) << c.name;
        EXPECT_TRUE(f.doc->CanUndo()) << c.name;
        EXPECT_EQ(before->fileTime, time) << c.name;
        EXPECT_EQ(f.doc->GetObjectItem(f.Line("four")), item) << c.name;
    }
}

TEST(Reload, PicturesComeFromTheFileAgain) {
    Reloaded f;
    f.path = f.dir / "p.qlw";
    f.Load("|a\nj|\nj|\n", f.path);
    // Counts the pictures so that their widths differ: the first is 2 by 2, the second 3 by 2.
    // That is how the last check can tell that the order was kept.
    int k = 0;
    for (LINENODE* l = f.doc->GetBuffer()->firstLine; l; l = l->next)
        if (HasLineFlag(l, LF_OBJECT))
            f.doc->AttachObject(f.doc->CreatePictureItem(MakeTestPng(2 + k++, 2)), l, 16);
    ASSERT_EQ(f.doc->SaveNativeFile(f.path, nullptr, false), 1);
    // An unsaved third picture goes with the old lines.
    f.doc->AttachObject(f.doc->CreatePictureItem(MakeTestPng(7, 7)), f.Line("a"), 16);
    ASSERT_TRUE(f.doc->ReloadFromDisk());
    auto items = f.doc->GetObjectItems();
    // Two and not three: the 7 by 7 picture on "a" was attached after the save, so the file does
    // not have it.
    ASSERT_EQ(items.size(), 2u);
    for (CQuilloCntrItem* item : items) {
        ASSERT_TRUE(item->m_bAttached);
        EXPECT_TRUE(HasLineFlag(item->m_pLine, LF_OBJECT));
        // Bound to a line of the new buffer.
        bool found = false;
        // The item's line is looked for by address among the new lines, since a pointer left on an
        // old line could still look plausible by its flags. The tree is flat, so following `next`
        // reaches every line.
        for (LINENODE* l = f.doc->GetBuffer()->firstLine; l; l = l->next) found |= l == item->m_pLine;
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(static_cast<CPictureItem*>(items[1])->m_png, MakeTestPng(3, 2));
}

} // namespace
} // namespace q3v::ide
