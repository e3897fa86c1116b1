// The object converter's option sheet offscreen: its pages by series and device, the apply
// flow with every refusal and each device's complement limit, the commit by the highest page
// shown, the parameter-file switch, reset and option data files.
#include "plugins/objconv/windows/oc_sheet.h"

#include "formats/device_file.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/windows/sheet_test_support.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/plugin_values.h"
#include "plugins/objconv/res/strings.h"
#include "plugins/objconv/windows/res/oc_templates.h"
#include "ui/core/prompt.h"
#include "ui/core/services.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::ocq3v0p;
using q3v::plugin::testing::ReadFile;

namespace {

// The devices of the cases: internal ROM up to `rom_end`; `banks` the first bank record's
// bank byte (0: none), its last window ending at 0BFFFh.
struct Device {
    // The last ROM address, inclusive: 2FFFh stands for 3000h bytes.
    uint32_t rom_end = 0x2FFF; // a Q3V0A12
    // One less than the number of banks, so 3 means four banks.
    uint8_t banks = 0;
};
constexpr Device kA12{};
// The highest address is 3BFFFh, so a range from 0 may be 3C000h bytes long.
constexpr Device kB48{0x7FFF, 3};     // four banks: up to 3 × 10000h + 0BFFFh
constexpr Device kFull{0xFFFF, 0};    // the whole 64 KB
// 20h × 10000h is already 200000h, which makes the cap at 0FFFFFh decide the limit.
constexpr Device kMany{0x7FFF, 0x20}; // more banks than 0FFFFFh holds

// Builds a device file in memory with a single ROM area starting at 0. A bank record is added only
// for a nonzero bank byte, and its presence is what makes the sheet treat the device as banked.
std::string DeviceBytes(const Device& d) {
    formats::DeviceFile f;
    f.header.chip_name = "Q3V0T9";
    f.memory = {{0, d.rom_end, formats::mi::rom, 0, 0}};
    if (d.banks) f.banks = {{0x8000, 0xBFFF, d.banks, 0xBFFF}};
    const auto b = formats::build_device_file(f);
    return std::string(b.begin(), b.end());
}

// Drives the real plug-in and sheet over a temporary project. Load() writes the files and
// initialises the plug-in, Open() prepares the working copy and builds the sheet, and the cases
// then press its buttons. Stored() looks at the project file and Words() at the plug-in's sets in
// memory, so a test can tell whether a commit reached both.
class ObjectSheet : public plugin::testing::SheetTest<CProp_sheet> {
  protected:
    // The keys are appended to the current mode's section as they are, so each one has to end with
    // its own line break.
    void Load(const std::string& keys = "", const std::string& series = "Q3V0.OX",
              const Device& device = kA12, int language = 17) {
        // "Q3V0.OX" gives the word Q3V0 and the section "Options.OCQ3V0 0"; the final 0 is the
        // build mode, and the release mode uses 1.
        word = series.substr(0, series.find('.'));
        section = "Options.OC" + word + " 0";
        // Output paths under these two folders raise no question about a missing folder.
        for (const char* f : {"out", "sub"})
            std::filesystem::create_directories(dir / f);
        // A parameter file that exists, for the cases where its name has to be accepted.
        dir.write("user.poc", "-zz\n");
        // A plain file where a path expects a folder: making afile/sub must fail.
        dir.write("afile", "");
        for (const char* tool : {"ocq3v0", "ocq3v4", "ocq3v0s"})
            dir.write(tool, "");
        dir.write("dev.q3v", DeviceBytes(device));
        dir.write("p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + section +
                               "]\r\nVersion=200\r\n" + keys);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "%s", series.c_str());
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        std::snprintf(ctx->deviceFile, sizeof ctx->deviceFile, "%s", (dir / "dev.q3v").c_str());
        ctx->languageId = language;
        ctx->debugMode = 1;
        // A failed assertion leaves Load() only; the calling test goes on, so its later failures
        // may merely follow from this one.
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    // Starts a new case within one test. The sheet goes first because it refers to the plug-in,
    // then the plug-in is terminated before it is initialised again. The folder and the recorded
    // prompts carry over from the case before.
    void Reload(const std::string& keys = "", const std::string& series = "Q3V0.OX",
                const Device& device = kA12, int language = 17) {
        sheet.reset();
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(keys, series, device, language);
    }
    // Code 4 without a sheet runner prepares the working copy; the sheet is then made here.
    CProp_sheet& Open() {
        // The old sheet refers to the working copy that the next call prepares again, so it has to
        // be gone by then.
        sheet.reset();
        // The answer -1 is expected here: no runner is set, yet the working copy is ready for the
        // sheet built below.
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& in = "") const {
        return StoredIn(in.empty() ? section : in, key);
    }
    // The option words of the stored set of mode 0.
    std::string Words() const { return OptionText(*plugin.sets().Find(section), " "); }
    // Gives -1 when the first page has no such edit field, so a missing control fails the
    // comparison instead of ending the run.
    int MaxLength(int id) const {
        auto* e = qobject_cast<QLineEdit*>(Control(0, id));
        return e ? e->maxLength() : -1;
    }

