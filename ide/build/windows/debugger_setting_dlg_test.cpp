// The debugger settings dialog offscreen: what it shows for a project of either family, the
// user-chosen entry, the download list, and what OK stores and saves.
#include "ide/build/windows/debugger_setting_dlg.h"

#include "ide/util/windows/check_list_box_ex.h"
#include "ui/qt/control_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace q3v::ide::build {
namespace {

namespace fs = std::filesystem;

struct Store : DebuggerSettingsStore {
    std::vector<std::string> calls;
    void SetCurPrjDebugger(const std::string& p, const std::string& o) override {
        calls.push_back("debugger " + p + " [" + o + "]");
    }
    void SetCurPrjDebSymReset(bool on) override {
        calls.push_back(std::string("sym ") + (on ? "1" : "0"));
    }
    void SetCurPrjDebCpuReset(bool on) override {
        calls.push_back(std::string("cpu ") + (on ? "1" : "0"));
    }
    void SetCurPrjTargetIndex(int i) override { calls.push_back("target " + std::to_string(i)); }
    void SetCurPrjMultiLoad(bool on) override {
        calls.push_back(std::string("multi ") + (on ? "1" : "0"));
    }
    void SetCurPrjLoadPrjList(const std::vector<std::string>& l) override {
        std::string s = "loads";
        for (const std::string& p : l)
            s += " " + p;
        calls.push_back(s);
    }
    bool SaveCurProject(uint32_t sections) override {
        char buf[32];
        std::snprintf(buf, sizeof buf, "save %#x", sections);
        calls.push_back(buf);
        return true;
    }
};

struct Sink : MessageSink {
    std::vector<int> shown;
    std::vector<std::vector<std::string>> args;
    int ShowMessageBox(int id, int, const std::vector<std::string>& a, int) override {
        shown.push_back(id);
        args.push_back(a);
        return 1;
    }
};

struct SettingDlg : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("dbgdlg-" + std::to_string(::getpid()));
    std::string quib, dorn, mine;
    Store store;
    Sink sink;
    DebuggerSettingValues values;

