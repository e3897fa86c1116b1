// Inserting files at the caret line: every form, one undo step, the pictures of an inserted
// layered file, and failures that leave the document, its path and the line store as they
// were.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/test_png.h"
#include "ide/editor/undo_record.h"

#include <filesystem>

namespace q3v::ide {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// These tests insert files into a small document and compare the resulting lines as text.
// InsertCase builds the document from a tree string, puts the caret on the line "c caret" and
// gives it a scratch folder for the files to insert. A test then calls InsertFile and checks
// Tree(), the caret, the undo list and the messages that the prompts recorded. LayerHost replaces
// the application at the layering step: it either notes the selected block or, with engine set,
// passes the call on to the stored rules.
struct LayerHost : QlwHost {
    int layered = 0;
    std::string selection;
    CQuilloDoc* doc = nullptr;
    bool engine = false; // the application's layering by the stored rules
    // With engine off, nothing is layered: the call is counted and the texts of the first and last
    // block lines are joined, so a block from x to z is noted as "x..z". The selection has to be
    // read here because InsertFile clears it before it returns.
    bool AutoLayerInsertedLines(CQuilloDoc& d) override {
        if (engine) return NullDocumentHost::AutoLayerInsertedLines(d);
        ++layered;
        CQuilloBuffer& b = *d.GetBuffer();
        selection = LineText(d, b.blockStartLine) + ".." + LineText(d, b.blockEndLine);
        return true;
    }
};

// The lines the document holds (in use): the pool's capacity less its free lines.
int LinesInUse(CQuilloDoc& doc) {
    CQuilloBuffer& b = *doc.GetBuffer();
    int capacity = 0;
    for (const auto& block : b.lineBlocks)
        if (block) capacity += kLinesPerBlock;
    // Lines on the free list belong to allocated blocks, so they are part of capacity and must be
    // taken off. Comparing this difference before and after a failed insert shows lines that were
    // taken but not given back, even when another block was allocated in between.
    int free = 0;
    for (LINENODE* l = b.freeLines; l; l = l->next)
        ++free;
    return capacity - free;
}

// The document is built with references to prompts and host, so both are declared before doc:
// members are destroyed in reverse order, and the document goes first.
struct InsertCase {
    RecordingHost prompts;
    LayerHost host;
    std::unique_ptr<CQuilloDoc> doc;
    ScratchDir dir;
    std::string own = dir / "own.qlw";
    explicit InsertCase(const std::string& tree = "|first\n|c caret\n|last\n") {
        doc = std::make_unique<CQuilloDoc>(prompts, prompts, host);
        doc->AllocInitialBlocks();
        std::string error;
        EXPECT_TRUE(LoadTree(*doc, tree, &error)) << error;
        CQuilloBuffer& b = *doc->GetBuffer();
        b.SetPathName(own);
        b.SetNativeDocument();
        // A tree without a line "c caret" puts the caret on its first line. The line number is
        // worked out only after the caret line is set, because both must describe the same line.
        LINENODE* caret = FindLine(*doc, "c caret");
        if (!caret) caret = b.firstLine;
        b.SetCaretLine(caret, false);
        b.caretLineNumber = doc->VisibleLineNumber(caret);
        // The column starts away from 0 so that the later check for column 0 proves that the
        // insert moved it.
        b.caretColumn = 2;
        doc->CountVisibleLines();
    }
    // Writes one text line for each document line: two spaces for each level below the first, "+"
    // for an open title or "-" for a closed one, "j" for an object line, then "|" and the escaped
    // text. A closed title at level 1 with one child reads "-|a" and then "  |b". Lines under
    // closed titles are listed too, so a wrong level cannot hide there.
    std::string Tree() {
        std::string out;
        for (LINENODE* l = doc->GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
            out += std::string(size_t(2 * (l->level - 1)), ' ');
            if (IsTitleLine(l)) out += HasLineFlag(l, LF_OPEN) ? "+" : "-";
            if (HasLineFlag(l, LF_OBJECT)) out += "j";
            out += "|" + Escaped(LineText(*doc, l)) + "\n";
        }
        return out;
    }
};

TEST(InsertFile, FormsAndTheirRuns) {
    // The marks around b put it one level below a, which makes a the title; c follows at the first
    // level again. The marks themselves do not become lines.
    const std::string qlm = "a\r\n;~{\r\nb\r\n;~}\r\nc\r\n";
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const ScratchDir&)> make;
        const char* tree; // the document afterwards
    } cases[] = {
        // The same lines whatever the line ends; only a real empty last line stays.
        {"text with CR LF ends", "t.txt",
         [](const ScratchDir& d) { WriteFile(d / "t.txt", "x\r\ny\r\nz\r\n"); },
         "|first\n|x\n|y\n|z\n|c caret\n|last\n"},
        {"text with LF ends", "t.txt",
         [](const ScratchDir& d) { WriteFile(d / "t.txt", "x\ny\nz\n"); },
         "|first\n|x\n|y\n|z\n|c caret\n|last\n"},
        {"text with CR ends and an empty last line", "t.txt",
         [](const ScratchDir& d) { WriteFile(d / "t.txt", "x\r\r"); },
         "|first\n|x\n|\n|c caret\n|last\n"},
        {"one CR LF line", "t.txt", [](const ScratchDir& d) { WriteFile(d / "t.txt", "x\r\n"); },
         "|first\n|x\n|c caret\n|last\n"},
        {"text with LF ends", "t.c", [](const ScratchDir& d) { WriteFile(d / "t.c", "x\ny\nz\n"); },
         "|first\n|x\n|y\n|z\n|c caret\n|last\n"},
        {"the header line of a member source is dropped", "m.c",
         [](const ScratchDir& d) {
             // Only the first line counts as the header. The second line carries a similar comment
             // and has to survive, which shows that the drop depends on more than finding a .qlw
             // name in a comment.
             WriteFile(d / "m.c", "/*~../Doc.QLW */\nint a; /* ~x.qlw */\n");
         },
         "|first\n|int a; /* ~x.qlw */\n|c caret\n|last\n"},
        {".TMP is text", "x.TMP",
         [](const ScratchDir& d) { WriteFile(d / "x.TMP", "QLW\x04..\n"); },
         "|first\n|QLW\\x04..\n|c caret\n|last\n"},
        {"a member content file", "m.qlm",
         [&](const ScratchDir& d) { WriteFile(d / "m.qlm", qlm); },
         "|first\n-|a\n  |b\n|c\n|c caret\n|last\n"},
        {"a member content file without text", "e.BKM",
         [](const ScratchDir& d) { WriteFile(d / "e.BKM", ";~ASM\r\n"); },
         "|first\n|\n|c caret\n|last\n"},
        {"a layered document file", "n.qlw",
         [](const ScratchDir& d) {
             // Each record gives flags, level and text: t is an open title at level 1, u its child
             // at level 2, and v stands at level 1 again. The levels must arrive unchanged because
             // the caret line is also at level 1.
             WriteFile(d / "n.qlw",
                       MakeFile({{LF_TITLE | LF_OPEN, 1, "t"}, {0, 2, "u"}, {0, 1, "v"}}));
         },
         "|first\n+|t\n  |u\n|v\n|c caret\n|last\n"},
        {"an INI-style document at a level-1 caret line", "doc.qlw",
         [](const ScratchDir& d) {
             fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/markers", d.path(),
                      fs::copy_options::recursive | fs::copy_options::overwrite_existing);
         },
         "|first\n-|markers\n  |\n+|lead\n  +|a\n    |b\n+|surplus\n  +|a\n    |b\n|c\n"
         "+|skips\n  |\n|c caret\n|last\n"},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the undo list, the messages and the scratch folder of
        // one form from affecting the next.
        InsertCase f;
        c.make(f.dir);
        ASSERT_TRUE(f.doc->InsertFile(f.dir / c.file, false)) << c.name << " " << f.prompts.Shown();
        EXPECT_EQ(f.Tree(), c.tree) << c.name;
        CQuilloBuffer& b = *f.doc->GetBuffer();
        // The run goes in above the caret line, so the caret keeps its line and only its number
        // grows. With x, y and z inserted after "first", the caret line moves from number 2 to
        // number 5.
        EXPECT_EQ(LineText(*f.doc, b.caretLine), "c caret") << c.name;
        EXPECT_EQ(b.caretColumn, 0) << c.name;
        EXPECT_EQ(b.caretLineNumber, f.doc->VisibleLineNumber(b.caretLine)) << c.name;
        EXPECT_TRUE(b.IsModified()) << c.name;
        // Inserting a document file must not make the document take over that file's path, or a
        // later save would go to the inserted file.
        EXPECT_EQ(b.pathName, f.own) << c.name;
        EXPECT_EQ(f.prompts.Shown(), "") << c.name;
        // One undo step names the whole run, from the line before it to its last sibling.
        ASSERT_EQ(b.undoList.size(), 1u) << c.name;
        // The record has to name the run by its ends as they are linked now: the first line
        // follows the anchor, and the last stands directly before the caret line. For x, y, z the
        // anchor is "first" and the run goes from x to z.
        const UNDOREC& r = b.undoList.back();
        EXPECT_EQ(r.kind, kUndoInsertLines) << c.name;
        EXPECT_EQ(r.anchorLine, FindLine(*f.doc, "first")) << c.name;
        EXPECT_EQ(r.runFirst, r.anchorLine->next) << c.name;
        EXPECT_EQ(r.runLast, FindLine(*f.doc, "c caret")->back) << c.name;
    }
}