    std::string word, section;
    ObjectConverterPlugin plugin{ObjectConverterValues()};
};

// ---- what the pages show and enable ----------------------------------------------------------

TEST_F(ObjectSheet, TheOutputPageFollowsTheSeriesAndTheDevice) {
    // One row for each combination of series and banks that changes the page. Q3V0 offers formats
    // only with banks, Q3V4 offers them either way, and Q3V0S has no format group at all, even on
    // a device with banks.
    struct Case {
        const char* series;
        Device device;
        int tmpl;
        bool formats;  // the HEX-format group is there and enabled
        bool standard; // the Intel standard choice is offered
        int start;     // digits of the start address (the size takes one more)
        const char* preview;
    } cases[] = {
        {"Q3V0.OX", kA12, 1, false, false, 4, "-ns "},
        {"Q3V0.OX", kB48, 1, true, false, 5, "-kie -ns "},
        {"Q3V4.OX", kA12, 11, true, true, 6, "-kie -ns "},
        {"Q3V4.OX", kB48, 11, true, false, 6, "-kie -ns "},
        {"Q3V0S.OX", kB48, 21, false, false, 4, "-ns "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " banks " + std::to_string(c.device.banks));
        // S=0 puts -ns into each preview, so the rows without a format option still have a text to
        // compare.
        Reload("S=0\r\n", c.series, c.device);
        CProp_sheet& s = Open();
        ASSERT_EQ(s.GetPageCount(), 3);
        EXPECT_EQ(s.GetPage(0)->template_id(), c.tmpl);
        EXPECT_EQ(s.GetPage(1)->template_id(), kTmplOutput2);
        EXPECT_EQ(s.GetPage(2)->template_id(), kTmplOthers);
        EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "出力１");
        EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), "出力２");
        EXPECT_EQ(s.GetPage(2)->windowTitle().toStdString(), "その他");
        const bool series20 = c.tmpl == 21;
        // Compares two truths: the control must be missing in series 20 and present elsewhere.
        // Only then can its enabled state be asked for.
        EXPECT_EQ(Control(0, kIdcFormatGroup) == nullptr, series20);
        EXPECT_EQ(Control(0, kIdcSplit) == nullptr, series20);
        if (!series20) {
            EXPECT_EQ(Enabled(0, kIdcFormatGroup), c.formats);
            EXPECT_EQ(Enabled(0, kIdcFormat0), c.standard);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(Enabled(0, kIdcFormat0 + k), c.formats) << k;
            EXPECT_TRUE(Enabled(0, kIdcSplit));
        }
        EXPECT_EQ(MaxLength(kIdcFillValue), 2);
        EXPECT_EQ(MaxLength(kIdcStart), c.start);
        // For the banked Q3V0 the start takes 5 digits and the size 6, enough for FFFFF and
        // 100000.
        EXPECT_EQ(MaxLength(kIdcSize), c.start + 1);
        EXPECT_EQ(Text(kIdcFillValue), "FF");
        EXPECT_EQ(Text(kIdcPreview1), c.preview);
        Show(1);
        EXPECT_EQ(Text(kIdcPreview2), c.preview);
        Show(2);
        EXPECT_EQ(Text(kIdcPreview3), c.preview);
    }
}

