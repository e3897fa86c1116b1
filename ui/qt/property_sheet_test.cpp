/*
 * Drives sheets of small test pages through tab changes, button presses and key events, and checks
 * which page hooks run and in what order. Most tests use pages that append each hook to one shared
 * log, so a whole user action can be compared as a list of strings. A table covers the ordinary
 * tab and wizard flows, while separate tests take the start of a wizard, the timing of button
 * changes, the Apply marks, page lifetime, page removal and keys. The log and usually the pages
 * are declared before the sheet, because the pages write to the log and the sheet lets go of
 * living pages when it dies.
 */
#include "ui/qt/property_sheet.h"

#include "ui/testing/dialog_script.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// Every page gets the same control ids, 1000 and 1001; only the template id and the caption tell
// the pages apart.
DialogTemplate PageTemplate(int id, const char* caption) {
    return {.id = id,
            .caption = caption,
            .cx = 180,
            .cy = 90,
            .controls = {
                {-1, ControlKind::Static, "名前(&N):", {7, 9, 40, 8}},
                {1000, ControlKind::Edit, "", {50, 7, 90, 12}},
                {1001, ControlKind::Check, "有効", {7, 26, 80, 10}},
            }};
}

// A page that writes every hook it runs into a shared log ("set 1", "kill 2", ...) and
// answers as it is told.
class LogPage : public PropertyPage {
public:
    // Page n has template id 200 + n, so a wizard answer of 203 means page 3. The log is held by
    // reference and must outlive the page.
    LogPage(int n, std::vector<std::string>& log)
        : PropertyPage(PageTemplate(200 + n, ("頁" + std::to_string(n)).c_str()),
                       FixedFontMetrics(6, 12)),
          n_(n), log_(log) {}
    bool refuse_kill = false;
    bool refuse_apply = false;
    bool refuse_set = false;
    // Ending the sheet from inside the activation hook also makes OnSetActive answer false.
    bool end_on_set = false; // ends the sheet with Cancel while it refuses
    int next_answer = 0, back_answer = 0;
    unsigned buttons_on_set = 0; // wizard buttons this page sets when shown

protected:
    bool OnInitDialog() override { return Log("create"), true; }
    // Logs before deciding, so a refused activation still leaves its "set" entry. A buttons_on_set
    // of 0 leaves the sheet's buttons as they are.
    bool OnSetActive() override {
        Log("set");
        if (buttons_on_set) sheet()->SetWizardButtons(buttons_on_set);
        if (end_on_set) sheet()->done(kIdCancel);
        return !refuse_set && !end_on_set;
    }
    bool OnKillActive() override { return Log("kill"), !refuse_kill; }
    // The base OnApply calls OnOK, which logs "ok". An "apply 1" with no "ok 1" after it therefore
    // marks a refused commit.
    bool OnApply() override {
        Log("apply");
        if (refuse_apply) return false;
        return PropertyPage::OnApply();
    }
    void OnOK() override { Log("ok"); }
    void OnCancel() override { Log("cancel"); }
    int OnWizardNext() override { return Log("next"), next_answer; }
    int OnWizardBack() override { return Log("back"), back_answer; }
    bool OnWizardFinish() override { return Log("finish"), true; }

private:
    void Log(const char* what) { log_.push_back(std::string(what) + " " + std::to_string(n_)); }
    int n_;
    std::vector<std::string>& log_;
};

// One user action: a tab click (tab >= 0), a change on the active page (button -1) or a
// button press.
struct Act {
    // The tab is looked at first: 0 or more means a tab change, and button counts only while tab
    // is -1.
    int button = 0;
    int tab = -1;
};
Act Tab(int index) { return {0, index}; }
Act Btn(int id) { return {id, -1}; }
const Act kChange = {-1, -1};

