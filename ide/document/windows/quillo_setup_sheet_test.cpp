// The settings sheet offscreen: its pages in tab order with their captions, the
// source-control page only in version-control mode, the buttons and the remembered page.
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/document/windows/setup_page_test_support.h"

#include "ui/core/services.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/when_modal.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::kExEditorPage;
using testing::kWorkspacePage;

struct SetupSheet : ::testing::Test {
    ui::PropertyPage workspace{kWorkspacePage};
    ui::PropertyPage exEditor{kExEditorPage};
    int lastPage = 0;
};

std::vector<std::string> Tabs(const CQuilloSetupSheet& sheet) {
    std::vector<std::string> out;
    for (int i = 0; i < sheet.tab_bar()->count(); ++i)
        out.push_back(sheet.tab_bar()->tabText(i).toStdString());
    return out;
}

TEST_F(SetupSheet, PagesInTabOrderAndTheSourceControlPageOnlyInVersionControlMode) {
    const std::vector<std::string> twelve = {
        "ﾜｰｸｽﾍﾟｰｽ", "外部ｴﾃﾞｨﾀ", "ﾌｧｲﾙ", "履歴", "qlw生成ｿｰｽ･ﾌｧｲﾙ", "ｳｨﾝﾄﾞｳ",
        "ﾊﾟｽ",      "編集",      "表示", "階層", "ｽｸﾛｰﾙ",           "検索 / 置換"};
    CQuilloSetupSheet plain(workspace, exEditor, false, lastPage);
    EXPECT_EQ(Tabs(plain), twelve);
    EXPECT_EQ(plain.windowTitle().toStdString(), "環境設定");
    EXPECT_EQ(plain.GetPageIndex(&plain.vss), -1);

    ui::PropertyPage workspace2{kWorkspacePage}, exEditor2{kExEditorPage};
    CQuilloSetupSheet vcs(workspace2, exEditor2, true, lastPage);
    auto thirteen = twelve;
    thirteen.push_back("ｿｰｽ管理");
    EXPECT_EQ(Tabs(vcs), thirteen);
    // Template ids by index.
    const int ids[] = {691, 692, 106, 726, 443, 107, 108, 109, 110, 410, 411, 412, 482};
    for (int i = 0; i < vcs.GetPageCount(); ++i)
        EXPECT_EQ(vcs.GetPage(i)->dialog_template().id, ids[i]) << i;
}

TEST_F(SetupSheet, ButtonsOkCancelHelpWithoutApply) {
    CQuilloSetupSheet sheet(workspace, exEditor, false, lastPage);
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kQuilloSetupSheetId).Press(ui::kIdOk);
    EXPECT_EQ(sheet.DoModal(), ui::kIdOk);
    EXPECT_TRUE(sheet.Button(ui::kIdApplyNow)->isHidden());
    EXPECT_EQ(sheet.Button(ui::kIdCancel)->text().toStdString(), "ｷｬﾝｾﾙ");
    auto* help = sheet.findChild<QPushButton*>("id9");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text().toStdString(), "ﾍﾙﾌﾟ");
    EXPECT_LT(sheet.Button(ui::kIdOk)->x(), sheet.Button(ui::kIdCancel)->x());
    EXPECT_LT(sheet.Button(ui::kIdCancel)->x(), help->x());

    ui::RecordingHelp recorded;
    help->click();
    ASSERT_EQ(recorded.requests().size(), 1u);
    EXPECT_EQ(recorded.requests()[0].context, kQuilloSetupSheetHelp);
}

TEST_F(SetupSheet, F1OnAnyPageAsksForTheSheetsHelp) {
    CQuilloSetupSheet sheet(workspace, exEditor, false, lastPage);
    sheet.Create();
    ui::RecordingHelp recorded;
    for (ui::PropertyPage* page : {static_cast<ui::PropertyPage*>(&sheet.search),
                                   static_cast<ui::PropertyPage*>(&sheet.history)}) {
        ASSERT_TRUE(sheet.SetActivePage(page));
        QTest::keyClick(page, Qt::Key_F1);
    }
    QTest::keyClick(&sheet, Qt::Key_F1);
    ASSERT_EQ(recorded.requests().size(), 3u);
    for (const auto& r : recorded.requests())
        EXPECT_EQ(r.context, kQuilloSetupSheetHelp);
    sheet.hide();
}

TEST_F(SetupSheet, OpensOnThePageThatWasInFrontWhenItLastClosed) {
    // The first opening shows the workspace page.
    {
        CQuilloSetupSheet sheet(workspace, exEditor, false, lastPage);
        int shown = -1;
        ui::testing::RunWhenModal<CQuilloSetupSheet>([&](CQuilloSetupSheet& s) {
            shown = s.GetActiveIndex();
            ASSERT_TRUE(s.SetActivePage(kSetupPageLayer));
            s.PressButton(ui::kIdCancel); // Cancel remembers it too
        });
        EXPECT_EQ(sheet.DoModal(), ui::kIdCancel);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(lastPage, kSetupPageLayer);
    }
    ui::PropertyPage workspace2{kWorkspacePage}, exEditor2{kExEditorPage};
    CQuilloSetupSheet again(workspace2, exEditor2, false, lastPage);
    int shown = -1;
    ui::testing::RunWhenModal<CQuilloSetupSheet>([&](CQuilloSetupSheet& s) {
        shown = s.GetActiveIndex();
        s.SetActivePage(kSetupPageSearch);
        s.PressButton(ui::kIdOk);
    });
    EXPECT_EQ(again.DoModal(), ui::kIdOk);
    EXPECT_EQ(shown, kSetupPageLayer);
    EXPECT_EQ(lastPage, kSetupPageSearch);
}

} // namespace
} // namespace q3v::ide