TEST_F(ObjectSheet, ChecksEnableTheirControlsAndThePreviewFollowsTheWorkingCopy) {
    Load("O0=out/\r\n", "Q3V0.OX", kB48);
    CProp_sheet& s = Open();
    // Format 0 is left out because this device has banks and never gets it enabled; format 2
    // stands for the four that are.
    const int hex_part[] = {kIdcHexPath, kIdcHexBrowse,   kIdcSort,        kIdcSplit,
                            kIdcFill,    kIdcFormatGroup, kIdcFormat0 + 2, kIdcFillValue};
    for (const int id : hex_part)
        EXPECT_TRUE(Enabled(0, id)) << id;
    // The fill value FF without a range is the default and adds no -u option.
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -kie ");
    ASSERT_TRUE(s.SetCheck(kIdcFormat0 + 3, 1));
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -km ");
    ASSERT_TRUE(s.SetItemText(kIdcFillValue, "aa"));
    // The value keeps the case it was typed in; it gains a leading 0 and the suffix h on its way
    // into the option.
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -u0aah -km ");
    // A letter that is no hexadecimal digit empties the field at once; nothing else reaches
    // the working copy.
    ASSERT_TRUE(s.SetItemText(kIdcFillValue, "G"));
    EXPECT_EQ(Text(kIdcFillValue), "");
    // One wrong character empties the whole field, not just the place where it stands.
    ASSERT_TRUE(s.SetItemText(kIdcSize, "1x0"));
    EXPECT_EQ(Text(kIdcSize), "");
    ASSERT_TRUE(s.SetItemText(kIdcSize, "100"));
    // The fill value was emptied above and no start was given, yet a size alone brings out a
    // complete option, with FF and 0 filled in.
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -u0FFh,0h,100h -km ");
    ASSERT_TRUE(s.SetCheck(kIdcFill, 0));
    for (const int id : {kIdcFillValue, kIdcStart, kIdcSize, kIdcStartLabel})
        EXPECT_FALSE(Enabled(0, id)) << id;
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -nu -km ");
    ASSERT_TRUE(s.SetCheck(kIdcFill, 1));
    ASSERT_TRUE(s.SetCheck(kIdcSort, 0));
    ASSERT_TRUE(s.SetCheck(kIdcSplit, 1));
    EXPECT_EQ(Text(kIdcPreview1), "-oout/ -u0FFh,0h,100h -nr -zf -km ");
    // Without the HEX file the whole HEX part is off, the complement fields too.
    ASSERT_TRUE(s.SetCheck(kIdcHexFile, 0));
    for (const int id : hex_part)
        EXPECT_FALSE(Enabled(0, id)) << id;
    // Switching the HEX file off takes its path, fill, sort, split and format options out of the
    // line and leaves -no in their place.
    EXPECT_EQ(Text(kIdcPreview1), "-no ");
    Show(1);
    ASSERT_TRUE(s.SetCheck(kIdcSymbols, 1));
    EXPECT_TRUE(Enabled(1, kIdcSymbolsPath));
    EXPECT_FALSE(Enabled(1, kIdcErrorsPath));
    // The blank in the path is what brings out the quotation marks in the preview below.
    ASSERT_TRUE(s.SetItemText(kIdcSymbolsPath, "my syms/a.sym"));
    ASSERT_TRUE(s.SetCheck(kIdcErrors, 1));
    EXPECT_TRUE(Enabled(1, kIdcErrorsPath));
    EXPECT_EQ(Text(kIdcPreview2), "-no -s\"my syms/a.sym\" -e ");
    Show(2);
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    EXPECT_TRUE(Enabled(2, kIdcSaveData));
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "user.poc"));
    EXPECT_EQ(Text(kIdcPreview3), "-no -s\"my syms/a.sym\" -e -fuser.poc -q ");
    // Once a parameter file has been typed, the option data stay unsaved for the sheet's life.
    EXPECT_FALSE(Enabled(2, kIdcSaveData));
    // Neither a reset nor showing the page again brings the save button back.
    s.page3().OnReset();
    Show(0);
    Show(2);
    EXPECT_FALSE(Enabled(2, kIdcSaveData));
    // The words come from the plug-in's stored set, so they still show the values loaded at the
    // start.
    EXPECT_EQ(Words(), "-oout/ -kie "); // nothing reached the stored set
}

// Language 9 moves the ids up by 10000: template 11 becomes 10011, and message 1304 is expected as
// 11304.
TEST_F(ObjectSheet, TheEnglishSheetUsesTheTemplatesAtTenThousandUp) {
    Load("", "Q3V4.OX", kA12, 9);
    CProp_sheet& s = Open();
    EXPECT_EQ(s.windowTitle().toStdString(), "Object Converter Options");
    EXPECT_EQ(s.GetPage(0)->template_id(), 10011);
    EXPECT_EQ(s.GetPage(1)->template_id(), 10002);
    EXPECT_EQ(s.GetPage(2)->template_id(), 10003);
    EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "Output1");
    EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), "Output2");
    EXPECT_EQ(s.GetPage(2)->windowTitle().toStdString(), "Others");
    // A start without a size is the quickest way to a refusal, whose text then shows the language
    // in use.
    ASSERT_TRUE(s.SetItemText(kIdcStart, "10"));
    prompts.Expect(11304, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().back().text, "Invalid description format with object complement.");
}