    void SetUp() override {
        fs::create_directories(dir);
        quib = Touch("quib");
        dorn = Touch("dorn");
        mine = Touch("mine");
        values.records = {{quib, "ICE", ""}, {dorn, "ｼﾐｭﾚｰﾀ", "-s"}};
        values.targets = {"a.lmf", "b.lmf"};
        values.target = "a.lmf";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Touch(const std::string& name) {
        const fs::path p = dir / name;
        std::ofstream(p) << "x";
        return p.string();
    }
    static std::vector<std::string> Items(QWidget* w) {
        std::vector<std::string> out;
        for (int i = 0; i < ui::ControlItemCount(w); ++i)
            out.push_back(ui::ControlItemText(w, i));
        return out;
    }
};

TEST_F(SettingDlg, ListsTheSeriesDebuggersAndAUserChosenOne) {
    struct Case {
        const char* name;
        std::string debugger, options;
        std::vector<std::string> items;
        int selected;
        std::string options_shown;
    } cases[] = {
        {"none chosen: the first", "", "", {"ICE", "ｼﾐｭﾚｰﾀ"}, 0, ""},
        {"a listed one, any case: its options", "", "", {"ICE", "ｼﾐｭﾚｰﾀ"}, 1, "-s"},
        {"the project's options win", "", "-p", {"ICE", "ｼﾐｭﾚｰﾀ"}, 1, "-p"},
        {"one of the user's own", "", "-u", {"ICE", "ｼﾐｭﾚｰﾀ", "ﾕｰｻﾞ選択ﾃﾞｨﾊﾞｯｶﾞ"}, 2, "-u"},
    };
    cases[1].debugger = cases[2].debugger = dorn;
    for (char& c : cases[1].debugger)
        if (c == 'd') c = 'D';
    cases[3].debugger = mine;
    for (const Case& c : cases) {
        DebuggerSettingValues v = values;
        v.debugger = c.debugger;
        v.options = c.options;
        CDebuggerSettingDlg dlg(v, store, sink);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(Items(dlg.Item(kIdcDebugger)), c.items) << c.name;
        EXPECT_EQ(ui::ControlSelection(dlg.Item(kIdcDebugger)), c.selected) << c.name;
        EXPECT_EQ(dlg.ItemText(kIdcDebuggerPath), c.debugger.empty() ? quib : c.debugger) << c.name;
        EXPECT_EQ(dlg.ItemText(kIdcDebuggerOptions), c.options_shown) << c.name;
        EXPECT_EQ(dlg.help_context(), kDebuggerSettingHelp);
    }
}

TEST_F(SettingDlg, WithoutSeriesDebuggersTheListSaysSoAndIsDisabled) {
    values.records.clear();
    CDebuggerSettingDlg dlg(values, store, sink);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(Items(dlg.Item(kIdcDebugger)),
              std::vector<std::string>{"ﾃﾞｨﾊﾞｯｶﾞがｲﾝｽﾄｰﾙされていません"});
    EXPECT_FALSE(dlg.Item(kIdcDebugger)->isEnabled());
    EXPECT_EQ(dlg.ItemText(kIdcDebuggerPath), "");
}

TEST_F(SettingDlg, ChoosingADebuggerFillsItsPathAndOnlyEmptyOptions) {
    CDebuggerSettingDlg dlg(values, store, sink);
    ASSERT_TRUE(dlg.Create());
    ui::SetControlSelection(dlg.Item(kIdcDebugger), 1);
    dlg.OnCommand(kIdcDebugger, ui::kCbnSelChange);
    EXPECT_EQ(dlg.ItemText(kIdcDebuggerPath), dorn);
    EXPECT_EQ(dlg.ItemText(kIdcDebuggerOptions), "-s");
    dlg.SetItemText(kIdcDebuggerOptions, "-mine");
    ui::SetControlSelection(dlg.Item(kIdcDebugger), 0);
    dlg.OnCommand(kIdcDebugger, ui::kCbnSelChange);
    EXPECT_EQ(dlg.ItemText(kIdcDebuggerPath), quib);
    EXPECT_EQ(dlg.ItemText(kIdcDebuggerOptions), "-mine");
}

TEST_F(SettingDlg, TargetFamilyResetsSymbolsAndOffersNoDownloadList) {
    values.symReset = false;
    CDebuggerSettingDlg dlg(values, store, sink);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.IsButtonChecked(kIdcSymReset), 1);
    EXPECT_FALSE(dlg.Item(kIdcSymReset)->isEnabled());
    EXPECT_FALSE(dlg.Item(kIdcMultiLoad)->isEnabled());
    EXPECT_FALSE(dlg.Item(kIdcLoadList)->isEnabled());
    EXPECT_EQ(dlg.ItemText(kIdcDebugTarget), "a.lmf");
    // OK without any other change: symbol reset 1 stored, multi-load stored, the project saved.
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(store.calls, (std::vector<std::string>{"debugger " + quib + " []", "sym 1", "multi 0",
                                                     "save 0xf000"}));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(SettingDlg, OtherFamilyDownloadListFollowsTheMultiLoadBox) {
    values.otherFamily = true;
    values.debugger = quib;
    values.symReset = true;
    values.multiLoad = false;
    values.groupTooSmall = false;
    values.group = {{"/w/b/b.prj", "/w/b/b.out", true}, {"/w/c/c.prj", "/w/c/a.out", false}};
    CDebuggerSettingDlg dlg(values, store, sink);
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.Item(kIdcSymReset)->isEnabled());
    EXPECT_EQ(Items(dlg.Item(kIdcLoadList)),
              (std::vector<std::string>{"/w/b/b.out", "/w/c/a.out"}));
    EXPECT_EQ(dlg.LoadList()->GetCheck(0), 1);
    EXPECT_FALSE(dlg.Item(kIdcLoadList)->isEnabled());
    dlg.CheckButton(kIdcMultiLoad, 1);
    dlg.OnCommand(kIdcMultiLoad, ui::kBnClicked);
    EXPECT_TRUE(dlg.Item(kIdcLoadList)->isEnabled());
    dlg.LoadList()->SetCheck(1, 1);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"debugger " + quib + " []", "multi 1",
                                        "loads /w/b/b.prj /w/c/c.prj", "save 0xf000"}));

    // A group of one project offers nothing.
    values.groupTooSmall = true;
    values.multiLoad = true;
    CDebuggerSettingDlg small(values, store, sink);
    ASSERT_TRUE(small.Create());
    EXPECT_EQ(small.IsButtonChecked(kIdcMultiLoad), 0);
    EXPECT_FALSE(small.Item(kIdcMultiLoad)->isEnabled());
    EXPECT_EQ(ui::ControlItemCount(small.Item(kIdcLoadList)), 0);
}

