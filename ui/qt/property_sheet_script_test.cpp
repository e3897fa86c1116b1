// A sheet and a wizard made from templates, run modally and answered by dialog scripts.
#include "ui/qt/property_sheet.h"

#include "ui/testing/dialog_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ui {
namespace {

// Control ids differ between the two pages because a script names a control by id alone, and the
// sheet looks for it on its created pages, the active one first. The label has id -1, as nothing
// addresses it.
const DialogTemplate kGeneralPage = {
    .id = 501,
    .caption = "一般",
    .cx = 200,
    .cy = 80,
    .controls = {
        {-1, ControlKind::Static, "出力名(&O):", {7, 9, 50, 8}},
        {1101, ControlKind::Edit, "", {60, 7, 120, 12}},
        {1102, ControlKind::Check, "最適化(&Z)", {7, 26, 80, 10}},
    }};

// The three radios form one group that starts at 1201 (kGroup). DdxRadio turns the choice into a
// zero-based index: 1201 is 0, 1202 is 1, 1203 is 2.
const DialogTemplate kWarningPage = {
    .id = 502,
    .caption = "警告",
    .cx = 200,
    .cy = 80,
    .controls = {
        {1201, ControlKind::Radio, "なし", {7, 7, 60, 10}, kGroup},
        {1202, ControlKind::Radio, "標準", {7, 19, 60, 10}},
        {1203, ControlKind::Radio, "すべて", {7, 31, 60, 10}},
        {1204, ControlKind::ComboList, "C|C++", {7, 46, 80, 60}},
    }};

class GeneralPage : public PropertyPage {
public:
    GeneralPage() : PropertyPage(kGeneralPage, FixedFontMetrics(6, 12)) {}
    std::string output = "a.out";
    int optimize = 0;
    // Must point at a list before the page is committed, as OnOK writes straight through it.
    std::vector<std::string>* commits = nullptr;

protected:
    void DoDataExchange(DataExchange& dx) override {
        DdxText(dx, 1101, output);
        DdxCheck(dx, 1102, optimize);
    }
    // Reached through the default OnApply, so an entry proves the page was committed and its
    // position shows in which order.
    void OnOK() override { commits->push_back("general"); }
};

class WarningPage : public PropertyPage {
public:
    WarningPage() : PropertyPage(kWarningPage, FixedFontMetrics(6, 12)) {}
    // The level starts on 1202, so a 2 after the run can only come from the script's Check(1203).
    int level = 1, language = 0;
    std::vector<std::string>* commits = nullptr;

protected:
    void DoDataExchange(DataExchange& dx) override {
        DdxRadio(dx, 1201, level);
        DdxCbIndex(dx, 1204, language);
    }
    void OnOK() override { commits->push_back("warning"); }
};

TEST(PropertySheetScript, ASheetFromTemplatesRunsUnderAScript) {
    std::vector<std::string> commits;
    GeneralPage general;
    WarningPage warning;
    general.commits = warning.commits = &commits;
    PropertySheet sheet(500, "コンパイラの設定");
    sheet.AddPage(&general);
    sheet.AddPage(&warning);
    testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // The tab step must come before 1203 and 1204, because the warning page has no controls until
    // it is first shown. Leaving the general page runs its default OnKillActive, which reads 1101
    // and 1102 into the members; OK does the same for the warning page, the active one by then.
    scripts.For(500)
        .SetText(1101, "prog.q3v")
        .Check(1102)
        .Select(kIdTabControl, 1)
        .Check(1203)
        .Select(1204, 1)
        .Press(kIdOk);
    EXPECT_EQ(sheet.DoModal(), kIdOk);
    EXPECT_EQ(scripts.runs(500), 1);
    EXPECT_EQ(general.output, "prog.q3v");
    EXPECT_EQ(general.optimize, 1);
    EXPECT_EQ(warning.level, 2);
    EXPECT_EQ(warning.language, 1);
    EXPECT_EQ(commits, (std::vector<std::string>{"general", "warning"}));
}

TEST(PropertySheetScript, AScriptCannotReachAPageNotYetShown) {
    std::vector<std::string> failures, commits;
    GeneralPage general;
    WarningPage warning;
    general.commits = warning.commits = &commits;
    PropertySheet sheet(500, "コンパイラの設定");
    sheet.AddPage(&general);
    sheet.AddPage(&warning);
    testing::DialogScripts scripts([&](const std::string& m) { failures.push_back(m); });
    // Page 2 was never shown, so 1203 is on no created page and the script fails at its first
    // step. OK is then never pressed, which is why nothing is committed.
    scripts.For(500).Check(1203).Press(kIdOk);
    EXPECT_EQ(sheet.DoModal(), kIdCancel); // the failing script cancels the sheet
    // Stops the test when the list is empty, because the next check indexes its first entry.
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures[0], "dialog 500: no control 1203");
    EXPECT_TRUE(commits.empty());
    EXPECT_FALSE(warning.created());
}

// The wizard: page 1 names the project, page 2 (only for a library) picks the kind,
// page 3 confirms; a program skips page 2.
const DialogTemplate kNamePage = {
    .id = 601,
    .caption = "新しいプロジェクト",
    .cx = 200,
    .cy = 80,
    .controls = {
        {-1, ControlKind::Static, "名前(&N):", {7, 9, 40, 8}},
        {1301, ControlKind::Edit, "", {50, 7, 120, 12}},
        {1302, ControlKind::Check, "ライブラリ(&L)", {7, 26, 80, 10}},
    }};
