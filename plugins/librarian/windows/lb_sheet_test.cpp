// The librarian's option sheet offscreen: what the pages enable by library name and LIST,
// the apply flow with every refusal, the commit by the highest page shown, reset and option
// data files.
#include "plugins/librarian/windows/lb_sheet.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/windows/sheet_test_support.h"
#include "plugins/librarian/lb_option_set.h"
#include "plugins/librarian/plugin_values.h"
#include "plugins/librarian/res/strings.h"
#include "plugins/librarian/windows/res/lb_templates.h"
#include "ui/core/prompt.h"
#include "ui/core/services.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::lbq3v0p;
using q3v::plugin::testing::ReadFile;

namespace {

// Section of the build mode that is current after Load. The number at the end tells the modes
// apart: the option data test reads "Release Build" from "Options.LBQ3V0 1".
constexpr const char* kSection = "Options.LBQ3V0 0";

// The plug-in is real and the project file lies in the test's own folder, so a case checks the
// controls, the set in memory and the text on disk together. Load comes first, then Open. Reload
// replaces both for the next row of a table.
class LibrarySheet : public plugin::testing::SheetTest<CProp_sheet> {
  protected:
    // `keys` is pasted behind Version in the section, so its lines need their own "\r\n". Language
    // 17 gives the Japanese texts and 9 the English ones. The folders "lib" and "sub" exist so
    // that names inside them raise no folder question, and "afile" is a plain file so that making
    // a folder below it must fail.
    void Load(const std::string& keys = "", int language = 17) {
        for (const char* f : {"lib", "sub"})
            std::filesystem::create_directories(dir / f);
        dir.write("afile", "");
        dir.write("lbq3v0e", "");
        dir.write("p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + std::string(kSection) +
                               "]\r\nVersion=200\r\n" + keys);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = language;
        ctx->debugMode = 1;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    // The sheet holds references to the plug-in and the context, so it goes before Terminate. What
    // earlier rows left in the folder stays there, apart from the files Load writes again.
    void Reload(const std::string& keys = "", int language = 17) {
        sheet.reset();
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(keys, language);
    }
    // With no sheet runner set the call answers -1 and shows nothing; it is made so that the
    // plug-in is prepared as for a real dialog before the sheet is built over it. A test that has
    // called SetSheetRunner cannot use Open, because the -1 would no longer come. The sheet of an
    // earlier Open is destroyed here, so references to it must not be used afterwards.
    CProp_sheet& Open() {
        sheet.reset();
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& in = kSection) const {
        return StoredIn(in, key);
    }
    // Takes the set held in the plug-in, not the sheet's working copy, so it shows a change after
    // OK or Apply and not while typing. A blank follows each word, the last one too, which is why
    // the expected texts end in one. The set must exist, since the result of Find is used
    // unchecked.
    std::string Words() const { return OptionText(*plugin.sets().Find(kSection), " "); }

    LibrarianPlugin plugin{LibrarianValues()};
};

// What LIST switches. The LIST box itself is left out because it depends on the library name and
// not on its own state.
const int kListControls[] = {kIdcListGroup,   kIdcListLabel, kIdcListName,   kIdcListBrowse,
                             kIdcPub,         kIdcFormFeed,  kIdcWidthLabel, kIdcWidth,
                             kIdcLengthLabel, kIdcLength,    kIdcWidthSpin,  kIdcLengthSpin};
// What a library name switches on the second page. kIdcReadData is missing on purpose: reading
// option data can bring in a library, so the button stays usable without one.
const int kOthersByLibrary[] = {kIdcTempLabel, kIdcTemp,  kIdcTempBrowse, kIdcEtcLabel,
                                kIdcEtc,       kIdcReset, kIdcSaveData};

// ---- what the pages show and enable ----------------------------------------------------------

TEST_F(LibrarySheet, ThePagesFollowTheLibraryNameAndList) {
    // `list_box` and `others` need a library in LIBNAME0, `list_controls` needs LIST as well. The
    // second row shows that an older name in LIBNAME1 does not count. In the third LW=80 gives no
    // word because LIST is off. In the fourth LL=0 still gives "-ll0", and the blank in "my tmp"
    // brings the quotes.
    struct Case {
        const char* keys;
        bool list_box, list_controls, others;
        const char* preview;
    } cases[] = {
        // Without a library nothing runs: no words, whatever the set holds.
        {"LIST=1\r\nLW=80\r\nT0=tmp\r\n", false, false, false, ""},
        {"LIBNAME0=\r\nLIBNAME1=old.lib\r\nLIST=1\r\n", false, false, false, ""},
        {"LIBNAME0=a.lib\r\nLW=80\r\n", true, false, true, ""},
        {"LIBNAME0=a.lib\r\nLIST=1\r\nLF=1\r\nLW=80\r\nLL=0\r\nT0=my tmp\r\nEtcetera0=-y\r\n", true,
         true, true, "-lf -lw80 -ll0 -t\"my tmp\" -y "},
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
        EXPECT_TRUE(Enabled(0, kIdcLibName));
        EXPECT_EQ(Enabled(0, kIdcList), c.list_box);
        for (const int id : kListControls)
            EXPECT_EQ(Enabled(0, id), c.list_controls) << id;
        EXPECT_EQ(Text(kIdcPreview1), c.preview);
        Show(1);
        for (const int id : kOthersByLibrary)
            EXPECT_EQ(Enabled(1, id), c.others) << id;
        EXPECT_TRUE(Enabled(1, kIdcReadData));
        EXPECT_EQ(Text(kIdcPreview2), c.preview);
    }
}

TEST_F(LibrarySheet, TypingALibraryOffersListAndTheFieldsFollowTheWorkingCopy) {
    // Without keys the fields show the defaults, 132 columns and 66 lines.
    Load();
    CProp_sheet& s = Open();
    EXPECT_EQ(Text(kIdcWidth), "132");
    EXPECT_EQ(Text(kIdcLength), "66");
    ASSERT_TRUE(s.SetItemText(kIdcLibName, "lib/demo.lib"));
    EXPECT_TRUE(Enabled(0, kIdcList));
    EXPECT_FALSE(Enabled(0, kIdcListName));
    ASSERT_TRUE(s.SetCheck(kIdcList, 1));
    for (const int id : kListControls)
        EXPECT_TRUE(Enabled(0, id)) << id;
    ASSERT_TRUE(s.SetCheck(kIdcFormFeed, 1));
    ASSERT_TRUE(s.SetItemText(kIdcLength, "80"));
    // The width has no word here because 132 is the default, while 80 lines differ from 66 and
    // give "-ll80".
    EXPECT_EQ(Text(kIdcPreview1), "-lf -ll80 ");
    // The arrows step the number beside them.
    auto* spin = qobject_cast<QSpinBox*>(Control(0, kIdcWidthSpin));
    ASSERT_NE(spin, nullptr);
    spin->stepUp();
    EXPECT_EQ(Text(kIdcWidth), "133");
    EXPECT_EQ(Text(kIdcPreview1), "-lf -lw133 -ll80 ");
    // An empty field stands for the default, so "-lw133" disappears instead of becoming a word
    // without a number.
    ASSERT_TRUE(s.SetItemText(kIdcWidth, ""));
    EXPECT_EQ(Text(kIdcPreview1), "-lf -ll80 ");
    // Emptying the library takes LIST and the list controls away again.
    ASSERT_TRUE(s.SetItemText(kIdcLibName, ""));
    EXPECT_FALSE(Enabled(0, kIdcList));
    EXPECT_FALSE(Enabled(0, kIdcListName));
    EXPECT_EQ(Text(kIdcPreview1), "");
    EXPECT_EQ(Words(), ""); // nothing reached the stored set
}

TEST_F(LibrarySheet, TheEnglishSheetUsesTheTemplatesAtTenThousandUp) {
    Load("LIBNAME0=a.lib\r\nLIST=1\r\n", 9);
    CProp_sheet& s = Open();
    EXPECT_EQ(s.windowTitle().toStdString(), "Librarian Options");
    EXPECT_EQ(s.GetPage(0)->template_id(), 10001);
    EXPECT_EQ(s.GetPage(1)->template_id(), 10002);
    EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "Output");
    EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), "Others");
    ASSERT_TRUE(s.SetItemText(kIdcWidth, "300"));
    // English messages use the same offset as the templates: 1302 becomes 11302. The width 300
    // lies above the upper limit of 260.
    prompts.Expect(11302, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().back().text,
              "Out of range.\nThe range of Colums per Line is from 72 to 260.");
}

