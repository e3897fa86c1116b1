// The list converter's option sheet offscreen: what each page enables, the apply flow with
// every refusal, the commit by the highest page shown, the parameter-file switch, reset and
// option data files, and what the rules take after a cancelled sheet.
#include "plugins/listconv/windows/lc_sheet.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/windows/sheet_test_support.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/listconv_plugin.h"
#include "plugins/listconv/plugin_values.h"
#include "plugins/listconv/res/strings.h"
#include "plugins/listconv/windows/res/lc_templates.h"
#include "ui/core/prompt.h"
#include "ui/core/services.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::lcnvq3v0p;
using q3v::plugin::testing::ReadFile;

namespace {

// Must agree with the series "Q3V0.OX" that Load sets: its series word Q3V0 and mode 0 make up
// this name. With another series the sets would be looked up under a different section.
constexpr const char* kSection = "Options.LCNVQ3V0 0";

// Runs the real plug-in on a small project in a temporary folder. A test calls Load to write the
// files and start the plug-in, Open to get a sheet on a fresh working copy, then drives the
// controls and compares the boxes, the stored keys and the project file. Message boxes are
// answered through prompts.Expect, which must be queued before the button that raises them.
class ListSheet : public plugin::testing::SheetTest<CProp_sheet> {
  protected:
    // `keys`: the lines of the set of mode 0; `extra`: further sections.
    void Load(const std::string& keys = "", const std::string& extra = "", int language = 17) {
        // These folders exist, so naming them raises no question. "afile" below is a plain file,
        // which makes any folder under it impossible to create; "sub" also serves as a name that
        // exists but is no file.
        for (const char* f : {"lst", "err", "sub"})
            std::filesystem::create_directories(dir / f);
        dir.write("user.plc", "-zz\n");
        dir.write("afile", "");
        dir.write("lcnvq3v0", "");
        // The keys land directly behind the mode's Version line, so they need no header, but each
        // must end in a line break. Whatever is given in `extra` has to begin with its own section
        // header.
        dir.write("p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + std::string(kSection) +
                               "]\r\nVersion=200\r\n" + keys + extra);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        // 17 brings up the Japanese texts and 9 the English ones.
        ctx->languageId = language;
        ctx->debugMode = 1;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    // Starts over within one test, as the case tables need. The sheet goes first because it holds
    // references into the plug-in that Terminate shuts down.
    void Reload(const std::string& keys = "", const std::string& extra = "", int language = 17) {
        sheet.reset();
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(keys, extra, language);
    }
    // Code 4 without a sheet runner prepares the working copy; the sheet is then made here.
    CProp_sheet& Open() {
        // An older sheet refers to the working copy that the next call prepares anew, so it is
        // destroyed beforehand. References from an earlier Open are dead after this.
        sheet.reset();
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& in = kSection) const {
        return StoredIn(in, key);
    }
    // The option words of the stored set of mode 0.
    std::string Words() const { return OptionText(*plugin.sets().Find(kSection), " "); }

    ListConverterPlugin plugin{ListConverterValues()};
};

// ---- what the pages show and enable ----------------------------------------------------------

TEST_F(ListSheet, PagesFollowTheRunAndErrorListFlags) {
    // The error-list box belongs with the paths, as it follows the run box alone; only the three
    // controls for the error path need both flags.
    const int page1_paths[] = {kIdcListLabel, kIdcListPath, kIdcListBrowse, kIdcErrorList};
    const int page1_error[] = {kIdcErrorLabel, kIdcErrorPath, kIdcErrorBrowse};
    const int others[] = {kIdcEtc,         kIdcParameterFile,  kIdcEtcLabel,  kIdcSaveData,
                          kIdcReset,       kIdcParameterLabel, kIdcParameterBrowse,
                          kIdcCommandFile};
    // The previews show how words are made: O0=lst/ gives -olst/, a path with a blank is quoted as
    // in -o"my lists/", and E=1 without a path gives a bare -e. The order stays output, error
    // list, parameter file, further options, and each word is followed by a blank.
    struct Case {
        const char* keys;
        bool paths, error;
        const char* list; // the output box's text
        const char* preview;
    } cases[] = {
        // Off: the lists stay offered but give no words.
        {"LCNV_GO=0\r\nO0=lst/\r\nE=1\r\n", false, false, "lst/", ""},
        {"LCNV_GO=1\r\nO0=lst/\r\n", true, false, "lst/", "-olst/ "},
        {"LCNV_GO=1\r\nE=1\r\n", true, true, "", "-e "},
        {"LCNV_GO=1\r\nO0=my lists/\r\nE=1\r\nE0=err\r\nParameterfile0=user.plc\r\n"
         "Etcetera0=-q\r\n",
         true, true, "my lists/", "-o\"my lists/\" -eerr -fuser.plc -q "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Reload(c.keys);
        CProp_sheet& s = Open();
        ASSERT_EQ(s.GetPageCount(), 2);
        EXPECT_EQ(s.GetPage(0)->template_id(), kTmplOutput);
        EXPECT_EQ(s.GetPage(1)->template_id(), kTmplOthers);
        EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "出力");
        EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), "その他");
        EXPECT_TRUE(Enabled(0, kIdcRun));
        for (const int id : page1_paths)
            EXPECT_EQ(Enabled(0, id), c.paths) << id;
        for (const int id : page1_error)
            EXPECT_EQ(Enabled(0, id), c.error) << id;
        EXPECT_EQ(Text(kIdcListPath), c.list);
        EXPECT_EQ(Text(kIdcPreview1), c.preview);
        // The second page fills and enables itself on being shown, so its controls are looked at
        // only after this.
        Show(1);
        for (const int id : others)
            EXPECT_EQ(Enabled(1, id), c.paths) << id;
        EXPECT_TRUE(Enabled(1, kIdcReadData)); // reading option data is always offered
        EXPECT_EQ(Text(kIdcPreview2), c.preview);
    }
}

