/*
 * Drives the find, replace and jump-to-line dialogs through their controls and checks the effect
 * on a document, on the search engine and on the dialogs themselves. The fixture owns one
 * document, one engine, two scripted hosts and the state the dialogs share, and hands each dialog
 * pointers to them before its window is built. A test then places the caret or a selection, opens
 * a dialog, sets its controls and sends a command or an activation. Results are read from the
 * document tree, the engine's fields and what the hosts recorded. The jump-to-line tests need none
 * of this and create their dialog directly.
 */
#include "ide/tools/windows/find_dlg.h"
#include "ide/tools/windows/find_templates.h"
#include "ide/tools/windows/jump_line_dlg.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/testing/scripted_search_host.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace q3v::ide::tools {
namespace {

using ide::testing::LineAt;
using ide::testing::LoadTree;
using ide::testing::ScriptDoc;

// Expected box texts are built here in the engine's encoding. The literal must have a CP932 form,
// since the result's value is taken directly.
std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }

// An engine that borrows the fixture's search host. The base is built without a host and gets it
// afterwards; the destructor takes it away again before the base destructor runs, so the base ends
// with no host set.
struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~HostedEngine() override { m_host = nullptr; }
};

// Scripted dialog host. A setting that is absent from `env` yields the caller's fallback, so
// leaving a key out tests the dialogs' defaults, while writing 0 switches a setting off.
struct TestDialogHost : SearchDialogHost {
    CQuilloDocCore* ActiveDocument() override { return active ? doc : nullptr; }
    int GetEnvInt(const std::string& key, int fallback) override {
        auto it = env.find(key);
        return it == env.end() ? fallback : it->second;
    }
    void SetEnvInt(const std::string& key, int value) override { env[key] = value; }
    void SendFrameCommand(int command) override {
        commands.push_back(command);
        // Keeps the value the setting has while the command runs. A dialog that switches it off
        // just for the command leaves 0 here, although `env` holds 1 again afterwards.
        srchReverseAtCommand.push_back(GetEnvInt("SrchReverse", 1));
    }
    void Beep() override { ++beeps; }

    CQuilloDocCore* doc = nullptr;
    bool active = true;
    std::map<std::string, int> env;
    std::vector<int> commands;
    std::vector<int> srchReverseAtCommand;
    int beeps = 0;
};

class SearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Placements belong to the class and not to one engine object, so without this reset a
        // position stored by an earlier test would decide where the windows open.
        CSearchEngine::ResetPlacementsForTest();
        searchHost.doc = &doc;
        host.doc = &doc;
        Load("|alpha beta\n|alpha gamma\n");
    }
    // Replaces the document's tree and puts the caret at the start of the first line, so a test
    // must place its caret or selection after loading. A fixture that fails to parse ends this
    // helper only; the calling test goes on with the failure recorded.
    void Load(std::string_view fixture) {
        std::string error;
        ASSERT_TRUE(LoadTree(doc, fixture, &error)) << error;
        Caret(0, 0);
    }
    // Drops any selection first, then moves the caret and sets the anchor to the same column, so
    // that no old anchor is left to form a selection with the new caret.
    void Caret(int line, int column) {
        CQuilloBuffer& b = *doc.GetBuffer();
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(LineAt(doc, line), false);
        b.SetCaretColumn(column);
        b.anchorColumn = column;
    }
    // Selects the columns from `anchor` up to but not including `caret`. SelectInLine wants a
    // start and a length, so either order works: 6 and 11 give start 6, length 5, which is "gamma"
    // in the second line. The anchor and caret are set afterwards to keep the direction.
    void Select(int line, int anchor, int caret) {
        doc.SelectInLine(nullptr, LineAt(doc, line), std::min(anchor, caret), std::abs(caret - anchor));
        doc.GetBuffer()->anchorColumn = anchor;
        doc.GetBuffer()->SetCaretColumn(caret);
    }
    // Must run before CreateWindow, because opening already reads settings and the document
    // through these pointers. The dialog does not own what they point to.
    template <typename D> void Wire(D& d) {
        d.m_engine = &engine;
        d.m_host = &host;
        d.m_state = &state;
    }
    // Builds the small form hidden, so that the full dialog has something to hand over to. Each
    // call replaces `findMini`, while a dialog returned earlier still points to the old one; tests
    // therefore let that dialog go before they open the next.
    std::unique_ptr<CFindDlg> OpenFind() {
        auto d = std::make_unique<CFindDlg>(&owner);
        Wire(*d);
        findMini = std::make_unique<CFindMiniDlg>(&owner);
        Wire(*findMini);
        d->m_mini = findMini.get();
        findMini->CreateWindow(false);
        EXPECT_TRUE(d->CreateWindow());
        return d;
    }
    std::unique_ptr<CReplaceDlg> OpenReplace() {
        auto d = std::make_unique<CReplaceDlg>(&owner);
        Wire(*d);
        replaceMini = std::make_unique<CReplaceMiniDlg>(&owner);
        Wire(*replaceMini);
        d->m_mini = replaceMini.get();
        replaceMini->CreateWindow(false);
        EXPECT_TRUE(d->CreateWindow());
        return d;
    }
    // Sends the whole text as one key press. A character that takes two UTF-16 units thus reaches
    // the box in one piece and is accepted or refused as a whole.
    static void Type(ui::Dialog& d, int id, const QString& text) {
        auto* edit = d.ItemAs<QComboBox>(id)->lineEdit();
        edit->setFocus();
        QKeyEvent ev(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &ev);
    }
    static bool On(ui::Dialog& d, int id) { return d.Item(id)->isEnabled(); }

    // Order matters here: members are destroyed from the bottom up, so the small dialogs go first,
    // while the engine, host, state and owner they point to still exist.
    QWidget owner;
    ide::testing::RecordingHost docHost;
    ScriptDoc doc{docHost, docHost};
    ide::testing::ScriptedSearchHost searchHost;
    HostedEngine engine{&searchHost};
    TestDialogHost host;
    SearchDialogState state;
    std::unique_ptr<CFindMiniDlg> findMini;
    std::unique_ptr<CReplaceMiniDlg> replaceMini;
};