TEST_F(LibrarySheet, HelpShowsTheLibrariansPage) {
    Load();
    ui::RecordingHelp help;
    CProp_sheet& s = Open();
    // 9 is the usual Windows id of a Help button (IDHELP). The recorder is created before the
    // click so that it is there to receive the request.
    s.GetPage(0)->OnCommand(9, ui::kBnClicked);
    ASSERT_EQ(help.requests().size(), 1u);
    EXPECT_NE(help.requests().back().topic.find("::/ra_ope_librarian_6.html"), std::string::npos);
}

// ---- the apply flow ------------------------------------------------------------------------

TEST_F(LibrarySheet, EveryRefusalKeepsTheSheetOpenAndTheProjectFileUnchanged) {
    // The question follows the folder's name directly, so the expected text is the folder plus
    // this tail. For a file name the folder is shown as typed with its slash, "newdir/"; for the
    // temporary folder it is the full path without one.
    const std::string question = "\n\nフォルダが存在しません。\n\n作成しますか？";
    const std::string range = "で指定された値が不正です。\n\n指定可能範囲は ";
    const std::string no_library = "ライブラリファイル名が指定されていません。";
    // Each row spoils one value. The numbers lie one step outside the limits: 71 and 261 for 72 to
    // 260, 19 and 32768 for 20 to 32767. For "afile/x/a.lst" the question is answered OK, the
    // folder cannot be made below a plain file, and 1311 follows 1301. An empty `shown` means that
    // only the message id is checked.
    struct Case {
        int page;
        int id;
        std::string text;
        std::vector<int> messages; // in order; 1301 alone is answered Cancel
        std::string shown;
    } cases[] = {
        // A chosen folder without a file name, or a name that is a folder.
        {0, kIdcLibName, "lib/", {1305}, no_library},
        {0, kIdcLibName, "sub", {1305}, no_library},
        {0, kIdcListName, "sub/", {1312}, "LISTサブコマンドの出力ファイル名が指定されていません。"},
        {0, kIdcListName, "lib", {1312}, ""},
        {0, kIdcLibName, "newdir/a.lib", {1301}, "newdir/" + question},
        {0, kIdcListName, "afile/x/a.lst", {1301, 1311}, "フォルダの作成に失敗しました。"},
        {0, kIdcWidth, "71", {1302}, "１行文字数" + range + "72≦LW≦260 です。"},
        {0, kIdcWidth, "261", {1302}, ""},
        {0, kIdcLength, "19", {1302}, "１ﾍﾟｰｼﾞ行数" + range + "0, 20≦LL≦32767 です。"},
        {0, kIdcLength, "32768", {1302}, ""},
        // The temporary folder is a folder as a whole.
        {1, kIdcTemp, "newdir", {1301}, dir.path() + "/newdir" + question},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The starting values are acceptable and LIST is on, so the refusal can come only from the
        // value the row types.
        Reload("LIBNAME0=lib/a.lib\r\nLIST=1\r\n");
        const std::string before = ReadFile(dir / "p.prj");
        CProp_sheet& s = Open();
        Show(c.page);
        ASSERT_TRUE(s.SetItemText(c.id, c.text));
        for (const int m : c.messages)
            prompts.Expect(m, m == 1301 && c.messages.size() == 1 ? ui::kIdCancel : ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().id, c.messages.back());
        if (!c.shown.empty()) {
            EXPECT_EQ(prompts.shown().back().text, c.shown);
        }
        EXPECT_TRUE(s.isVisible());
        // Comparing the whole file also catches a page that stored its values before another value
        // was refused.
        EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        // Two rows ask about "newdir". If one of them made it, the later row would find the folder
        // and get no question.
        EXPECT_FALSE(std::filesystem::exists(dir / "newdir"));
    }
}

