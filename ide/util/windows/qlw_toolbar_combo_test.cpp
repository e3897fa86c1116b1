/*
 * Checks the combo's keyboard, focus, selection and drop-down width handling with real Qt widgets
 * and a fake host. Each test installs a RecordingHost first, since the combo finds its host
 * through the global registration, and then builds a Frame or a Bar whose combo receives key
 * events. Results are read from the host's call list and current dialog and from QApplication's
 * focus widget. The focus checks depend on the test window being active.
 */
#include "ide/util/windows/qlw_toolbar_combo.h"

#include "ide/util/windows/toolbar_combo_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using q3v::ide::util::ToolbarComboHost;

// Stands in for the application. Caret, search, mode and project calls are appended to calls in
// order; SetCurrentDialog only updates its field, so focus changes never show up in that list.
class RecordingHost : public ToolbarComboHost {
public:
    bool main_window = true;
    QWidget* child = nullptr;
    QWidget* current_dialog = nullptr;
    std::vector<std::string> calls;
    std::string focus_at_find; // where the focus was when the search ran

    // Registers itself on construction and keeps the host it replaced, which the destructor puts
    // back so that one test's host does not reach the next.
    RecordingHost() : previous_(q3v::ide::util::SetToolbarComboHost(this)) {}
    ~RecordingHost() override { q3v::ide::util::SetToolbarComboHost(previous_); }

    bool HasMainWindow() const override { return main_window; }
    QWidget* ActiveChildWindow() const override { return child; }
    void SetCurrentDialog(QWidget* dialog) override { current_dialog = dialog; }
    void HideEditorCaret() override { calls.push_back("hide-caret"); }
    void FindFromToolbar(const std::string& text) override {
        calls.push_back("find " + text);
        // Sampled during the call, because the combo takes the focus back as soon as the search
        // returns.
        QWidget* f = QApplication::focusWidget();
        focus_at_find = f ? f->objectName().toStdString() : "";
    }
    void ChangeBuildMode(const std::string& mode) override { calls.push_back("mode " + mode); }
    void ChangeActiveProject(int index) override {
        calls.push_back("project " + std::to_string(index));
    }

private:
    ToolbarComboHost* previous_;
};

// A frame with a document window and one combo box on its bar.
struct Frame {
    QWidget window;
    QLineEdit* document;
    CQlwToolbarCombo* combo;