TEST_F(SearchDialogTest, ControlsAndCaptionsComeFromTheTemplates) {
    auto f = OpenFind();
    EXPECT_EQ(f->windowTitle().toStdString(), "文字列の検索");
    EXPECT_EQ(f->ItemText(kIdcCaretBlockOnly), "ｷｬﾚｯﾄのあるｿｰｽ･ﾌｧｲﾙ行のみ検索(&O)");
    EXPECT_EQ(f->help_context(), kFindHelpTopic);
    auto r = OpenReplace();
    EXPECT_EQ(r->windowTitle().toStdString(), "文字列の置換");
    // The id kIdcFromEnd is shared: here it is the check box for replacing from the first line, in
    // the find dialog it is a check box of the search, and in the small forms it is the Details
    // button.
    EXPECT_EQ(r->ItemText(kIdcFromEnd), "先頭行からすべて置換(&T)");
    EXPECT_EQ(r->help_context(), kReplaceHelpTopic);
    EXPECT_EQ(findMini->ItemText(kIdcFromEnd), "詳細(&E)");
    EXPECT_EQ(replaceMini->ItemText(kIdcReplaceNext), "置換+下(&R)");
}

// Button states of the replace dialog for the search text, mode and read-only states.
TEST_F(SearchDialogTest, ReplaceButtonsFollowTextEditorAndReadOnlyStates) {
    // The last three columns are the expected states of the full dialog's buttons. In C++ the text
    // "\\q" is a backslash and a q: as plain text it is two searchable characters, as a regular
    // expression nothing remains and all three buttons go off.
    struct Row {
        const char* text;
        bool regex, active, docReadOnly, lineReadOnly;
        bool find, replaceNext, replaceAll;
    } rows[] = {
        {"alpha", false, true, false, false, true, true, true},
        {"", false, true, false, false, false, false, false},
        {"alpha", false, false, false, false, false, false, false},  // no editor view
        {"\\q", true, true, false, false, false, false, false},      // escapes leave nothing
        {"\\q", false, true, false, false, true, true, true},       // escapes only in regex mode
        {"a\\(", true, true, false, false, true, true, true},
        {"alpha", false, true, false, true, true, false, true},      // read-only caret line
        {"alpha", false, true, true, false, true, false, false},     // read-only document
    };
    // With this setting off, opening does not put the caret word into the search box. A test that
    // leaves the key out gets the caret word.
    host.env["SrchReverse"] = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Load(row.lineReadOnly ? "r|alpha\n" : "|alpha\n");
        if (row.docReadOnly) doc.GetBuffer()->status |= kStatusReadOnly;
        host.active = row.active;
        auto r = OpenReplace();
        r->CheckButton(kIdcRegex, row.regex);
        r->SetBoxText(kIdcSearchText, row.text);
        // SetBoxText and CheckButton change the controls from code, so the states are recomputed
        // explicitly before they are checked.
        r->UpdateButtons();
        EXPECT_EQ(On(*r, 1), row.find);
        EXPECT_EQ(On(*r, kIdcReplaceNext), row.replaceNext);
        EXPECT_EQ(On(*r, kIdcReplaceAll), row.replaceAll);
        replaceMini->UpdateButtons();
        // The small form has no search text of its own to test, so the row's text plays no part:
        // for the row with the empty text the full dialog's buttons are off, yet these two are on.
        EXPECT_EQ(On(*replaceMini, kIdcReplaceNext), row.active && !row.docReadOnly && !row.lineReadOnly);
        EXPECT_EQ(On(*replaceMini, kIdcReplaceAll), row.active && !row.docReadOnly);
        // The rows share one buffer, so the read-only bit set for a row is cleared by hand before
        // the next.
        doc.GetBuffer()->status &= ~kStatusReadOnly;
    }
}

