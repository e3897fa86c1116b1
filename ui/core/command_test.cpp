/*
 * Drives a CommandRouter over five fake levels and checks which of them serves a command. Each
 * fake is a Target, or a view or document that forwards to one, and answers OnCmdMsg from a small
 * table; its handlers write to g_log. The Route fixture fills the five levels, and Run sends an id
 * through Execute and folds the result and the log into one string. The tables overlap, so that
 * string shows both whether a command ran and which level took it. g_log is shared by all tests,
 * so leftovers have to be cleared before it is compared.
 */
#include "ui/core/command.h"

#include "ui/core/document.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// The commands of the tests.
constexpr unsigned kShared = 100;   // handled on every level
constexpr unsigned kFrameOnly = 101; // handled by the child frame only
constexpr unsigned kGrey = 102;      // the view disables it, the application would run it
constexpr unsigned kNowhere = 103;   // no handler anywhere
constexpr unsigned kChecked = 104;   // the document checks it and sets its text
constexpr unsigned kDeferred = 105;  // the view's update handler passes it on
constexpr unsigned kRangeFirst = 200;
constexpr unsigned kRangeLast = 209;

std::vector<std::string> g_log;

// A target serving the table it is given, one table per level below.
class Target : public CommandTarget {
public:
    // The span only points at the table, so the table has to outlive the target; the tables used
    // here have static storage.
    Target(std::string name, std::span<const CommandEntry<Target>> table)
        : name_(std::move(name)), table_(table) {}
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override {
        return DispatchCommand(this, table_, id, phase, cmd_ui);
    }
    void OnShared() { g_log.push_back(name_ + " shared"); }
    void OnAny(unsigned id) { g_log.push_back(name_ + " " + std::to_string(id)); }
    void OnUpdateGrey(CmdUI& ui) { ui.Enable(false); }
    void OnUpdateChecked(CmdUI& ui) {
        ui.SetCheck();
        ui.SetText("&Checked");
    }
    // The check set here outlives the refusal: DispatchCommand resets only the routing flag before
    // an update handler, not the state, and answers false so that the search goes on.
    void OnUpdateDeferred(CmdUI& ui) {
        ui.SetCheck(2);
        ui.ContinueRouting();
    }
    // Even ids are enabled and odd ones disabled, so 200 can run and 201 cannot.
    void OnUpdateRange(CmdUI& ui) { ui.Enable(ui.id() % 2 == 0); }

private:
    std::string name_;
    std::span<const CommandEntry<Target>> table_;
};

// The kGrey and kDeferred rows have no run handler, so DispatchCommand passes over them in the run
// and probe phases and a later level can answer. Only in the update phase does the view have a
// say.
const CommandEntry<Target> kViewTable[] = {
    Command(kShared, &Target::OnShared),
    CommandUpdate(kGrey, &Target::OnUpdateGrey),
    CommandUpdate(kDeferred, &Target::OnUpdateDeferred),
};
const CommandEntry<Target> kDocumentTable[] = {
    Command(kShared, &Target::OnShared),
    Command(kChecked, &Target::OnShared, &Target::OnUpdateChecked),
};
// kFrameOnly is written as a range of one id because only a range handler is given the id, which
// OnAny logs.
const CommandEntry<Target> kChildTable[] = {
    Command(kShared, &Target::OnShared),
    CommandRange(kFrameOnly, kFrameOnly, &Target::OnAny),
    CommandRange(kRangeFirst, kRangeLast, &Target::OnAny, &Target::OnUpdateRange),
};
const CommandEntry<Target> kMainTable[] = {
    Command(kShared, &Target::OnShared),
    CommandRange(kDeferred, kDeferred, &Target::OnAny),
};
// The last row reaches one id past the child's range at each end. 199 and 210 match here alone,
// while 200 to 209 match both tables and the child, asked earlier, wins.
const CommandEntry<Target> kAppTable[] = {
    Command(kShared, &Target::OnShared),
    CommandRange(kGrey, kGrey, &Target::OnAny),
    CommandRange(kRangeFirst - 1, kRangeLast + 1, &Target::OnAny),
};