TEST(InsertFile, IniStyleDocumentsBelowTheTopLevelAndFromTheirOwnFolder) {
    // The caret line is at level 2 here, so the levels read from the file have to be shifted by
    // one: the member titles land at level 2 and their contents at level 3.
    InsertCase f("+|top\n  |c caret\n");
    fs::create_directory(f.dir / "other");
    fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/backup", f.dir / "other",
             fs::copy_options::recursive);
    // A content file of the same name beside the document itself is not the one read.
    WriteFile(f.dir / "one.qlm", "the wrong folder\r\n");
    // Member files are looked up beside the inserted file, in "other". If the document's own
    // folder were used, the text "the wrong folder" would appear under the title one.
    ASSERT_TRUE(f.doc->InsertFile(f.dir / "other/doc.bkl", false)) << f.prompts.Shown();
    EXPECT_EQ(f.Tree(), "+|top\n  |backup\n  +|one\n    |from the side file\n  +|two\n"
                        "    |two's content\n  |c caret\n");
    // The members' new sources are named beside the document they now belong to.
    EXPECT_EQ(f.doc->memberSources, (std::vector<std::string>{f.dir / "one.c", f.dir / "two.c"}));
    EXPECT_EQ(f.doc->GetBuffer()->pathName, f.own);
}

