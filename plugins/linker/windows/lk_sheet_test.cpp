// The linker option sheet offscreen: its pages by series and device, the apply flow with
// every refusal, the commit by the highest page shown, the reset and option data files, the
// start-up routine of a C project, the parameter-file switch and the list editor.
#include "plugins/linker/windows/lk_sheet.h"

#include "formats/device_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/project_text.h"
#include "plugins/linker/plugin_values.h"
#include "plugins/linker/windows/res/lk_templates.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::lkq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A device file: on-chip debugging (a debug record with the on-chip bit), a security ID
// (the named value), banks (the first bank record's bank byte).
std::string DeviceBytes(bool debug, bool security, bool banked) {
    formats::DeviceFile d;
    d.header.chip_name = "Q3V0T1";
    d.memory = {{0, 0x3FFF, formats::mi::rom, 0, 0}};
    if (security)
        d.values = {{"SECURITY_ID", {0x85, 0x0A80, 0, 0}}};
    if (banked)
        d.banks = {{0x8000, 0x9FFF, 2, 0x9FFF}};
    formats::DebugRecord e;
    e.bytes = {0, static_cast<uint8_t>(debug ? 1 : 2), 0, 0, 0, 0, 0, 0};
    d.debug = {e};
    const auto b = formats::build_device_file(d);
    return std::string(b.begin(), b.end());
}

struct Project {
    std::string series = "Q3V0.OX";
    bool debug = true, security = true, banked = false;
    std::string keys = "O0=out/a.lmf\r\n";
    std::string extra; // further sections
};

Project Device(std::string series, bool debug, bool security, bool banked) {
    Project p;
    p.series = std::move(series);
    p.debug = debug, p.security = security, p.banked = banked;
    return p;
}
Project Keys(std::string keys, std::string extra = "") {
    Project p;
    p.keys = std::move(keys);
    p.extra = std::move(extra);
    return p;
}

class LinkSheet : public ::testing::Test {
protected:
    void Load(const Project& p = {}, int language = 17) {
        word = p.series.substr(0, p.series.find('.'));
        section = "Options.LK" + word + " 0";
        for (const char* f : {"out", "inc", "lib", "lib2"})
            std::filesystem::create_directories(dir / f);
        dir.write("lib/m.lib", "");
        dir.write("lib2/m.lib", "");
        dir.write("lib/n.lib", "");
        dir.write("main.dr", "");
        dir.write("user.plk", "");
        dir.write("afile", "");
        for (const char* tool : {"lkq3v0", "lkq3v4", "lkq3v0s"})
            dir.write(tool, "");
        dir.write("dev.q3v", DeviceBytes(p.debug, p.security, p.banked));
        dir.write("p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + section +
                               "]\r\nVersion=200\r\n" + p.keys + p.extra);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "%s", p.series.c_str());
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s", (dir / "dev.q3v").c_str());
        ctx->languageId = language;
        ctx->debugMode = 1;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    void Reload(const Project& p = {}, int language = 17) {
        sheet.reset();
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(p, language);
    }
    CProp_sheet& Open() {
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& in = "") const {
        plugin::ProjectText file;
        file.Load(dir / "p.prj");
        return file.Get(in.empty() ? section : in, key).value_or("<none>");
    }
    std::string Words() const {
        std::string t;
        CLinkOptionSet(*plugin.sets().Find(section)).MakeOptionText(t, " ");
        return t;
    }
    void Show(int page) { ASSERT_TRUE(sheet->SetActivePage(page)); }
    std::string Text(int id) const { return sheet->GetItemText(id); }
    QWidget* Control(int page, int id) const { return sheet->GetPage(page)->Item(id); }

    ScratchDir dir;
    std::string word, section;
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    LinkerPlugin plugin{LinkerValues()};
    std::unique_ptr<CProp_sheet> sheet;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    const bool unscripted = (scripts.AllowUnscripted(true), true);
};

// ---- the pages by series and device --------------------------------------------------------