// Starts with a remembered path but without LCNV_GO, so the converter is off. Each edit must
// change the preview at once, on whichever page is shown, while the stored set still gives no
// words at the end.
TEST_F(ListSheet, ChecksEnableTheirControlsAndThePreviewFollowsTheWorkingCopy) {
    Load("O0=lst/\r\n");
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetCheck(kIdcRun, 1));
    EXPECT_TRUE(Enabled(0, kIdcListPath));
    EXPECT_FALSE(Enabled(0, kIdcErrorPath));
    EXPECT_EQ(Text(kIdcPreview1), "-olst/ ");
    ASSERT_TRUE(s.SetCheck(kIdcErrorList, 1));
    EXPECT_TRUE(Enabled(0, kIdcErrorPath));
    EXPECT_EQ(Text(kIdcPreview1), "-olst/ -e ");
    ASSERT_TRUE(s.SetItemText(kIdcErrorPath, "err"));
    EXPECT_EQ(Text(kIdcPreview1), "-olst/ -eerr ");
    Show(1);
    EXPECT_TRUE(Enabled(1, kIdcParameterFile));
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    EXPECT_EQ(Text(kIdcPreview2), "-olst/ -eerr -q ");
    // Editing the parameter file disables saving until the page is shown again.
    EXPECT_TRUE(Enabled(1, kIdcSaveData));
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "user.plc"));
    EXPECT_FALSE(Enabled(1, kIdcSaveData));
    EXPECT_EQ(Text(kIdcPreview2), "-olst/ -eerr -fuser.plc -q ");
    Show(0);
    // The error-list box is still checked here. Its path must be disabled all the same, because
    // run has gone off.
    ASSERT_TRUE(s.SetCheck(kIdcRun, 0));
    for (const int id : {kIdcListPath, kIdcErrorList, kIdcErrorPath, kIdcErrorBrowse})
        EXPECT_FALSE(Enabled(0, id)) << id;
    EXPECT_EQ(Text(kIdcPreview1), "");
    // Page 1 learns of the run box only on being shown again; this also proves that showing the
    // page does not enable saving while the converter is off.
    Show(1);
    EXPECT_FALSE(Enabled(1, kIdcParameterFile));
    EXPECT_FALSE(Enabled(1, kIdcSaveData));
    // Nothing reaches the stored set before OK.
    EXPECT_EQ(Words(), "");
}