// One row of the flow table, filled by position, so the order of the fields must not change
// without the rows. The fields that pick a page by number count from 1, with 0 for none, whereas
// active is a zero-based index. next_of_1 and back_of_3 are the answers of those pages' wizard
// hooks.
struct FlowCase {
    const char* name;
    bool wizard;
    std::vector<Act> acts;
    std::vector<std::string> log; // after the sheet opened
    int result;                   // 0: still open
    int active;                   // the active page at the end
    int refuse_kill_of = 0, refuse_apply_of = 0;
    int next_of_1 = 0, back_of_3 = 0;
    int finish_on = 0; // the wizard page that shows Finish in place of Next
    int refuse_set_of = 0;
};

// In the refused apply row, Tab(2) makes page 3 active. OK first asks page 3 to let go ("kill 3"),
// then page 1 refuses its commit, and showing page 1 is a page change of its own, hence the second
// "kill 3" before "set 1". In the refusing wizard page row, page 2 logs "create 2" and "set 2" but
// never a "kill 2", because a page that refused its activation was never active; on the way back
// it is asked again, but not created again.
const FlowCase kFlows[] = {
    {"tabs create pages on first show only", false, {Tab(2), Tab(0), Tab(2)},
     {"kill 1", "create 3", "set 3", "kill 3", "set 1", "kill 1", "set 3"}, 0, 2},
    {"a refused kill keeps the page", false, {Tab(1)}, {"kill 1"}, 0, 0, 1},
    {"OK applies created pages in page order, the highest shown last", false,
     {Tab(2), Tab(0), Btn(kIdOk)},
     {"kill 1", "create 3", "set 3", "kill 3", "set 1", "kill 1", "apply 1", "ok 1", "apply 3",
      "ok 3"},
     kIdOk, 0},
    {"Apply commits and stays open", false, {Tab(1), kChange, Btn(kIdApplyNow)},
     {"kill 1", "create 2", "set 2", "kill 2", "apply 1", "ok 1", "apply 2", "ok 2"}, 0, 1},
    {"a refused kill stops OK", false, {Btn(kIdOk)}, {"kill 1"}, 0, 0, 1},
    {"a refused apply shows its page and stops", false, {Tab(2), Btn(kIdOk)},
     {"kill 1", "create 3", "set 3", "kill 3", "apply 1", "kill 3", "set 1"}, 0, 0, 0, 1},
    {"Cancel tells created pages only", false, {Tab(1), Btn(kIdCancel)},
     {"kill 1", "create 2", "set 2", "cancel 1", "cancel 2"}, kIdCancel, 1},
    {"wizard Next and Back step by one", true, {Btn(kIdWizNext), Btn(kIdWizNext), Btn(kIdWizBack)},
     {"next 1", "kill 1", "create 2", "set 2", "next 2", "kill 2", "create 3", "set 3", "back 3",
      "kill 3", "set 2"},
     0, 1},
    {"wizard Next -1 stays", true, {Btn(kIdWizNext)}, {"next 1"}, 0, 0, 0, 0, -1},
    {"wizard Next to a page id skips page 2", true, {Btn(kIdWizNext)},
     {"next 1", "kill 1", "create 3", "set 3"}, 0, 2, 0, 0, 203},
    {"wizard Next to an unknown id stays", true, {Btn(kIdWizNext)}, {"next 1"}, 0, 0, 0, 0, 999},
    {"wizard Back to a page id", true,
     {Btn(kIdWizNext), Btn(kIdWizBack)},
     {"next 1", "kill 1", "create 3", "set 3", "back 3", "kill 3", "set 1"}, 0, 0, 0, 0, 203, 201},
    {"wizard Finish ends with 12325 after committing", true, {Btn(kIdWizNext), Btn(kIdWizFinish)},
     {"next 1", "kill 1", "create 2", "set 2", "finish 2", "kill 2", "apply 1", "ok 1", "apply 2",
      "ok 2"},
     kIdWizFinish, 1, 0, 0, 0, 0, 2},
    {"a refusing wizard page is skipped by Next and by Back", true,
     {Btn(kIdWizNext), Btn(kIdWizBack)},
     {"next 1", "kill 1", "create 2", "set 2", "create 3", "set 3", "back 3", "kill 3", "set 2",
      "set 1"},
     0, 0, 0, 0, 0, 0, 0, 2},
    {"wizard Cancel", true, {Btn(kIdWizNext), Btn(kIdCancel)},
     {"next 1", "kill 1", "create 2", "set 2", "cancel 1", "cancel 2"}, kIdCancel, 1},
};