TEST_F(LinkSheet, PagesBySeriesAndDevice) {
    struct Case {
        Project project;
        int output1, others;
        bool debug_controls; // the on-chip debug and security-ID controls exist
        bool debug_on, security_on;
        bool flash;          // the flash start address exists
        int flash_length;
    } cases[] = {
        {Device("Q3V0.OX", true, true, true), 1, 4, true, true, true, true, 5},
        {Device("Q3V0.OX", false, true, false), 1, 4, true, false, true, true, 4},
        {Device("Q3V0.OX", true, false, false), 1, 4, true, true, false, true, 4},
        {Device("Q3V4.OX", true, true, true), 11, 14, false, false, false, true, 32767},
        {Device("Q3V0S.LIB", true, true, true), 21, 24, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project.series + (c.project.debug ? " debug" : "") +
                     (c.project.security ? " id" : ""));
        Reload(c.project);
        CProp_sheet& s = Open();
        ASSERT_EQ(s.GetPageCount(), 4);
        const int templates[] = {c.output1, 2, 3, c.others};
        const char* captions[] = {"出力１", "出力２", "ライブラリ", "その他"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.GetPage(i)->template_id(), templates[i]);
            EXPECT_EQ(s.GetPage(i)->windowTitle().toStdString(), captions[i]);
        }
        EXPECT_EQ(Text(kIdcLoad), "out/a.lmf");
        EXPECT_EQ(Control(0, kIdcOnChip) != nullptr, c.debug_controls);
        EXPECT_EQ(Control(0, kIdcSecurityValue) != nullptr, c.debug_controls);
        if (c.debug_controls) {
            EXPECT_EQ(Control(0, kIdcOnChip)->isEnabled(), c.debug_on);
            EXPECT_FALSE(Control(0, kIdcOnChipSize)->isEnabled()); // GO is off
            EXPECT_EQ(Control(0, kIdcSecurity)->isEnabled(), c.security_on);
            EXPECT_FALSE(Control(0, kIdcSecurityValue)->isEnabled());
            // The default security ID when the series' setting names none.
            if (c.security_on) {
                EXPECT_EQ(Text(kIdcSecurityValue), "3A7C91E05B4D28F6C1A9");
            }
        }
        EXPECT_FALSE(Control(0, kIdcErrorPath)->isEnabled());
        Show(1);
        EXPECT_EQ(Text(kIdcLines), "66");
        EXPECT_TRUE(Control(1, kIdcLines)->isEnabled());
        Show(3);
        QWidget* flash = Control(3, kIdcFlash);
        EXPECT_EQ(flash != nullptr, c.flash);
        if (auto* e = qobject_cast<QLineEdit*>(flash)) {
            EXPECT_EQ(e->maxLength(), c.flash_length);
        }
        EXPECT_EQ(s.GetPage(3)->IsButtonChecked(kIdcCommandFile), 1);
        EXPECT_FALSE(Control(3, kIdcArea)->isEnabled());
        EXPECT_EQ(Text(kIdcWarning), "1");
    }
}

TEST_F(LinkSheet, TheEnglishSheetUsesTheTemplatesAtTenThousandUp) {
    Load(Project{}, 9);
    CProp_sheet& s = Open();
    const char* captions[] = {"Output1", "Output2", "Library", "Others"};
    const int templates[] = {10001, 10002, 10003, 10004};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.GetPage(i)->template_id(), templates[i]);
        EXPECT_EQ(s.GetPage(i)->windowTitle().toStdString(), captions[i]);
    }
    ASSERT_TRUE(s.SetCheck(kIdcSecurity, 1));
    ASSERT_TRUE(s.SetItemText(kIdcSecurityValue, "xyz"));
    prompts.Expect(11419, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().text,
              "Invalid Security ID.\nSecurity ID is specified in hexadecimal numbers.");
}

TEST_F(LinkSheet, TheSecurityIdDefaultComesFromTheSeriesSetting) {
    std::filesystem::create_directories(dir / "reg");
    dir.write("reg/HKEY_LOCAL_MACHINE.ini",
              "; q3v0 registry store\n[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LK]\n"
              "SecurityID=0123456789ABCDEF0123\n");
    platform::testing::ScopedEnv registry("Q3V_REGISTRY", (dir / "reg").c_str());
    Load();
    Open();
    EXPECT_EQ(Text(kIdcSecurityValue), "0123456789ABCDEF0123");
}