    // Builds the window, makes its document the host's active child and waits for activation, as
    // focusWidget only follows setFocus in an active window. A second Frame on the same host
    // replaces host.child with its own document.
    Frame(int id, unsigned style, RecordingHost& host) {
        auto* layout = new QHBoxLayout(&window);
        document = new QLineEdit(&window);
        document->setObjectName("document");
        layout->addWidget(document);
        // Made without a parent: Create hands it to the window, which then owns and deletes it.
        combo = new CQlwToolbarCombo;
        combo->Create(style, QRect(0, 0, 120, 24), &window, id);
        layout->addWidget(combo);
        host.child = document;
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(CQlwToolbarCombo, CreateRecordsTheIdentifierAndKind) {
    RecordingHost host;
    Frame search(q3v::ide::kIdSearchCombo, CQlwToolbarCombo::kDropDown, host);
    EXPECT_EQ(search.combo->id(), 33011);
    EXPECT_EQ(search.combo->objectName(), "id33011");
    EXPECT_TRUE(search.combo->isEditable());
    Frame mode(q3v::ide::kIdBuildModeCombo, CQlwToolbarCombo::kDropDownList, host);
    EXPECT_FALSE(mode.combo->isEditable());
    mode.combo->addItems({"Debug", "Release"});
    mode.combo->setCurrentIndex(1);
    EXPECT_EQ(mode.combo->GetText(), "Release");
}

TEST(CQlwToolbarCombo, FocusMakesItTheCurrentDialog) {
    RecordingHost host;
    Frame f(q3v::ide::kIdSearchCombo, CQlwToolbarCombo::kDropDown, host);
    f.combo->setFocus();
    EXPECT_EQ(host.current_dialog, f.combo);
    // Losing the focus gives it to the document window and clears the record.
    auto* elsewhere = new QLineEdit(&f.window);
    f.window.layout()->addWidget(elsewhere);
    elsewhere->show();
    // The combo's focusOutEvent runs inside this call and redirects the focus, so the document
    // ends up with it instead of this field.
    elsewhere->setFocus();
    EXPECT_EQ(host.current_dialog, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f.document);
    // Without a document window the focus goes where it was sent.
    f.combo->setFocus();
    host.child = nullptr;
    elsewhere->setFocus();
    // FocusDocumentWindow returns before clearing the record when there is no child, so the combo
    // remains the current dialog although the focus has left it.
    EXPECT_EQ(host.current_dialog, f.combo);
    EXPECT_EQ(QApplication::focusWidget(), elsewhere);
}

TEST(CQlwToolbarCombo, EnterInTheSearchBoxSearchesOnceAndKeepsTheFocus) {
    RecordingHost host;
    Frame f(q3v::ide::kIdSearchCombo, CQlwToolbarCombo::kDropDown, host);
    f.combo->setFocus();
    // Ordinary keys pass through keyPressEvent to QComboBox, which puts them in the edit field.
    QTest::keyClicks(f.combo, "needle");
    QTest::keyPress(f.combo, Qt::Key_Return);
    // A held Enter's repeats are consumed without searching again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    // The constructor's last argument marks the event as an auto-repeat, which keyPressEvent
    // accepts and then drops before reaching the search.
    QApplication::sendEvent(f.combo, &repeat);
    EXPECT_TRUE(repeat.isAccepted());
    QTest::keyRelease(f.combo, Qt::Key_Return);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"find needle"}));
    EXPECT_EQ(host.focus_at_find, "document"); // the search runs in the document window
    // The focus went from the combo to the document and back, and the return also restored the
    // current dialog that the trip had cleared.
    EXPECT_EQ(QApplication::focusWidget(), f.combo);
    EXPECT_EQ(host.current_dialog, f.combo);
    EXPECT_EQ(f.combo->count(), 0); // the text is not added as an item
    // The number pad's Enter is Enter too.
    QTest::keyClick(f.combo, Qt::Key_Enter, Qt::KeypadModifier);
    // The text is still in the field, so the second Enter searches for it again: one call from
    // each key press.
    EXPECT_EQ(host.calls.size(), 2u);
}

// Keys that reach the combo's parent: Enter and Escape never do.
class Bar : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { keys.push_back(e->key()); }
};

// Qt offers a key event that a widget ignores to its parent, so an empty bar.keys shows that the
// combo accepted both keys. The host has no child window here, which means Escape is consumed even
// when there is no document to go to.
TEST(CQlwToolbarCombo, EnterInTheOtherCombosDoesNothingAndIsNotPassedOn) {
    RecordingHost host;
    for (int id : {q3v::ide::kIdBuildModeCombo, q3v::ide::kIdProjectCombo}) {
        Bar bar;
        auto* combo = new CQlwToolbarCombo;
        combo->Create(CQlwToolbarCombo::kDropDownList, QRect(0, 0, 100, 24), &bar, id);
        combo->addItems({"a", "b"});
        bar.show();
        QTest::keyClick(combo, Qt::Key_Return);
        QTest::keyClick(combo, Qt::Key_Escape);
        EXPECT_TRUE(bar.keys.empty());
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST(CQlwToolbarCombo, EscapeGoesBackToTheDocumentWindow) {
    RecordingHost host;
    Frame f(q3v::ide::kIdSearchCombo, CQlwToolbarCombo::kDropDown, host);
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.document);
    EXPECT_EQ(host.current_dialog, nullptr);
    EXPECT_TRUE(host.calls.empty());
    // With no document window open Escape is consumed and changes nothing.
    host.child = nullptr;
    f.combo->setFocus();
    QTest::keyClick(f.combo, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.combo);
    EXPECT_EQ(host.current_dialog, f.combo);
    // Nor without a main window.
    host.child = f.document;
    // The child is back in place, so the missing main window alone is what stops the focus from
    // moving.
    host.main_window = false;
    QTest::keyClick(f.combo, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), f.combo);
}

