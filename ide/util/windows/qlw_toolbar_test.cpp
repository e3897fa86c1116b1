// The customisable bar offscreen: built from a store fixture (order, combo boxes, tips, the
// bar menu and the file history's drop-down), the combo operations, the insertion hit test
// on real button rectangles and the removal of slots that carry combo boxes.
#include "ide/util/windows/qlw_toolbar.h"

#include "ide/util/registry_keys.h"
#include "ide/util/windows/qlw_toolbar_combo.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace q3v::ide::util {
namespace {

// Answers the bar's questions from plain fields and notes its requests, so a test can flip
// `workspace` or `recording` and later read `menus`, `current` and `layouts`. Each test declares
// it before Bar, so it is destroyed after the bar that was given its address.
class Host : public ToolbarHost {
public:
    QAction* CommandAction(unsigned command) override {
        // A reference into the map: the first request for a command finds null and fills the
        // entry, and later requests return the same action. `owner` is the parent and deletes the
        // actions.
        QAction*& a = actions[command];
        if (!a) {
            a = new QAction(QString("cmd%1").arg(command), &owner);
            a->setProperty("q3vCommandId", command);
        }
        return a;
    }
    bool IsWorkspaceOpen() override { return workspace; }
    QWidget* CurrentDialog() override { return current; }
    void SetCurrentDialog(QWidget* w) override { current = w; }
    void OpenBarMenu(int menu, const QPoint&) override { menus.push_back(menu); }
    // Noted in the same list as OpenBarMenu, so one comparison covers both kinds of request and
    // their order. The host keeps ownership of the returned menu.
    QMenu* DropDownMenu(int menu) override {
        menus.push_back(menu);
        return &history;
    }
    void RecalcToolbarLayout() override { ++layouts; }
    ToolTipSources TipSources() override {
        ToolTipSources s;
        // The name has 55 letters plus ".c", long enough for the tip to be cut. The expected tip
        // starts with the letters, so the "/w/" of the current folder is gone before the cut.
        s.recentFile0 = [] { return std::string("/w/") + std::string(55, 'n') + ".c"; };
        s.currentFolder = [] { return std::string("/w"); };
        // Reads the flag when it is called, so a test can change `recording` after the sources
        // were handed out.
        s.recording = [this] { return recording; };
        return s;
    }
    QObject owner;
    std::map<unsigned, QAction*> actions;
    bool workspace = false;
    bool recording = false;
    QWidget* current = nullptr;
    std::vector<int> menus;
    QMenu history;
    int layouts = 0;
};

// The search box is not among these and the project box comes first. The combo test relies on
// both: its search calls must fail, and its RemoveButton(0) must take the project box.
constexpr uint32_t kBuildDefaults[] = {33091, 33012, 0, 32966, 32967, 32968, 32965, 32969, 0, 33005};

struct Bar {
    explicit Bar(Host& host) : bar(new CQlwToolbar("Build", "BuildBar", &window)) {
        window.addToolBar(bar);
        bar->SetHost(&host);
        bar->CreateBar(&window, 0, 129);
        // Only sets up what the bar may show. No button exists until a test loads, applies or
        // inserts some, so each test starts from an empty bar.
        bar->SetDefaultButtons(kBuildDefaults);
        bar->AddComboEntry(kIdSearchCombo, kComboStyleDropDown);
        bar->AddComboEntry(kIdBuildModeCombo, kComboStyleDropDownList);
        bar->AddComboEntry(kIdProjectCombo, kComboStyleDropDownList);
    }
    // Needed before a test reads widths, slot rectangles or global positions, since the layout is
    // settled by showing the window and handling its events.
    void Show() {
        window.resize(1000, 200);
        window.show();
        QApplication::processEvents();
    }
    // Must stay declared before `bar`: members are initialised in this order, and the initialiser
    // of `bar` passes the address of `window` as the parent.
    QMainWindow window;
    CQlwToolbar* bar;
};

TEST(QlwToolbar, BuiltFromTheStoreWithCombosTipsAndMenus) {
    CRegistry reg("Orvex");
    const uint32_t stored[] = {33011, 57616, 0, 30500, 99999, 33012, 57601};
    // Each id has its own numbered value, "BldBtn0" to "BldBtn6", and the count 7 is stored
    // separately.
    for (size_t n = 0; n < std::size(stored); ++n) reg.WriteDword("ToolBar", ("BldBtn" + std::to_string(n)).c_str(), stored[n]);
    reg.WriteDword("ToolBar", "BldBtnCnt", static_cast<uint32_t>(std::size(stored)));
    Host host;
    Bar b(host);
    b.bar->LoadBuildButtons(reg);
    b.Show();
    CQlwToolbar& bar = *b.bar;
    // Seven values were stored and six come back: 99999 is dropped, while the 0 and the order of
    // the others are kept.
    EXPECT_EQ(bar.CommandIds(), (std::vector<unsigned>{33011, 57616, 0, 30500, 33012, 57601}));
    EXPECT_GE(host.layouts, 1);
    // The combo boxes sit in their slots; without a workspace the build-mode box is disabled.
    ASSERT_EQ(bar.Combos(kIdSearchCombo).size(), 1u);
    ASSERT_EQ(bar.Combos(kIdBuildModeCombo).size(), 1u);
    CQlwToolbarCombo* search = bar.Combos(kIdSearchCombo).front();
    CQlwToolbarCombo* mode = bar.Combos(kIdBuildModeCombo).front();
    EXPECT_TRUE(search->isEnabled());
    EXPECT_TRUE(search->isEditable());
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_FALSE(mode->isEditable());
    EXPECT_EQ(search->width(), 200);
    EXPECT_LT(bar.SlotRect(0).left(), bar.SlotRect(1).left()); // the box comes first, as stored
    // Tips: the history cut at 50 characters, the recording button's two texts, a default.
    EXPECT_EQ(bar.TipFor(57616).toStdString(), std::string(50, 'n') + "...");
    EXPECT_EQ(bar.TipFor(30500).toStdString(), "ｷｰ操作の記録");
    host.recording = true;
    EXPECT_EQ(bar.TipFor(30500).toStdString(), "記録終了");
    EXPECT_EQ(bar.TipFor(57601).toStdString(), "開く");
    // The file history's arrow shows menu 444; the right button opens the bar menu 387.
    QToolButton* history = bar.Button(57616);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->menu(), &host.history);
    EXPECT_EQ(history->popupMode(), QToolButton::MenuButtonPopup);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(2, 2), bar.mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // sendEvent delivers at once, so the request is already in `host.menus` on the next line.
    QApplication::sendEvent(&bar, &right);
    // The history menu comes first although nobody clicked its arrow: the bar had already asked
    // the host for it.
    EXPECT_EQ(host.menus, (std::vector<int>{kFileHistoryMenu, kBarMenu}));
}