TEST_F(LinkSheet, ControlsFollowTheirChecksAndThePreviewTheWorkingCopy) {
    Load();
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetCheck(kIdcOnChip, 1));
    EXPECT_TRUE(Control(0, kIdcOnChipSize)->isEnabled());
    EXPECT_FALSE(Control(0, kIdcOnChipValue)->isEnabled());
    ASSERT_TRUE(s.SetCheck(kIdcOnChipSize, 1));
    EXPECT_TRUE(Control(0, kIdcOnChipValue)->isEnabled());
    ASSERT_TRUE(s.SetItemText(kIdcOnChipValue, "512"));
    EXPECT_EQ(Text(kIdcPreview1), "-oout/a.lmf -go512 ");
    Show(1);
    ASSERT_TRUE(s.SetCheck(kIdcLinkList, 0));
    for (const int id : {kIdcLinkPath, kIdcMapList, kIdcLines, kIdcLinesSpin})
        EXPECT_FALSE(Control(1, id)->isEnabled()) << id;
    EXPECT_EQ(Text(kIdcPreview2), "-oout/a.lmf -go512 -np ");
    Show(3);
    // A character that is no hexadecimal digit empties the flash start address at once.
    ASSERT_TRUE(s.SetItemText(kIdcFlash, "1G"));
    EXPECT_EQ(Text(kIdcFlash), "");
    ASSERT_TRUE(s.SetItemText(kIdcFlash, "1a00"));
    ASSERT_TRUE(s.SetCheck(kIdcStack, 1));
    EXPECT_TRUE(Control(3, kIdcArea)->isEnabled());
    EXPECT_EQ(Text(kIdcPreview4), "-oout/a.lmf -go512 -np -s -zb1A00h ");
    // Nothing reaches the stored set before OK.
    EXPECT_EQ(Words(), "-oout/a.lmf ");
}

// ---- the apply flow ------------------------------------------------------------------------