TEST_F(ListSheet, TheEnglishSheetUsesTheTemplatesAtTenThousandUp) {
    Load("LCNV_GO=1\r\n", "", 9);
    CProp_sheet& s = Open();
    EXPECT_EQ(s.windowTitle().toStdString(), "List Converter Options");
    EXPECT_EQ(s.GetPage(0)->template_id(), 10001);
    EXPECT_EQ(s.GetPage(1)->template_id(), 10002);
    EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "Output");
    EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), "Others");
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "a,b.plc"));
    // The bad-name message 1702 in its English place, 1702 + 10000. The comma in "a,b.plc" is what
    // gets the name refused.
    prompts.Expect(11702, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().text, "Illegal File Name.");
}

TEST_F(ListSheet, HelpShowsTheListConvertersPage) {
    Load();
    ui::RecordingHelp help;
    CProp_sheet& s = Open();
    s.GetPage(1)->OnCommand(9, ui::kBnClicked); // the help key or button
    ASSERT_EQ(help.requests().size(), 1u);
    // Only the topic behind "::/" is compared; the path of the help file in front of it is left
    // open.
    EXPECT_NE(help.requests().back().topic.find("::/ra_ope_listconverter_5.html"),
              std::string::npos);
}

// ---- the apply flow ------------------------------------------------------------------------