// The pattern of a class with its own static table that falls back on its base class's.
class BaseFrame : public CommandTarget {
public:
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override;
    void OnBase() { g_log.push_back("base frame"); }
    static const CommandEntry<BaseFrame> kCommands[];
};

// Its kCommands hides the base's, so each OnCmdMsg searches the table of its own class.
class DerivedFrame : public BaseFrame {
public:
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override;
    void OnDerived() { g_log.push_back("derived frame"); }
    static const CommandEntry<DerivedFrame> kCommands[];
};

const CommandEntry<BaseFrame> BaseFrame::kCommands[] = {
    Command(kShared, &BaseFrame::OnBase),
    Command(kNowhere + 1, &BaseFrame::OnBase),
};
const CommandEntry<DerivedFrame> DerivedFrame::kCommands[] = {
    Command(kShared, &DerivedFrame::OnDerived),
};

bool BaseFrame::OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) {
    return DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
           CommandTarget::OnCmdMsg(id, phase, cmd_ui);
}

// The || stops at the first table that answers: kShared runs OnDerived and does not reach OnBase.
// In the update phase a row without an update handler answers false, so the base table is still
// searched for one.
bool DerivedFrame::OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) {
    return DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
           BaseFrame::OnCmdMsg(id, phase, cmd_ui);
}

// The TestView itself goes on the route; its target member only supplies the table and the name in
// the log.
class TestView : public View {
public:
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override {
        return target.OnCmdMsg(id, phase, cmd_ui);
    }
    // Each line names the new and the old active view as the receiver sees them. When another view
    // replaces this one, this one logs "off other from self".
    void OnActivateView(bool activate, View* activated, View* deactivated) override {
        g_log.push_back(std::string(activate ? "on " : "off ") +
                        (activated == this ? "self" : "other") + " from " +
                        (deactivated == nullptr ? "none" : deactivated == this ? "self" : "other"));
    }
    Target target{"view", kViewTable};
};

class TestDocument : public Document {
public:
    bool OnCmdMsg(unsigned id, CommandPhase phase, CmdUI* cmd_ui) override {
        return target.OnCmdMsg(id, phase, cmd_ui);
    }
    Target target{"document", kDocumentTable};
};

// The router is declared last and so destroyed first, while the fixture's targets it points to
// still exist.
struct Route : testing::Test {
    Route() {
        g_log.clear();
        doc.AddView(&view);
        router.SetActiveView(&view);
        router.SetTarget(RouteLevel::child_frame, &child);
        router.SetTarget(RouteLevel::main_frame, &main);
        router.SetTarget(RouteLevel::application, &app);
        // Drops what activating the view logged, for tests that read g_log without going through
        // Run.
        g_log.clear();
    }
    // A handler's line follows the result, as in "ran: child 200". A disabled command must give
    // plain "disabled"; a handler that ran all the same would show up behind it.
    std::string Run(unsigned id, CommandSource source = CommandSource::menu) {
        g_log.clear();
        CommandResult r = router.Execute(id, source);
        std::string s = r == CommandResult::ran        ? "ran"
                        : r == CommandResult::disabled ? "disabled"
                                                       : "unhandled";
        for (const std::string& line : g_log)
            s += ": " + line;
        return s;
    }
    TestDocument doc;
    TestView view;
    Target child{"child", kChildTable};
    Target main{"main", kMainTable};
    Target app{"app", kAppTable};
    CommandRouter router;
};

TEST_F(Route, FirstLevelWithAHandlerRunsIt) {
    EXPECT_EQ(Run(kShared), "ran: view shared");
    router.SetActiveView(nullptr); // no view: no document either
    EXPECT_EQ(router.Target(RouteLevel::document), nullptr);
    EXPECT_EQ(Run(kShared), "ran: child shared");
    // A document can also be put on its level directly, without an active view.
    router.SetTarget(RouteLevel::document, &doc);
    EXPECT_EQ(Run(kShared), "ran: document shared");
    router.Forget(&doc);
    router.Forget(&child);
    EXPECT_EQ(Run(kShared), "ran: main shared");
    router.SetTarget(RouteLevel::main_frame, nullptr);
    EXPECT_EQ(Run(kShared), "ran: app shared");
    // Only the child's table has this id, and the child is off the route. Execute tells this case
    // apart as unhandled, although Update reports a command without a handler as disabled.
    EXPECT_EQ(Run(kFrameOnly), "unhandled");
    router.SetTarget(RouteLevel::application, nullptr);
    EXPECT_EQ(Run(kShared), "unhandled");
}