const DialogTemplate kKindPage = {
    .id = 602,
    .caption = "ライブラリの種類",
    .cx = 200,
    .cy = 80,
    .controls = {{1401, ControlKind::ComboList, "静的|共有", {7, 7, 80, 60}}}};
const DialogTemplate kDonePage = {
    .id = 603,
    .caption = "確認",
    .cx = 200,
    .cy = 80,
    .controls = {{1501, ControlKind::Static, "", {7, 7, 180, 8}}}};

// The answers of one wizard run. The pages hold it by reference, so it must outlive them.
struct Project {
    std::string name;
    int library = 0, kind = 0;
};

class NamePage : public PropertyPage {
public:
    explicit NamePage(Project& p) : PropertyPage(kNamePage, FixedFontMetrics(6, 12)), p_(p) {}

protected:
    bool OnSetActive() override {
        sheet()->SetWizardButtons(kWizNext);
        return true;
    }
    void DoDataExchange(DataExchange& dx) override {
        DdxText(dx, 1301, p_.name);
        DdxCheck(dx, 1302, p_.library);
    }
    int OnWizardNext() override {
        // OnWizardNext runs before OnKillActive, so without this read p_ would still hold the
        // values from before the user typed.
        UpdateData(true);
        if (p_.name.empty()) return -1;
        // A library answers 0 and lands on the next page, 602; a program answers 603 and jumps
        // over it.
        return p_.library ? 0 : kDonePage.id;
    }

private:
    Project& p_;
};

class KindPage : public PropertyPage {
public:
    explicit KindPage(Project& p) : PropertyPage(kKindPage, FixedFontMetrics(6, 12)), p_(p) {}

protected:
    void DoDataExchange(DataExchange& dx) override { DdxCbIndex(dx, 1401, p_.kind); }
    bool OnSetActive() override {
        sheet()->SetWizardButtons(kWizBack | kWizNext);
        return true;
    }

private:
    Project& p_;
};

class DonePage : public PropertyPage {
public:
    explicit DonePage(Project& p) : PropertyPage(kDonePage, FixedFontMetrics(6, 12)), p_(p) {}

protected:
    bool OnSetActive() override {
        // Built at each activation, so a name changed after Back shows up here. "util" with
        // library 1 gives "util (ライブラリ)".
        SetItemText(1501, p_.name + (p_.library ? " (ライブラリ)" : ""));
        sheet()->SetWizardButtons(kWizBack | kWizFinish);
        return true;
    }
    // Mirrors the jump in NamePage: for a program, 0 would lead back to the kind page it never
    // saw, so the answer is 601.
    int OnWizardBack() override { return p_.library ? 0 : kNamePage.id; }

private:
    Project& p_;
};

// Member order carries the lifetimes: project exists before the pages that refer to it, and sheet,
// declared last, is destroyed first, while the pages it lets go of are still alive.
struct Wizard {
    Project project;
    NamePage name{project};
    KindPage kind{project};
    DonePage done{project};
    PropertySheet sheet{600, "プロジェクト ウィザード"};
    Wizard() {
        sheet.SetWizardMode();
        sheet.AddPage(&name);
        sheet.AddPage(&kind);
        sheet.AddPage(&done);
    }
};

TEST(PropertySheetScript, AWizardFromTemplatesRunsUnderAScript) {
    testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    {
        // A program: an empty name stays, Next skips the kind page, Back returns to page 1.
        Wizard w;
        // The first Next reads an empty name and answers -1, so page 1 stays up and 1301 can still
        // be filled in.
        scripts.For(600)
            .Press(kIdWizNext)
            .SetText(1301, "hello")
            .Press(kIdWizNext)
            .Press(kIdWizBack)
            .Press(kIdWizNext)
            .Press(kIdWizFinish);
        EXPECT_EQ(w.sheet.DoModal(), kIdWizFinish);
        EXPECT_EQ(w.project.name, "hello");
        EXPECT_FALSE(w.kind.created());
        // Readable after the sheet has ended, because the created page and its control live as
        // long as w.
        EXPECT_EQ(w.sheet.GetItemText(1501), "hello");
    }
    {
        // A library walks all three pages.
        Wizard w;
        scripts.For(600)
            .SetText(1301, "util")
            .Check(1302)
            .Press(kIdWizNext)
            .Select(1401, 1)
            .Press(kIdWizNext)
            .Press(kIdWizFinish);
        EXPECT_EQ(w.sheet.DoModal(), kIdWizFinish);
        EXPECT_EQ(w.project.library, 1);
        EXPECT_EQ(w.project.kind, 1);
        EXPECT_EQ(w.sheet.GetItemText(1501), "util (ライブラリ)");
    }
    {
        Wizard w;
        scripts.For(600).SetText(1301, "gone").Press(kIdCancel);
        EXPECT_EQ(w.sheet.DoModal(), kIdCancel);
        // The typed text never left the control: Cancel does not run OnKillActive, so no
        // UpdateData(true) copies it into the project.
        EXPECT_EQ(w.project.name, "");
    }
    EXPECT_EQ(scripts.runs(600), 3);
}

} // namespace
} // namespace q3v::ui