TEST_F(ListSheet, EveryRefusalKeepsTheSheetOpenAndTheProjectFileUnchanged) {
    const std::string missing =
        "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。";
    // The prompt puts the folder's name first, then a blank line and the question, so this text is
    // appended to the name in the cases below.
    const std::string question = "\n\nフォルダが存在しません。\n\n作成しますか？";
    // The message list tells how far the flow gets. {1502} is the question whether to make the
    // folder, answered Cancel. {1502, 1503} answers OK, after which making it fails because
    // "afile" is no folder. 1702 and 1013 refuse a parameter file for its characters and for not
    // being found. An empty `shown` skips the comparison of the text.
    struct Case {
        int page;
        int id;
        std::string text;
        bool error_list;           // 103 checked first
        std::vector<int> messages; // in order; 1502 alone is answered Cancel
        std::string shown;         // the last message's text
    } cases[] = {
        {1, kIdcParameterFile, "a#b.plc", false, {1702},
         "ファイル名として不適切な文字が含まれています。"},
        {1, kIdcParameterFile, "a,b.plc", false, {1702}, ""},
        {1, kIdcParameterFile, "none.plc", false, {1013}, missing},
        {1, kIdcParameterFile, "sub", false, {1013}, ""}, // a folder is no parameter file
        {0, kIdcListPath, "newdir/", false, {1502}, "newdir/" + question},
        {0, kIdcListPath, "afile/sub/", false, {1502, 1503}, "フォルダの作成に失敗しました。"},
        // A last part without a final "/" is named in full.
        {0, kIdcErrorPath, "newerr", true, {1502}, dir.path() + "/newerr" + question},
        // The error list's folder is checked even when no error list is asked for.
        {0, kIdcErrorPath, "afile/x", false, {1502, 1503}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reload("LCNV_GO=1\r\nO0=lst/\r\n");
        // Taken before the sheet opens, so that the byte comparison at the end covers opening as
        // well as the refused OK.
        const std::string before = ReadFile(dir / "p.prj");
        CProp_sheet& s = Open();
        Show(c.page);
        if (c.error_list) {
            ASSERT_TRUE(s.SetCheck(kIdcErrorList, 1));
        }
        ASSERT_TRUE(s.SetItemText(c.id, c.text));
        // The answers are queued in the order in which the messages must appear.
        for (const int m : c.messages)
            prompts.Expect(m, m == 1502 && c.messages.size() == 1 ? ui::kIdCancel : ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().id, c.messages.back());
        if (!c.shown.empty()) {
            EXPECT_EQ(prompts.shown().back().text, c.shown);
        }
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        // The plug-in's stored set in memory is compared too, since an unchanged file alone would
        // not show that it was left untouched.
        EXPECT_EQ(Words(), "-olst/ ");
        EXPECT_FALSE(std::filesystem::exists(dir / "newdir"));
    }
}

TEST_F(ListSheet, AcceptedValuesAreStoredWithTheirHistories) {
    // Five entries, O0 to O4, fill the history, so the next new path must push out d/. The empty
    // Parameterfile0 is there to be dropped when a real name is committed.
    Load("LCNV_GO=1\r\nO0=lst/\r\nO1=a/\r\nO2=b/\r\nO3=c/\r\nO4=d/\r\n"
         "Parameterfile0=\r\n");
    std::filesystem::create_directories(dir / "b");
    CProp_sheet& s = Open();
    // A new folder is made after asking; a full history drops its last entry.
    ASSERT_TRUE(s.SetItemText(kIdcListPath, "made/"));
    ASSERT_TRUE(s.SetCheck(kIdcErrorList, 1));
    Show(1);
    // The blanks around the name must be gone both from the box and from the stored key.
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "  user.plc "));
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    // One question is enough: made/ is new, while the error path is empty and raises none.
    prompts.Expect(1502, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "made"));
    // lst/ a/ b/ c/ d/ becomes made/ lst/ a/ b/ c/. Apply has left the sheet open, so the box must
    // already show the new order.
    EXPECT_EQ(Entries(0, kIdcListPath),
              (std::vector<std::string>{"made/", "lst/", "a/", "b/", "c/"}));
    EXPECT_EQ(Text(kIdcParameterFile), "user.plc");
    EXPECT_EQ(Stored("O0"), "made/");
    EXPECT_EQ(Stored("O4"), "c/");
    EXPECT_EQ(Stored("E"), "1");
    EXPECT_EQ(Stored("Parameterfile0"), "user.plc");
    EXPECT_EQ(Stored("Parameterfile1"), "<none>"); // the empty entry is dropped
    EXPECT_EQ(Stored("Etcetera0"), "-q");
    EXPECT_EQ(Words(), "-omade/ -e -fuser.plc -q ");

    // A typed path that repeats an entry moves it up; an empty parameter file is taken.
    Show(0);
    // b/ stood fourth in made/ lst/ a/ b/ c/. Moved to the front it gives b/ made/ lst/ a/ c/,
    // still five entries, so c/ stays last and nothing is dropped.
    ASSERT_TRUE(s.SetItemText(kIdcListPath, "b/"));
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, ""));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("O0"), "b/");
    EXPECT_EQ(Stored("O1"), "made/");
    EXPECT_EQ(Stored("O3"), "a/");
    EXPECT_EQ(Stored("O4"), "c/");
    EXPECT_EQ(Stored("Parameterfile0"), "");
    EXPECT_EQ(Stored("Parameterfile1"), "user.plc");
    EXPECT_EQ(Words(), "-ob/ -e -q ");
}

TEST_F(ListSheet, PathsAreNotCheckedWhileTheConverterIsOff) {
    Load("O0=lst/\r\n");
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetCheck(kIdcRun, 1));
    // This folder does not exist. With the run box left on, OK would ask whether to make it;
    // switching it off first must avoid both the question and the folder.
    ASSERT_TRUE(s.SetItemText(kIdcListPath, "nowhere/"));
    ASSERT_TRUE(s.SetCheck(kIdcRun, 0));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    EXPECT_EQ(Stored("LCNV_GO"), "0");
}