TEST_F(SearchDialogTest, TypingInTheSearchBoxEnablesFindNextAndRegexClickRechecks) {
    host.env["SrchReverse"] = 0;
    auto f = OpenFind();
    EXPECT_FALSE(On(*f, 1));
    QTest::keyClicks(f->ItemAs<QComboBox>(kIdcSearchText)->lineEdit(), "\\q");
    EXPECT_TRUE(On(*f, 1));
    f->CheckButton(kIdcRegex, 1);
    // CheckButton only sets the state; the click command is what makes the dialog evaluate the
    // same text again under the new mode.
    f->OnCommand(kIdcRegex, ui::kBnClicked);
    EXPECT_FALSE(On(*f, 1));  // an invalid escape leaves nothing to search
    // Plain text would be searchable again, so the button that stays off shows that a missing
    // editor view is enough to disable it.
    host.active = false;
    f->CheckButton(kIdcRegex, 0);
    f->OnCommand(kIdcRegex, ui::kBnClicked);
    EXPECT_FALSE(On(*f, 1));
}

TEST_F(SearchDialogTest, ACharacterWithoutACp932FormBeepsAndIsNotTaken) {
    host.env["SrchReverse"] = 0;
    auto f = OpenFind();
    // The second byte of this character in CP932 equals a backslash, so it also covers text whose
    // bytes look like an escape. The next character has no CP932 form: it costs one beep and
    // leaves the box as it was.
    Type(*f, kIdcSearchText, "表");
    Type(*f, kIdcSearchText, QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(f->ItemText(kIdcSearchText), "表");
    EXPECT_EQ(f->BoxText(kIdcSearchText), Sj("表"));
}

// The word the dialog takes from the caret line when it opens.
TEST_F(SearchDialogTest, CaretWordOnOpening) {
    // Carets are zero-based columns inside the last name. In "x = a.b->c;" column 9 is the c; with
    // `topOfStruct` the word grows left over "->" and "." to column 4 and gives "a.b->c".
    // Underscores are dropped from the front of the finished text, so "__init" becomes "init" but
    // "s.__m", which starts with s, stays whole.
    struct Row {
        const char* line;
        int caret;
        int topOfStruct, dropUnderscores;
        const char* word;
    } rows[] = {
        {"x = a.b->c;", 9, 0, 0, "c"},
        {"x = a.b->c;", 9, 1, 0, "a.b->c"},
        {"x = a . b -> c;", 13, 1, 0, "a . b -> c"},  // blanks kept inside the chain
        {"(p).b", 4, 1, 0, "b"},                      // ")." is no joiner: the chain ends
        {"a..b", 3, 1, 0, "b"},                       // ".." is no joiner
        {"c", 0, 1, 0, "c"},                          // a name at the line start
        {"f(__init);", 4, 0, 1, "init"},
        {"f(__init);", 4, 0, 0, "__init"},
        {"s.__m", 3, 1, 1, "s.__m"},                  // only leading underscores go
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Load(std::string("|") + row.line + "\n");
        Caret(0, row.caret);
        // Both settings are read while the dialog opens, so they must be in place before OpenFind.
        host.env["SrchTopOfStruct"] = row.topOfStruct;
        host.env["DelTopOfUnderLine"] = row.dropUnderscores;
        auto f = OpenFind();
        EXPECT_EQ(f->ItemText(kIdcSearchText), row.word);
        // Finding the word must leave the user's caret where it was.
        EXPECT_EQ(doc.GetBuffer()->caretColumn, row.caret);
    }
}

TEST_F(SearchDialogTest, CaretWordNeedsTheSettingAndAnEditor) {
    Caret(0, 1);
    host.env["SrchReverse"] = 0;
    // The dialog is a temporary that lives to the end of the statement, so it is gone before the
    // next OpenFind replaces its small form.
    EXPECT_EQ(OpenFind()->ItemText(kIdcSearchText), "");
    host.env["SrchReverse"] = 1;
    host.active = false;
    EXPECT_EQ(OpenFind()->ItemText(kIdcSearchText), "");
    host.active = true;
    EXPECT_EQ(OpenFind()->ItemText(kIdcSearchText), "alpha");
}

TEST_F(SearchDialogTest, ReactivationTakesASelectionButNotTheCaretWord) {
    Caret(0, 1);
    auto f = OpenFind();
    ASSERT_EQ(f->ItemText(kIdcSearchText), "alpha");
    Caret(1, 8);  // clicked in the editor, nothing selected
    // Passing the owner as the other window stands for coming from the editor. The caret is now
    // inside "gamma", but without a selection the box keeps its text.
    f->Activate(ui::kWaActive, &owner);
    EXPECT_EQ(f->ItemText(kIdcSearchText), "alpha");
    Select(1, 6, 11);
    f->Activate(ui::kWaActive, &owner);
    EXPECT_EQ(f->ItemText(kIdcSearchText), "gamma");
    Select(1, 0, 5);
    f->Activate(ui::kWaActive, nullptr);  // not from the editor: left alone
    EXPECT_EQ(f->ItemText(kIdcSearchText), "gamma");
}

TEST_F(SearchDialogTest, EditingTheReplacementBoxStopsSelectionsOverwritingIt) {
    host.env["ReplaceReverse"] = 1;
    Caret(0, 1);
    auto r = OpenReplace();
    EXPECT_EQ(r->ItemText(kIdcReplaceText), "alpha");
    // Membership in this set is what lets later selections overwrite the replacement box. Opening
    // with ReplaceReverse on enters the document.
    EXPECT_TRUE(state.caretWordDocs.count(&doc));
    Select(0, 6, 10);
    r->Activate(ui::kWaActive, &owner);
    EXPECT_EQ(r->ItemText(kIdcReplaceText), "beta");
    // One typed character takes the document out of the set, so the user's edit survives: the next
    // selection changes the search box to "gamma" and leaves "betaX" in the replacement box.
    QTest::keyClicks(r->ItemAs<QComboBox>(kIdcReplaceText)->lineEdit(), "X");
    EXPECT_FALSE(state.caretWordDocs.count(&doc));
    Select(1, 6, 11);
    r->Activate(ui::kWaActive, &owner);
    EXPECT_EQ(r->ItemText(kIdcSearchText), "gamma");
    EXPECT_EQ(r->ItemText(kIdcReplaceText), "betaX");
}

TEST_F(SearchDialogTest, CaptionNamesTheCaretSourceFileWhenAsked) {
    Load("+@/src/main.c|int main\n  |{\n|x\n+@/src/sub.c|void f\n  |body\n");
    Caret(4, 0);
    host.env["SrchReverse"] = 0;
    auto f = OpenFind();
    EXPECT_EQ(f->windowTitle().toStdString(), "文字列の検索");
    f->CheckButton(kIdcCaretBlockOnly, 1);
    f->OnCommand(kIdcCaretBlockOnly, ui::kBnClicked);
    EXPECT_EQ(f->windowTitle().toStdString(), "文字列の検索 sub.c(/src/)");
    Caret(2, 0);
    // Activation recomputes the caption from the current caret, even when the other window is
    // unknown.
    f->Activate(ui::kWaActive, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), "文字列の検索 main.c(/src/)");
    EXPECT_EQ(SearchDialogCaption(&doc, true, true), "文字列の置換 main.c(/src/)");
    EXPECT_EQ(SearchDialogCaption(&doc, false, true), "文字列の置換");
}

