/*
 * Checks the way of a file into a document: which form its name and content give, which reader
 * that form and the mode select, and what the open then does to the document, the view and the
 * services around it. The fixture's host supplies settings and collects the messages shown, while
 * log keeps the view and service calls in order, so a test can compare both as plain strings. The
 * table tests run their rows against one fixture, so each loop must reset the records and settings
 * that its checks depend on.
 */
#include "ide/app/messages.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/codepage.h"

namespace q3v::ide::app {
namespace {

using testing::OpenFixture;

// The byte after QLW tells the native files apart: 5 and 4 are accepted, while the table below has
// a .qlw with 6 there refused. The length 4 takes in that byte.
const std::string kNative5 = std::string("QLW\x05", 4) + "rest";
const std::string kNative4 = std::string("QLW\x04", 4) + "rest";
const char* kIniQlw3 = "[QLW]\r\nID=QLW3\r\n";
// Lower-case names and blanks round the equals sign must be recognized just like the form above.
const char* kIniQlw = "[qlw]\r\nid = qlw\r\n";

// One file and what deciding its form must give. `messages` holds the messages in the order shown,
// separated by blanks.
struct FormCase {
    const char* name;
    const char* file;
    std::string bytes;
    const char* backupExt; // nullptr: the default
    FileForm form;
    const char* reader;   // mode 1
    const char* messages; // shown while deciding
};

// The rows pin down these rules: extensions compare without regard to case; a .qlw without a known
// header is refused; a .tmp is judged by content and falls back to plain text; a file with the
// backup extension brings message 2063 first. A .txt stays plain text even when it holds a layered
// document.
const FormCase kForms[] = {
    {"upper-case .QLW, INI", "prog.QLW", kIniQlw3, nullptr, FileForm::iniLayered,
     "CQuilloDoc::ReadIniDocument", ""},
    {"mixed-case .Qlw, native 5", "prog.Qlw", kNative5, nullptr, FileForm::nativeLayered,
     "CQuilloDoc::ReadNativeFile", ""},
    {".qlw native 4", "prog.qlw", kNative4, nullptr, FileForm::nativeLayered,
     "CQuilloDoc::ReadNativeFile", ""},
    {"no extension", "prog", "QLW\x05", nullptr, FileForm::plainText,
     "CQuilloApp::ReadTextFile", ""},
    {".txt", "prog.txt", kIniQlw3, nullptr, FileForm::plainText, "CQuilloApp::ReadTextFile", ""},
    {"empty a.qlw", "a.qlw", "", nullptr, FileForm::refused, "", "2006/0"},
    {"text in a.qlw", "t.qlw", "QLW\x06 not ours\n", nullptr, FileForm::refused, "", "2006/0"},
    {"empty a.tmp", "a.tmp", "", nullptr, FileForm::plainText, "CQuilloApp::ReadTextFile", ""},
    {".TMP with INI QLW3", "b.TMP", kIniQlw3, nullptr, FileForm::iniLayered,
     "CQuilloDoc::ReadIniDocument", ""},
    {".TMP with native 5", "c.TMP", kNative5, nullptr, FileForm::nativeLayered,
     "CQuilloDoc::ReadNativeFile", ""},
    {"a.bkl, empty", "a.bkl", "", nullptr, FileForm::refused, "", "2063/0 2006/0"},
    {"a.BKL, INI in any case", "a.BKL", kIniQlw, nullptr, FileForm::iniLayered,
     "CQuilloDoc::ReadIniDocument", "2063/0"},
    {"own backup extension", "a.old", kNative4, ".OLD", FileForm::nativeLayered,
     "CQuilloDoc::ReadNativeFile", "2063/0"},
    {"empty backup extension, no extension", "prog", "text\n", "", FileForm::refused, "",
     "2063/0 2006/0"},
    {"empty backup extension, .c", "m.c", "text\n", "", FileForm::plainText,
     "CQuilloApp::ReadTextFile", ""},
    {"a .bkl is no longer special", "x.bkl", "text\n", ".bak", FileForm::plainText,
     "CQuilloApp::ReadTextFile", ""},
};

struct Open : OpenFixture {};

TEST_F(Open, TheFormTable) {
    for (const auto& c : kForms) {
        SCOPED_TRACE(c.name);
        host.shown.clear();
        // Without this, the backup extension set by one row would stay in force for the rows after
        // it.
        host.strings.clear();
        if (c.backupExt) host.strings["BkFileExt_QLW"] = c.backupExt;
        const std::string path = File(c.file, c.bytes);
        const FileForm form = app.DecideFileForm(path);
        EXPECT_EQ(form, c.form);
        EXPECT_STREQ(CQuilloApp::ReaderFor(form, 1).name, c.reader);
        EXPECT_EQ(host.Shown(), c.messages);
    }
}

// A missing file and one with unacceptable content both come back as refused. Only the message
// tells them apart: 2085 with the full path here, 2006 for content.
TEST_F(Open, AMissingLayeredFileIsNotFound) {
    const std::string path = dir / "gone.qlw";
    EXPECT_EQ(app.DecideFileForm(path), FileForm::refused);
    // Asserted rather than expected, because the next check reads shown[0].
    ASSERT_EQ(host.Shown(), "2085/0");
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{path});
}

// Mode 2 has a reader of its own for each of the three forms. Mode 0 reads plain text with the
// same reader as mode 1.
TEST_F(Open, TheReadersOfTheSecondMode) {
    EXPECT_STREQ(CQuilloApp::ReaderFor(FileForm::iniLayered, 2).name,
                 "CQuilloDoc::ReadIniDocumentMode2");
    EXPECT_STREQ(CQuilloApp::ReaderFor(FileForm::nativeLayered, 2).name,
                 "CQuilloDoc::ReadNativeFileMode2");
    EXPECT_STREQ(CQuilloApp::ReaderFor(FileForm::plainText, 2).name,
                 "CQuilloApp::ReadSourceFileAsLayer");
    EXPECT_STREQ(CQuilloApp::ReaderFor(FileForm::plainText, 0).name, "CQuilloApp::ReadTextFile");
}

TEST_F(Open, APlainTextFileInMode1) {
    const std::string path = File("a.c", "int a;\r\nint b;\r\n");
    CQuilloDoc& doc = NewDoc();
    // Given a value before the open and compared after it, because the open must leave it as it
    // was.
    app.m_changeCheck = 1;
    ASSERT_TRUE(app.OpenEditorFile(doc, view, path, 1, false, false, false, 0));
    // The order matters, not just the set of calls: the progress bar goes before the view is built
    // up, the wait cursor ends once the caret exists, and the title and repaint come after that.
    EXPECT_EQ(log.Text(),
              "BeginWaitCursor CreateProgress CopyHistoryToDocument MarkCommentLines "
              "DestroyProgress CreateEditorFonts UpdateVisibleSize ScrollToLine "
              "UpdateCaretPos(10) UpdateVScrollBar CreateInsertCaret EndWaitCursor "
              "UpdateTitleText RepaintNow BuildCandidates ClearSourceRenameLists");
    EXPECT_EQ(app.m_docList, std::vector<CQuilloDoc*>{&doc});
    EXPECT_EQ(app.m_changeCheck, 1);
    const CQuilloBuffer& b = *doc.GetBuffer();
    EXPECT_EQ(b.pathName, path);
    EXPECT_TRUE(b.IsTextDocument());
    EXPECT_FALSE(b.IsModified());
    EXPECT_FALSE(b.IsReadOnly());
    // The line end after the second statement gives a third, empty line, and visibleLineCount
    // counts it too.
    EXPECT_EQ(ide::testing::DumpTree(doc), "|int a;\n|int b;\n|\n");
    EXPECT_EQ(b.visibleLineCount, 3);
    EXPECT_EQ(host.Shown(), "");
}

// The two names fail at different points: a.qlw when its form is decided, b.qlw in the reader its
// form selects. Either way there must be one message, and the document must stay out of m_docList.
TEST_F(Open, ARefusedFileLeavesNothingBehind) {
    for (const char* name : {"a.qlw", "b.qlw"}) {
        SCOPED_TRACE(name);
        log.calls.clear();
        host.shown.clear();
        // An INI-style document is never read as text: its reader refuses it for now.
        const std::string path = File(name, std::string(name) == "a.qlw" ? "" : kIniQlw3);
        CQuilloDoc& doc = NewDoc();
        app.m_changeCheck = 1;
        EXPECT_FALSE(app.OpenEditorFile(doc, view, path, 1, false, true, true, 0));
        EXPECT_EQ(host.Shown(), "2006/0");
        // Both things begun are ended in reverse order, and no view call appears between them.
        EXPECT_EQ(log.Text(), "BeginWaitCursor CreateProgress DestroyProgress EndWaitCursor");
        EXPECT_TRUE(app.m_docList.empty());
        EXPECT_EQ(app.m_changeCheck, 1);
        EXPECT_TRUE(doc.GetBuffer()->IsReadOnly()); // the caller discards the document
    }
}

// In mode 2 the file's lines go one level down, under a new first line that holds the path as a C
// comment. For m.c with the text x, the first line is the comment and its first child is x. The
// result counts as a native document, not as text.
TEST_F(Open, TheSecondModeReadsASourceAsAMemberLayer) {
    const std::string path = File("m.c", "x\n");
    CQuilloDoc& doc = NewDoc();
    EXPECT_TRUE(app.OpenEditorFile(doc, view, path, 2, false, false, true, 0));
    EXPECT_EQ(host.Shown(), "");
    EXPECT_TRUE(doc.GetBuffer()->IsNativeDocument());
    // The document's text is CP932, the path in it too.
    EXPECT_EQ(q3v::ide::testing::LineText(doc, doc.GetBuffer()->firstLine),
              "/* " + platform::utf8_to_cp932(path).value_or(path) + " */");
    EXPECT_EQ(q3v::ide::testing::LineText(doc, doc.GetBuffer()->firstLine->firstChild), "x");
}

// A new document takes its tab and indent widths from the settings and its number from
// m_untitledNumber. It holds one empty line and starts out unmodified.
TEST_F(Open, ANewEmptyDocument) {
    // A second view plays the active one, so a top line set there can be told from what is done to
    // `view`.
    testing::RecordingView active(log);
    services.activeView = &active;
    host.ints["Tab"] = 8;
    host.ints["Indent"] = 3;
    host.ints["ReadLayerOn"] = 1;
    app.m_untitledNumber = 7;
    CQuilloDoc& doc = NewDoc();
    ASSERT_TRUE(app.OpenEditorFile(doc, view, "", 0, false, false, true, 0));
    const CQuilloBuffer& b = *doc.GetBuffer();
    EXPECT_EQ(ide::testing::DumpTree(doc), "|\n");
    EXPECT_TRUE(b.IsNativeDocument());
    EXPECT_TRUE(b.IsUntitled());
    EXPECT_FALSE(b.IsModified());
    EXPECT_EQ(b.untitledNumber, 7);
    EXPECT_EQ(app.m_untitledNumber, 7); // the caller advances it
    EXPECT_EQ(b.tabWidth, 8);
    EXPECT_EQ(b.indentWidth, 3);
    EXPECT_EQ(b.caretLineNumber, 1);
    EXPECT_EQ(active.topLine, b.firstLine);
    // No question for a new document, no comment marks, no recent entry.
    EXPECT_FALSE(log.Has("AskLayering"));
    EXPECT_TRUE(log.Has("AutoLayerLines"));
    EXPECT_FALSE(log.Has("MarkCommentLines"));
    EXPECT_FALSE(log.Has("AddRecentName(0)"));
}

// One open with its settings and outcome. `askFlag` goes into m_askBeforeLayering before the open
// and `askFlagAfter` is what must be left there; `changes` is what AutoLayerLines reports.
struct LayerCase {
    const char* name;
    int readLayerOn;
    bool autoLayer, readOnly;
    unsigned char askFlag;
    LayerAnswer answer;
    bool changes;
    const char* calls; // AskLayering / AutoLayerLines / LockDocFile, as made
    unsigned char askFlagAfter;
    bool modified;
};

// LockDocFile and the modified mark need a layering that ran and changed something: the plain
// first-button row reports no change and gets neither. Ticking the box takes the flag from 1 to 0.
// The row with flag 0 carries a No that must go unused, since no question is asked. autoLayer
// skips the question, and read-only rules layering out altogether.
const LayerCase kLayering[] = {
    {"off", 0, false, false, 1, {}, true, "", 1, false},
    {"off, autoLayer: no question", 0, true, false, 1, {}, true,
     "AutoLayerLines LockDocFile", 1, true},
    {"on, first button", 1, false, false, 1, {10, false}, false, "AskLayering AutoLayerLines", 1,
     false},
    {"on, first button and ticked", 1, false, false, 1, {10, true}, true,
     "AskLayering AutoLayerLines LockDocFile", 0, true},
    {"on, No", 1, false, false, 1, {11, false}, true, "AskLayering", 1, false},
    {"on, not asked any more", 1, false, false, 0, {11, false}, true,
     "AutoLayerLines LockDocFile", 0, true},
    {"read-only never layers", 1, true, true, 1, {}, true, "", 1, false},
};

TEST_F(Open, AutomaticLayering) {
    for (const auto& c : kLayering) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        host.ints["ReadLayerOn"] = c.readLayerOn;
        app.m_askBeforeLayering = c.askFlag;
        app.m_functionListStale = 0;
        services.layerAnswer = c.answer;
        services.layeringChanges = c.changes;
        CQuilloDoc& doc = NewDoc();
        ASSERT_TRUE(app.OpenEditorFile(doc, view, File("l.c", "a\n"), 1, c.autoLayer,
                                       c.readOnly, false, 0));
        // Keeps just the three calls the table speaks of, in the order made, so other view and
        // service calls cannot disturb the comparison.
        std::string calls;
        for (const auto& call : log.calls)
            if (call == "AskLayering" || call == "AutoLayerLines" || call == "LockDocFile")
                calls += (calls.empty() ? "" : " ") + call;
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(app.m_askBeforeLayering, c.askFlagAfter);
        EXPECT_EQ(doc.GetBuffer()->IsModified(), c.modified);
        EXPECT_EQ(doc.GetBuffer()->IsAutoSavePending(), c.modified);
        // A document changed by layering also makes the function list stale and waits for an
        // auto-save; an unchanged one does neither.
        EXPECT_EQ(app.m_functionListStale, c.modified ? 1 : 0);
        EXPECT_EQ(doc.GetBuffer()->IsReadOnly(), c.readOnly);
    }
}