TEST(InsertFile, RefusalsLeaveTheDocumentAndItsLines) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(InsertCase&)> make;
        const char* shown;
    } cases[] = {
        {"a character block is selected", "t.txt",
         [](InsertCase& f) {
             // The file itself could be inserted without trouble, so the selected character block
             // is the only reason for this refusal.
             WriteFile(f.dir / "t.txt", "x\ny\n");
             f.doc->GetBuffer()->SetSelectionMode(kSelChars);
         },
         "2006/0"},
        {"a .qlw that is neither INI-style nor layered", "bad.qlw",
         [](InsertCase& f) { WriteFile(f.dir / "bad.qlw", "just text\r\n"); }, "2006/0"},
        {"a layered file whose table lies before its body", "cut.qlw",
         [](InsertCase& f) {
             // A valid one-line file is built first and a single header field is then overwritten,
             // so the refusal can only come from that field.
             std::string b = MakeFile({{0, 1, "x"}});
             Put32(b, kQlwTableOffset, 10);
             WriteFile(f.dir / "cut.qlw", b);
         },
         "2006/0"},
        // The same header checks as an open: the body after the header, the table within
        // the file.
        {"a layered file whose body begins inside its header", "head.qlw",
         [](InsertCase& f) {
             std::string b = MakeFile({{0, 1, "x"}});
             Put32(b, kQlwBodyOffset, 10);
             WriteFile(f.dir / "head.qlw", b);
         },
         "2006/0"},
        {"a layered file whose table lies beyond its end", "short.qlw",
         [](InsertCase& f) {
             // The offset is far beyond the end of the file but still positive as a signed 32-bit
             // number, so a test for negative values alone would not catch it.
             std::string b = MakeFile({{0, 1, "x"}});
             Put32(b, kQlwTableOffset, 0x7FFFFFF0);
             WriteFile(f.dir / "short.qlw", b);
         },
         "2006/0"},
        {"a missing text file", "gone.txt", nullptr, "2085/0"},
        {"a missing member content file", "gone.qlm", nullptr, "2006/0"},
        {"an INI-style document without members", "doc.qlw",
         [](InsertCase& f) {
             fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/qlmnum0", f.dir.path(),
                      fs::copy_options::recursive | fs::copy_options::overwrite_existing);
         },
         "2006/0"},
        {"an INI-style document whose second member is missing", "doc.qlw",
         [](InsertCase& f) {
             // A missing member has its own message, 2061, unlike the document without members
             // above, which gives the general 2006.
             fs::copy(std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/missing", f.dir.path(),
                      fs::copy_options::recursive | fs::copy_options::overwrite_existing);
         },
         "2061/0"},
    };
    for (const Case& c : cases) {
        InsertCase f;
        if (c.make) c.make(f);
        // The count is taken after the case has been set up, so that only lines used by InsertFile
        // itself can change it.
        const int before = LinesInUse(*f.doc);
        EXPECT_FALSE(f.doc->InsertFile(f.dir / c.file, false)) << c.name;
        EXPECT_EQ(f.prompts.Shown(), c.shown) << c.name;
        EXPECT_EQ(f.Tree(), "|first\n|c caret\n|last\n") << c.name;
        // Some inputs fail only after part of the file has been read. Lines taken by then belong
        // to no tree, so Tree() could not show them; only the pool count can.
        EXPECT_EQ(LinesInUse(*f.doc), before) << c.name;
        EXPECT_EQ(f.doc->GetBuffer()->pathName, f.own) << c.name;
        EXPECT_FALSE(f.doc->CanUndo()) << c.name;
        EXPECT_FALSE(f.doc->GetBuffer()->IsModified()) << c.name;
        EXPECT_TRUE(f.doc->memberSources.empty()) << c.name;
    }
}