TEST_F(SearchDialogTest, AHitFromTheFullFindDialogHandsOverToTheSmallOne) {
    for (int showSmall : {1, 0}) {
        SCOPED_TRACE(showSmall);
        Caret(0, 0);
        host.env["SrchReverse"] = 0;
        auto f = OpenFind();
        f->SetBoxText(kIdcSearchText, "gamma");
        f->CheckButton(kIdcShowSmall, showSmall);
        f->CheckRadioButton(kIdcUp, kIdcDown, kIdcDown);
        f->OnCommand(1, ui::kBnClicked);
        EXPECT_EQ(doc.GetBuffer()->caretLine, LineAt(doc, 1));
        // The dialogs change places through queued events, so nothing is checked until these have
        // run. The second pass takes what is still waiting after the first.
        QApplication::processEvents();
        QApplication::processEvents();
        // The full dialog closes either way; the small one shows only when asked.
        EXPECT_FALSE(f->IsOpen());
        EXPECT_EQ(findMini->isVisible(), showSmall == 1);
        // The check box's state also ends up in the engine, whichever way it was set.
        EXPECT_EQ(engine.m_FindMini, showSmall);
    }
}

TEST_F(SearchDialogTest, AMissKeepsTheFullDialogAndTheFromEndBoxClears) {
    host.env["SrchReverse"] = 0;
    host.env["SrchMessage"] = 0;
    auto f = OpenFind();
    f->SetBoxText(kIdcSearchText, "zeta");
    f->CheckButton(kIdcFromEnd, 1);
    f->OnCommand(1, ui::kBnClicked);
    QApplication::processEvents();
    EXPECT_TRUE(f->IsOpen());
    // The from-end choice is good for one search and is cleared even when that search finds
    // nothing.
    EXPECT_EQ(f->IsButtonChecked(kIdcFromEnd), 0);
    // A text that was not found still enters the history, and the open dialog's list is refilled
    // with it at the top.
    EXPECT_EQ(engine.GetSearchHistory().front(), "zeta");
    EXPECT_EQ(f->ItemAs<QComboBox>(kIdcSearchText)->itemText(0).toStdString(), "zeta");
}

