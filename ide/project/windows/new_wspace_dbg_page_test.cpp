// The wizard's debugger step offscreen on the other family's project: the debuggers the
// series registers (names "Debugger<digits>", the listing ending at a value of 100 bytes or
// more), the choice and options kept across Back and Next for the same series, a program
// that is gone keeping the user on the step, and what the summary and Finish make of it.
#include "ide/project/windows/new_wspace_dbg_page.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_other_family_fixture.h"
#include "ui/qt/control_access.h"

#include <QLineEdit>

namespace q3v::ide {
namespace {

using wizardtest::OtherFamilyFixture;

// Starts the wizard and creates two real files to act as debuggers, because OnKillActive refuses a
// path that does not exist.
struct DebuggerStep : OtherFamilyFixture {
    std::string ice, sim;

    void SetUp() override {
        Start();
        ice = Touch("bin/ice", "");
        sim = Touch("bin/sim", "");
    }
    CNewWSpaceDbgPage& Dbg() { return sheet->dbg_page(); }
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        // Reads the control itself rather than records(), so the message row shown without
        // debuggers is seen too.
        QWidget* list = Dbg().Item(kIdcDbgList);
        for (int i = 0; i < ui::ControlItemCount(list); ++i)
            names.push_back(ui::ControlItemText(list, i));
        return names;
    }
    void Choose(int index) {
        Dbg().Select(kIdcDbgList, index);
        // The handler is called explicitly, so the file edit follows the selection whether or not
        // Select sends a notification.
        Dbg().OnSelChangeDebugger();
    }
    void Type(int id, const std::string& text) {
        Dbg().ItemAs<QLineEdit>(id)->setText(QString::fromStdString(text));
    }
};

TEST_F(DebuggerStep, TheSeriesDebuggersAreListedUntilAValueTooLong) {
    auto& r = host.registry;
    r["M4J2X.OX\\Debugger1"] = ice + "|ICE";
    // The blanks around path and name must be trimmed: the name is expected below without them,
    // and the file edit must equal sim exactly.
    r["M4J2X.OX\\Debugger2"] = " " + sim + " | ｼﾐｭﾚｰﾀ ";
    // This name and the next do not fit "Debugger" followed by digits alone, so they must be
    // passed over without ending the listing.
    r["M4J2X.OX\\Debugger"] = ice + "|no number";
    r["M4J2X.OX\\Debugger2b"] = ice + "|not only digits";
    // The value is 109 bytes long, 100 for the path and 9 for the rest.
    r["M4J2X.OX\\Debugger3"] = std::string(100, 'x') + "|too long"; // ends the listing
    // Valid in itself; its absence from the list shows that the long value stops the reading
    // instead of just being skipped.
    r["M4J2X.OX\\Debugger4"] = ice + "|after the end";
    ASSERT_TRUE(sheet->SetActivePage(&Dbg()));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ICE", "ｼﾐｭﾚｰﾀ"}));
    EXPECT_TRUE(Dbg().Item(kIdcDbgList)->isEnabled());
    // With no last used debugger set up in this test, the first record is proposed.
    EXPECT_EQ(ui::ControlSelection(Dbg().Item(kIdcDbgList)), 0);
    EXPECT_EQ(Dbg().ItemText(kIdcDbgFile), ice);
    // isHidden() reports the widget's own flag, whereas isVisible() would also depend on the sheet
    // being shown.
    EXPECT_FALSE(Dbg().Item(kIdcDbgOptions)->isHidden());
    EXPECT_TRUE(Dbg().Item(kIdcDbgOptions)->isEnabled());
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizNext));
    // The second, with options; both stay when the user comes back with the same series.
    Choose(1);
    EXPECT_EQ(Dbg().ItemText(kIdcDbgFile), sim);
    Type(kIdcDbgOptions, "-x 1");
    // Leaving the step is what stores the values; the getters checked next would not yet have them
    // before this.
    ASSERT_TRUE(Next());
    EXPECT_EQ(Dbg().GetDebuggerName(), "ｼﾐｭﾚｰﾀ");
    EXPECT_EQ(Dbg().GetDebuggerPath(), sim);
    EXPECT_EQ(Dbg().GetDebuggerOption(), "-x 1");
    ASSERT_EQ(Active(), &sheet->list_page());
    const std::string summary = sheet->list_page().ItemText(kIdcStepGuide);
    // The summary gives name, path and options on successive lines, all taken from what the step
    // stored.
    EXPECT_NE(summary.find("ﾃﾞｨﾊﾞｯｶﾞ :\n\tｼﾐｭﾚｰﾀ\n\t" + sim + "\n\tｵﾌﾟｼｮﾝ : -x 1\n"),
              std::string::npos)
        << summary;
    // Changed behind the wizard's back: if the list were read again on return, the first name
    // would differ and the selection would fall back from 1.
    r["M4J2X.OX\\Debugger1"] = sim + "|changed meanwhile";
    ASSERT_TRUE(Back());
    ASSERT_EQ(Active(), &Dbg());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ICE", "ｼﾐｭﾚｰﾀ"}));
    EXPECT_EQ(ui::ControlSelection(Dbg().Item(kIdcDbgList)), 1);
    EXPECT_EQ(Dbg().ItemText(kIdcDbgOptions), "-x 1");
    // Finish gives the project the debugger and its options.
    ASSERT_TRUE(Next());
    // Finish is pressed on the page after the debugger step, so the values must come from what
    // that step kept.
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(ws.GetCurrentProject()->data.debugger, sim);
    EXPECT_EQ(ws.GetCurrentProject()->data.debuggerOptions, "-x 1");
}