TEST_F(LinkSheet, EveryRefusalKeepsTheSheetOpenAndTheProjectFileUnchanged) {
    const std::string long_dir(200, 'd');
    const std::string long_path = long_dir + "/" + std::string(60, 'e');
    std::filesystem::create_directories(dir / long_path);
    const std::string long_lib = long_dir + "/" + std::string(60, 'l') + ".lib";
    dir.write(long_lib, "");
    std::filesystem::create_directories(dir / "lib");
    std::string many_paths, many_libs;
    for (int i = 0; i < 65; ++i)
        many_paths += (i ? "," : "") + std::string("inc");
    for (int i = 0; i < 11; ++i) {
        dir.write("lib/l" + std::to_string(i) + ".lib", "");
        many_libs += (i ? ",l" : "l") + std::to_string(i);
    }
    const std::string missing =
        "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。";
    struct Case {
        int page;
        std::vector<std::pair<int, std::string>> texts;
        std::vector<int> checks; // checked before the texts
        std::vector<int> messages; // expected in order; the last one is shown last
        std::string shown;
    } cases[] = {
        {0, {{kIdcOnChipValue, "255"}}, {kIdcOnChip, kIdcOnChipSize}, {1418},
         "オンチップ・ディバグで指定されたサイズが不正です。\n\n指定可能な範囲は 256 バイト ≦ サイズ ≦ 1024 バイトです。"},
        {0, {{kIdcOnChipValue, "1025"}}, {kIdcOnChip, kIdcOnChipSize}, {1418}, ""},
        {0, {{kIdcOnChipValue, "300x"}}, {kIdcOnChip, kIdcOnChipSize}, {1418}, ""},
        {0, {{kIdcSecurityValue, "12G4"}}, {kIdcSecurity}, {1419},
         "セキュリティIDで指定したIDが不正です。\n\nIDは16進数で指定してください。"},
        {0, {{kIdcSecurityValue, ""}}, {kIdcSecurity}, {1420},
         "セキュリティIDで指定したIDが不正です。\n\nセキュリティIDを指定する場合は、IDを入力してください。"},
        {0, {{kIdcSecurityValue, "0123456789ABCDEF01234"}}, {kIdcSecurity}, {1421},
         "セキュリティIDで指定したIDが不正です。\n\nIDは20桁まで指定可能です。"},
        // Twenty digits that start with a letter: the linker would see 21.
        {0, {{kIdcSecurityValue, "A123456789ABCDEF0123"}}, {kIdcSecurity}, {1421}, ""},
        {0, {{kIdcLoad, "newdir/x.lmf"}}, {}, {1301},
         "newdir/\n\nフォルダが存在しません。\n\n作成しますか？"},
        {0, {{kIdcLoad, "afile/sub/x.lmf"}}, {}, {1301, 1317}, "フォルダの作成に失敗しました。"},
        {1, {{kIdcLines, "19"}}, {}, {1302},
         "１ページ行数で指定された値が不正です。\n\n指定可能範囲は 0, 20 ≦ LL ≦ 32767 です。"},
        {1, {{kIdcLines, "32768"}}, {}, {1302}, ""},
        {2, {{kIdcSearch, "inc,nowhere"}}, {}, {1303}, "nowhere\n\n" + missing},
        {2, {{kIdcSearch, "inc,inc/"}}, {}, {1412},
         "inc\n\nライブラリ・ファイル読み込みパスで指定したパスが重複しています。"},
        {2, {{kIdcSearch, long_path}}, {}, {1413},
         long_path + "\n\nライブラリ・ファイル読み込みパスで指定したパスの長さが不正です。"},
        {2, {{kIdcSearch, many_paths}}, {}, {1414},
         "ライブラリ・ファイル読み込みパスで指定したパスの指定数が不正です。\n\nパスは64個まで指定可能です。"},
        {2, {{kIdcSearch, "lib"}, {kIdcLibrary, "m,nolib"}}, {}, {1303}, "nolib.lib\n\n" + missing},
        {2, {{kIdcSearch, "lib"}, {kIdcLibrary, "M.lib,m"}}, {}, {1303}, "M.lib\n\n" + missing},
        {2, {{kIdcSearch, "lib"}, {kIdcLibrary, "m,lib/m.lib"}}, {}, {1415},
         "lib/m.lib\n\nライブラリ・ファイルで指定したファイルが重複しています。"},
        {2, {{kIdcSearch, "lib"}, {kIdcLibrary, many_libs}}, {}, {1417},
         "ライブラリ・ファイルで指定したファイルの指定数が不正です。\n\nファイルは10個まで指定可能です。"},
        {2, {{kIdcLibrary, long_lib}}, {}, {1416},
         long_lib + "\n\nライブラリ・ファイルで指定したファイルの長さが不正です。"},
        {3, {{kIdcDirective, "nodr"}}, {}, {1303}, "nodr.dr\n\n" + missing},
        {3, {{kIdcDirective, "inc"}}, {}, {1303}, "inc.dr\n\n" + missing},
        {3, {{kIdcDirective, "inc.dr/"}}, {}, {1303}, ""},
        {3, {{kIdcWarning, "3"}}, {}, {1302},
         "ワーニング・レベルで指定された値が不正です。\n\n指定可能範囲は 0 ≦ W ≦ 2 です。"},
        // The linker's limit for every device, five digits too.
        {3, {{kIdcFlash, "10000"}}, {}, {1302},
         "フラッシュスタートアドレスで指定された値が不正です。\n\n指定可能範囲は 0h ≦ ZB ≦ 0FFFFh です。"},
        {3, {{kIdcParameterFile, "a#b.plk"}}, {}, {1318},
         "ファイル名として不適切な文字が含まれています。"},
        {3, {{kIdcParameterFile, "none.plk"}}, {}, {1303}, missing},
        {3, {{kIdcParameterFile, "inc"}}, {}, {1303}, ""},
        {3, {{kIdcTemp, "afile/t"}}, {}, {1301, 1317}, ""},
    };
    std::filesystem::create_directories(dir / "inc.dr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.back().second.substr(0, 40));
        Reload(Device("Q3V0.OX", true, true, true));
        const std::string before = ReadFile(dir / "p.prj");
        CProp_sheet& s = Open();
        Show(c.page);
        for (const int id : c.checks)
            ASSERT_TRUE(s.SetCheck(id, 1));
        for (const auto& [id, text] : c.texts)
            ASSERT_TRUE(s.SetItemText(id, text));
        for (const int m : c.messages)
            // Declining to make a folder refuses the apply as a failure to make it does.
            prompts.Expect(m, m == 1301 && c.messages.size() == 1 ? ui::kIdCancel : ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().id, c.messages.back());
        if (!c.shown.empty()) {
            EXPECT_EQ(prompts.shown().back().text, c.shown);
        }
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        EXPECT_EQ(Words(), "-oout/a.lmf ");
    }
}