TEST_F(ObjectSheet, HelpShowsTheObjectConvertersPage) {
    Load();
    ui::RecordingHelp help;
    CProp_sheet& s = Open();
    s.GetPage(0)->OnCommand(9, ui::kBnClicked); // the help key or button
    ASSERT_EQ(help.requests().size(), 1u);
    // Only the end of the topic is compared, since the part before it depends on where the help
    // file lies.
    EXPECT_NE(help.requests().back().topic.find("::/ra_ope_object_5.html"), std::string::npos);
}

// ---- the apply flow ------------------------------------------------------------------------

TEST_F(ObjectSheet, ComplementValuesAreCheckedAgainstTheDevicesLimit) {
    // The middle part shared by the range messages; each row puts the field's name before it and
    // the allowed range after it.
    const std::string range = "で指定された値が不正です。\n\n指定可能範囲は ";
    // Rows come in pairs around a limit: the largest size that fits and the next one up. For the
    // banked Q3V0, 3C000h bytes from 0 end at 3BFFFh and pass, while 3C001h is refused. An empty
    // text in a row leaves the wording unchecked.
    struct Case {
        const char* series;
        Device device;
        const char* keys; // the stored set
        const char* start;
        const char* size;
        int message; // 0: accepted
        std::string text;
        const char* words; // the stored set's words afterwards
    } cases[] = {
        // A stored value the field cannot hold is shown whole and refused.
        {"Q3V0.OX", kA12, "UN=100\r\n", "", "", 1303,
         "充てん値" + range + "0h≦充てん値≦0ffh です。", "-u100h -ns "},
        // Without banks the ROM's end is the limit: 3000h bytes from 0 on a Q3V0A12.
        {"Q3V0.OX", kA12, "", "", "3000", 0, "", "-u0FFh,0h,3000h -ns "},
        {"Q3V0.OX", kA12, "", "", "3001", 1303, "サイズ" + range + "1h≦サイズ≦3000h です。",
         "-ns "},
        {"Q3V0.OX", kA12, "", "1000", "2001", 1303, "サイズ" + range + "1h≦サイズ≦2000h です。",
         "-ns "},
        {"Q3V0.OX", kA12, "", "3000", "1", 1303,
         "スタートアドレス" + range + "0h≦スタートアドレス≦2FFFh です。", "-ns "},
        {"Q3V0.OX", kA12, "", "10", "0", 1303, "", "-ns "},
        {"Q3V0.OX", kA12, "", "10", "", 1304, "オブジェクト充てんの指定形式が不正です。", "-ns "},
        {"Q3V0.OX", kA12, "", "2FFF", "1", 0, "", "-u0FFh,2FFFh,1h -ns "},
        // With banks: n × 10000h + the last window's end for n + 1 banks.
        {"Q3V0.OX", kB48, "", "0", "3C000", 0, "", "-u0FFh,0h,3C000h -kie -ns "},
        {"Q3V0.OX", kB48, "", "0", "3C001", 1303, "サイズ" + range + "1h≦サイズ≦3C000h です。",
         "-kie -ns "},
        // Never beyond 0FFFFFh, in series 10 as well.
        {"Q3V0.OX", kMany, "", "FFFFF", "1", 0, "", "-u0FFh,0FFFFFh,1h -kie -ns "},
        {"Q3V4.OX", kMany, "", "FFFFF", "2", 1303, "サイズ" + range + "1h≦サイズ≦1h です。",
         "-kie -ns "},
        {"Q3V4.OX", kMany, "", "100000", "1", 1303,
         "スタートアドレス" + range + "0h≦スタートアドレス≦FFFFFh です。", "-kie -ns "},
        {"Q3V0S.OX", kFull, "", "", "10000", 0, "", "-u0FFh,0h,10000h -ns "},
        {"Q3V0S.OX", kFull, "", "", "10001", 1303, "サイズ" + range + "1h≦サイズ≦10000h です。",
         "-ns "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + c.start + "/" + c.size);
        Reload(std::string("S=0\r\n") + c.keys, c.series, c.device);
        const std::string before = ReadFile(dir / "p.prj");
        // The prompts of earlier cases stay recorded, so this case is judged by the difference.
        const size_t earlier = prompts.shown().size();
        CProp_sheet& s = Open();
        ASSERT_TRUE(s.SetItemText(kIdcStart, c.start));
        ASSERT_TRUE(s.SetItemText(kIdcSize, c.size));
        // Shows that the field was long enough for the start and did not cut it, as a shorter
        // number might pass the check.
        EXPECT_EQ(Text(kIdcStart), c.start);
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_EQ(prompts.shown().size() - earlier, c.message ? 1u : 0u);
        if (c.message && !c.text.empty()) {
            ASSERT_FALSE(prompts.shown().empty());
            EXPECT_EQ(prompts.shown().back().text, c.text);
        }
        // An accepted set closes the sheet; a refused one leaves it open for correction.
        EXPECT_EQ(s.isVisible(), c.message != 0);
        if (c.message) {
            EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        }
        // After a refusal these are the words loaded at the start, even though the fields already
        // hold the typed values.
        EXPECT_EQ(Words(), c.words);
    }
}