TEST(CQlwToolbarCombo, SelectionChangesTheBuildModeOrTheActiveProject) {
    RecordingHost host;
    Frame mode(q3v::ide::kIdBuildModeCombo, CQlwToolbarCombo::kDropDownList, host);
    mode.combo->addItems({"Debug", "Release"});
    mode.combo->setCurrentIndex(0); // set by the program: no change of mode
    mode.combo->setFocus();
    // Down on the closed list steps from index 0 to 1 and counts as a user's choice, so activated
    // fires with "Release".
    QTest::keyClick(mode.combo, Qt::Key_Down);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hide-caret", "mode Release"}));

    host.calls.clear();
    Frame project(q3v::ide::kIdProjectCombo, CQlwToolbarCombo::kDropDownList, host);
    project.combo->addItems({"main", "boot", "tests"});
    project.combo->setFocus();
    // End jumps to the last of three items; the host gets the index 2, not the title as with build
    // modes.
    QTest::keyClick(project.combo, Qt::Key_End);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hide-caret", "project 2"}));

    host.calls.clear();
    Frame search(q3v::ide::kIdSearchCombo, CQlwToolbarCombo::kDropDown, host);
    search.combo->addItems({"old", "older"});
    search.combo->setFocus();
    QTest::keyClick(search.combo, Qt::Key_Down);
    // The selection does change, but the search box's id matches neither host call, which leaves
    // just the caret being hidden.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hide-caret"}));

    // Without a main window nothing happens.
    host.calls.clear();
    host.main_window = false;
    mode.combo->setFocus();
    // The selection stands at 1 from the first step, so Up really moves it to 0 and OnSelChange
    // runs; it returns before hiding the caret.
    QTest::keyClick(mode.combo, Qt::Key_Up);
    EXPECT_TRUE(host.calls.empty());
}

TEST(CQlwToolbarCombo, DropWidthFitsTheWidestItem) {
    RecordingHost host;
    Frame f(q3v::ide::kIdProjectCombo, CQlwToolbarCombo::kDropDownList, host);
    const QFontMetrics fm(f.combo->font());
    const int zero = fm.horizontalAdvance("0");
    const int bar = f.combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f.combo);

    f.combo->showPopup(); // no items: the width of "0", the list as wide as the combo
    // With no items the measuring loop adds nothing, not even the scroll bar's width.
    EXPECT_EQ(f.combo->dropped_width(), zero);
    EXPECT_GE(f.combo->view()->width(), f.combo->width());
    f.combo->hidePopup();

    const QString wide = "a project with a really quite long name.prj";
    // The widest item sits in the middle, so measuring only the first or the last one would fail
    // the check.
    f.combo->addItems({"short", wide, "mid length"});
    f.combo->showPopup();
    // The scroll bar and the "0" are each added once: a 250 pixel text, a 16 pixel bar and a 7
    // pixel "0" make 273.
    EXPECT_EQ(f.combo->dropped_width(), fm.horizontalAdvance(wide) + bar + zero);
    EXPECT_GE(f.combo->view()->width(), f.combo->dropped_width());
    f.combo->hidePopup();
    // Dropping the list does not count as leaving the combo.
    EXPECT_EQ(host.current_dialog, nullptr);
    f.combo->setFocus();
    // The focus-out event this may cause carries PopupFocusReason, which focusOutEvent leaves
    // alone; otherwise the focus would go to the document and the record would be cleared.
    f.combo->showPopup();
    EXPECT_EQ(host.current_dialog, f.combo);
    f.combo->hidePopup();
}

} // namespace