TEST_F(ListSheet, TheHighestPageShownCommitsOnce) {
    // `shown` lists the pages visited before the edits, and `highest` is the largest index among
    // them, 0 if only the first page was seen. Pages up to that index take part in the commit.
    struct Case {
        std::vector<int> shown;
        int highest;
        int button;
    } cases[] = {
        {{}, 0, ui::kIdOk},
        {{1, 0}, 1, ui::kIdOk}, // both shown, OK pressed on the first
        {{1}, 1, ui::kIdApplyNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        Reload("LCNV_GO=1\r\nO0=lst/\r\n");
        CProp_sheet& s = Open();
        for (int page : c.shown)
            Show(page);
        EXPECT_EQ(s.highest_shown(), c.highest);
        if (c.highest == 1) {
            Show(1);
            ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
        }
        Show(0);
        // The last edit is made on the first page in every case, so with highest 1 the button is
        // pressed while the committing page is not the visible one.
        ASSERT_TRUE(s.SetItemText(kIdcListPath, "err/"));
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(Stored("O0"), "err/");
        EXPECT_EQ(Stored("O1"), "lst/");
        // Page 1 was never shown in the first case, so no further options are expected in the
        // file.
        EXPECT_EQ(Stored("Etcetera0"), c.highest == 1 ? "-q" : "<none>");
        EXPECT_EQ(s.isVisible(), c.button == ui::kIdApplyNow);
    }
    // A refusal on the other page while it is the highest: nothing is stored.
    Reload("LCNV_GO=1\r\nO0=lst/\r\n");
    // The list path typed below is valid, yet it must not be stored, since the parameter file on
    // page 1 is refused.
    const std::string before = ReadFile(dir / "p.prj");
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "none.plc"));
    Show(0);
    ASSERT_TRUE(s.SetItemText(kIdcListPath, "err/"));
    prompts.Expect(1013, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(ReadFile(dir / "p.prj"), before);
}

// Ticks the box from a stored 0 and tries each button. The switch must still be 0 right after the
// click, stay 0 on Cancel, and become 1 in the plug-in and in the project file on Apply and OK.
TEST_F(ListSheet, TheCommandFileBoxTakesEffectOnConfirmation) {
    struct Case {
        int button;
        int after; // the plug-in's switch afterwards
        const char* stored;
    } cases[] = {
        {ui::kIdCancel, 0, "0"},
        {ui::kIdApplyNow, 1, "1"},
        {ui::kIdOk, 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Reload("LCNV_GO=1\r\nCommandFile=0\r\n");
        ASSERT_EQ(plugin.module().switch_value, 0);
        CProp_sheet& s = Open();
        Show(1);
        ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 1));
        EXPECT_EQ(plugin.module().switch_value, 0);
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(plugin.module().switch_value, c.after);
        EXPECT_EQ(Stored("CommandFile"), c.stored);
    }
}

// ---- reset and option data -----------------------------------------------------------------

TEST_F(ListSheet, ResetEmptiesTheValuesInForceAndRefreshesBothPages) {
    Load("LCNV_GO=1\r\nO0=lst/\r\nO1=old/\r\nE=1\r\nE0=err\r\nEtcetera0=-q\r\n");
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    // Calls the handler that the reset button is bound to. It clears the working copy only; the
    // stored keys change with the OK further down.
    s.others().OnReset();
    EXPECT_EQ(Text(kIdcEtc), "");
    EXPECT_EQ(Entries(1, kIdcEtc), (std::vector<std::string>{""}));
    EXPECT_FALSE(Enabled(1, kIdcEtc)); // the converter is off now
    EXPECT_EQ(s.GetPage(1)->IsButtonChecked(kIdcCommandFile), 0); // not reset
    EXPECT_EQ(Text(kIdcPreview2), "");
    // The first page was not visible during the reset, so it must pick up the cleared values on
    // being shown.
    Show(0);
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcRun), 0);
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcErrorList), 0);
    EXPECT_EQ(Text(kIdcListPath), "");
    EXPECT_EQ(Entries(0, kIdcListPath), (std::vector<std::string>{"", "lst/"}));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("LCNV_GO"), "0");
    EXPECT_EQ(Stored("E"), "0");
    EXPECT_EQ(Stored("O0"), "");
    EXPECT_EQ(Stored("O1"), "lst/");
    EXPECT_EQ(Stored("E0"), "<none>"); // a single empty entry is not written
}