TEST_F(LinkSheet, AcceptedValuesAreNormalisedAndStored) {
    Load();
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetCheck(kIdcOnChip, 1));
    ASSERT_TRUE(s.SetCheck(kIdcOnChipSize, 1));
    ASSERT_TRUE(s.SetItemText(kIdcOnChipValue, ""));
    ASSERT_TRUE(s.SetCheck(kIdcSecurity, 1));
    ASSERT_TRUE(s.SetItemText(kIdcSecurityValue, "abcd"));
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcLines, "0"));
    Show(2);
    ASSERT_TRUE(s.SetItemText(kIdcSearch, "lib"));
    ASSERT_TRUE(s.SetItemText(kIdcLibrary, "m,n.lib"));
    Show(3);
    ASSERT_TRUE(s.SetItemText(kIdcDirective, "main"));
    ASSERT_TRUE(s.SetItemText(kIdcWarning, ""));
    ASSERT_TRUE(s.SetItemText(kIdcFlash, "FFFF"));
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "  user.plk "));
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(Text(kIdcDirective), "main.dr");
    EXPECT_EQ(Text(kIdcParameterFile), "user.plk");
    Show(0);
    EXPECT_EQ(Text(kIdcOnChipValue), "256");
    EXPECT_EQ(Text(kIdcSecurityValue), "0000000000000000ABCD");
    Show(2);
    EXPECT_EQ(Text(kIdcLibrary), "m.lib,n.lib");
    EXPECT_EQ(Stored("GOSizeValue"), "256");
    EXPECT_EQ(Stored("GIValue"), "0000000000000000ABCD");
    EXPECT_EQ(Stored("LL"), "0");
    EXPECT_EQ(Stored("W"), "1");
    EXPECT_EQ(Stored("ZB"), "FFFF");
    EXPECT_EQ(Stored("B0"), "m.lib,n.lib");
    EXPECT_EQ(Stored("D0"), "main.dr");
    EXPECT_EQ(Stored("Parameterfile0"), "user.plk");
    EXPECT_EQ(Words(), "-oout/a.lmf -go256 -gi0000000000000000ABCDh -ll0 -bm.lib -bn.lib -ilib "
                       "-dmain.dr -zb0FFFFh -fuser.plk ");
}

TEST_F(LinkSheet, TheHighestPageShownCommitsOnce) {
    struct Case {
        std::vector<int> shown;
        int highest;
        int button;
    } cases[] = {
        {{}, 0, ui::kIdOk},
        {{2, 0}, 2, ui::kIdOk}, // pages 0 and 2 shown, OK pressed on page 0
        {{1, 3, 1}, 3, ui::kIdApplyNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        Reload();
        CProp_sheet& s = Open();
        for (int page : c.shown)
            Show(page);
        EXPECT_EQ(s.highest_shown(), c.highest);
        if (c.highest >= 2) {
            Show(2);
            ASSERT_TRUE(s.SetItemText(kIdcSearch, "lib"));
        }
        Show(0);
        ASSERT_TRUE(s.SetItemText(kIdcLoad, "out/b.lmf"));
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(Stored("O0"), "out/b.lmf");
        EXPECT_EQ(Stored("O1"), "out/a.lmf");
        EXPECT_EQ(Stored("I0"), c.highest >= 2 ? "lib" : "<none>");
        EXPECT_EQ(s.isVisible(), c.button == ui::kIdApplyNow);
    }
    // A refusal on page 0 while page 2 is the highest: nothing is stored.
    Reload();
    const std::string before = ReadFile(dir / "p.prj");
    CProp_sheet& s = Open();
    Show(2);
    ASSERT_TRUE(s.SetItemText(kIdcSearch, "lib"));
    Show(0);
    ASSERT_TRUE(s.SetCheck(kIdcSecurity, 1));
    ASSERT_TRUE(s.SetItemText(kIdcSecurityValue, ""));
    prompts.Expect(1420, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(ReadFile(dir / "p.prj"), before);
}

TEST_F(LinkSheet, TheCommandFileBoxTakesEffectOnConfirmation) {
    Load();
    CProp_sheet& s = Open();
    Show(3);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    EXPECT_EQ(plugin.module().switch_value, 1);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));
    EXPECT_EQ(plugin.module().switch_value, 1);
    CProp_sheet& again = Open();
    Show(3);
    ASSERT_TRUE(again.SetCheck(kIdcCommandFile, 0));
    ASSERT_TRUE(again.PressButton(ui::kIdOk));
    EXPECT_EQ(plugin.module().switch_value, 0);
    EXPECT_EQ(Stored("CommandFile"), "0");
}