// 201 matches the application's row too, but the child's update handler has disabled it, and that
// stops the command before a run handler is looked for. 199 and 210 meet no update handler, so
// having a handler is enough to enable them. 211 lies past both ranges.
TEST_F(Route, RangesPassTheIdAndEndAtTheirBounds) {
    // The child frame's range 200-209 enables even ids; the application's 199-210 lies around.
    struct Case {
        unsigned id;
        const char* result;
    } cases[] = {
        {kRangeFirst - 1, "ran: app 199"}, {kRangeFirst, "ran: child 200"},
        {kRangeFirst + 1, "disabled"},     {kRangeLast - 1, "ran: child 208"},
        {kRangeLast, "disabled"},          {kRangeLast + 1, "ran: app 210"},
        {kRangeLast + 2, "unhandled"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.id), c.result) << c.id;
}

TEST_F(Route, UpdatePassStates) {
    // An update handler's state wins over every handler; without one a handler enables.
    EXPECT_FALSE(router.Update(kGrey).enabled);
    // Disabled is not the same as unhandled: the probe skips the view's update-only row and finds
    // the application's handler.
    EXPECT_TRUE(router.HasHandler(kGrey));
    EXPECT_TRUE(router.Update(kFrameOnly).enabled);
    EXPECT_FALSE(router.Update(kNowhere).enabled);
    CmdUIState checked = router.Update(kChecked);
    // OnUpdateChecked does not touch the enable state, which starts out true.
    EXPECT_TRUE(checked.enabled);
    EXPECT_EQ(checked.check, 1);
    EXPECT_EQ(checked.text, "&Checked");
    // The view's handler sets a state and passes on: no later update handler, the main
    // frame's handler enables it, the state stays.
    CmdUIState deferred = router.Update(kDeferred);
    EXPECT_TRUE(deferred.enabled);
    EXPECT_EQ(deferred.check, 2);
    EXPECT_EQ(Run(kDeferred), "ran: main 105");
}

TEST_F(Route, ActiveViewBringsItsDocumentAndIsTold) {
    TestView other;
    TestDocument doc2;
    doc2.AddView(&other);
    router.SetActiveView(&other);
    EXPECT_EQ(router.Target(RouteLevel::document), &doc2);
    EXPECT_EQ(router.GetActiveView(), &other);
    // The old view is told before the new one, and both are given the same pair of views.
    EXPECT_EQ(g_log, (std::vector<std::string>{"off other from self", "on self from other"}));
    // Forgetting the view leaves the document level as it was, so doc2 answers the next command.
    router.Forget(&other);
    EXPECT_EQ(router.GetActiveView(), nullptr);
    EXPECT_EQ(Run(kShared), "ran: document shared");
}