TEST_F(ListSheet, OptionDataSavedAndReadIntoAnotherMode) {
    Load("LCNV_GO=1\r\nO0=lst/\r\nO1=old/\r\nE=1\r\nE0=err\r\nParameterfile0=user.plc\r\n"
         "Etcetera0=-q\r\nCommandFile=1\r\n");
    CProp_sheet& s = Open();
    Show(1);
    // The file holds the box's state, which the sheet has not taken over yet.
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    const std::string olc = dir / "saved.olc";
    // The script for the file dialog is set up before the command, because the dialog opens and
    // closes within OnCommand.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olc).Press(1);
    s.GetPage(1)->OnCommand(kIdcSaveData, ui::kBnClicked);
    const std::string golden = ReadFile(std::string(Q3V_TESTDATA) + "/saved.olc");
    EXPECT_EQ(ReadFile(olc), golden);
    // With this variable set to a folder, the file just written is copied there. The comparison
    // above does not end the test when it fails, so a changed format still yields its new copy.
    if (const char* keep = std::getenv("Q3V_WRITE_GOLDEN"))
        std::ofstream(std::string(keep) + "/saved.olc", std::ios::binary) << ReadFile(olc);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));
    // The file took the unchecked box, but Cancel must leave the plug-in's own switch at the
    // loaded 1.
    EXPECT_EQ(plugin.module().switch_value, 1);

    // Into the release mode, whose set has the defaults.
    ASSERT_EQ(plugin.SetCurrentBuildMode(ctx.get(), "Release Build", nullptr), 0);
    const std::string release = "Options.LCNVQ3V0 1";
    // Open destroys the sheet behind s, so from here on only r may be used.
    CProp_sheet& r = Open();
    Show(1);
    EXPECT_FALSE(Enabled(1, kIdcEtc));
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olc).Press(1);
    r.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcEtc), "-q");
    EXPECT_TRUE(Enabled(1, kIdcEtc));
    // The 0 comes from the file. The plug-in's switch is still 1, so a box refilled from the
    // plug-in would show 1 here.
    EXPECT_EQ(r.GetPage(1)->IsButtonChecked(kIdcCommandFile), 0);
    EXPECT_EQ(plugin.module().switch_value, 1); // until OK
    Show(0);
    EXPECT_EQ(Text(kIdcListPath), "lst/");
    EXPECT_EQ(Text(kIdcErrorPath), "err");
    ASSERT_TRUE(r.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("LCNV_GO", release), "1");
    // Whole histories travel through the file, not just the value in force: the second output path
    // arrives as well.
    EXPECT_EQ(Stored("O1", release), "old/");
    EXPECT_EQ(Stored("Parameterfile0", release), "user.plc");
    EXPECT_EQ(plugin.module().switch_value, 0);

    // A file of another series, and one without a version, change nothing; the pages are
    // refilled all the same.
    dir.write("other.olc", "[Options.LCNVQ3V4]\r\nVersion=200\r\nEtcetera0=-other\r\n");
    dir.write("noversion.olc", "[Options.LCNVQ3V0]\r\nEtcetera0=-other\r\n");
    for (const char* f : {"other.olc", "noversion.olc"}) {
        SCOPED_TRACE(f);
        CProp_sheet& o = Open();
        Show(1);
        // Typed before reading, so that the refill would give itself away by losing the text. The
        // command-file box is expected at 0, as the OK above has set the switch to that.
        ASSERT_TRUE(o.SetItemText(kIdcEtc, "-typed"));
        scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / f).Press(1);
        o.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
        EXPECT_EQ(Text(kIdcEtc), "-typed");
        EXPECT_EQ(o.GetPage(1)->IsButtonChecked(kIdcCommandFile), 0);
        ASSERT_TRUE(o.PressButton(ui::kIdCancel));
    }
}