// Apply is used first because it commits and leaves the sheet open, so the same sheet can go on to
// the case with the complement switched off.
TEST_F(ObjectSheet, AnEmptyFillValueBecomesFFAndSwitchedOffValuesAreKept) {
    Load("S=0\r\nUN=55\r\nUST=10\r\n");
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetItemText(kIdcFillValue, ""));
    ASSERT_TRUE(s.SetItemText(kIdcSize, "20"));
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    // The field is filled in as well as the project file, so the user sees the value that was
    // stored.
    EXPECT_EQ(Text(kIdcFillValue), "FF");
    EXPECT_EQ(Stored("UN"), "FF");
    EXPECT_EQ(Stored("UST"), "10");
    EXPECT_EQ(Stored("USZ"), "20");
    // The complement off: its values are not checked and stay as they are.
    ASSERT_TRUE(s.SetItemText(kIdcSize, ""));
    // Start 10 without a size would be refused with 1304 while the complement is on. Off, the page
    // is accepted and the start is kept for later.
    ASSERT_TRUE(s.SetCheck(kIdcFill, 0));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(Stored("UC"), "0");
    EXPECT_EQ(Stored("UST"), "10");
    EXPECT_EQ(Stored("USZ"), "");
    EXPECT_EQ(Words(), "-nu -ns ");
}

// Each row types one text that its page refuses. Question 1301 alone is answered with Cancel and
// ends the attempt; followed by 1312 it is answered with OK, and making the folder then fails
// because afile is a plain file.
TEST_F(ObjectSheet, EveryOtherRefusalKeepsTheSheetOpenAndTheProjectFileUnchanged) {
    const std::string missing =
        "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。";
    const std::string question = "\n\nフォルダが存在しません。\n\n作成しますか？";
    struct Case {
        int page;
        int id;
        std::string text;
        std::vector<int> messages; // in order; 1301 alone is answered Cancel
        std::string shown;         // the last message's text
    } cases[] = {
        {2, kIdcParameterFile, "a#b.poc", {1313}, "ファイル名として不適切な文字が含まれています。"},
        {2, kIdcParameterFile, " a,b.poc", {1313}, ""},
        {2, kIdcParameterFile, "none.poc", {1408}, missing},
        {2, kIdcParameterFile, "sub", {1408}, ""}, // a folder is no parameter file
        {0, kIdcHexPath, "newdir/a.hex", {1301}, "newdir/" + question},
        {0, kIdcHexPath, "afile/sub/a.hex", {1301, 1312}, "フォルダの作成に失敗しました。"},
        {1, kIdcSymbolsPath, "newdir/", {1301}, "newdir/" + question},
        {1, kIdcErrorsPath, "afile/x/e.txt", {1301, 1312}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reload("O0=out/\r\n");
        const std::string before = ReadFile(dir / "p.prj");
        CProp_sheet& s = Open();
        Show(c.page);
        ASSERT_TRUE(s.SetItemText(c.id, c.text));
        // The answers are queued before the button is pressed, in the order in which the messages
        // come up.
        for (const int m : c.messages)
            prompts.Expect(m, m == 1301 && c.messages.size() == 1 ? ui::kIdCancel : ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().id, c.messages.back());
        if (!c.shown.empty()) {
            EXPECT_EQ(prompts.shown().back().text, c.shown);
        }
        EXPECT_TRUE(s.isVisible());
        // Both copies are checked, the file here and the set in memory below, since a partial
        // commit could change one without the other.
        EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        EXPECT_EQ(Words(), "-oout/ ");
        // Cancelling the question must not create the folder.
        EXPECT_FALSE(std::filesystem::exists(dir / "newdir"));
    }
}

TEST_F(ObjectSheet, AcceptedValuesAreStoredWithTheirHistories) {
    // Five O entries fill the history, so the next new path pushes d/ out.
    Load("O0=out/\r\nO1=a/\r\nO2=b/\r\nO3=c/\r\nO4=d/\r\nParameterfile0=\r\n", "Q3V0.OX", kB48);
    // Made beforehand so that the second commit, with the path b/, raises no question.
    std::filesystem::create_directories(dir / "b");
    CProp_sheet& s = Open();
    // A new folder is made after asking; a full history drops its last entry.
    ASSERT_TRUE(s.SetItemText(kIdcHexPath, "made/p.hex"));
    ASSERT_TRUE(s.SetCheck(kIdcFormat0 + 2, 1));
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcSymbolsPath, "out/p.sym"));
    ASSERT_TRUE(s.SetCheck(kIdcErrors, 1));
    Show(2);
    // The blanks around the name are there to be trimmed; both the field and the stored key hold
    // user.poc afterwards.
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "  user.poc "));
    ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
    prompts.Expect(1301, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "made"));
    // The new path goes to the front, the others move down one place and d/ is gone.
    EXPECT_EQ(Entries(0, kIdcHexPath),
              (std::vector<std::string>{"made/p.hex", "out/", "a/", "b/", "c/"}));
    EXPECT_EQ(Text(kIdcParameterFile), "user.poc");
    EXPECT_EQ(Stored("O0"), "made/p.hex");
    EXPECT_EQ(Stored("O4"), "c/");
    EXPECT_EQ(Stored("K"), "2");
    EXPECT_EQ(Stored("S0"), "out/p.sym");
    EXPECT_EQ(Stored("E"), "1");
    EXPECT_EQ(Stored("Parameterfile0"), "user.poc");
    EXPECT_EQ(Stored("Parameterfile1"), "<none>"); // the empty entry is dropped
    EXPECT_EQ(Stored("Etcetera0"), "-q");
    // The error list is on but has no path, so its option is a bare -e; format 2 appears as -kt.
    EXPECT_EQ(Words(), "-omade/p.hex -kt -sout/p.sym -e -fuser.poc -q ");

    // A typed path that repeats an entry moves it up.
    Show(0);
    // b/ was fourth of five and goes to the front. made/p.hex, out/ and a/ move down one place
    // each, while c/ behind it keeps the last one.
    ASSERT_TRUE(s.SetItemText(kIdcHexPath, "b/"));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("O0"), "b/");
    EXPECT_EQ(Stored("O1"), "made/p.hex");
    EXPECT_EQ(Stored("O3"), "a/");
    EXPECT_EQ(Stored("O4"), "c/");
}

