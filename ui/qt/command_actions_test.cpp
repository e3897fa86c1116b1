/*
 * Tests that menus, tool buttons, keys and direct triggers all reach a command through one shared
 * QAction and one router, and that its update handler governs each of them. A small command target
 * records what ran and lets the tests switch a command off or toggle its check and text. The
 * fixture wires that target to a router and builds a menu model, which the tests bind to a real
 * menu bar or show as a popup. Menus are opened and driven by key events, so zero-delay timers and
 * event processing are part of the sequence.
 */
#include "ui/qt/command_actions.h"

#include "ui/core/document.h"
#include "ui/core/services.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/win_app.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

constexpr unsigned kSave = 57603;
constexpr unsigned kWrap = 32801;
constexpr unsigned kAbout = 57664;

// The application level of the tests: save runs while `save_enabled`, wrap toggles a check.
class Commands : public CommandTarget {
public:
    // Both execution and the update pass arrive here; the phase tells DispatchCommand which
    // handler of the entry to call.
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override;
    void OnSave() { ran.push_back(kSave); }
    void OnUpdateSave(CmdUI& ui) { ui.Enable(save_enabled); }
    void OnWrap() {
        ran.push_back(kWrap);
        wrap = !wrap;
    }
    // Changes both check and text, so a test can tell a refreshed action from one still showing
    // the menu's "&Wrap".
    void OnUpdateWrap(CmdUI& ui) {
        ui.SetCheck(wrap);
        ui.SetText(wrap ? "折り返しあり(&W)" : "折り返しなし(&W)");
    }
    void OnAbout() { ran.push_back(kAbout); }

    static const CommandEntry<Commands> kCommands[];
    bool save_enabled = true;
    bool wrap = false;
    std::vector<unsigned> ran;
};

// kAbout has no update handler, while the other two commands decide their own state.
const CommandEntry<Commands> Commands::kCommands[] = {
    Command(kSave, &Commands::OnSave, &Commands::OnUpdateSave),
    Command(kWrap, &Commands::OnWrap, &Commands::OnUpdateWrap),
    Command(kAbout, &Commands::OnAbout),
};