TEST_F(ListSheet, OptionDataThatCannotBeWrittenIsReported) {
    Load("LCNV_GO=1\r\n");
    CProp_sheet& s = Open();
    Show(1);
    // The parent is a plain file, so the path cannot be opened for writing whatever the rights of
    // the user running the test.
    const std::string path = dir.path() + "/afile/x.olc"; // below a file
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, path).Press(1);
    prompts.Expect(kMsgCannotWrite, ui::kIdOk);
    s.GetPage(1)->OnCommand(kIdcSaveData, ui::kBnClicked);
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The message fills its %s with the full path as it was chosen, not with the bare file name.
    EXPECT_EQ(prompts.shown().back().text, path + "\n\nファイルに書き込めません。");
}

// ---- code 4 and the rules after the sheet ---------------------------------------------------

TEST_F(ListSheet, CodeFourShowsTheSheetAndAnswersItsButton) {
    Load("LCNV_GO=1\r\nO0=lst/\r\n");
    // With a runner set, code 4 builds and runs the sheet itself and answers with the button.
    // Without one it only prepares the working copy and answers -1, which is what Open relies on.
    plugin.SetSheetRunner(&RunListConverterSheet);
    scripts.For(kSheetId).SetText(kIdcListPath, "err/").Press(ui::kIdOk);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 1);
    EXPECT_EQ(Stored("O0"), "err/");
    // A second run on the same plug-in: Cancel must answer 0 and leave err/ from the first run in
    // the project file.
    scripts.For(kSheetId).SetText(kIdcListPath, "sub/").Press(ui::kIdCancel);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 0);
    EXPECT_EQ(Stored("O0"), "err/");
    EXPECT_EQ(scripts.runs(kSheetId), 2);
}

TEST_F(ListSheet, TheRulesTakeTheStoredSetAfterACancelledSheet) {
    // Gives the rules what they need from the project: the linker's output file and one source.
    // The output is given as a full path within the project folder and is expected as plain
    // out.lmf in the rule.
    const std::string project = "[Options.LKQ3V0 0]\r\nVersion=200\r\nOFILE=" + dir.path() +
                                "/out.lmf\r\n[SrcFile]\r\nSource1=a.asm\r\n";
    // Each case edits against what is stored and then cancels. Stored off and ticked on must give
    // no rule; stored lst/ with err/ typed must still give lst/a.p, not err/a.p; stored on and
    // unticked must still give the rule.
    struct Case {
        const char* keys;
        int run;            // the run box as the user leaves it
        const char* output; // the output box
        const char* rules;  // the first rule line of code 6 after Cancel
    } cases[] = {
        {"LCNV_GO=0\r\n", 1, "err/", ""},
        {"LCNV_GO=1\r\nO0=lst/\r\n", 1, "err/", "lst/a.p : a.prn $(OBJS) out.lmf"},
        {"LCNV_GO=1\r\nO0=lst/\r\n", 0, "", "lst/a.p : a.prn $(OBJS) out.lmf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Reload(c.keys, project);
        CProp_sheet& s = Open();
        // The run box is ticked first so that the path box is enabled while it is edited, then
        // left as the case asks.
        ASSERT_TRUE(s.SetCheck(kIdcRun, 1));
        ASSERT_TRUE(s.SetItemText(kIdcListPath, c.output));
        ASSERT_TRUE(s.SetCheck(kIdcRun, c.run));
        ASSERT_TRUE(s.PressButton(ui::kIdCancel));
        // Filled with x and not with zeros, so the text read back ends properly only if the
        // command writes its own terminator, also for the empty rule.
        std::vector<char> out(QV_RULE_TEXT, 'x');
        ASSERT_EQ(plugin.MakeBuildRule(ctx.get(), "a.rel", out.data()), 0);
        const std::string rules(out.data());
        // Cuts at the first carriage return to compare the first rule line only. An empty text has
        // none, and the cut then yields the empty string that the first case expects.
        EXPECT_EQ(rules.substr(0, rules.find('\r')), c.rules);
    }
}

} // namespace