TEST(PropertySheet, PageFlowTable) {
    for (const FlowCase& c : kFlows) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // Held by pointer because pages are QObjects and cannot be copied or moved within a
        // growing vector. Declared before the sheet, so they outlive it.
        std::vector<std::unique_ptr<LogPage>> pages;
        PropertySheet sheet(300, "設定");
        sheet.SetWizardMode(c.wizard);
        for (int n = 1; n <= 3; ++n) {
            pages.push_back(std::make_unique<LogPage>(n, log));
            LogPage& p = *pages.back();
            p.refuse_kill = c.refuse_kill_of == n;
            p.refuse_apply = c.refuse_apply_of == n;
            p.refuse_set = c.refuse_set_of == n;
            if (n == 1) p.next_answer = c.next_of_1;
            if (n == 3) p.back_answer = c.back_of_3;
            // With finish_on 2, page 2 gets Back and Finish (0x5) and the others Back and Next
            // (0x3). A button that is hidden or disabled would make PressButton answer false
            // below.
            if (c.wizard) p.buttons_on_set = kWizBack | (c.finish_on == n ? kWizFinish : kWizNext);
            sheet.AddPage(&p);
        }
        // A result of 0 stands for a sheet that is still open, so the count starts from there.
        sheet.setResult(0);
        sheet.Create();
        EXPECT_EQ(log, (std::vector<std::string>{"create 1", "set 1"}));
        EXPECT_FALSE(pages[1]->created());
        // The opening entries were checked just above; the rows list only what the actions add.
        log.clear();
        for (const Act& a : c.acts) {
            if (a.tab >= 0) {
                sheet.tab_bar()->setCurrentIndex(a.tab); // as a click does
            } else if (a.button == -1) {
                // Without a mark the Apply button stays disabled, and pressing it would fail the
                // check below.
                sheet.GetActivePage()->SetModified();
            } else {
                // True means the button could be pressed, not that the action went through: with a
                // refused kill, OK still answers true while the sheet stays open.
                EXPECT_TRUE(sheet.PressButton(a.button)) << a.button;
            }
        }
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(sheet.result(), c.result);
        EXPECT_EQ(sheet.isVisible(), c.result == 0);
        EXPECT_EQ(sheet.GetActiveIndex(), c.active);
        if (!c.wizard) {
            // Matters after a refusal: the tab bar had already moved to the clicked tab and must
            // be back on the page that stayed.
            EXPECT_EQ(sheet.tab_bar()->currentIndex(), c.active);
        }
    }
}