TEST_F(LinkSheet, AStartupRoutineChecksAndLocksTheStackSymbols) {
    Load(Keys("O0=out/a.lmf\r\n", "[SrcFile]\r\nSource1=main.c\r\n[Options.CCQ3V0 0]\r\n"
                                   "Startup=s0.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"));
    CProp_sheet& s = Open();
    Show(3);
    EXPECT_EQ(s.GetPage(3)->IsButtonChecked(kIdcStack), 1);
    EXPECT_FALSE(Control(3, kIdcStack)->isEnabled());
    EXPECT_TRUE(Control(3, kIdcArea)->isEnabled());
    // Two standard libraries leave room for eight of the user's.
    Show(2);
    EXPECT_EQ(s.page3().standard_libraries(), 2);
    std::filesystem::create_directories(dir / "lib");
    std::string nine;
    for (int i = 0; i < 9; ++i) {
        dir.write("lib/u" + std::to_string(i) + ".lib", "");
        nine += (i ? ",u" : "u") + std::to_string(i);
    }
    ASSERT_TRUE(s.SetItemText(kIdcSearch, "lib"));
    ASSERT_TRUE(s.SetItemText(kIdcLibrary, nine));
    prompts.Expect(1417, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_TRUE(s.SetItemText(kIdcLibrary, nine.substr(0, nine.rfind(','))));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("S"), "1");
}

// ---- reset and option data -----------------------------------------------------------------

TEST_F(LinkSheet, ResetRefreshesEveryPage) {
    Load(Keys("O0=out/a.lmf\r\nO1=out/old.lmf\r\nLL=80\r\nW=2\r\n"));
    CProp_sheet& s = Open();
    Show(1);
    EXPECT_EQ(Text(kIdcLines), "80");
    Show(3);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    EXPECT_EQ(Text(kIdcWarning), "2");
    s.GetPage(3)->OnCommand(kIdcReset, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcWarning), "1");
    // The parameter-file box is not reset.
    EXPECT_EQ(s.GetPage(3)->IsButtonChecked(kIdcCommandFile), 0);
    Show(1);
    EXPECT_EQ(Text(kIdcLines), "66");
    Show(0);
    // The current load module is emptied, the earlier one stays offered.
    EXPECT_EQ(Text(kIdcLoad), "");
    EXPECT_EQ(qobject_cast<QComboBox*>(Control(0, kIdcLoad))->itemText(1).toStdString(), "out/a.lmf");
}

TEST_F(LinkSheet, OptionDataSavedAndReadIntoAnotherMode) {
    Load(Keys("O0=out/a.lmf\r\nOFILE=/somewhere/a.lmf\r\nLL=80\r\nW=0\r\nKP=1\r\n"
                  "B0=m.lib\r\nI0=lib\r\nZB=1000\r\nGO=1\r\nCommandFile=0\r\n"));
    CProp_sheet& s = Open();
    Show(3);
    const std::string olk = dir / "saved.olk";
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olk).Press(1);
    s.GetPage(3)->OnCommand(kIdcSaveData, ui::kBnClicked);
    // The file holds one section of the series' options, without the project's load module.
    std::string golden = ReadFile(std::string(Q3V_TESTDATA) + "/saved.olk");
    EXPECT_EQ(ReadFile(olk), golden);
    if (const char* keep = std::getenv("Q3V_WRITE_GOLDEN"))
        std::ofstream(std::string(keep) + "/saved.olk", std::ios::binary) << ReadFile(olk);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));

    // Into the release mode.
    ASSERT_EQ(plugin.SetCurrentBuildMode(ctx.get(), "Release Build", nullptr), 0);
    const std::string release = "Options.LK" + word + " 1";
    CProp_sheet& r = Open();
    Show(3);
    EXPECT_EQ(Text(kIdcWarning), "1");
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olk).Press(1);
    r.GetPage(3)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcWarning), "0");
    EXPECT_EQ(r.GetPage(3)->IsButtonChecked(kIdcCommandFile), 0);
    // The other pages show the read values when they are next shown.
    Show(1);
    EXPECT_EQ(Text(kIdcLines), "80");
    EXPECT_EQ(r.GetPage(1)->IsButtonChecked(kIdcPublicList), 1);
    Show(3);
    ASSERT_TRUE(r.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("LL", release), "80");
    EXPECT_EQ(Stored("B0", release), "m.lib");
    EXPECT_EQ(Stored("ZB", release), "1000");
    EXPECT_EQ(Stored("G", release), "1"); // every option comes with the file, the debug flag too
    EXPECT_EQ(plugin.module().switch_value, 0);

    // A file of another series changes nothing.
    dir.write("other.olk", "[Options.LKQ3V4]\r\nVersion=200\r\nW=2\r\n");
    CProp_sheet& o = Open();
    Show(3);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "other.olk").Press(1);
    o.GetPage(3)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcWarning), "0");
}

