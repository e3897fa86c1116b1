/*
 * Drives the mark dialog through its real widgets and checks the button states, the Delete key,
 * adding and jumping. A fixture holds a document with its caret on a chosen line, a mark list over
 * an in-memory store and a host that logs each open and move instead of touching files. Marks are
 * put in the list before the dialog is created, because it fills its rows on opening. Tests then
 * type, select rows or send commands, and compare the buttons, the marks, the host's log and the
 * recorded key operations.
 */
#include "ide/macro/windows/mark_jump_dlg.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/testing/memory_mark_store.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace q3v::ide::macro {
namespace {

using testing::LineAt;

// Stands in for the main frame. `log` gathers entries such as "open /src/b.c:3;" and "goto 3,0;",
// so a test can tell opening a file from moving within an open one.
struct JumpHost : MarkJumpHost {
    testing::RecordingHost rec;
    PlainDocCore opened{rec, rec};
    std::string log;
    CQuilloDocCore* OpenFileAtLine(const std::string& path, int line) override {
        log += "open " + path + ":" + std::to_string(line) + ";";
        // This one path plays the file that cannot be opened.
        if (path == "/missing.c") return nullptr;
        testing::LoadTree(opened, "|l1\n|l2\n|l3\n|l4\n");
        opened.GetBuffer()->SetPathName(path);
        opened.GetBuffer()->SetCaretLine(LineAt(opened, line - 1), false);
        return &opened;
    }
    void SetJumpBackPoint(CQuilloDocCore&) override {}
    bool GoToMark(CQuilloDocCore& doc, LINENODE* line, int column) override {
        // Counts the nodes in front of the target to turn the line pointer back into a number
        // counted from 1.
        int n = 0;
        for (LINENODE* l = doc.GetBuffer()->firstLine; l && l != line; l = GetNextLine(l, true)) ++n;
        log += "goto " + std::to_string(n + 1) + "," + std::to_string(column) + ";";
        doc.GetBuffer()->SetCaretLine(line, false);
        return true;
    }
};

// Reports that recording is always on, so whatever the dialog records lands in `records`.
struct Recorder : KeyRecordSink {
    std::vector<KeyRecord> records;
    bool IsKeyRecording() override { return true; }
    void Record(const KeyRecord& r) override { records.push_back(r); }
    bool IsMacroPlaying() override { return false; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return 0; }
    bool NextPlayedText(std::string&) override { return false; }
    bool PlayedOption(uint16_t) override { return false; }
};

class MarkJump : public ::testing::Test {
  public:
    // `caret` counts from 0. Calling this again replaces the dialog, which lets the table tests
    // open a new one for each case.
    void Open(std::string_view fixture, int caret) {
        ASSERT_TRUE(testing::LoadTree(doc, fixture));
        doc.GetBuffer()->SetPathName("/src/a.c");
        doc.GetBuffer()->SetCaretLine(LineAt(doc, caret), false);
        dlg = std::make_unique<CMarkJumpDlg2>(marks, host, &doc);
        ASSERT_TRUE(dlg->Create());
    }
    // These marks have a path and a line number but are bound to no document. Names count from 1,
    // so row 1 is "m2".
    void AddMarks(int n) {
        for (int i = 0; i < n; ++i) {
            MARKJUMPREC* m = marks.NewMarkJumpDispPointerClear();
            m->name = "m" + std::to_string(i + 1);
            m->file = "/src/m.c";
            m->lineNumber = i + 1;
            m->text = "text " + std::to_string(i + 1);
        }
    }
    // Jump, Add and Delete enabled ("1 0 1") and the default button.
    std::string Buttons() {
        std::string s;
        for (int id : {1, kIdcAddMark, kIdcDeleteMark})
            s += std::string(s.empty() ? "" : " ") + (dlg->Item(id)->isEnabled() ? "1" : "0");
        const int def = dlg->DefaultButton();
        return s + " def " + (def == 1 ? "Jump" : def == kIdcAddMark ? "Add" : def == kIdcDeleteMark ? "Delete" : "Close");
    }
    QListWidget* List() { return dlg->ItemAs<QListWidget>(kIdcMarkList); }
    // Goes straight to the edit control, so the dialog learns of it through the control's change
    // signal, as with typing.
    void Type(const char* utf8) { dlg->ItemAs<QLineEdit>(kIdcMarkName)->setText(QString::fromUtf8(utf8)); }
    // Rows are selected one by one and the dialog reacts to each: for {0, 2} it passes through the
    // single-row state before it reaches the state for two.
    void SelectRows(std::initializer_list<int> rows) {
        List()->clearSelection();
        for (int r : rows) List()->item(r)->setSelected(true);
    }