TEST(InsertFile, LayeringTakesOnlyTheInsertedRun) {
    InsertCase f;
    // The second argument of InsertFile asks for layering. The host must be called once, with the
    // run x to z selected and neither "first" nor "c caret" in it, and no selection may be left
    // behind.
    f.host.doc = f.doc.get();
    WriteFile(f.dir / "t.txt", "x\ny\nz\n");
    ASSERT_TRUE(f.doc->InsertFile(f.dir / "t.txt", true));
    EXPECT_EQ(f.host.layered, 1);
    EXPECT_EQ(f.host.selection, "x..z");
    EXPECT_EQ(f.doc->GetBuffer()->selectionMode, kSelNone);
    // Without the layering argument the host must not be called at all.
    InsertCase g;
    WriteFile(g.dir / "t.txt", "x\n");
    ASSERT_TRUE(g.doc->InsertFile(g.dir / "t.txt", false));
    EXPECT_EQ(g.host.layered, 0);
}

TEST(InsertFile, TheRulesLayerOnlyTheInsertedRun) {
    // The document's own "if (k) {" opens a block just as the inserted while line does. It must
    // stay an ordinary line at level 1, which shows that the rules did not reach outside the run.
    InsertCase f("|if (k) {\n|c caret\n|}\n");
    f.host.engine = true;
    WriteFile(f.dir / "t.c", "while (a) {\n    b();\n}\n");
    ASSERT_TRUE(f.doc->InsertFile(f.dir / "t.c", true));
    EXPECT_EQ(f.Tree(), "|if (k) {\n+|while (a) {\n  |    b();\n  |}\n|c caret\n|}\n");
    EXPECT_EQ(TreeFaults(*f.doc), "");
}