TEST(PropertySheet, AWizardStartsAtTheFirstPageThatTakesItsActivation) {
    struct Case {
        const char* name;
        bool refuse_first, end_on_second;
        std::vector<std::string> log;
        int result;
    };
    const Case cases[] = {
        {"the refusing first page is skipped", true, false,
         {"create 1", "set 1", "create 2", "set 2"}, kIdCancel},
        {"a page ending the sheet stops the walk; DoModal answers at once", true, true,
         {"create 1", "set 1", "create 2", "set 2"}, kIdCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        LogPage one(1, log), two(2, log), three(3, log);
        one.refuse_set = c.refuse_first;
        two.end_on_set = c.end_on_second;
        PropertySheet sheet(300, "wizard");
        sheet.SetWizardMode();
        for (LogPage* p : {&one, &two, &three}) sheet.AddPage(p);
        // DoModal can be called here without a script because page 2 ends the sheet during the
        // start, so no event loop waits for a user. The other case stays open and is shown with
        // Create instead.
        if (c.end_on_second) {
            EXPECT_EQ(sheet.DoModal(), c.result);
            EXPECT_FALSE(three.created());
        } else {
            sheet.Create();
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            sheet.PressButton(kIdCancel);
            // Cancel adds "cancel 1" and "cancel 2", as page 1 was created even though it refused.
            // Cutting the log to four entries leaves just those of the start.
            log.resize(4);
        }
        EXPECT_EQ(log, c.log);
    }
}

// A wizard page that sets the buttons in its hook and looks at them before returning.
class ButtonsPage : public PropertyPage {
public:
    ButtonsPage(int n, unsigned flags)
        : PropertyPage(PageTemplate(200 + n, "頁"), FixedFontMetrics(6, 12)), flags_(flags) {}
    // Starts as true, so finding false later proves that the hook ran and saw Finish hidden.
    bool finish_visible_in_hook = true;

protected:
    bool OnSetActive() override {
        sheet()->SetWizardButtons(flags_);
        // isHidden reports the button's own state. isVisible would also be false while the sheet
        // itself is not shown yet, as during the start.
        finish_visible_in_hook = !sheet()->Button(kIdWizFinish)->isHidden();
        return true;
    }

private:
    unsigned flags_;
};

TEST(PropertySheet, WizardButtonsSetInAHookTakeEffectAfterIt) {
    // The first page leaves out kWizBack and the last leaves out kWizNext: Back is then disabled,
    // while Next is hidden and Finish shown.
    ButtonsPage first(1, kWizNext), last(2, kWizBack | kWizFinish);
    PropertySheet sheet(400, "ウィザード");
    sheet.SetWizardMode();
    sheet.AddPage(&first);
    sheet.AddPage(&last);
    sheet.Create();
    EXPECT_TRUE(sheet.tab_bar()->isHidden());
    EXPECT_TRUE(sheet.Button(kIdOk)->isHidden());
    EXPECT_FALSE(sheet.Button(kIdWizBack)->isEnabled());
    EXPECT_TRUE(sheet.Button(kIdWizNext)->isEnabled());
    EXPECT_FALSE(sheet.PressButton(kIdWizBack)); // disabled: nothing happens
    EXPECT_TRUE(sheet.PressButton(kIdWizNext));
    EXPECT_FALSE(last.finish_visible_in_hook); // still the first page's buttons
    EXPECT_FALSE(sheet.Button(kIdWizFinish)->isHidden());
    EXPECT_TRUE(sheet.Button(kIdWizFinish)->isEnabled());
    EXPECT_TRUE(sheet.Button(kIdWizNext)->isHidden());
    EXPECT_TRUE(sheet.Button(kIdWizBack)->isEnabled());
    // Outside a hook the change is at once.
    sheet.SetWizardButtons(kWizBack | kWizDisabledFinish);
    EXPECT_FALSE(sheet.Button(kIdWizFinish)->isEnabled());
    EXPECT_FALSE(sheet.PressButton(kIdWizFinish));
    EXPECT_TRUE(sheet.isVisible());
}

// An open two-page sheet of logging pages.
struct TwoPages {
    // The log comes first because both pages keep a reference to it, and the sheet comes last so
    // that it is destroyed before the pages.
    std::vector<std::string> log;
    LogPage a{1, log}, b{2, log};
    PropertySheet sheet{300, "設定"};
    TwoPages() {
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        sheet.Create();
    }
};

TEST(PropertySheet, ApplyFollowsTheModifiedMarks) {
    TwoPages t;
    // The names bind to the members in declaration order, so reordering TwoPages would change what
    // they mean.
    auto& [log, a, b, sheet] = t;
    EXPECT_FALSE(sheet.Button(kIdApplyNow)->isEnabled());
    EXPECT_FALSE(sheet.PressButton(kIdApplyNow));
    a.SetModified();
    EXPECT_TRUE(sheet.Button(kIdApplyNow)->isEnabled());
    // Committing clears the page's mark, and with no marked page left the button goes back to
    // disabled.
    EXPECT_TRUE(sheet.PressButton(kIdApplyNow));
    EXPECT_FALSE(a.modified());
    EXPECT_FALSE(sheet.Button(kIdApplyNow)->isEnabled());
    EXPECT_EQ(sheet.tab_bar()->tabText(1), "頁2");
}

// The usual shape: pages as members of a derived sheet die before the sheet; pages made
// before a sheet outlive it. Neither is deleted twice.
TEST(PropertySheet, PagesOwnedByTheCallerAreNeverDeletedByTheSheet) {
    // The members of the derived class are destroyed before its PropertySheet base, so the sheet
    // sees both pages die and has to forget them before its own destructor runs.
    struct OwnSheet : PropertySheet {
        std::vector<std::string> log;
        LogPage a{1, log}, b{2, log};
        OwnSheet() : PropertySheet(300, "設定") {
            AddPage(&a);
            AddPage(&b);
        }
    };
    {
        OwnSheet sheet;
        sheet.Create();
        // Shows the second page too, so that both are created when the sheet goes away.
        ASSERT_TRUE(sheet.SetActivePage(1));
    }
    std::vector<std::string> log;
    LogPage outer(1, log);
    {
        PropertySheet sheet(300, "設定");
        sheet.AddPage(&outer);
        sheet.Create();
        // While in the sheet the page has a Qt parent, and a parent deletes its children. The
        // sheet must therefore detach it before dying, or this stack object would be destroyed
        // twice.
        EXPECT_NE(outer.parentWidget(), nullptr);
    }
    EXPECT_EQ(outer.parent(), nullptr);
    EXPECT_EQ(outer.sheet(), nullptr);
    // Destroying an open sheet runs no hooks: neither "kill 1" nor "cancel 1" is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"create 1", "set 1"}));
}

TEST(PropertySheet, APageTakenOutBeforeTheStartIsNeverShown) {
    std::vector<std::string> log;
    LogPage a(1, log), b(2, log), c(3, log);
    PropertySheet sheet(300, "設定");
    sheet.SetWizardMode();
    for (LogPage* p : {&a, &b, &c})
        sheet.AddPage(p);
    // The later pages move down by one, so b becomes page 0 and the one the wizard starts on.
    sheet.RemovePage(0);
    sheet.RemovePage(7); // no such page: nothing happens
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPage(0), &b);
    EXPECT_EQ(a.sheet(), nullptr);
    EXPECT_EQ(sheet.tab_bar()->count(), 2);
    sheet.Create();
    EXPECT_EQ(sheet.GetActivePage(), &b);
    sheet.RemovePage(1); // started: the pages stay
    EXPECT_EQ(sheet.GetPageCount(), 2);
    // These pages set no buttons of their own, so the sheet's default of Back and Next applies and
    // Next can be pressed.
    ASSERT_TRUE(sheet.PressButton(kIdWizNext));
    EXPECT_EQ(sheet.GetActivePage(), &c);
    EXPECT_EQ(std::count(log.begin(), log.end(), "create 1"), 0)
        << "the removed page is never made";
}

// A page is a QDialog inside the sheet: Esc and Enter in its controls must end the sheet,
// never hide the page alone.
TEST(PropertySheet, EscAndEnterInAPageReachTheSheet) {
    // The int casts give both pairs the same type, which the braced list needs.
    for (const auto& [key, result] : {std::pair{Qt::Key_Escape, int(kIdCancel)},
                                      std::pair{Qt::Key_Return, int(kIdOk)}}) {
        TwoPages t;
        auto& [log, a, b, sheet] = t;
        // The key goes to the edit inside the page, so it has to travel from the control through
        // the page to the sheet.
        QTest::keyClick(a.Item(1000), key);
        EXPECT_EQ(sheet.result(), result) << key;
        EXPECT_FALSE(sheet.isVisible());
        // Page 2 was never created, so the last hook to run belongs to page 1 for both keys.
        EXPECT_EQ(log.back(), result == kIdOk ? "ok 1" : "cancel 1");
    }
}

} // namespace
} // namespace q3v::ui