TEST_F(SearchDialogTest, ReplaceFindNextKeepsTheDialogWithoutShowSmall) {
    host.env["SrchReverse"] = 0;
    for (int showSmall : {0, 1}) {
        SCOPED_TRACE(showSmall);
        Caret(0, 0);
        auto r = OpenReplace();
        r->SetBoxText(kIdcSearchText, "gamma");
        r->CheckButton(kIdcShowSmall, showSmall);
        r->OnCommand(1, ui::kBnClicked);
        QApplication::processEvents();
        QApplication::processEvents();
        // Unlike the find dialog, which closes after a hit in both cases, the replace dialog stays
        // open unless the small form is to take its place.
        EXPECT_EQ(r->IsOpen(), showSmall == 0);
        EXPECT_EQ(replaceMini->isVisible(), showSmall == 1);
    }
}

TEST_F(SearchDialogTest, ReplaceAllFromTheTopClearsTheBoxAfterwards) {
    host.env["SrchReverse"] = 0;
    Load("|a1\n|a2\n|a3\n");
    Caret(1, 0);
    auto r = OpenReplace();
    r->SetBoxText(kIdcSearchText, "a");
    r->SetBoxText(kIdcReplaceText, "b");
    r->CheckButton(kIdcFromEnd, 1);
    r->OnCommand(kIdcReplaceAll, ui::kBnClicked);
    // The caret was on the second line, so the changed first line proves that the run began at the
    // top.
    EXPECT_EQ(ide::testing::DumpTree(doc), "|b1\n|b2\n|b3\n");
    EXPECT_EQ(r->IsButtonChecked(kIdcFromEnd), 0);
    EXPECT_EQ(engine.m_replaceAllFromTop, 0);
    Load("|a1\n|a2\n|a3\n");
    // Loading put the caret back on the first line. With it on the second again and the box now
    // cleared, "a1" above the caret must stay, while "a2" and "a3" change.
    Caret(1, 0);
    r->OnCommand(kIdcReplaceAll, ui::kBnClicked);  // from the caret again
    EXPECT_EQ(ide::testing::DumpTree(doc), "|a1\n|b2\n|b3\n");
}