TEST_F(LibrarySheet, AcceptedValuesAreStoredWithTheirHistories) {
    Load("LIBNAME0=a.lib\r\nLIBNAME1=b.lib\r\nLIBNAME2=c.lib\r\nLIBNAME3=d.lib\r\n"
         "LIBNAME4=e.lib\r\n");
    CProp_sheet& s = Open();
    // A new name with five entries drops the oldest; its folder is made after asking.
    ASSERT_TRUE(s.SetItemText(kIdcLibName, "made/new.lib"));
    ASSERT_TRUE(s.SetCheck(kIdcList, 1));
    ASSERT_TRUE(s.SetCheck(kIdcPub, 1));
    ASSERT_TRUE(s.SetItemText(kIdcListName, "lib/new.lst"));
    ASSERT_TRUE(s.SetItemText(kIdcLength, "0")); // 0: no page breaks
    ASSERT_TRUE(s.SetItemText(kIdcWidth, ""));   // empty: the default
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcTemp, "tmp dir"));
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    // The first page is checked before the second, so the question for "made/" comes first.
    // "lib/new.lst" raises none because "lib" exists.
    prompts.Expect(1301, ui::kIdOk); // made/
    prompts.Expect(1301, ui::kIdOk); // tmp dir
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "made"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tmp dir"));
    // The typed name goes on top and the others move down one place, which pushes "e.lib" out of
    // the five.
    EXPECT_EQ(Entries(0, kIdcLibName),
              (std::vector<std::string>{"made/new.lib", "a.lib", "b.lib", "c.lib", "d.lib"}));
    EXPECT_EQ(Stored("LIBNAME0"), "made/new.lib");
    EXPECT_EQ(Stored("LIBNAME4"), "d.lib");
    EXPECT_EQ(Stored("LIST"), "1");
    EXPECT_EQ(Stored("LISTNAME0"), "lib/new.lst");
    EXPECT_EQ(Stored("PUB"), "1");
    // The emptied width is stored as the number 132, but Words leaves it out since it equals the
    // default.
    EXPECT_EQ(Stored("LW"), "132");
    EXPECT_EQ(Stored("LL"), "0");
    EXPECT_EQ(Stored("T0"), "tmp dir");
    EXPECT_EQ(Words(), "-ll0 -t\"tmp dir\" -q ");
    // An entry chosen again moves to the top.
    Show(0);
    ASSERT_TRUE(s.SetItemText(kIdcLibName, "c.lib"));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    // Choosing an entry again reorders the list without dropping one: made/new, a, b, c, d becomes
    // c, made/new, a, b, d. No folder question comes this time, because both folders now exist.
    EXPECT_EQ(Stored("LIBNAME0"), "c.lib");
    EXPECT_EQ(Stored("LIBNAME1"), "made/new.lib");
    EXPECT_EQ(Stored("LIBNAME4"), "d.lib");
}