bool Commands::OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) {
    return DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

// The router is declared before the actions because CommandActions keeps a reference to it. The
// model holds three commands in two popups, with a separator between Save and Wrap.
struct Actions : testing::Test {
    Actions() {
        router.SetTarget(RouteLevel::main_frame, &commands);
        Menu& file = model.root().AddPopup("&File");
        file.AddItem(kSave, "&Save\tCtrl+S").AddSeparator().AddItem(kWrap, "&Wrap");
        model.root().AddPopup("&Help").AddItem(kAbout, "&About...");
    }
    // Opens `menu`, makes the item of `id` the active one and presses Enter, as a user does.
    void ChooseFromMenu(QMenu* menu, unsigned id) {
        menu->popup(QPoint(10, 10));
        menu->setActiveAction(actions.Find(id));
        QTest::keyClick(menu, Qt::Key_Return);
        menu->hide();
        // Runs what is still queued, such as the zero-delay timer that NoteMenuClosing starts, so
        // that no closing mark is left for a later trigger.
        QApplication::processEvents();
    }
    CommandRouter router;
    Commands commands;
    CommandActions actions{router};
    MenuModel model;
};

TEST_F(Actions, OneActionPerIdSharedByMenusAndButtons) {
    QMenuBar bar;
    MenuBarBinding binding(&bar, model, actions);
    QMenu* file = binding.Popup("File");
    ASSERT_NE(file, nullptr);
    QAction* save = actions.Find(kSave);
    ASSERT_NE(save, nullptr);
    // Asking for an id again, here without a text, gives the same action and leaves the menu's
    // text in place.
    EXPECT_EQ(actions.Action(kSave), save);
    EXPECT_TRUE(file->actions().contains(save));
    QToolButton button;
    button.setDefaultAction(actions.Action(kSave));
    EXPECT_EQ(button.defaultAction(), save);
    // The key text shows in the shortcut column; no Qt shortcut is bound.
    EXPECT_EQ(save->text(), "&Save\tCtrl+S");
    EXPECT_TRUE(save->shortcut().isEmpty());
    // Save, Wrap and About; the separator and the popups themselves have no entry.
    EXPECT_EQ(actions.size(), 3u);
}

// A disabled command runs from no entry point: a menu (whose state is refreshed as it
// opens), the action triggered while its state is stale, a tool button, a key.
TEST_F(Actions, DisabledCommandIsRefusedEverywhere) {
    // WinApp brings its own router and actions, so the fixture's pair stays idle here. The
    // commands object and the model are still the fixture's.
    WinApp app(*qApp);
    app.router().SetTarget(RouteLevel::main_frame, &commands);
    CommandActions& shared = app.actions();
    QMenuBar bar;
    MenuBarBinding binding(&bar, model, shared);
    QToolButton button;
    button.setDefaultAction(shared.Action(kSave));
    QLineEdit edit;
    std::vector<CommandSource> sources;
    // The observer notes the source of each command that really runs; the expected list below has
    // no entry for a refused attempt.
    app.router().SetObserver([&](unsigned, CommandSource s) { sources.push_back(s); });
    const KeyStroke ctrl_s{'S', kModCtrl};
    int keys_seen = 0;
    app.AddKeyHandler([&](QObject*, const KeyStroke& key, bool down) {
        // Only the press of Ctrl+S is handled; its release and other keys pass on, so one
        // keystroke counts once.
        if (!down || !(key == ctrl_s))
            return false;
        ++keys_seen;
        shared.Dispatch(kSave, CommandSource::key);
        return true;
    });

    struct EntryPoint {
        const char* name;
        std::function<void()> use;
    } entries[] = {
        {"menu", [&] {
             // Forcing the action on makes it disagree with the update handler. In the disabled
             // round, popup must correct it before the user could choose it.
             shared.Find(kSave)->setEnabled(true); // stale: the menu must refresh it
             QMenu* file = binding.Popup("File");
             file->popup(QPoint(10, 10));
             EXPECT_EQ(shared.Find(kSave)->isEnabled(), commands.save_enabled);
             file->setActiveAction(shared.Find(kSave));
             QTest::keyClick(file, Qt::Key_Return);
             file->hide();
         }},
        {"stale action", [&] {
             // An enabled action does emit triggered, so in the disabled round only the router's
             // update pass stands between this call and OnSave.
             shared.Find(kSave)->setEnabled(true);
             shared.Find(kSave)->trigger();
         }},
        {"tool button", [&] {
             shared.Find(kSave)->setEnabled(true);
             button.click();
         }},
        {"key", [&] { QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier); }},
    };
    // Each entry point is used twice: first with Save disabled, when nothing may run and the
    // action must end up disabled, then with Save enabled, when it must run exactly once.
    for (const EntryPoint& e : entries) {
        commands.save_enabled = false;
        commands.ran.clear();
        e.use();
        QApplication::processEvents();
        EXPECT_TRUE(commands.ran.empty()) << e.name;
        EXPECT_FALSE(shared.Find(kSave)->isEnabled()) << e.name;
        commands.save_enabled = true;
        // The action was left disabled by the first round, and Qt ignores a click or trigger on a
        // disabled action, so it must be refreshed before the second use.
        shared.Update(kSave);
        e.use();
        QApplication::processEvents();
        EXPECT_EQ(commands.ran, std::vector<unsigned>{kSave}) << e.name;
    }
    // Four runs from eight attempts, one for each entry point in table order. Triggering the
    // action directly counts as a button, since no menu was closing.
    EXPECT_EQ(sources, (std::vector<CommandSource>{CommandSource::menu, CommandSource::button,
                                                   CommandSource::button, CommandSource::key}));
    // The handler saw Ctrl+S in both rounds, so in the disabled round it was Dispatch that refused
    // the command, not a key that failed to arrive.
    EXPECT_EQ(keys_seen, 2);
    EXPECT_EQ(edit.text(), ""); // the key was eaten before the edit saw it
}

