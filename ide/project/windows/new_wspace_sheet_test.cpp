// The new-workspace wizard's sheet offscreen: the pages it holds in each mode, the step
// labels each step kind greys, the titles and first labels of both modes, the help topics by
// page position, and the sheet as the application's current dialog while it runs.
#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_dialog_fixture.h"
#include "ui/core/services.h"

#include <QKeyEvent>
#include <QTest>

namespace q3v::ide {
namespace {

using dialogtest::DialogFixture;

// Builds wizard sheets on the fixture's workspace and host. The message strings are registered
// after the base set-up, since the tests compare titles and labels that come from the string
// table.
struct WizardSheetFixture : DialogFixture {
    void SetUp() override {
        DialogFixture::SetUp();
        msg::RegisterStrings();
    }
    // Any other mode value, such as 0, leaves the sheet without a mode, which
    // WithoutAModeNothingIsShown relies on.
    std::unique_ptr<CNewWSpaceSheet> Sheet(int mode, NewWSpaceHooks hooks = {}) {
        auto sheet = std::make_unique<CNewWSpaceSheet>(ws, &host, nullptr, std::move(hooks));
        if (mode == wizard::kWorkspaceMode) sheet->SetNewWorkspaceMode();
        if (mode == wizard::kProjectMode) sheet->SetNewProjectMode();
        return sheet;
    }
    // Lists template ids in page order, so one comparison covers both which pages are present and
    // where they stand.
    static std::vector<int> PageIds(const CNewWSpaceSheet& sheet) {
        std::vector<int> ids;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ids.push_back(sheet.GetPage(i)->template_id());
        return ids;
    }
};

// Taking a page out changes the sheet for good, so each case builds its own and compares the pages
// before and after the run.
TEST_F(WizardSheetFixture, EachModeRunsWithoutTheOtherFirstStep) {
    using namespace wizard;
    const std::vector<int> later = {kRtosStep,   kStartupStep,  kRegModeStep, kLinkStep,
                                    kSourceStep, kDebuggerStep, kSummaryStep};
    struct Case {
        const char* name;
        int mode;
        int first;
    } cases[] = {{"new workspace", kWorkspaceMode, kInfoStep},
                 {"new project", kProjectMode, kProjectStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sheet = Sheet(c.mode);
        std::vector<int> all = {kInfoStep, kProjectStep};
        all.insert(all.end(), later.begin(), later.end());
        EXPECT_EQ(PageIds(*sheet), all) << "all nine pages in table order before the run";
        // Queued beforehand because DoModal does not return until the sheet is closed.
        scripts.For(kIdNewWSpaceSheet).Press(ui::kIdCancel);
        EXPECT_EQ(sheet->DoModal(), ui::kIdCancel);
        std::vector<int> shown = {c.first};
        shown.insert(shown.end(), later.begin(), later.end());
        EXPECT_EQ(PageIds(*sheet), shown);
        EXPECT_EQ(sheet->GetActivePage()->template_id(), c.first);
        EXPECT_EQ(sheet->stopFlag(), 0);
    }
}

// RemoveUnusedFirstStep returns false before touching a page, so DoModal answers Cancel without
// creating anything. No scripted button press is needed here.
TEST_F(WizardSheetFixture, WithoutAModeNothingIsShown) {
    auto sheet = Sheet(0);
    EXPECT_EQ(sheet->DoModal(), ui::kIdCancel);
    EXPECT_EQ(sheet->GetPageCount(), 9);
    EXPECT_EQ(sheet->GetActivePage(), nullptr);
    EXPECT_FALSE(sheet->info_page().created());
}

// Character n of the expected string, counted from 0, is label kIdcStepFirst + n. Kind 4,
// "11101111", greys just step 4, the register-mode step. Kinds 7 and -1 lie outside 0 to 4 and
// give the same labels as kind 0.
TEST_F(WizardSheetFixture, StepLabelsFollowTheStepKind) {
    auto sheet = Sheet(wizard::kWorkspaceMode);
    // The first step must be taken out before Create, so that the information step is the page
    // that opens and its labels exist to be read.
    ASSERT_TRUE(sheet->RemoveUnusedFirstStep());
    sheet->Create();
    CNewWSpaceInfoPage& page = sheet->info_page();
    struct Case {
        int kind;
        const char* on; // steps 1 to 8
    } cases[] = {{0, "10000111"}, {1, "10000101"}, {2, "10000001"}, {3, "11111111"},
                 {4, "11101111"}, {7, "10000111"}, {-1, "10000111"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        sheet->EnableStepLabels(page, c.kind);
        std::string on;
        for (int id = kIdcStepFirst; id <= kIdcStepLast; ++id)
            on += page.Item(id)->isEnabled() ? '1' : '0';
        EXPECT_EQ(on, c.on);
    }
    // A page that lacks one of the eight labels is left as it is.
    ui::DialogTemplate partial = NewWSpaceStepTemplate(900, 2, {});
    std::erase_if(partial.controls,
                  [](const ui::ControlTemplate& t) { return t.id == kIdcStepLast; });
    // The seven remaining labels start disabled. Kind 3 would enable every one of them, so a first
    // label that is still disabled shows that the missing last label stopped the change before it
    // began.
    for (ui::ControlTemplate& t : partial.controls)
        if (t.id >= kIdcStepFirst && t.id < kIdcStepLast) t.style |= ui::kDisabled;
    ui::Dialog other(partial);
    sheet->EnableStepLabels(other, 3);
    EXPECT_FALSE(other.Item(kIdcStepFirst)->isEnabled());
    sheet->PressButton(ui::kIdCancel);
}

// The title and first label depend on the mode and string ids alone, so the loop checks them on a
// sheet that is never created. The ">>" mark comes from the template, built here for step 6, and
// not from the sheet.
TEST_F(WizardSheetFixture, TitlesAndFirstLabelsFollowTheMode) {
    struct Case {
        int mode;
        int step;
        const char* title;
        const char* firstLabel;
    } cases[] = {
        {wizard::kWorkspaceMode, msg::kWizStepInfo,
         "ﾜｰｸｽﾍﾟｰｽの新規作成 - ｽﾃｯﾌﾟ 1/8 [ﾜｰｸｽﾍﾟｰｽ情報の設定]", "    1. ﾜｰｸｽﾍﾟｰｽ情報の設定"},
        {wizard::kProjectMode, msg::kWizStepSource,
         "新規ﾌﾟﾛｼﾞｪｸﾄを追加 - ｽﾃｯﾌﾟ 6/8 [ｿｰｽ･ﾌｧｲﾙの設定]", "    1. ﾌﾟﾛｼﾞｪｸﾄ情報の設定"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto sheet = Sheet(c.mode);
        sheet->SetStepTitle(c.step);
        EXPECT_EQ(sheet->windowTitle().toStdString(), c.title);
        ui::Dialog page(NewWSpaceStepTemplate(wizard::kSourceStep, 6, {}));
        EXPECT_EQ(page.ItemText(kIdcStepFirst + 5), ">>  6. ｿｰｽ･ﾌｧｲﾙの設定")
            << "the current step is marked";
        sheet->SetFirstStepLabel(page);
        EXPECT_EQ(page.ItemText(kIdcStepFirst), c.firstLabel);
    }
    // The information step names itself in the title when it is shown.
    auto sheet = Sheet(wizard::kWorkspaceMode);
    // Here nothing calls SetStepTitle directly: creating the sheet activates the information step,
    // which sets the title.
    sheet->RemoveUnusedFirstStep();
    sheet->Create();
    EXPECT_EQ(sheet->windowTitle().toStdString(),
              "ﾜｰｸｽﾍﾟｰｽの新規作成 - ｽﾃｯﾌﾟ 1/8 [ﾜｰｸｽﾍﾟｰｽ情報の設定]");
    sheet->PressButton(ui::kIdCancel);
}

// Topics rise by 10 for each position: the page at index 3 has 6040 in workspace mode and 6340 in
// project mode.
TEST_F(WizardSheetFixture, HelpOpensTheTopicOfThePagePosition) {
    struct Case {
        int mode;
        unsigned first;
    } cases[] = {{wizard::kWorkspaceMode, 6010}, {wizard::kProjectMode, 6310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // A new recorder for each case keeps a request from the first mode from satisfying the
        // check for the second.
        ui::RecordingHelp help;
        auto sheet = Sheet(c.mode);
        sheet->RemoveUnusedFirstStep();
        sheet->Create();
        // The key goes to the sheet itself, so the request passes through keyPressEvent and
        // ShowPageHelp with the first page active.
        QTest::keyClick(sheet.get(), Qt::Key_F1);
        EXPECT_EQ(sheet->PageHelpTopic(), c.first);
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            EXPECT_EQ(sheet->GetPage(i)->help_context(), c.first + 10u * unsigned(i));
        ASSERT_FALSE(help.requests().empty());
        EXPECT_EQ(help.requests().back().context, c.first);
        sheet->PressButton(ui::kIdCancel);
    }
}

TEST_F(WizardSheetFixture, TheSheetIsTheCurrentDialogWhileItLives) {
    // Declared before the sheet because the hook captures it by reference and the sheet's
    // destructor still calls that hook.
    std::vector<QWidget*> current;
    NewWSpaceHooks hooks;
    hooks.setCurrentDialog = [&](QWidget* w) { current.push_back(w); };
    auto sheet = Sheet(wizard::kWorkspaceMode, hooks);
    // Kept for the comparison after reset, when the sheet is gone; the pointer is compared but not
    // followed.
    QWidget* self = sheet.get();
    scripts.For(kIdNewWSpaceSheet).Press(ui::kIdCancel);
    sheet->DoModal();
    // One entry after DoModal shows that closing the sheet does not clear the current dialog; the
    // null arrives with the destructor.
    EXPECT_EQ(current, std::vector<QWidget*>{self});
    sheet.reset();
    EXPECT_EQ(current, (std::vector<QWidget*>{self, nullptr}));
}

} // namespace
} // namespace q3v::ide