TEST_F(LibrarySheet, TheHighestPageShownCommitsOnce) {
    // `highest` is the largest page index shown so far, not the current page: going to 1 and back
    // to 0 leaves it at 1. The button decides whether the sheet stays open, as Apply keeps it
    // visible and OK closes it.
    struct Case {
        std::vector<int> shown;
        int highest;
        int button;
    } cases[] = {
        {{}, 0, ui::kIdOk},
        {{1, 0}, 1, ui::kIdOk},
        {{1}, 1, ui::kIdApplyNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        Reload("LIBNAME0=a.lib\r\n");
        CProp_sheet& s = Open();
        for (int page : c.shown)
            Show(page);
        EXPECT_EQ(s.highest_shown(), c.highest);
        if (c.highest == 1) {
            Show(1);
            ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
        }
        Show(0);
        ASSERT_TRUE(s.SetItemText(kIdcLibName, "lib/b.lib"));
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(Stored("LIBNAME0"), "lib/b.lib");
        EXPECT_EQ(Stored("LIBNAME1"), "a.lib");
        // When the second page was not shown nothing was typed there, and the key is absent rather
        // than empty.
        EXPECT_EQ(Stored("Etcetera0"), c.highest == 1 ? "-q" : "<none>");
        EXPECT_EQ(s.isVisible(), c.button == ui::kIdApplyNow);
    }
    // A refusal on the first page while the other is the highest: nothing is stored.
    Reload("LIBNAME0=a.lib\r\nLIST=1\r\n");
    const std::string before = ReadFile(dir / "p.prj");
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    Show(0);
    // 5 is neither 0 nor within 20 to 32767. The "-q" typed on the other page is fine by itself
    // and must still not reach the file.
    ASSERT_TRUE(s.SetItemText(kIdcLength, "5"));
    prompts.Expect(1302, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(ReadFile(dir / "p.prj"), before);
}

// ---- reset and option data -----------------------------------------------------------------

TEST_F(LibrarySheet, ResetEmptiesTheLibraryAndTurnsThePagesOff) {
    Load("LIBNAME0=a.lib\r\nLIBNAME1=b.lib\r\nLIST=1\r\nLW=80\r\nT0=tmp\r\nEtcetera0=-q\r\n");
    CProp_sheet& s = Open();
    // LIST is on and LW differs from the default, so "-lw80" appears; "tmp" has no blank and gets
    // no quotes.
    EXPECT_EQ(Text(kIdcPreview1), "-lw80 -ttmp -q ");
    Show(1);
    s.others().OnReset();
    for (const int id : kOthersByLibrary)
        EXPECT_FALSE(Enabled(1, id)) << id;
    EXPECT_TRUE(Enabled(1, kIdcReadData));
    EXPECT_EQ(Text(kIdcTemp), "");
    // The two histories end differently. The temporary folder keeps just an empty entry, while the
    // library list becomes an empty name followed by "a.lib", with "b.lib" gone.
    EXPECT_EQ(Entries(1, kIdcTemp), (std::vector<std::string>{""}));
    EXPECT_EQ(Text(kIdcPreview2), "");
    Show(0);
    EXPECT_EQ(Text(kIdcLibName), "");
    EXPECT_EQ(Entries(0, kIdcLibName), (std::vector<std::string>{"", "a.lib"}));
    EXPECT_FALSE(Enabled(0, kIdcList));
    EXPECT_FALSE(Enabled(0, kIdcListName));
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcList), 0);
    EXPECT_EQ(Text(kIdcWidth), "132");
    EXPECT_EQ(Text(kIdcPreview1), "");
    // OK accepts the empty library name without a message, unlike "lib/", which names a folder but
    // no file. The empty name is stored on top, so the next sheet opens with its pages off.
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("LIBNAME0"), "");
    EXPECT_EQ(Stored("LIBNAME1"), "a.lib");
    EXPECT_EQ(Stored("LIST"), "0");
    EXPECT_EQ(Stored("LW"), "132");
}