TEST_F(Actions, MenuRefreshesItsItemsBeforeItOpens) {
    QMenuBar bar;
    MenuBarBinding binding(&bar, model, actions);
    QMenu* file = binding.Popup("File");
    QAction* wrap = actions.Find(kWrap);
    // Binding the menu gives the action its model text; the update handler's text appears only
    // once the menu opens.
    EXPECT_EQ(wrap->text(), "&Wrap");
    file->popup(QPoint(10, 10));
    EXPECT_EQ(wrap->text(), "折り返しなし(&W)");
    EXPECT_FALSE(wrap->isChecked());
    // Closed without a choice and then reopened by ChooseFromMenu, so wrap is still false when the
    // item is chosen.
    file->hide();
    ChooseFromMenu(file, kWrap);
    // Enter ran the command once, turning wrap from false to true; the checks that follow expect
    // the matching state without another popup.
    EXPECT_EQ(commands.ran, std::vector<unsigned>{kWrap});
    // The command's own action shows its new state at once.
    EXPECT_TRUE(wrap->isChecked());
    EXPECT_EQ(wrap->text(), "折り返しあり(&W)");
}

TEST_F(Actions, MenuBarFollowsTheModelAndShowsPrompts) {
    RecordingStatus status;
    QMenuBar bar;
    MenuBarBinding binding(&bar, model, actions);
    EXPECT_EQ(bar.actions().size(), 2);
    // The model is changed after the binding was made. The bar must follow by itself, going from 2
    // menus to 3.
    Menu& window = model.root().InsertPopup(1, "&Window");
    window.AddItem(57650, "&Cascade").AddWindowList();
    model.SetWindowList({{"a.c", false}, {"b.h", true}});
    ASSERT_EQ(bar.actions().size(), 3);
    QMenu* built = binding.Popup("Window");
    ASSERT_NE(built, nullptr);
    QList<QAction*> items = built->actions();
    // One fixed item plus two windows; the list placeholder expands to one item per window.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), "&1 a.c");
    EXPECT_TRUE(items[2]->isChecked());
    // Window items take consecutive ids from kFirstMdiChild, so b.h, second in the list, gets
    // kFirstMdiChild + 1. It is checked because its entry is marked true.
    EXPECT_EQ(items[2]->data().toUInt(), kFirstMdiChild + 1);
    // Highlighting an item shows its prompt.
    QMenu* file = binding.Popup("File");
    file->popup(QPoint(10, 10));
    file->setActiveAction(actions.Find(kSave));
    file->hide();
    // The recorded prompt is "#" and the command id, 57603 being kSave.
    EXPECT_EQ(status.message(), "#57603");
}

TEST_F(Actions, TrackPopupMenuAnswersTheChoice) {
    // TrackPopupMenu does not return until the menu closes, so the keys must be queued first. The
    // zero-delay timer fires inside the menu's own event loop, once the popup is up.
    auto choose_second = [] {
        QTimer::singleShot(0, [] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
    };
    const Menu& file = *model.root().FindPopup("File");
    // Only answering: nothing runs. Down twice skips the separator: wrap.
    choose_second();
    // With false as the last argument the chosen id is returned but not dispatched, so
    // commands.ran stays empty; the next call leaves it out and Wrap runs.
    EXPECT_EQ(TrackPopupMenu(file, QPoint(20, 20), actions, nullptr, false), kWrap);
    EXPECT_TRUE(commands.ran.empty());
    choose_second();
    EXPECT_EQ(TrackPopupMenu(file, QPoint(20, 20), actions), kWrap);
    EXPECT_EQ(commands.ran, std::vector<unsigned>{kWrap});
    // Closed without a choice.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
    // 0 stands for no choice, which keeps Escape apart from every command id used here.
    EXPECT_EQ(TrackPopupMenu(file, QPoint(20, 20), actions), 0u);
}

} // namespace
} // namespace q3v::ui
