// Shots of the shell's dialogs as a user sees them (build/gui-shots/shell-dialogs/), drawn
// with the real fonts: looked at, never compared.
#include "ide/app/windows/about_dlg.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/app/windows/res/shell_templates.h"
#include "platform/registry.h"
#include "ui/qt/font_setup.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// One message dialog to draw: name becomes the shot's name, while kind, text and check go straight
// into the dialog's fields. The file list is switched on just for a sample with names in files, so
// the flag and the list cannot disagree.
struct Sample {
    const char* name;
    int kind;
    const char* text;
    bool check;
    std::vector<std::string> files;
};

TEST(ShellDialogShots, MessageDialogKindsAndAbout) {
    // A machine without the Japanese fonts skips the test instead of failing: shots with
    // replacement glyphs would not show what a user sees.
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    const Sample samples[] = {
        {"kind0-debug", 0, "ﾏｸﾛの実行中にｴﾗｰが発生しました。\r\n行 12: 不明なｺﾏﾝﾄﾞです。", true, {}},
        {"kind2-repeat", 2, "ﾌｧｲﾙの終わりまで検索しました。\r\n先頭から検索を続けますか?", true, {}},
        {"kind3-ok", 3, "置換を終了しました。", false, {}},
        {"kind4-three", 4, "ﾌｧｲﾙ main.c は更新されています。\r\n保存しますか?", true, {}},
        {"2181-files", 2181, "E1023: 次のﾌｧｲﾙが見つかりませんでした。", false,
         {"/work/demo/src/main.c", "/work/demo/src/timer.c", "/work/demo/inc/ports.h"}},
        {"2228-check", 2228, "Q2403: ﾌｧｲﾙをﾌﾟﾛｼﾞｪｸﾄに追加しますか?", true, {}},
        {"long-line", 9,
         "E1234: この行はとても長いので、幅の係数がどのように働くかを確かめるための見本です。",
         false, {}},
    };
    for (const Sample& s : samples) {
        CMessageDlg dlg;
        dlg.m_nKind = s.kind;
        dlg.m_strText = s.text;
        dlg.m_bShowCheckBox = s.check;
        dlg.m_bShowFileList = !s.files.empty();
        dlg.m_astrFiles = s.files;
        // Queued before DoModal blocks, the zero timer fires once the modal event loop runs, so
        // the grab sees a dialog that is already up. The click on button 1 then ends the loop;
        // without it DoModal would wait for a user. Capturing dlg and s by reference works because
        // DoModal returns within the same pass of the loop.
        QTimer::singleShot(0, [&dlg, &s] {
            EXPECT_TRUE(ui::testing::save_shot("shell-dialogs", s.name, dlg.grab().toImage()));
            dlg.ItemAs<QAbstractButton>(kIdcButton1)->click();
        });
        dlg.DoModal();
    }
}

struct ShotProject : AboutProject {
    std::string GetCurPrjFilePath(bool) const override { return "/work/demo/demo.prj"; }
    std::string GetCurPrjSeries() const override { return "Q3V0"; }
};

struct ShotDevice : AboutDeviceFile {
    bool OpenDevice(const std::string&) override { return true; }
    std::string DeviceName() const override { return "Q3V0A12"; }
    std::string SecondName() const override { return "Q3V0A12B"; }
    std::string FilePath() const override { return "/opt/q3v0/dev/dq3v0a12.q3v"; }
    std::string GetVersionText() const override { return "V1.02"; }
};

TEST(ShellDialogShots, About) {
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    // Stops before the registry is written when the launcher has not set Q3V_REGISTRY.
    ASSERT_TRUE(std::getenv("Q3V_REGISTRY")) << "runs under the test launcher";
    const std::string bin = std::string(std::getenv("Q3V_STAGE") ? std::getenv("Q3V_STAGE") : "") + "/bin/";
    const std::string kav = kDeviceRegistrationKey;
    using platform::RootKey;
    // The last part of this key, Q3V0, is the series ShotProject reports; the tool entries below
    // go under Q3V0A.VER, each tool name pointing to its program under bin.
    platform::registry_set(RootKey::local_machine, kav + "Q3V0", "Dev", "Q3V0A.12");
    for (const char* tool : {"raq3v0", "lkq3v0", "ocq3v0"})
        platform::registry_set(RootKey::local_machine, kav + "Q3V0A.VER", tool, bin + tool);
    ShotProject project;
    ShotDevice device;
    CAboutDlg dlg(nullptr, project, device, bin + "lkq3v0");
    QTimer::singleShot(0, [&dlg] {
        EXPECT_TRUE(ui::testing::save_shot("shell-dialogs", "about", dlg.grab().toImage()));
        dlg.ItemAs<QAbstractButton>(1)->click();
    });
    dlg.DoModal();
    // Registry values outlive the dialog, so they are removed for the tests that follow.
    platform::registry_delete_key(RootKey::local_machine, "Software\\KAV Tools");
}

} // namespace
} // namespace q3v::ide::app