// The path has 304 characters and the other text 293, both more than the 259 passed to
// FillHistoryCombo(). They must survive being shown and confirmed without being cut.
TEST_F(ObjectSheet, StoredValuesLongerThanTheBoxesTakeAreKeptWhole) {
    const std::string hex = "out/" + std::string(296, 'h') + ".hex";
    const std::string etc = "-q " + std::string(290, 'x');
    Load("O0=" + hex + "\r\nEtcetera0=" + etc + "\r\n");
    CProp_sheet& s = Open();
    EXPECT_EQ(Text(kIdcHexPath), hex);
    Show(2);
    EXPECT_EQ(Text(kIdcEtc), etc);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("O0"), hex);
    EXPECT_EQ(Stored("Etcetera0"), etc);
}

// Each row shows some pages, returns to the first and confirms there. highest_shown() keeps its
// maximum when a lower page is shown again, and the first page's path has to be stored whichever
// page is the highest.
TEST_F(ObjectSheet, TheHighestPageShownCommitsOnce) {
    struct Case {
        std::vector<int> shown;
        int highest;
        int button;
    } cases[] = {
        {{}, 0, ui::kIdOk},
        {{1, 0}, 1, ui::kIdOk},
        {{2, 1, 0}, 2, ui::kIdOk},
        {{2}, 2, ui::kIdApplyNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        Reload("O0=out/\r\n");
        CProp_sheet& s = Open();
        for (int page : c.shown)
            Show(page);
        EXPECT_EQ(s.highest_shown(), c.highest);
        // The last page's text is typed only where that page has been shown; in the other rows its
        // key must stay absent.
        if (c.highest == 2) {
            Show(2);
            ASSERT_TRUE(s.SetItemText(kIdcEtc, "-q"));
        }
        Show(0);
        ASSERT_TRUE(s.SetItemText(kIdcHexPath, "sub/"));
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(Stored("O0"), "sub/");
        EXPECT_EQ(Stored("O1"), "out/");
        EXPECT_EQ(Stored("Etcetera0"), c.highest == 2 ? "-q" : "<none>");
        EXPECT_EQ(s.isVisible(), c.button == ui::kIdApplyNow);
    }
    // A refusal on a page while another is the highest: nothing is stored.
    Reload("O0=out/\r\n");
    const std::string before = ReadFile(dir / "p.prj");
    CProp_sheet& s = Open();
    Show(2);
    Show(0);
    ASSERT_TRUE(s.SetItemText(kIdcHexPath, "sub/"));
    // The path on the same page is valid, but the lone start makes the page refuse. The new path
    // must not reach the file either.
    ASSERT_TRUE(s.SetItemText(kIdcStart, "5"));
    prompts.Expect(1304, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(ReadFile(dir / "p.prj"), before);
}

// The switch belongs to the plug-in and not to the option set, so it is followed separately: it
// keeps its old value after the click and changes with Apply or OK.
TEST_F(ObjectSheet, TheCommandFileBoxTakesEffectOnConfirmation) {
    struct Case {
        int button;
        int after; // the plug-in's switch afterwards
        const char* stored;
    } cases[] = {
        {ui::kIdCancel, 1, "<none>"},
        {ui::kIdApplyNow, 0, "0"},
        {ui::kIdOk, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Reload("CommandFile=1\r\n");
        ASSERT_EQ(plugin.module().switch_value, 1);
        CProp_sheet& s = Open();
        Show(2);
        ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
        // The box is already cleared here, but only the sheet knows it.
        EXPECT_EQ(plugin.module().switch_value, 1);
        ASSERT_TRUE(s.PressButton(c.button));
        EXPECT_EQ(plugin.module().switch_value, c.after);
        EXPECT_EQ(Stored("CommandFile"), c.button == ui::kIdCancel ? "1" : c.stored);
    }
}

// ---- reset and option data -----------------------------------------------------------------

TEST_F(ObjectSheet, ResetKeepsTheEarlierEntriesButEmptiesEveryValueInForce) {
    // Almost every stored value differs from its default, so a value that the reset misses shows
    // up below.
    Load("O0=out/\r\nO1=old/\r\nO=0\r\nUN=55\r\nS0=s.sym\r\nE=1\r\nE0=e.txt\r\n"
         "Etcetera0=-q\r\nCommandFile=0\r\n",
         "Q3V4.OX", kA12);
    CProp_sheet& s = Open();
    Show(2);
    s.page3().OnReset();
    EXPECT_EQ(Text(kIdcEtc), "");
    EXPECT_EQ(Entries(2, kIdcEtc), (std::vector<std::string>{""}));
    EXPECT_EQ(s.GetPage(2)->IsButtonChecked(kIdcCommandFile), 0); // the switch is no option
    // What the defaults produce for this series: format 1 and nothing else. The symbol table is on
    // without a path and adds no word.
    EXPECT_EQ(Text(kIdcPreview3), "-kie ");
    Show(0);
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcHexFile), 1);
    EXPECT_EQ(Text(kIdcHexPath), "");
    // The empty path now comes first and out/ second, so the stored O1 changes from old/ to out/
    // on OK.
    EXPECT_EQ(Entries(0, kIdcHexPath), (std::vector<std::string>{"", "out/"}));
    EXPECT_EQ(Text(kIdcFillValue), "FF");
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcFormat0 + 1), 1);
    Show(1);
    EXPECT_EQ(Text(kIdcSymbolsPath), "");
    EXPECT_EQ(Text(kIdcErrorsPath), "");
    EXPECT_EQ(s.GetPage(1)->IsButtonChecked(kIdcErrors), 0);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("O"), "1");
    EXPECT_EQ(Stored("O0"), "");
    EXPECT_EQ(Stored("O1"), "out/");
    EXPECT_EQ(Stored("UN"), "FF");
    EXPECT_EQ(Stored("E"), "0");
    // CommandFile keeps the 0 it was loaded with, as the reset does not touch the switch.
    EXPECT_EQ(Stored("CommandFile"), "0");
}

