// The fixture of the wizard's other-family steps offscreen: a workspace whose device
// registration knows the series M4J2X.OX (devices in upper case, input types 4 and 5 below
// M4J2X.ORVEX), the real-time OS products of M4J2.OS, the family compiler's library folder
// holding only r26/crtN.s, a compiler plug-in and an OS plug-in (copies of the fake plug-in)
// and a device file made by q3vdevbuild from the fixture description. The project is
// created and current, as the first step leaves it; the sheet runs modeless from the
// real-time OS step on, prompts and file dialogs are scripted.
#pragma once

#include "ide/project/messages.h"
#include "ide/project/new_wspace.h"
#include "ide/project/project_ini.h"
#include "ide/project/testing/device_fixture.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/workspace.h"
#include "ui/core/ini_text.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ide::wizardtest {

// The OS plug-in: a tool of the OS group offering the Tool-menu entry "OSの設定(&O)".
inline constexpr const char* kOsPlugin =
    "desc 1 2 2 0 520 cfg\nmenu 3 4 OSの設定(&O)\nresult 4 1\n";

struct OtherFamilyFixture : ::testing::Test {
    // A series' registered values hold 100 characters: a short scratch path.
    platform::testing::ShortDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::ScriptedPrompts prompts{[](const std::string& f) { ADD_FAILURE() << f; }};
    ui::testing::DialogScripts scripts{[](const std::string& f) { ADD_FAILURE() << f; }};
    std::unique_ptr<CNewWSpaceSheet> sheet;
    std::string prj;

    // Registration and files; `edits` change the device description before it is built.
    void Register(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        msg::RegisterStrings();
        host.programDir = dir / "bin";
        host.mainWindow = true;
        auto& r = host.registry;
        r["Project\\Series1"] = "M4J2X.OX";
        r["M4J2X.OX\\Name"] = "M4J2X Series";
        r["M4J2X.OX\\Dev"] = "M4J2X.DEV";
        r["M4J2X.DEV\\Dir"] = dir / "dev";
        r["M4J2X.DEV\\M4J2F"] = "DM4J2F.Q3V";
        r["M4J2X.ORVEX\\INP_TYPE4"] = "ｽﾀｰﾄｱｯﾌﾟ･ﾌｧｲﾙ(*.s,*.o)|STARTUP|1";
        r["M4J2X.ORVEX\\INP_TYPE5"] = "ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙ(*.dir)|LINKD|1";
        r["M4J2.OS\\OS1"] = "ZKERN";
        r["M4J2.OS\\OS2"] = "ZKERNPRO";
        r["M4J2.ZC\\LibDir"] = dir / "zc/lib";
        for (const char* d : {"bin", "lib", "dev", "p", "other", "zc/lib/r26"})
            std::filesystem::create_directories(dir / d);
        Touch("zc/lib/r26/crtN.s", "; the sample start-up file\n");
        platform::testing::ScratchDir devDir;
        const std::string built = testing::BuildFixtureDevice(devDir, edits);
        std::filesystem::copy_file(built, dir / "dev/dm4j2f.q3v");
        // The compiler takes the start-up file as a related file.
        Plugin(1, "m_cc", "desc 1 0 1 0 520 c s\nresult 14 0\n");
        Plugin(2, "m_os", kOsPlugin);
    }
    void Plugin(int n, const std::string& name, const std::string& table) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"),
                                   std::filesystem::copy_options::overwrite_existing);
        dir.write("lib/" + name + ".tbl", table);
        host.registry["M4J2X.OX\\Tool" + std::to_string(n)] = name;
    }
    std::string P(const std::string& rel) const { return dir / rel; }
    std::string Touch(const std::string& rel, const std::string& text = "") {
        return dir.write(rel, text);
    }

    void Start(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        Register(edits);
        Open();
    }
    // The project the first step made, and the sheet from the real-time OS step on.
    void Open() {
        prj = P("p/p.prj");
        ASSERT_TRUE(ws.CreateProject(P("w.prw"), P("p/"), "G", prj, "P", "M4J2X.OX", "M4J2F"));
        ASSERT_TRUE(ws.GetCurrentProject());
        scripts.AllowUnscripted(true); // the sheet runs modeless
        sheet = std::make_unique<CNewWSpaceSheet>(ws, &host);
        sheet->SetNewProjectMode();
        sheet->SetStepKind(wizard::kKindM4J2Sample);
        sheet->SetStartPage(sheet->GetPageIndex(&sheet->rtos_page()));
        sheet->Create();
    }
    void TearDown() override {
        if (sheet) sheet->hide();
        sheet.reset();
    }

    ui::PropertyPage* Active() const { return sheet->GetActivePage(); }
    bool Next() { return sheet->PressButton(ui::kIdWizNext); }
    bool Back() { return sheet->PressButton(ui::kIdWizBack); }
    bool NextEnabled() const { return sheet->wizard_buttons() & ui::kWizNext; }
    std::string OsType() const {
        CIniText text;
        LoadIni(text, prj);
        return IniGetString(text, "Options.KAVOS", "OS Type", "<none>");
    }
};

} // namespace q3v::ide::wizardtest