TEST_F(SearchDialogTest, DetailsBringsBackTheFullDialogWithoutTheCaretWord) {
    findMini = std::make_unique<CFindMiniDlg>(&owner);
    Wire(*findMini);
    findMini->CreateWindow();
    findMini->OnCommand(kIdcFromEnd, ui::kBnClicked);
    replaceMini = std::make_unique<CReplaceMiniDlg>(&owner);
    Wire(*replaceMini);
    replaceMini->CreateWindow();
    replaceMini->OnCommand(kIdcFromEnd, ui::kBnClicked);
    EXPECT_EQ(host.commands, (std::vector<int>{kIdFind, kIdReplace}));
    // SrchReverse was not set in this test. Details writes 0 for the length of the frame command,
    // which keeps the returning dialog from taking the caret word.
    EXPECT_EQ(host.srchReverseAtCommand, (std::vector<int>{0, 0}));
    // The fallback of -1 would show if the key were absent, so 1 proves that the setting was
    // written back.
    EXPECT_EQ(host.GetEnvInt("SrchReverse", -1), 1);
}

TEST_F(SearchDialogTest, SmallDialogTakesANewSelectionAndCallsTheFullOneBack) {
    engine.m_searchString = "alpha";
    // Fills the search buffer from the string. Later selections are compared with that buffer, so
    // without this step "alpha" would not count as the same text.
    engine.PrepareSearchString(false);
    findMini = std::make_unique<CFindMiniDlg>(&owner);
    Wire(*findMini);
    findMini->CreateWindow();
    // Marks the small form as standing in for the full one, the state in which a new selection
    // brings the full dialog back.
    state.switchSmallFind = true;
    Select(0, 0, 5);  // the same text: nothing happens
    findMini->Activate(ui::kWaActive, &owner);
    EXPECT_TRUE(host.commands.empty());
    Select(1, 6, 11);
    findMini->Activate(ui::kWaActive, &owner);
    EXPECT_EQ(host.commands, std::vector<int>{kIdFind});
    EXPECT_EQ(engine.m_searchString, "gamma");
    EXPECT_EQ(engine.SearchBuffer(), "gamma");
}

TEST_F(SearchDialogTest, SmallFindRunsBothWays) {
    engine.m_searchString = "alpha";
    engine.PrepareSearchString(false);
    findMini = std::make_unique<CFindMiniDlg>(&owner);
    Wire(*findMini);
    findMini->CreateWindow();
    findMini->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(doc.GetBuffer()->caretLine, LineAt(doc, 0));
    // The search starts at the caret, so the match at column 0 counts, and the caret ends behind
    // it at column 5. From there the next find goes on to the second line, and the find up returns
    // to the first.
    EXPECT_EQ(doc.GetBuffer()->caretColumn, 5);
    findMini->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(doc.GetBuffer()->caretLine, LineAt(doc, 1));
    findMini->OnCommand(kIdcFindUp, ui::kBnClicked);
    EXPECT_EQ(doc.GetBuffer()->caretLine, LineAt(doc, 0));
}