// ---- the list editor -----------------------------------------------------------------------

TEST_F(LinkSheet, ListEditorButtonsAndChecks) {
    Load();
    CProp_sheet& s = Open();
    struct Case {
        bool paths;
        int limit;
        std::string list;
        int select;
        int press; // 0: none
        bool add, remove, up, down, subfolders;
        std::string after;
    } cases[] = {
        {false, 10, "", -1, 0, true, false, false, false, false, ""},
        {false, 3, "a,b,c", 0, 0, false, true, false, true, false, "a,b,c"},
        {false, 3, "a,b,c", 2, kIdcListDelete, true, true, true, false, false, "a,b"},
        {false, 3, "a,b,c", 1, kIdcListUp, false, true, false, true, false, "b,a,c"},
        {true, 64, "inc,lib", 0, kIdcListDown, true, true, true, false, true, "lib,inc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " " + std::to_string(c.press));
        CListEditDlg dlg(s, c.paths, c.limit, c.list, s.GetPage(2));
        dlg.Create();
        auto* box = dlg.ItemAs<QListWidget>(kIdcListEntries);
        ASSERT_NE(box, nullptr);
        if (c.select >= 0) {
            box->setCurrentRow(c.select);
            dlg.OnCommand(kIdcListEntries, ui::kLbnSelChange);
        }
        if (c.press)
            dlg.OnCommand(c.press, ui::kBnClicked);
        EXPECT_EQ(plugin::JoinStringList(dlg.Entries(), ","), c.after);
        EXPECT_EQ(dlg.Item(kIdcListAdd)->isEnabled(), c.add);
        EXPECT_EQ(dlg.Item(kIdcListDelete)->isEnabled(), c.remove);
        EXPECT_EQ(dlg.Item(kIdcListUp)->isEnabled(), c.up);
        EXPECT_EQ(dlg.Item(kIdcListDown)->isEnabled(), c.down);
        EXPECT_EQ(dlg.Item(kIdcListSubfolders)->isEnabled(), c.subfolders);
    }
    // OK checks the list: the same library twice, a search path twice, too many entries.
    struct Check {
        bool paths;
        int limit;
        std::string list;
        int message;
    } checks[] = {
        {false, 10, "lib/m.lib,lib/../lib/m.lib", 1415},
        {false, 2, "a,b,c", 1417},
        {true, 64, "inc,inc/", 1412},
        {false, 10, "m,m.lib", 0}, // told apart here, the page's apply finds them
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.list);
        CListEditDlg dlg(s, c.paths, c.limit, c.list, s.GetPage(2));
        dlg.Create();
        const size_t before = prompts.shown().size();
        if (c.message)
            prompts.Expect(c.message, ui::kIdOk);
        dlg.OnCommand(ui::kIdOk, ui::kBnClicked);
        ASSERT_EQ(prompts.shown().size(), before + (c.message ? 1 : 0));
        if (c.message)
            EXPECT_EQ(prompts.shown().back().id, c.message);
        else
            EXPECT_EQ(dlg.list(), c.list);
    }
}

} // namespace