TEST(QlwToolbar, ComboOperationsNeedTheirCommandOnTheBar) {
    Host host;
    Bar b(host);
    b.bar->ApplyDefaultButtons();
    CQlwToolbar& bar = *b.bar;
    EXPECT_FALSE(bar.AddSearchString("x")); // no search box on the build bar
    EXPECT_FALSE(bar.FocusSearchCombo());
    // True means that the box is on the bar, not that its state changed, as the check of `mode`
    // below shows.
    EXPECT_TRUE(bar.EnableBuildModeCombo(true));
    CQlwToolbarCombo* mode = bar.Combos(kIdBuildModeCombo).front();
    EXPECT_FALSE(mode->isEnabled()); // an empty box is left as it is
    EXPECT_TRUE(bar.AddBuildMode("Debug"));
    EXPECT_TRUE(bar.AddBuildMode("Release"));
    EXPECT_TRUE(bar.SelectBuildMode("Release"));
    EXPECT_EQ(mode->currentText().toStdString(), "Release");
    // No EnableBuildModeCombo call came since the box was empty; adding and selecting modes was
    // enough to enable it.
    EXPECT_TRUE(mode->isEnabled());
    EXPECT_TRUE(bar.EnableBuildModeCombo(false)); // a build runs
    EXPECT_FALSE(mode->isEnabled());
    EXPECT_TRUE(bar.ClearBuildModes());
    EXPECT_EQ(mode->count(), 0);
    CQlwToolbarCombo* project = bar.Combos(kIdProjectCombo).front();
    EXPECT_TRUE(bar.AddProject("app", "Q3V0"));
    // A project is found by both of its parts, so the right name with an empty second part selects
    // nothing.
    EXPECT_FALSE(bar.SelectProject("app", ""));
    EXPECT_TRUE(bar.SelectProject("app", "Q3V0"));
    EXPECT_EQ(project->currentText().toStdString(), "app - Q3V0");
    EXPECT_TRUE(bar.FocusProjectCombo());
    EXPECT_EQ(host.current, project);
    // Removing the slots removes their boxes.
    bar.RemoveButton(0);
    // Slot 0 held the project box, so `project` must not be used from here on; the same goes for
    // `mode` after RemoveAllButtons.
    EXPECT_TRUE(bar.Combos(kIdProjectCombo).empty());
    EXPECT_FALSE(bar.HasProjectCombo());
    bar.RemoveAllButtons();
    EXPECT_TRUE(bar.Combos(kIdBuildModeCombo).empty());
    EXPECT_EQ(bar.ButtonCount(), 0);
    // With a workspace the boxes start enabled.
    host.workspace = true;
    // The flag has to be set before the buttons are applied, because the new boxes take their
    // first state from it.
    bar.ApplyDefaultButtons();
    EXPECT_TRUE(bar.Combos(kIdBuildModeCombo).front()->isEnabled());
}

TEST(QlwToolbar, HitTestOnTheLastButtonsHalvesAndPastTheEnd) {
    Host host;
    Bar b(host);
    b.bar->InsertButton(0, 57600);
    b.bar->InsertButton(1, 57601);
    b.bar->InsertButton(2, 57603);
    b.Show();
    CQlwToolbar& bar = *b.bar;
    const QRect last = bar.SlotRect(2);
    const QRect first = bar.SlotRect(0);
    // The slot rectangles are in the bar's own coordinates, while the hit test takes global ones.
    const auto at = [&](int x, int y) { return bar.mapToGlobal(QPoint(x, y)); };
    EXPECT_EQ(bar.HitTestButton(at(first.left() + 2, first.center().y()), true), 0);
    // With `true` the result is an insertion index: the right half of button 0 means before button
    // 1.
    EXPECT_EQ(bar.HitTestButton(at(first.right() - 1, first.center().y()), true), 1);
    EXPECT_EQ(bar.HitTestButton(at(last.left() + 2, last.center().y()), true), 2);
    // The last button differs: its right half still gives 2, and only a point past the end gives
    // 3, which appends.
    EXPECT_EQ(bar.HitTestButton(at(last.right() - 1, last.center().y()), true), 2);
    EXPECT_EQ(bar.HitTestButton(at(last.right() + 20, last.center().y()), true), 3);
    // With `false` only a button itself counts, so the same point past the end gives -1.
    EXPECT_EQ(bar.HitTestButton(at(last.right() + 20, last.center().y()), false), -1);
    EXPECT_EQ(bar.HitTestButton(at(last.right() - 1, last.center().y()), false), 2);
}

} // namespace
} // namespace q3v::ide::util