TEST_F(LibrarySheet, OptionDataSavedAndReadIntoAnotherMode) {
    Load("LIBNAME0=lib/demo.lib\r\nLIBNAME1=old.lib\r\nLIST=1\r\nLISTNAME0=lib/demo.lst\r\n"
         "PUB=1\r\nLF=1\r\nLW=100\r\nLL=0\r\nT0=my tmp\r\nEtcetera0=-q\r\n");
    CProp_sheet& s = Open();
    Show(1);
    const std::string olb = dir / "saved.olb";
    // The answers are queued before the command because the file dialog runs inside OnCommand.
    // Press(1) is its OK button.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olb).Press(1);
    s.GetPage(1)->OnCommand(kIdcSaveData, ui::kBnClicked);
    const std::string golden = ReadFile(std::string(Q3V_TESTDATA) + "/saved.olb");
    EXPECT_EQ(ReadFile(olb), golden);
    // With the variable set, the file just saved is also written to the folder it names, to renew
    // the expected data. The comparison above has run by then and still reports a difference.
    if (const char* keep = std::getenv("Q3V_WRITE_GOLDEN"))
        std::ofstream(std::string(keep) + "/saved.olb", std::ios::binary) << ReadFile(olb);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));

    // Into the release mode, whose set has no library: the read turns the pages on.
    ASSERT_EQ(plugin.SetCurrentBuildMode(ctx.get(), "Release Build", nullptr), 0);
    const std::string release = "Options.LBQ3V0 1";
    CProp_sheet& r = Open();
    Show(1);
    EXPECT_FALSE(Enabled(1, kIdcEtc));
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, olb).Press(1);
    r.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_TRUE(Enabled(1, kIdcEtc));
    EXPECT_EQ(Text(kIdcTemp), "my tmp");
    Show(0);
    EXPECT_EQ(Text(kIdcLibName), "lib/demo.lib");
    EXPECT_TRUE(Enabled(0, kIdcListName));
    EXPECT_EQ(Text(kIdcWidth), "100");
    // The folder read from the file does not exist yet; making it here keeps OK from asking about
    // it.
    std::filesystem::create_directories(dir / "my tmp");
    ASSERT_TRUE(r.PressButton(ui::kIdOk));
    // The file carries the histories too, so the older name arrives in the other mode along with
    // the current one.
    EXPECT_EQ(Stored("LIBNAME1", release), "old.lib");
    EXPECT_EQ(Stored("LISTNAME0", release), "lib/demo.lst");
    EXPECT_EQ(OptionText(*plugin.sets().Find(release), " "), "-lf -lw100 -ll0 -t\"my tmp\" -q ");

    // A file of another series changes nothing; the pages are refilled all the same.
    dir.write("other.olb", "[Options.LBQ3V4]\r\nVersion=200\r\nEtcetera0=-other\r\n");
    CProp_sheet& o = Open();
    Show(1);
    ASSERT_TRUE(o.SetItemText(kIdcEtc, "-typed"));
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "other.olb").Press(1);
    o.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
    // The typed text is not in the stored set, so its survival shows that the refill takes its
    // values from the working copy.
    EXPECT_EQ(Text(kIdcEtc), "-typed");
    ASSERT_TRUE(o.PressButton(ui::kIdCancel));
}

// ---- code 4 ----------------------------------------------------------------------------------

TEST_F(LibrarySheet, CodeFourShowsTheSheetAndAnswersItsButton) {
    Load("LIBNAME0=a.lib\r\n");
    // From here the plug-in opens the sheet itself, so the scripts are set before each call: the
    // call returns only after the sheet has closed. The answers are 1 for OK and 0 for Cancel, and
    // the name typed before Cancel must not be stored.
    plugin.SetSheetRunner(&RunLibrarianSheet);
    scripts.For(kSheetId).SetText(kIdcLibName, "lib/b.lib").Press(ui::kIdOk);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 1);
    EXPECT_EQ(Stored("LIBNAME0"), "lib/b.lib");
    scripts.For(kSheetId).SetText(kIdcLibName, "c.lib").Press(ui::kIdCancel);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 0);
    EXPECT_EQ(Stored("LIBNAME0"), "lib/b.lib");
    EXPECT_EQ(scripts.runs(kSheetId), 2);
}

} // namespace