TEST_F(DebuggerStep, AProgramThatIsGoneKeepsTheUserOnTheStep) {
    // This path is never created. As the first record it is proposed automatically, so the step is
    // blocked without any choice by the user.
    host.registry["M4J2X.OX\\Debugger1"] = P("bin/gone") + "|Gone";
    host.registry["M4J2X.OX\\Debugger2"] = ice + "|ICE";
    ASSERT_TRUE(sheet->SetActivePage(&Dbg()));
    // Both directions are tried because OnKillActive runs for either button.
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "Next" : "Back");
        prompts.Expect(kMsgFileNotFound, ui::kIdOk);
        // The helper is expected to return true although the page stays, so the check on Active()
        // is the one that proves the refusal.
        EXPECT_TRUE(next ? Next() : Back());
        EXPECT_EQ(Active(), &Dbg());
        EXPECT_NE(prompts.shown().back().text.find(P("bin/gone")), std::string::npos);
    }
    // Picking a program that exists is enough to get free; no state from the refusals remains.
    Choose(1);
    ASSERT_TRUE(Next());
    EXPECT_EQ(Dbg().GetDebuggerName(), "ICE");
}

TEST_F(DebuggerStep, WithoutDebuggersTheStepCanBeLeftWithNone) {
    ASSERT_TRUE(sheet->SetActivePage(&Dbg()));
    // The one row is the message, not a record.
    EXPECT_EQ(Listed(), std::vector<std::string>{"ﾃﾞｨﾊﾞｯｶﾞがｲﾝｽﾄｰﾙされていません"});
    EXPECT_FALSE(Dbg().Item(kIdcDbgList)->isEnabled());
    EXPECT_EQ(Dbg().ItemText(kIdcDbgFile), "");
    EXPECT_FALSE(Dbg().Item(kIdcDbgOptions)->isEnabled());
    // An empty path is not tested for existence, so no prompt is expected.
    ASSERT_TRUE(Next());
    // Empty, not the text for no choice, because DebuggerNameOf looks at the records before the
    // path.
    EXPECT_EQ(Dbg().GetDebuggerName(), "");
    EXPECT_EQ(Dbg().GetDebuggerPath(), "");
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizFinish));
    EXPECT_EQ(ws.GetCurrentProject()->data.debugger, "");
}

TEST(WizardDebuggerName, TheNameOfAChosenProgram) {
    // The second path is in capitals so that looking up "/opt/sim" proves the comparison ignores
    // case.
    const std::vector<DebuggerRecord> records = {{"/opt/ice", "ICE", ""}, {"/opt/SIM", "Sim", ""}};
    struct Case {
        std::vector<DebuggerRecord> records;
        const char* path;
        const char* name;
    };
    // The last case repeats the path of the first but without records, which must give an empty
    // name rather than the one for a user's own program.
    const Case cases[] = {
        {records, "/opt/ice", "ICE"},
        {records, "/opt/sim", "Sim"},
        {records, "/home/me/dbg", "ﾕｰｻﾞ選択ﾃﾞｨﾊﾞｯｶﾞ"},
        {records, "", "選択ﾃﾞｨﾊﾞｯｶﾞなし"},
        {{}, "/opt/ice", ""},
    };
    // The name for a user's own program comes from the string table, so the strings must be
    // registered before the loop.
    msg::RegisterStrings();
    for (const Case& c : cases)
        EXPECT_EQ(DebuggerNameOf(c.records, c.path), c.name) << c.path;
}

} // namespace
} // namespace q3v::ide