// Every entry point of a command ends in the router's Execute (the Qt layer's menus, tool
// buttons and key handlers call it through CommandActions, the macro player with the
// command message's word): none of them runs a disabled command.
TEST_F(Route, DisabledCommandRunsFromNoEntryPoint) {
    std::vector<std::pair<unsigned, CommandSource>> seen;
    // The observer is called only after a command that ran, so seen has to stay empty for the
    // disabled ones.
    router.SetObserver([&](unsigned id, CommandSource s) { seen.emplace_back(id, s); });
    struct EntryPoint {
        const char* name;
        std::function<CommandResult(unsigned)> run;
    } entries[] = {
        {"menu", [&](unsigned id) { return router.Execute(id, CommandSource::menu); }},
        {"button", [&](unsigned id) { return router.Execute(id, CommandSource::button); }},
        {"key", [&](unsigned id) { return router.Execute(id, CommandSource::key); }},
        // The notification word of an accelerator (1) rides in the high half.
        {"macro", [&](unsigned id) { return router.ExecuteMessage(0x10000ul | id); }},
    };
    // For the macro entry 0x10000 | 102 is 0x10066; the low 16 bits give 102 back, so the high
    // half must not change which command is found.
    for (const EntryPoint& e : entries) {
        g_log.clear();
        EXPECT_EQ(e.run(kGrey), CommandResult::disabled) << e.name;
        EXPECT_EQ(e.run(kRangeFirst + 1), CommandResult::disabled) << e.name;
        EXPECT_TRUE(g_log.empty()) << e.name << ": " << g_log.front();
        EXPECT_TRUE(seen.empty()) << e.name;
        EXPECT_EQ(e.run(kFrameOnly), CommandResult::ran) << e.name;
        EXPECT_EQ(g_log, std::vector<std::string>{"child 101"}) << e.name;
        ASSERT_EQ(seen.size(), 1u) << e.name;
        seen.clear();
    }
    // Once the view no longer disables it, the same command runs, from the application.
    router.SetActiveView(nullptr);
    EXPECT_EQ(Run(kGrey, CommandSource::key), "ran: app 102");
}

TEST_F(Route, DerivedTableFirstThenBaseTable) {
    DerivedFrame frame;
    // kNowhere + 1 below is 104, the same id as kChecked. Without an active view the document
    // level is empty as well, so the document's row for 104 cannot answer before the frame.
    router.SetActiveView(nullptr);
    router.SetTarget(RouteLevel::child_frame, &frame);
    EXPECT_EQ(Run(kShared), "ran: derived frame");
    EXPECT_EQ(Run(kNowhere + 1), "ran: base frame");
    // This router is not the installed one, so the frame's destructor does not take it off the
    // route; that has to happen before the frame goes.
    router.Forget(&frame);
}

TEST_F(Route, ATargetThatGoesLeavesTheInstalledRoute) {
    // A target's destructor leaves only the installed router, so the fixture's router is installed
    // for this test.
    CommandRouter* before = SetCommandRouter(&router);
    {
        Target brief("brief", kMainTable);
        router.SetTarget(RouteLevel::main_frame, &brief);
        router.SetTarget(RouteLevel::application, &brief);
    }
    EXPECT_EQ(router.Target(RouteLevel::main_frame), nullptr);
    EXPECT_EQ(router.Target(RouteLevel::application), nullptr);
    // The fixture's router ends with the test and must not stay installed.
    SetCommandRouter(before);
}

TEST_F(Route, ATargetOnTwoLevelsIsAskedOnce) {
    int asked = 0;
    struct Counting : CommandTarget {
        int* asked;
        bool OnCmdMsg(unsigned, CommandPhase, CmdUI*) override {
            ++*asked;
            // Answering false keeps the search going past the child level, so asking again at the
            // main level would raise the count to 2.
            return false;
        }
    } both;
    both.asked = &asked;
    router.SetActiveView(nullptr);
    router.SetTarget(RouteLevel::child_frame, &both);
    router.SetTarget(RouteLevel::main_frame, &both);
    router.SetTarget(RouteLevel::application, nullptr);
    router.HasHandler(kShared);
    EXPECT_EQ(asked, 1);
}

TEST_F(Route, ALockedRouterRunsNothingUntilUnlocked) {
    router.SetLocked(true);
    // Each of these ids is enabled while unlocked (200 is even, so OnUpdateRange allows it), which
    // leaves the lock as the only cause.
    for (unsigned id : {kShared, kChecked, kFrameOnly, kRangeFirst})
        EXPECT_FALSE(router.Update(id).enabled) << id;
    EXPECT_EQ(Run(kShared, CommandSource::key), "disabled");
    EXPECT_EQ(Run(kFrameOnly, CommandSource::macro), "disabled");
    // Update handlers still run while the router is locked, so check marks and texts stay current.
    EXPECT_EQ(router.Update(kChecked).check, 1) << "only the enable state changes";
    router.SetLocked(false);
    EXPECT_EQ(Run(kShared), "ran: view shared");
}

} // namespace
} // namespace q3v::ui