TEST_F(SettingDlg, OkRefusesAMissingProgramAndTellsAboutTheNextStart) {
    values.debugger = quib;
    CDebuggerSettingDlg dlg(values, store, sink);
    bool running = true;
    std::vector<std::string> buttons;
    dlg.debuggerRunning = [&] { return running; };
    dlg.updateDebugButton = [&](const std::string& p) { buttons.push_back(p); };
    ASSERT_TRUE(dlg.Create());
    const std::string gone = (dir / "gone").string();
    dlg.SetItemText(kIdcDebuggerPath, gone);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(sink.shown, std::vector<int>{kMsgFileNotFound});
    EXPECT_EQ(sink.args[0], std::vector<std::string>{gone});
    EXPECT_TRUE(store.calls.empty());

    dlg.SetItemText(kIdcDebuggerPath, dorn);
    dlg.SetItemText(kIdcDebuggerOptions, "-x");
    dlg.CheckButton(kIdcCpuReset, 0);
    ui::SetControlSelection(dlg.Item(kIdcDebugTarget), 1);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(sink.shown,
              (std::vector<int>{kMsgFileNotFound, kMsgNextDebuggerStartI3701}));
    EXPECT_EQ(buttons, std::vector<std::string>{dorn});
    EXPECT_EQ(store.calls, (std::vector<std::string>{"debugger " + dorn + " [-x]", "sym 1", "cpu 0",
                                                     "target 1", "multi 0", "save 0xf000"}));
}

TEST(GroupLoadModules, TargetsOfTheOtherProjects) {
    const fs::path dir = fs::temp_directory_path() / ("grouplm-" + std::to_string(::getpid()));
    fs::create_directories(dir / "b");
    fs::create_directories(dir / "c");
    fs::create_directories(dir / "d");
    std::ofstream(dir / "b/b.prj") << "[VorazorOvazeri]\r\nTarget=out/b.lmf\r\n";
    std::ofstream(dir / "c/c.prj") << "[Options.zlink]\r\nOutFile0=c.out\r\n";
    std::ofstream(dir / "d/d.prj") << "[VorazorOvazeri]\r\nTitle=d\r\n";
    const std::string a = (dir / "a.prj").string(), b = (dir / "b/b.prj").string(),
                      c = (dir / "c/c.prj").string(), d = (dir / "d/d.prj").string(),
                      gone = (dir / "gone.prj").string();
    std::string upperB = b;
    for (char& ch : upperB)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::vector<GroupLoadModule> got = ReadGroupLoadModules({a, b, c, gone, d}, a, {upperB});
    EXPECT_EQ(got, (std::vector<GroupLoadModule>{{b, (dir / "b/out/b.lmf").string(), true},
                                                 {c, (dir / "c/c.out").string(), false},
                                                 {d, (dir / "d/a.out").string(), false}}));
    fs::remove_all(dir);
}

} // namespace
} // namespace q3v::ide::build