TEST_F(SearchDialogTest, FindDirectFindsDownAndRestoresTheEngine) {
    host.env["SrchReverse"] = 0;
    CFindDlg f(&owner);
    Wire(f);
    // Set to up, and the small-form flag to on, so that a search that goes down and then leaves
    // both values unchanged shows that FindDirect puts the engine's options back.
    engine.m_Direction = 0;
    engine.m_FindMini = 1;
    // Column 3 lies inside the first "alpha", so the next match downwards is the one on the second
    // line. The dialog's window is not created for this.
    Caret(0, 3);
    EXPECT_EQ(f.FindDirect("alpha"), kFindFound);
    EXPECT_EQ(doc.GetBuffer()->caretLine, LineAt(doc, 1));
    EXPECT_EQ(engine.m_Direction, 0);
    EXPECT_EQ(engine.m_FindMini, 1);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(SearchDialogTest, PositionsAreKeptBetweenOpenings) {
    host.env["SrchReverse"] = 0;
    // This setting goes to the engine's host, not to the dialog host. Close stores the place and
    // the second CreateWindow restores it.
    searchHost.env["RecWndSrch"] = 1;
    auto f = OpenFind();
    f->move(123, 77);
    const QPoint at = f->frameGeometry().topLeft();
    f->Close();
    f->CreateWindow();
    EXPECT_EQ(f->frameGeometry().topLeft(), at);
}

TEST_F(SearchDialogTest, SmallDialogsFirstOpenInsideTheOwnersRightEdge) {
    // The owner needs a real size and must be shown, as the small forms are placed against its
    // frame. Without a window border its centre is at x 549, y 379.
    owner.setGeometry(100, 80, 900, 600);
    owner.show();
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        // A stored place would win over the owner's edge, so each round starts with none.
        CSearchEngine::ResetPlacementsForTest();
        CSearchDlgBase* mini;
        std::unique_ptr<CSearchDlgBase> full;
        if (replace) {
            full = OpenReplace();
            mini = replaceMini.get();
        } else {
            full = OpenFind();
            mini = findMini.get();
        }
        const QRect g = mini->frameGeometry();
        const QRect o = owner.frameGeometry();
        EXPECT_TRUE(o.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        EXPECT_GT(g.left(), o.center().x());
        EXPECT_LT(g.top(), o.center().y());
    }
}

// ---------------------------------------------------------------- jump to line

TEST(JumpLine, LeadingDigitsGiveTheNumber) {
    // Reading stops at the first character that is not a digit, and after nine digits:
    // "1234567890" gives 123456789, which keeps the number within a 32-bit int. Text that does not
    // start with a digit gives 0.
    struct Row { const char* text; int n; } rows[] = {
        {"", 0}, {"12", 12}, {"12ab", 12}, {"ab12", 0}, {"0007", 7}, {"1234567890", 123456789},
    };
    for (const Row& r : rows) EXPECT_EQ(LeadingLineNumber(r.text), r.n) << r.text;
}

TEST(JumpLine, OkOnlyForLinesOneTo2097152) {
    // The line count of 50 does not limit what enables OK: 2097152 is accepted as well. The limit
    // to the count is applied when OK is pressed.
    CJumpLineDlg d(50);
    ASSERT_TRUE(d.Create());
    EXPECT_FALSE(d.Item(1)->isEnabled());
    EXPECT_EQ(d.ItemText(kIdcJumpLineCount), "50");
    struct Row { const char* text; bool ok; } rows[] = {
        {"0", false}, {"1", true}, {"2097152", true}, {"2097153", false}, {"", false}, {"x", false},
    };
    for (const Row& r : rows) {
        auto* e = d.ItemAs<QLineEdit>(kIdcJumpLine);
        e->clear();
        // The text is typed key by key, so the button must follow the box's own changes without a
        // further call.
        QTest::keyClicks(e, r.text);
        EXPECT_EQ(d.Item(1)->isEnabled(), r.ok) << r.text;
    }
}

TEST(JumpLine, SpinWrapsAndOkLimitsToTheLineCount) {
    // With three lines the spin runs in a ring: up from 3 gives 1, and down from 1 gives 3.
    CJumpLineDlg d(3);
    ASSERT_TRUE(d.Create());
    d.SetItemText(kIdcJumpLine, "3");
    d.SpinUp();
    EXPECT_EQ(d.ItemText(kIdcJumpLine), "1");
    d.SpinDown();
    EXPECT_EQ(d.ItemText(kIdcJumpLine), "3");
    d.SpinDown();
    EXPECT_EQ(d.ItemText(kIdcJumpLine), "2");
    EXPECT_TRUE(d.Item(1)->isEnabled());
    d.SetItemText(kIdcJumpLine, "999");
    d.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d.result(), ui::kIdOk);
    // An entry beyond the end is not refused: 999 closes the dialog with OK and chooses the last
    // line, 3.
    EXPECT_EQ(d.m_chosen, 3);
}

} // namespace
} // namespace q3v::ide::tools