    testing::RecordingHost rec;
    PlainDocCore doc{rec, rec};
    testing::MemoryMarkStore store;
    MarkHost mhost;
    CMarkList marks{store, mhost};
    // `dlg` comes after everything it refers to, so it is destroyed first.
    JumpHost host;
    std::unique_ptr<CMarkJumpDlg2> dlg;
};

TEST_F(MarkJump, ButtonStatesFromTheNameBox) {
    struct Case {
        const char* what;
        const char* fixture;
        int marks;
        const char* typed; // null: as opened
        const char* name;
        const char* buttons;
    } cases[] = {
        {"a blank line", "|a\n|\n", 2, nullptr, "", "0 0 0 def Close"},
        {"an indented line", "|\t  int x;\n", 2, nullptr, "int x;", "0 1 0 def Add"},
        {"an existing name", "|a\n", 3, "m2", "m2", "1 0 1 def Jump"},
        {"a new name", "|a\n", 3, "fresh", "fresh", "0 1 0 def Add"},
        {"a new name, 20 marks", "|a\n", 20, "fresh", "fresh", "0 0 0 def Close"},
        {"emptied", "|a\n", 3, "", "", "0 0 0 def Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        marks.Clear();
        AddMarks(c.marks);
        Open(c.fixture, c.fixture[1] == '\n' ? 0 : (std::string(c.fixture).find("|\n") != std::string::npos ? 1 : 0));
        // A null entry keeps the name proposed on opening, whereas "" really empties the box.
        if (c.typed) Type(c.typed);
        EXPECT_EQ(dlg->ItemText(kIdcMarkName), c.name);
        EXPECT_EQ(Buttons(), c.buttons);
        if (std::string(c.what) == "an existing name") {
            ASSERT_EQ(List()->selectedItems().size(), 1);
            EXPECT_EQ(List()->selectedItems()[0]->text().toStdString(), "m2");
        }
        if (std::string(c.what) == "an indented line") {
            EXPECT_EQ(dlg->ItemText(kIdcMarkFile), "/src/a.c");
            EXPECT_EQ(dlg->ItemText(kIdcMarkText), "int x;");
        }
    }
}

TEST_F(MarkJump, ButtonStatesFromTheList) {
    AddMarks(3);
    Open("|a\n", 0);
    SelectRows({1});
    EXPECT_EQ(Buttons(), "1 0 1 def Jump");
    EXPECT_EQ(dlg->ItemText(kIdcMarkName), "m2");
    EXPECT_EQ(dlg->ItemText(kIdcMarkText), "text 2");
    // Two selected: the lower one's name, the selection kept.
    SelectRows({0, 2});
    EXPECT_EQ(Buttons(), "0 0 1 def Delete");
    EXPECT_EQ(dlg->ItemText(kIdcMarkName), "m3");
    EXPECT_EQ(List()->selectedItems().size(), 2);
    // Deselecting everything disables all three buttons even though "m3" is still in the name box.
    SelectRows({});
    EXPECT_EQ(Buttons(), "0 0 0 def Close");
    // A script's selection is a user's.
    EXPECT_TRUE(dlg->Select(kIdcMarkList, 0));
    EXPECT_EQ(Buttons(), "1 0 1 def Jump");
}

TEST_F(MarkJump, TheDeleteKeyDeletesTheSelectedMarks) {
    struct Case {
        Qt::KeyboardModifiers mods;
        std::initializer_list<int> rows;
        int left;
    } cases[] = {{Qt::NoModifier, {0}, 2}, {Qt::ShiftModifier, {0, 1}, 1}, {Qt::ControlModifier, {2}, 2},
                 {Qt::NoModifier, {}, 3}};
    for (const Case& c : cases) {
        marks.Clear();
        AddMarks(3);
        Open("|a\n", 0);
        SelectRows(c.rows);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, c.mods);
        QApplication::sendEvent(List(), &press);
        EXPECT_EQ(marks.Count(), 3) << "posted, not yet run";
        // Runs the queued delete command.
        QApplication::processEvents();
        EXPECT_EQ(marks.Count(), c.left);
        EXPECT_EQ(List()->count(), c.left);
        if (c.left < 3) {
            EXPECT_EQ(dlg->ItemText(kIdcMarkName), "");
        }
    }
}

TEST_F(MarkJump, AddingRecordsAndAnExistingNameOnlySelects) {
    Recorder recorder;
    // The sink is shared beyond this test and the recorder is a local object, so the former sink
    // is put back at the end.
    KeyRecordSink* old = SetKeyRecordSink(&recorder);
    AddMarks(2);
    Open("|first\n|  second line\n", 1);
    // The caret line "  second line" was proposed without its indentation, and that name becomes
    // the new mark.
    dlg->OnCommand(kIdcAddMark, ui::kBnClicked);
    ASSERT_EQ(marks.Count(), 3);
    EXPECT_EQ(marks.At(2)->name, "second line");
    EXPECT_TRUE(marks.At(2)->IsBound());
    EXPECT_EQ(Buttons(), "1 0 0 def Jump") << "Delete keeps the state the new name gave it";
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].keyword, kKeywordAddMark);
    EXPECT_EQ(recorder.records[0].texts, std::vector<std::string>{"second line"});
    Type("m1");
    // Typing "m1" has already selected its row. Clearing it shows that the selection found
    // afterwards comes from the add command.
    SelectRows({});
    dlg->OnCommand(kIdcAddMark, ui::kBnClicked);
    EXPECT_EQ(marks.Count(), 3);
    ASSERT_EQ(List()->selectedItems().size(), 1);
    EXPECT_EQ(List()->selectedItems()[0]->text().toStdString(), "m1");
    SetKeyRecordSink(old);
}