TEST(InsertFile, TheCaretAtTheTopShowsTheRunFromItsStart) {
    InsertCase f("|c caret\n|b\n");
    // The caret line is also the first line of the document and of the view. Unless topLine moves
    // to x, the inserted lines would lie above the visible part. With x and y added, the caret
    // line becomes number 3.
    f.doc->GetBuffer()->topLine = f.doc->GetBuffer()->caretLine;
    WriteFile(f.dir / "t.txt", "x\ny\n");
    ASSERT_TRUE(f.doc->InsertFile(f.dir / "t.txt", false));
    EXPECT_EQ(LineText(*f.doc, f.doc->GetBuffer()->topLine), "x");
    EXPECT_EQ(f.doc->GetBuffer()->caretLineNumber, 3);
}

// A layered file with two pictures inserted into a document that has one: the inserted
// pictures take the numbers after it; a refused insert takes its pictures away again.
TEST(InsertFile, PicturesOfALayeredFileAreRenumbered) {
    ScratchDir src;
    const std::string path = src / "pics.qlw";
    {
        QlwDocFixture s;
        s.Load("|p\nj|\nj|\n", path);
        int k = 0;
        // The two pictures are 4 and 5 pixels wide, so they can be told apart after the insert.
        // Both are 40 pixels high, which at a line height of 16 needs 3 rows.
        for (LINENODE* l = s.doc->GetBuffer()->firstLine; l; l = l->next)
            if (HasLineFlag(l, LF_OBJECT))
                s.doc->AttachObject(s.doc->CreatePictureItem(MakeTestPng(4 + k++, 40)), l, 16);
        ASSERT_EQ(s.doc->SaveNativeFile(path, nullptr, false), 1);
    }
    for (bool refused : {false, true}) {
        InsertCase f("|first\nj|\n|c caret\n");
        CPictureItem* own = f.doc->CreatePictureItem(MakeTestPng(9, 9));
        f.doc->AttachObject(own, f.doc->GetBuffer()->firstLine->next, 16);
        // The selection mode is what makes the insert fail in the second round; the picture file
        // is the same in both.
        if (refused) f.doc->GetBuffer()->SetSelectionMode(kSelChars);
        EXPECT_EQ(f.doc->InsertFile(path, false), !refused) << f.prompts.Shown();
        std::string numbers;
        for (CQuilloCntrItem* item : f.doc->GetObjectItems()) {
            int w = 0, h = 0;
            const bool png = GetPngSize(static_cast<CPictureItem*>(item)->m_png, w, h);
            // Each item is written as number, whether its PNG is readable, and the rows of its
            // line: "2:1@3 " is item 2, readable, on a line of 3 rows. An item without a line ends
            // in "- " instead, so a leftover picture would show.
            numbers += std::to_string(item->m_nNumber) + ":" + (png ? "1" : "0");
            numbers += item->m_pLine ? "@" + std::to_string(item->m_pLine->objectRows) + " " : "- ";
        }
        if (refused) {
            EXPECT_EQ(numbers, "1:1@1 ") << "refused";
            EXPECT_EQ(f.Tree(), "|first\nj|\n|c caret\n");
        } else {
            EXPECT_EQ(numbers, "1:1@1 2:1@3 3:1@3 ");
            EXPECT_EQ(f.Tree(), "|first\nj|\n|p\nj|\nj|\n|c caret\n");
            auto items = f.doc->GetObjectItems();
            // Numbers alone would not reveal swapped pictures. Item 3 must be the second one of
            // the source file, the one 5 pixels wide.
            EXPECT_EQ(static_cast<CPictureItem*>(items[2])->m_png, MakeTestPng(5, 40));
        }
    }
}

} // namespace
} // namespace q3v::ide