// Goes the whole way round: a filled set is saved from mode 0, read into the release mode and
// compared there as option words. Cancel after saving shows that writing the file confirms nothing
// in the sheet.
TEST_F(ObjectSheet, OptionDataSavedAndReadIntoAnotherMode) {
    Load("O0=out/\r\nO1=old/\r\nUN=AA\r\nUST=100\r\nUSZ=200\r\nK=3\r\nR=0\r\nZF=1\r\n"
         "S0=my syms/p.sym\r\nE=1\r\nE0=e.txt\r\nParameterfile0=user.poc\r\nEtcetera0=-q\r\n"
         "CommandFile=1\r\n",
         "Q3V0.OX", kB48);
    CProp_sheet& s = Open();
    Show(2);
    // The file holds the box's state, which the sheet has not taken over yet.
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    const std::string ooc = dir / "saved.ooc";
    // The script has to be in place before the button, because the file dialog is answered while
    // OnCommand() runs.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, ooc).Press(1);
    s.GetPage(2)->OnCommand(kIdcSaveData, ui::kBnClicked);
    // Compared as a whole with a stored sample, so a change in key order or line ends fails as
    // well.
    const std::string golden = ReadFile(std::string(Q3V_TESTDATA) + "/saved.ooc");
    EXPECT_EQ(ReadFile(ooc), golden);
    // With this variable naming a folder, the file just written is also put there to renew the
    // sample.
    if (const char* keep = std::getenv("Q3V_WRITE_GOLDEN"))
        std::ofstream(std::string(keep) + "/saved.ooc", std::ios::binary) << ReadFile(ooc);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));
    // The file recorded the cleared box, but the plug-in's switch is still 1 after Cancel.
    EXPECT_EQ(plugin.module().switch_value, 1);

    // Into the release mode, whose set has the defaults.
    ASSERT_EQ(plugin.SetCurrentBuildMode(ctx.get(), "Release Build", nullptr), 0);
    // The mode number at the end of the section name is 1 for the release build.
    const std::string release = "Options.OCQ3V0 1";
    CProp_sheet& r = Open();
    Show(2);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, ooc).Press(1);
    r.GetPage(2)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcEtc), "-q");
    EXPECT_EQ(r.GetPage(2)->IsButtonChecked(kIdcCommandFile), 0);
    EXPECT_EQ(plugin.module().switch_value, 1); // until OK
    Show(0);
    EXPECT_EQ(Text(kIdcHexPath), "out/");
    EXPECT_EQ(Text(kIdcFillValue), "AA");
    EXPECT_EQ(r.GetPage(0)->IsButtonChecked(kIdcFormat0 + 3), 1);
    ASSERT_TRUE(r.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("O1", release), "old/");
    EXPECT_EQ(Stored("K", release), "3");
    EXPECT_EQ(Stored("Parameterfile0", release), "user.poc");
    EXPECT_EQ(plugin.module().switch_value, 0);
    // The words match the set that was loaded for mode 0, now found under the release section.
    EXPECT_EQ(OptionText(*plugin.sets().Find(release), " "),
              "-oout/ -u0AAh,100h,200h -nr -zf -km -s\"my syms/p.sym\" -ee.txt -fuser.poc -q ");

    // A file of another series, and one without a version, change nothing; the pages are
    // refilled all the same.
    dir.write("other.ooc", "[Options.OCQ3V4]\r\nVersion=200\r\nEtcetera0=-other\r\n");
    // The section name fits this series, so the absent Version key alone makes the file unusable.
    dir.write("noversion.ooc", "[Options.OCQ3V0]\r\nEtcetera0=-other\r\n");
    for (const char* f : {"other.ooc", "noversion.ooc"}) {
        SCOPED_TRACE(f);
        CProp_sheet& o = Open();
        Show(2);
        ASSERT_TRUE(o.SetItemText(kIdcEtc, "-typed"));
        scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / f).Press(1);
        o.GetPage(2)->OnCommand(kIdcReadData, ui::kBnClicked);
        // The typed text was already in the working copy, so refilling the pages from it brings
        // the same text back.
        EXPECT_EQ(Text(kIdcEtc), "-typed");
        ASSERT_TRUE(o.PressButton(ui::kIdCancel));
    }
}

// ---- code 4 ----------------------------------------------------------------------------------

TEST_F(ObjectSheet, CodeFourShowsTheSheetAndAnswersItsButton) {
    Load("O0=out/\r\n");
    // From here on the plug-in runs the sheet itself instead of answering -1 as in Open().
    plugin.SetSheetRunner(&RunObjectConverterSheet);
    // The script is found by the sheet's id and answers the modal sheet while RunOptionDialog() is
    // running.
    scripts.For(kSheetId).SetText(kIdcHexPath, "sub/").Press(ui::kIdOk);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 1);
    EXPECT_EQ(Stored("O0"), "sub/");
    scripts.For(kSheetId).SetText(kIdcHexPath, "out/").Press(ui::kIdCancel);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 0);
    // The second run typed out/ and was cancelled, so the path from the first run is still stored.
    EXPECT_EQ(Stored("O0"), "sub/");
    // Confirms that both sheets really opened and that neither answer came from a call that showed
    // none.
    EXPECT_EQ(scripts.runs(kSheetId), 2);
}

} // namespace