TEST_F(MarkJump, ALoadedMarkOpensItsFileThenMovesWithinIt) {
    Recorder recorder;
    KeyRecordSink* old = SetKeyRecordSink(&recorder);
    // Each value holds name, file, line number and text. Marks read this way are unbound, so the
    // first jump has to open the file.
    store.values = {{1, "top,/src/b.c,3,l3"}, {2, "gone,/missing.c,2,x"}};
    marks.ReadFile_MarkJumpList();
    Open("|a\n", 0);
    SelectRows({0});
    dlg->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg->result(), ui::kIdOk);
    EXPECT_EQ(host.log, "open /src/b.c:3;");
    ASSERT_TRUE(marks.At(0)->IsBound());
    EXPECT_EQ(marks.At(0)->line, LineAt(host.opened, 2));
    // The second jump moves within the open document.
    host.opened.GetBuffer()->SetCaretLine(LineAt(host.opened, 0), false);
    host.log.clear();
    dlg = std::make_unique<CMarkJumpDlg2>(marks, host, &doc);
    ASSERT_TRUE(dlg->Create());
    SelectRows({0});
    dlg->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(host.log, "goto 3,0;");
    ASSERT_EQ(recorder.records.size(), 2u);
    EXPECT_EQ(recorder.records[1].keyword, kKeywordMarkJump);
    // The recorded value is the mark's position in the list, counted from 0.
    EXPECT_EQ(recorder.records[1].values[0], 0u);
    // A file that cannot be opened leaves the mark unbound; nothing is recorded.
    host.log.clear();
    dlg = std::make_unique<CMarkJumpDlg2>(marks, host, &doc);
    ASSERT_TRUE(dlg->Create());
    SelectRows({1});
    dlg->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(host.log, "open /missing.c:2;");
    EXPECT_FALSE(marks.At(1)->IsBound());
    // Still the two records of the successful jumps.
    EXPECT_EQ(recorder.records.size(), 2u);
    // Several selected: nothing happens.
    dlg = std::make_unique<CMarkJumpDlg2>(marks, host, &doc);
    ASSERT_TRUE(dlg->Create());
    SelectRows({0, 1});
    host.log.clear();
    dlg->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(host.log, "");
    EXPECT_NE(dlg->result(), ui::kIdOk);
    SetKeyRecordSink(old);
}

} // namespace
} // namespace q3v::ide::macro