// With RecentFile on, the count passed is RecentFileLine plus one, here 4 + 1 = 5. With it off the
// count is 0, whatever RecentFileLine says.
TEST_F(Open, TheRecentListCountsTheFixedEntries) {
    const struct {
        int recentFile, recentFileLine;
        const char* call;
    } cases[] = {{1, 4, "AddRecentName(5)"}, {0, 4, "AddRecentName(0)"}};
    for (const auto& c : cases) {
        log.calls.clear();
        host.ints["RecentFile"] = c.recentFile;
        host.ints["RecentFileLine"] = c.recentFileLine;
        CQuilloDoc& doc = NewDoc();
        ASSERT_TRUE(app.OpenEditorFile(doc, view, File("r.c", ""), 1, false, false, true, 0));
        EXPECT_TRUE(log.Has(c.call)) << log.Text();
        EXPECT_TRUE(log.Has("UpdateRecentFileTable"));
    }
}

TEST_F(Open, OverwriteModeCandidatesAndPrintFonts) {
    services.overwrite = true;
    services.workspaceDocument = true;
    services.candidates = 1;
    // Only the screen font is given in full. The open must fill the gaps of the others: print
    // becomes IPAGothic/10, the header keeps its face and gets size 10, and the footer keeps size
    // 12 and gets the face.
    view.fonts = {"IPAGothic", 10, "", 0, "Serif", 0, "", 12};
    CQuilloDoc& doc = NewDoc();
    ASSERT_TRUE(app.OpenEditorFile(doc, view, File("o.c", ""), 1, false, false, false, 0));
    EXPECT_TRUE(log.Has("CreateOverwriteCaret"));
    // The plain open in mode 1 does build candidates. A workspace document with a candidate count
    // of 1 must not.
    EXPECT_FALSE(log.Has("BuildCandidates"));
    const ViewFonts& f = view.fonts;
    EXPECT_EQ(f.printFace + "/" + std::to_string(f.printSize), "IPAGothic/10");
    EXPECT_EQ(f.headerFace + "/" + std::to_string(f.headerSize), "Serif/10");
    EXPECT_EQ(f.footerFace + "/" + std::to_string(f.footerSize), "IPAGothic/12");
}

// The read-only argument must reach the buffer through the by-name call as well.
TEST_F(Open, ByNameTakesTheText) {
    CQuilloDoc& doc = NewDoc();
    const std::string path = File("n.txt", "n\n");
    ASSERT_TRUE(app.OpenEditorFileByName(doc, view, path.c_str(), 1, false, true, false, 0));
    EXPECT_TRUE(doc.GetBuffer()->IsReadOnly());
    EXPECT_EQ(doc.GetBuffer()->pathName, path);
}

} // namespace
} // namespace q3v::ide::app
