// The assembler option sheet offscreen: its pages per series, the apply flow, its messages,
// the history combo boxes, the questions for the sources' own sets, option data files, the
// reset, the scope question, the list editor and the plug-in-wide switch.
#include "plugins/framework/windows/asm_sheet.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/plugin_values.h"
#include "plugins/framework/windows/list_editor.h"
#include "plugins/framework/windows/res/asm_templates.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::raq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

// Binary mode keeps the carriage returns, so two results compare byte for byte, line ends
// included. A file that cannot be opened gives an empty string and no failure of its own.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A project of three assembler sources, each with a set of its own, and the plug-in loaded
// on it; the sheet opened modeless.
class Sheet : public ::testing::Test {
protected:
    // Writes a project into the scratch folder, fills the context from it and initialises the
    // plug-in. project_keys follow Version=200 in the general section, so the last key must end in
    // CR LF or the next section header would be joined to it. The ASSERT at the end leaves only
    // Load when it fails; the calling test runs on.
    void Load(const std::string& series = "Q3V0.OX", int language = 17,
              const std::string& project_keys = "O0=obj\r\nKS=1\r\n") {
        // The part before the dot names both the section and the tool: "Q3V0S.LIB" gives the word
        // "Q3V0S", the section "Options.RAQ3V0S 0" and the tool file "raq3v0s".
        word = series.substr(0, series.find('.'));
        base = "Options.RA" + word + " 0";
        std::string tool = "ra" + word;
        for (char& ch : tool)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        dir.write(tool, "");
        std::filesystem::create_directories(dir / "inc");
        // These folders exist beforehand so that tests can switch output and temporary folders
        // without raising the question whether to create them.
        for (const char* f : {"obj", "obj2", "tmp", "tmp2"})
            std::filesystem::create_directories(dir / f);
        std::string text = "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + base + "]\r\nVersion=200\r\n" +
                           project_keys;
        // A source's section name is the general one plus a blank and the full path of the source.
        // Stored and SourceSet build the same name, so the three places have to change together.
        for (const char* s : {"a.asm", "b.asm", "c.asm"})
            text += "[" + base + " " + dir.path() + "/" + s + "]\r\nVersion=200\r\nT0=tmp\r\n";
        dir.write("p.prj", text);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "%s", series.c_str());
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = language;
        ctx->debugMode = 1;
        // The context only points at the fixture's array, which is therefore a member declared
        // before the context and outlives it.
        ctx->sources = sources;
        ctx->sourceCount = 3;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    // Prepares the working copy as code 4 does and opens the sheet on it.
    CProp_sheet& Open(int scope = 0, const char* current = "") {
        // Scope and current source are set before RunOptionDialog, because that call prepares the
        // working copy from the context. Its -1 is the expected result here: the copy is ready but
        // no dialog ran. The check is an EXPECT since ASSERT cannot be used in a function that
        // returns a value.
        ctx->scope = scope;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", current);
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        // Only a current source ending in ".asm" under a non-zero scope opens the sheet for a
        // single source; Open(1, "a.asm") does, while Open() edits the general set.
        const bool single = scope != 0 && std::string(current).ends_with(".asm");
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx, single);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& source = "") const {
        plugin::ProjectText file;
        file.Load(dir / "p.prj");
        const std::string section = base + (source.empty() ? "" : " " + dir.path() + "/" + source);
        return file.Get(section, key).value_or("<none>");
    }
    // Each option word is followed by the separator, the last one too, which is why expected texts
    // such as "-oobj -ks " end in a blank.
    std::string Words(const plugin::COptionSet& set) const {
        std::string t;
        BuildOptionText(set, t, " ");
        return t;
    }
    // Refers to the set inside the plug-in's collection, so changes not yet written to the file
    // are visible. The result of Find is dereferenced unchecked: use it only for sources that Load
    // gave a section.
    const plugin::COptionSet& SourceSet(const char* source) const {
        return *plugin.sets().Find(base + " " + dir.path() + "/" + source);
    }
    // The change is not carried into the sources' sets.
    void NoToSources() { scripts.For(kTmplSourceApply).Press(kIdNoToAll); }
    // A failing ASSERT ends this helper but not the test that called it; the failure is recorded
    // and the test goes on with the former page.
    void Show(int page) { ASSERT_TRUE(sheet->SetActivePage(page)); }
    // Needs no page, unlike Control: the sheet itself is asked for the id. Both need an open
    // sheet, so neither may be called between sheet.reset() and the next Open.
    std::string Text(int id) const { return sheet->GetItemText(id); }
    QWidget* Control(int page, int id) const { return sheet->GetPage(page)->Item(id); }

    ScratchDir dir;
    std::string word, base;
    const char* sources[3] = {"a.asm", "b.asm", "c.asm"};
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    // One plug-in object serves a whole test. A test that loads several projects calls Terminate
    // before the next Load, which initialises the same object again.
    AssemblerPlugin plugin{AssemblerValues()};
    // Declared after the context and the plug-in because the sheet keeps references to both:
    // members are destroyed in reverse order, so the sheet goes first.
    std::unique_ptr<CProp_sheet> sheet;
    // The callbacks of the prompts and the dialog scripts record a test failure without stopping
    // the test. Answers are queued before the action that raises the message or dialog, since a
    // modal one runs inside that call.
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    // The modeless sheet itself needs no script; every modal dialog gets one.
    const bool unscripted = (scripts.AllowUnscripted(true), true);
};

// ---- the pages per series ------------------------------------------------------------------

TEST_F(Sheet, PagesPerSeriesAndScope) {
    // The last case repeats the first series for a single source. The templates stay the same, but
    // the output is labelled as a file instead of a path, and the plug-in-wide command file box is
    // disabled.
    struct Case {
        const char* series;
        int scope;
        const char* current;
        int others_template;
        bool self, sfr, delete_button;
        bool command_file_enabled;
        const char* output_label;
    } cases[] = {
        {"Q3V0.OX", 0, "", kTmplOthers0, true, false, true, true, "出力パス名："},
        {"Q3V4.OX", 0, "", kTmplOthers10, false, true, false, true, "出力パス名："},
        {"Q3V0S.LIB", 0, "", kTmplOthers20, false, false, true, true, "出力パス名："},
        {"Q3V0.OX", 1, "a.asm", kTmplOthers0, true, false, true, false, "出力ファイル名："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        // In the first round this runs before any Init, so the test also relies on Terminate
        // accepting a plug-in that has not been initialised.
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(c.series);
        CProp_sheet& s = Open(c.scope, c.current);
        ASSERT_EQ(s.GetPageCount(), 3);
        EXPECT_EQ(s.GetPage(0)->template_id(), kTmplPage1);
        EXPECT_EQ(s.GetPage(1)->template_id(), kTmplPage2);
        EXPECT_EQ(s.GetPage(2)->template_id(), c.others_template);
        EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "出力１");
        EXPECT_EQ(s.GetPage(2)->windowTitle().toStdString(), "その他");
        EXPECT_EQ(Text(kIdcOutputLabel), c.output_label);
        // The debug mode gives -g and -ga; the set's own words show in the preview (a
        // source's own set holds only its temporary folder).
        EXPECT_EQ(Text(kIdcOutput), c.scope ? "" : "obj");
        EXPECT_EQ(Text(kIdcPreview1), c.scope ? "-ttmp " : "-oobj -ks ");
        // The error group follows its check box.
        EXPECT_FALSE(Control(0, kIdcErrorPath)->isEnabled());
        Show(1);
        // The project has no keys for these three numbers, so the edits show the defaults. The
        // preview above holds no word for them either: a default is displayed but not passed on.
        EXPECT_EQ(Text(kIdcColumns), "132");
        EXPECT_EQ(Text(kIdcLines), "66");
        EXPECT_EQ(Text(kIdcTab), "8");
        EXPECT_TRUE(Control(1, kIdcSymbolList)->isEnabled());
        EXPECT_EQ(Text(kIdcPrintLabel), c.output_label);
        Show(2);
        QWidget* others = s.GetPage(2);
        // Looked up by object name because the templates differ: findChild gives null for a
        // control the template lacks, and that is the very thing compared here.
        EXPECT_EQ(others->findChild<QWidget*>("id1021") != nullptr, c.self);
        EXPECT_EQ(others->findChild<QWidget*>("id175") != nullptr, c.sfr);
        if (c.sfr) {
            EXPECT_EQ(s.GetPage(2)->IsButtonChecked(kIdcCs15), 1);
        }
        if (QWidget* del = others->findChild<QWidget*>("id162")) {
            EXPECT_TRUE(c.delete_button);
            // isHidden asks whether the button itself was hidden. A test of isVisible would also
            // be satisfied by a hidden parent and prove nothing about the button.
            EXPECT_TRUE(del->isHidden());
        } else {
            EXPECT_FALSE(c.delete_button);
        }
        EXPECT_EQ(Control(2, kIdcCommandFile)->isEnabled(), c.command_file_enabled);
        EXPECT_EQ(s.GetPage(2)->IsButtonChecked(kIdcSjis), 1);
        // Closes the sheet before the next round terminates the plug-in it refers to. The
        // references s and others must not be used after this.
        sheet.reset();
    }
}

TEST_F(Sheet, ControlsEditTheWorkingCopyAndThePreview) {
    Load();
    CProp_sheet& s = Open();
    // A check box, a typed history text and a group that follows its box.
    ASSERT_TRUE(s.SetCheck(kIdcLocalSymbols, 0));
    ASSERT_TRUE(s.SetCheck(kIdcErrorList, 1));
    EXPECT_TRUE(Control(0, kIdcErrorPath)->isEnabled());
    ASSERT_TRUE(s.SetItemText(kIdcOutput, "out dir"));
    // The folder is quoted because of its blank, and only the value is, not the whole word.
    // Clearing the local symbols adds -ng, while -ks is still there from the project.
    EXPECT_EQ(Text(kIdcPreview1), "-o\"out dir\" -ng -e -ks ");
    EXPECT_TRUE(s.Button(ui::kIdApplyNow)->isEnabled());
    Show(1);
    // The page's own preview shows the same text; "P" off gives -np alone.
    ASSERT_TRUE(s.SetCheck(kIdcPrint, 0));
    EXPECT_FALSE(Control(1, kIdcSymbolList)->isEnabled());
    EXPECT_FALSE(Control(1, kIdcColumns)->isEnabled());
    // -ks is gone from the text although its own box was not touched: switching the print group
    // off suppresses its options without clearing them. Switching it on again brings -ks back
    // below.
    EXPECT_EQ(Text(kIdcPreview2), "-o\"out dir\" -ng -e -np ");
    ASSERT_TRUE(s.SetCheck(kIdcPrint, 1));
    ASSERT_TRUE(s.SetItemText(kIdcColumns, "133"));
    // An emptied number counts as the default, so the text below gains -lw133 but no word for the
    // lines.
    ASSERT_TRUE(s.SetItemText(kIdcLines, ""));
    EXPECT_EQ(Text(kIdcPreview2), "-o\"out dir\" -ng -e -ks -lw133 ");
    Show(2);
    ASSERT_TRUE(s.SetCheck(kIdcEuc, 1));
    ASSERT_TRUE(s.SetCheck(kIdcSelf, 1));
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "A=1,B"));
    // The third page's preview also holds what was set on the first two pages: all pages edit one
    // working copy. The order of the words is that of the option text, not that of the edits.
    EXPECT_EQ(Text(kIdcPreview3), "-o\"out dir\" -ng -e -ks -lw133 -dA=1,B -ze -self ");
    // Nothing reaches the stored set before OK.
    EXPECT_EQ(Words(*plugin.sets().Find(base)), "-oobj -ks ");
}

// ---- the apply flow ------------------------------------------------------------------------

TEST_F(Sheet, TheHighestPageShownCommits) {
    struct Case {
        // Pages shown one after the other once the sheet is open. The first page counts as shown
        // from the start, so the empty list has 0 as its highest page.
        std::vector<int> shown;
        int highest;
        int button;
    } cases[] = {
        {{}, 0, ui::kIdOk},
        {{1}, 1, ui::kIdOk},
        {{2, 0}, 2, ui::kIdOk},
        {{1, 2, 1, 0}, 2, ui::kIdApplyNow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load();
        CProp_sheet& s = Open();
        for (int page : c.shown)
            Show(page);
        // The highest page shown counts, not the last one: {1, 2, 1, 0} ends on page 0 and still
        // gives 2.
        EXPECT_EQ(s.highest_shown(), c.highest);
        // In the second case page 1 is on top while this field belongs to page 0, so the sheet has
        // to reach controls of pages that are not active.
        ASSERT_TRUE(s.SetItemText(kIdcOutput, "obj2"));
        NoToSources();
        ASSERT_TRUE(s.PressButton(c.button));
        // One final step: the set stored, its section and RA_OPT written.
        EXPECT_EQ(Words(*plugin.sets().Find(base)), "-oobj2 -ks ");
        // The new value takes the first history key and the former one moves down, so O1 now holds
        // the "obj" that the project had in O0.
        EXPECT_EQ(Stored("O0"), "obj2");
        EXPECT_EQ(Stored("O1"), "obj");
        EXPECT_EQ(Stored("RA_OPT"), "-oobj2 -ks ");
        // OK closes the sheet, Apply leaves it open; both store the same result.
        EXPECT_EQ(s.isVisible(), c.button == ui::kIdApplyNow);
        sheet.reset();
    }
}

TEST_F(Sheet, ARefusalKeepsTheSheetOpenAndTheFileUnchanged) {
    struct Case {
        int page;
        int id;
        const char* text;
        int message;
    } cases[] = {
        {1, kIdcLines, "19", 605},
        {2, kIdcSymbols, "A B", 819},
        {2, kIdcParameterFile, "x,y.pra", 709},
        {2, kIdcInclude, "missing", 601},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load();
        // Read before the sheet opens, so the comparison below covers opening it as well as the
        // refused OK.
        const std::string before = ReadFile(dir / "p.prj");
        CProp_sheet& s = Open();
        Show(c.page);
        // Each text breaks one rule: 19 lies in the gap between 0 and 20, "A B" has a blank in a
        // symbol, "x,y.pra" a comma in a file name, and "missing" is a folder that does not exist.
        ASSERT_TRUE(s.SetItemText(c.id, c.text));
        prompts.Expect(c.message, ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_TRUE(s.isVisible());
        // The page with the rejected field stays on top, so the user sees what has to be
        // corrected.
        EXPECT_EQ(s.GetActiveIndex(), c.page);
        EXPECT_EQ(ReadFile(dir / "p.prj"), before);
        EXPECT_EQ(Words(*plugin.sets().Find(base)), "-oobj -ks ");
        sheet.reset();
    }
}

// ---- the messages --------------------------------------------------------------------------

TEST_F(Sheet, MessagesAndTheirTexts) {
    // An ordinary file, so that "afile/sub" cannot be created as a folder. This is how the case
    // for message 606 makes the creation fail.
    dir.write("afile", "");
    const std::string long_folder(260, 'f');
    // One character over the limit of 31 for a symbol name.
    const std::string long_name(32, 'N');
    std::string many_folders, many_symbols;
    // 65 folders, one over the limit of 64, and all the same name. Message 815 is expected and not
    // 813 for duplicates, so the number must be checked before the repetition.
    for (int i = 0; i < 65; ++i)
        many_folders += (i ? "," : "") + std::string("inc");
    // S0 to S30 are 31 different symbols, one over the limit of 30, so no duplicate can be
    // reported in place of the number.
    for (int i = 0; i < 31; ++i)
        many_symbols += (i ? ",S" : "S") + std::to_string(i);
    struct Case {
        int page;
        int id;
        std::string text;
        int message;
        std::string shown;
    } cases[] = {
        {1, kIdcColumns, "71", 605, "１行文字数で指定された値が不正です。\n\n指定可能範囲は 72≦LW≦2046 です。"},
        {1, kIdcLines, "19", 605, "１ﾍﾟｰｼﾞ行数で指定された値が不正です。\n\n指定可能範囲は 0, 20≦LL≦32767 です。"},
        {1, kIdcTab, "9", 605, "ﾀﾌﾞ文字長で指定された値が不正です。\n\n指定可能範囲は 0≦LT≦8 です。"},
        {2, kIdcInclude, "inc,nowhere", 601,
         "nowhere\n\nパスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。"},
        {2, kIdcInclude, "inc,inc/", 813, "inc\n\nインクルード・ファイル・パスで指定したパスが重複しています。"},
        {2, kIdcInclude, many_folders, 815,
         "インクルード・ファイル・パスで指定したパスの指定数が不正です。\n\nパスは64個まで指定可能です。"},
        {2, kIdcSymbols, "A=1,A=2", 816, "A\n\nシンボル定義で指定したシンボルが重複しています。"},
        {2, kIdcSymbols, long_name, 817,
         long_name + "\n\nシンボル定義で指定したシンボルの長さが不正です。\n\nシンボルは31文字まで指定可能です。"},
        {2, kIdcSymbols, many_symbols, 818,
         "シンボル定義で指定したシンボルの数が不正です。\n\nシンボルは30個まで指定可能です。"},
        {2, kIdcSymbols, "A,B C", 819, "B C\n\nシンボル定義で指定した文字に不適切な文字が含まれています。"},
        {2, kIdcParameterFile, "p#.pra", 709, "ファイル名として不適切な文字が含まれています。"},
        {2, kIdcParameterFile, "inc", 601,
         "パスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。"},
        {2, kIdcTemp, "afile/sub", 606, "フォルダの作成に失敗しました。"},
    };
    // One project serves all cases: a refused OK changes neither the stored set nor the file, and
    // each Open prepares a fresh working copy, so the bad text of one case does not reach the
    // next.
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        CProp_sheet& s = Open();
        Show(c.page);
        ASSERT_TRUE(s.SetItemText(c.id, c.text));
        // Creating the folder is first offered with 603. Only after that is confirmed can the
        // creation fail with 606, so the two answers are queued in this order.
        if (c.message == 606)
            prompts.Expect(603, ui::kIdOk);
        prompts.Expect(c.message, ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().back().id, c.message);
        EXPECT_EQ(prompts.shown().back().text, c.shown);
        EXPECT_TRUE(s.isVisible());
        sheet.reset();
    }
    // Accepted edge values: lines 20 and 0, an empty edit stored as its default; the same
    // names in another case; an empty parameter file.
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcLines, "0"));
    ASSERT_TRUE(s.SetItemText(kIdcTab, ""));
    Show(2);
    // The names differ only in case and are accepted as two symbols, while "A=1,A=2" above is
    // refused: the part before the equals sign is compared, with regard to case.
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "a=1,A=2"));
    NoToSources();
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_EQ(Stored("LL"), "0");
    EXPECT_EQ(Stored("LT"), "8");
    EXPECT_EQ(Stored("D0"), "a=1,A=2");
}

TEST_F(Sheet, AMissingOutputFolderIsCreatedOnlyWhenConfirmed) {
    Load();
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetItemText(kIdcOutput, "new/objs"));
    // Cancel on the question refuses the whole OK: the sheet stays open with the text still in the
    // box, and not even the parent folder "new" is made. The second OK below therefore starts from
    // the same text.
    prompts.Expect(603, ui::kIdCancel);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(prompts.shown().back().text,
              "new/objs\n\nフォルダが存在しません。\n\n作成しますか？");
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
    prompts.Expect(603, ui::kIdOk);
    NoToSources();
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    // Both levels were missing, so confirming creates "new" as well as "new/objs".
    EXPECT_TRUE(std::filesystem::is_directory(dir / "new/objs"));
    EXPECT_EQ(Stored("O0"), "new/objs");
}

// ---- the history combo boxes ---------------------------------------------------------------

TEST_F(Sheet, HistoryComboMovesToTopAndKeepsFive) {
    // O2 is empty on purpose: an empty entry in the middle is loaded into the box as it stands and
    // disappears only with the first apply.
    Load("Q3V0.OX", 17, "O0=a\r\nO1=b\r\nO2=\r\nO3=c\r\n");
    // The folders exist, so no step raises the question about creating one, for which no answer is
    // queued.
    for (const char* f : {"a", "b", "c", "d", "e", "f"})
        std::filesystem::create_directories(dir / f);
    CProp_sheet& s = Open();
    auto entries = [&] {
        std::vector<std::string> out;
        auto* box = s.GetPage(0)->ItemAs<QComboBox>(kIdcOutput);
        for (int i = 0; i < box->count(); ++i)
            out.push_back(box->itemText(i).toStdString());
        return out;
    };
    EXPECT_EQ(entries(), (std::vector<std::string>{"a", "b", "", "c"}));
    // The steps build on each other: each starts from the box the one before it left. Typing "f"
    // into e, d, c, a, b gives f, e, d, c, a and loses b.
    struct Step {
        const char* typed;
        std::vector<std::string> box;
    } steps[] = {
        // An entry typed again moves to the top; the empty entry in the middle goes.
        {"c", {"c", "a", "b"}},
        {"d", {"d", "c", "a", "b"}},
        {"e", {"e", "d", "c", "a", "b"}},
        // A sixth value drops the oldest.
        {"f", {"f", "e", "d", "c", "a"}},
        // An empty text stays at the top of a box that holds entries.
        {"", {"", "f", "e", "d", "c"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        ASSERT_TRUE(s.SetItemText(kIdcOutput, step.typed));
        // Queued again in each round, because each apply changes the general set and so asks about
        // the sources anew.
        NoToSources();
        ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
        EXPECT_EQ(entries(), step.box);
        for (size_t j = 0; j < step.box.size(); ++j)
            EXPECT_EQ(Stored("O" + std::to_string(j)), step.box[j]);
        // The key after the last entry must be gone from the file. The project starts with O0 to
        // O3 and the first step leaves three entries, so a stale O3 would bring "c" back at the
        // next load.
        EXPECT_EQ(Stored("O" + std::to_string(step.box.size())), "<none>");
    }
}

// ---- the sources' own sets -----------------------------------------------------------------

TEST_F(Sheet, TheChangeIsOfferedToEachSourceSet) {
    struct Case {
        // The two answers "to all" end the questions, so these lists may be shorter than the three
        // sources. With {Cancel, yes to all}, a.asm keeps "tmp", b.asm takes "tmp2", and c.asm
        // takes it without being asked.
        std::vector<int> answers; // per question, in order
        std::vector<bool> changed; // a.asm, b.asm, c.asm
    } cases[] = {
        {{ui::kIdOk, ui::kIdOk, ui::kIdOk}, {true, true, true}},
        {{ui::kIdCancel, kIdYesToAll}, {false, true, true}},
        {{ui::kIdOk, ui::kIdCancel, ui::kIdOk}, {true, false, true}},
        {{kIdNoToAll}, {false, false, false}},
        {{ui::kIdOk, kIdNoToAll}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load();
        CProp_sheet& s = Open();
        Show(2);
        ASSERT_TRUE(s.SetItemText(kIdcTemp, "tmp2"));
        std::filesystem::create_directories(dir / "tmp2");
        for (int answer : c.answers)
            scripts.For(kTmplSourceApply).Press(answer == ui::kIdCancel ? 2 : answer);
        // The count of runs goes on over all rounds, so only the difference tells how many
        // questions this OK asked.
        const int before = scripts.runs(kTmplSourceApply);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_EQ(scripts.runs(kTmplSourceApply) - before, static_cast<int>(c.answers.size()));
        const char* names[] = {"a.asm", "b.asm", "c.asm"};
        for (int i = 0; i < 3; ++i) {
            std::string t;
            SourceSet(names[i]).GetItem(kItemT, 0, t);
            EXPECT_EQ(t, c.changed[i] ? "tmp2" : "tmp") << names[i];
            // The sets change in the collection only; their sections wait for code 8.
            EXPECT_EQ(Stored("T0", names[i]), "tmp") << names[i];
        }
        sheet.reset();
    }
}

TEST_F(Sheet, NoQuestionWithoutAChangeAndLimitMessagesAfterPropagation) {
    Load();
    {
        CProp_sheet& s = Open();
        Show(2);
        ASSERT_TRUE(s.PressButton(ui::kIdOk)); // no change: no question
        sheet.reset();
    }
    // A source holding 63 folders takes one of the two added and reports the limit.
    std::string folders;
    // i0 to i62 are 63 folders, one below the limit of 64. They are created on disk too, so that
    // the list names folders that exist.
    for (int i = 0; i < 63; ++i) {
        std::filesystem::create_directories(dir / ("i" + std::to_string(i)));
        folders += (i ? ",i" : "i") + std::to_string(i);
    }
    // The long list is pushed directly into the set in the collection, past the file and the
    // dialog. The pointer is used again after the apply, so the test relies on the set keeping its
    // address.
    plugin::COptionSet* a = plugin.mutable_sets().Find(base + " " + dir.path() + "/a.asm");
    a->PushItem(kItemI, folders);
    CProp_sheet& s = Open();
    Show(2);
    ASSERT_TRUE(s.SetItemText(kIdcInclude, "inc,obj"));
    scripts.For(kTmplSourceApply).Press(kIdYesToAll);
    // Of "inc,obj" only one fits: 63 + 1 = 64. The limit message comes first, then 820 names the
    // source. The other two sources take both folders and raise nothing.
    prompts.Expect(815, ui::kIdOk).Expect(820, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(prompts.shown().back().text,
              "変更内容を個別オプションを設定している\n\n" + dir.path() +
                  "/a.asm\n\nに反映できないオプションがありました。");
    EXPECT_EQ(plugin::SplitString(a->Current(kItemI), ',').size(), 64u);
    sheet.reset();

    // A source holding 29 symbols takes one of the two added: 818, then 820 for b.asm.
    std::string symbols;
    for (int i = 0; i < 29; ++i)
        symbols += (i ? ",S" : "S") + std::to_string(i);
    plugin::COptionSet* b = plugin.mutable_sets().Find(base + " " + dir.path() + "/b.asm");
    b->PushItem(kItemD, symbols);
    // The folders of the first half are already in the general set, so only the symbols count as a
    // change in this sheet.
    CProp_sheet& again = Open();
    Show(2);
    ASSERT_TRUE(again.SetItemText(kIdcSymbols, "X,Y"));
    // One answer per source in order: a.asm refuses, b.asm accepts and c.asm is left out. Only
    // b.asm can therefore report its limit.
    scripts.For(kTmplSourceApply).Press(ui::kIdCancel);
    scripts.For(kTmplSourceApply).Press(ui::kIdOk);
    scripts.For(kTmplSourceApply).Press(kIdNoToAll);
    prompts.Expect(818, ui::kIdOk).Expect(820, ui::kIdOk);
    ASSERT_TRUE(again.PressButton(ui::kIdOk));
    EXPECT_EQ(prompts.shown().back().text,
              "変更内容を個別オプションを設定している\n\n" + dir.path() +
                  "/b.asm\n\nに反映できないオプションがありました。");
    // The additions are taken in order until the limit: 29 symbols plus X make 30, and Y is left
    // out.
    EXPECT_EQ(b->Current(kItemD), symbols + ",X");
}

// ---- the scope question, the switch, reset and option data --------------------------------

TEST_F(Sheet, ScopeCancelKeepsTheSheetOpenAndStoresNothing) {
    Load();
    // Scope 1 with an assembler source opens the sheet for that source alone. OK then brings up
    // the scope question, and no question about carrying the change into other sets is scripted.
    CProp_sheet& s = Open(1, "a.asm");
    ASSERT_TRUE(s.SetItemText(kIdcOutput, "x.rel"));
    scripts.For(kTmplScope).Press(ui::kIdCancel);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Stored("O0", "a.asm"), "<none>");
    scripts.For(kTmplScope).Press(ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(Stored("O0", "a.asm"), "x.rel");
    // A source's set writes no derived text of its own.
    EXPECT_EQ(Stored("RA_OPT", "a.asm"), "");
}

TEST_F(Sheet, TheCommandFileBoxTakesEffectOnlyOnConfirmation) {
    Load();
    // The project has no CommandFile key, so this is the value the plug-in starts with. The checks
    // below mean something only if it is 1 here.
    ASSERT_EQ(plugin.module().switch_value, 1);
    CProp_sheet& s = Open();
    Show(2);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    // The switch belongs to the plug-in and not to an option set, so the box must not act at once:
    // Cancel could not take it back.
    EXPECT_EQ(plugin.module().switch_value, 1);
    ASSERT_TRUE(s.PressButton(ui::kIdCancel));
    EXPECT_EQ(plugin.module().switch_value, 1);
    sheet.reset();
    CProp_sheet& again = Open();
    Show(2);
    EXPECT_EQ(again.GetPage(2)->IsButtonChecked(kIdcCommandFile), 1);
    ASSERT_TRUE(again.SetCheck(kIdcCommandFile, 0));
    ASSERT_TRUE(again.PressButton(ui::kIdOk));
    EXPECT_EQ(plugin.module().switch_value, 0);
    EXPECT_EQ(Stored("CommandFile"), "0");
}

TEST_F(Sheet, ResetKeepsTheHistoriesButGivesNoOption) {
    // KS and LW=100 differ from the defaults and would leave -ks and -lw100 in the preview if the
    // reset missed them. Two output entries show what happens to the history.
    Load("Q3V0.OX", 17, "O0=obj\r\nO1=old\r\nKS=1\r\nLW=100\r\nG=0\r\n");
    CProp_sheet& s = Open();
    Show(2);
    s.GetPage(2)->OnCommand(kIdcReset, ui::kBnClicked);
    // Debug mode: -g and -ga back on; the output folder no longer given, but offered (the
    // oldest entry makes room for the empty one).
    EXPECT_EQ(Text(kIdcPreview3), "");
    auto* box = s.GetPage(0)->ItemAs<QComboBox>(kIdcOutput);
    Show(0);
    // The history held obj and old. The empty entry goes on top and the length stays at two, so
    // obj moves down and old drops out.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0).toStdString(), "");
    EXPECT_EQ(box->itemText(1).toStdString(), "obj");
    Show(1);
    EXPECT_EQ(Text(kIdcColumns), "132");
}

TEST_F(Sheet, OptionDataSavedAndRead) {
    // D0=X=1 has a second equals sign: the key ends at the first one and the value is "X=1", as
    // the -dX=1 in the previews below shows.
    Load("Q3V0.OX", 17, "O0=obj\r\nKS=1\r\nI0=inc\r\nD0=X=1\r\n");
    CProp_sheet& s = Open();
    Show(2);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "saved.ora").Press(1);
    s.GetPage(2)->OnCommand(kIdcSaveData, ui::kBnClicked);
    // The saved file must equal the reference file byte for byte, so a change to the keys loaded
    // above, or to the way option data is written, needs a new reference.
    EXPECT_EQ(ReadFile(dir / "saved.ora"),
              ReadFile(std::string(Q3V_TESTDATA) + "/saved.ora"));
    // A file without the section changes nothing; a file of another project's set is read
    // into the working copy, its histories shown without the old entries repeated.
    dir.write("other.ora", "[Options.RAQ3V4]\r\nVersion=200\r\nO0=elsewhere\r\n");
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "other.ora").Press(1);
    s.GetPage(2)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcPreview3), "-oobj -ks -iinc -dX=1 ");
    dir.write("mine.ora", "[Options.RAQ3V0]\r\nVersion=200\r\nO0=obj\r\nO1=first\r\nKX=1\r\n");
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "mine.ora").Press(1);
    s.GetPage(2)->OnCommand(kIdcReadData, ui::kBnClicked);
    Show(0);
    auto* box = s.GetPage(0)->ItemAs<QComboBox>(kIdcOutput);
    // The working copy offers obj and the file obj and first. Joined without the repetition that
    // makes two entries, not three.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1).toStdString(), "first");
    // Keys the file lacks keep the working copy's values.
    EXPECT_EQ(Text(kIdcPreview1), "-oobj -ks -kx -iinc -dX=1 ");
}

TEST_F(Sheet, BrowsingForTheParameterFile) {
    // These keys replace the default ones, so KS is not set and -ks is missing from the preview
    // below.
    Load("Q3V0.OX", 17, "O0=obj\r\nParameterfile0=old.pra\r\nParameterfile1=older.pra\r\n");
    dir.write("opts.pra", "-ks\n");
    CProp_sheet& s = Open();
    Show(2);
    EXPECT_TRUE(Control(2, kIdcSaveData)->isEnabled());
    // A chosen list entry changes the option but does not mark the page.
    auto* box = s.GetPage(2)->ItemAs<QComboBox>(kIdcParameterFile);
    ASSERT_EQ(box->count(), 2);
    // The row is changed first and the notification then sent by hand, so the handler finds the
    // new selection.
    box->setCurrentIndex(1);
    s.GetPage(2)->OnCommand(kIdcParameterFile, ui::kCbnSelChange);
    // The last word is -f followed by the file name "older.pra", not an option of its own called
    // "folder".
    EXPECT_EQ(Text(kIdcPreview3), "-oobj -folder.pra ");
    EXPECT_FALSE(s.GetPage(2)->modified());
    // A name that is not there brings the dialog back; the file then chosen is typed into
    // the box, which disables saving option data for the rest of the sheet.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "none.pra").Press(1);
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "opts.pra").Press(1);
    const int before = scripts.runs(ui::kFileDialogTemplate);
    ASSERT_TRUE(s.Press(kIdcParameterBrowse));
    EXPECT_EQ(scripts.runs(ui::kFileDialogTemplate) - before, 2);
    EXPECT_EQ(Text(kIdcParameterFile), dir / "opts.pra");
    EXPECT_TRUE(s.GetPage(2)->modified());
    EXPECT_FALSE(Control(2, kIdcSaveData)->isEnabled());
    NoToSources();
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_EQ(Stored("Parameterfile0"), dir / "opts.pra");
    // old.pra follows the new file directly: picking older.pra from the list earlier changed the
    // option but did not move that entry up in the history.
    EXPECT_EQ(Stored("Parameterfile1"), "old.pra");
    // Applying does not enable the button again; the lock outlasts the apply.
    EXPECT_FALSE(Control(2, kIdcSaveData)->isEnabled());
}

TEST_F(Sheet, TheEnglishSheetOpensOnce) {
    // Language 9 selects the English sheet. Templates and messages are then found 10000 higher, as
    // with 819, which becomes 10819 below.
    Load("Q3V0.OX", 9);
    CProp_sheet& s = Open();
    EXPECT_EQ(s.windowTitle().toStdString(), "Assembler Options");
    EXPECT_EQ(s.GetPage(0)->template_id(), kTmplPage1 + 10000);
    EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), "Output1");
    EXPECT_EQ(Text(kIdcOutputLabel), "Output Path Name : ");
    Show(2);
    EXPECT_EQ(s.GetPage(2)->template_id(), kTmplOthers0 + 10000);
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "A B"));
    prompts.Expect(10819, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(prompts.shown().back().text, "A B\n\nInvalid word symbol definition.");
}

// ---- the list editor -----------------------------------------------------------------------

class ListEditor : public Sheet {
protected:
    // Opens the editor modeless on a comma-separated list, without the option sheet. The limits
    // match the sheet's own: 64 folders or 30 symbols. The texts come from the plug-in, so the
    // tests call Load first. The caller owns the dialog.
    std::unique_ptr<plugin::COptionListDlg> Editor(bool folders, const std::string& list) {
        plugin::ListEditorRules rules;
        rules.folders = folders;
        rules.limit = folders ? 64 : 30;
        auto dlg = std::make_unique<plugin::COptionListDlg>(
            OptionListTemplate(false), AddOptionTemplate(false), rules, plugin.text(), dir.path(),
            list);
        dlg->Create();
        return dlg;
    }
    // Gives one digit per button in the order add, delete, up, down, subfolders: "11011" means
    // that all but Up are enabled.
    static std::string Buttons(const plugin::COptionListDlg& d) {
        std::string out;
        for (int id : {plugin::kIdListAdd, plugin::kIdListDelete, plugin::kIdListUp,
                       plugin::kIdListDown, plugin::kIdListSubfolders})
            out += d.Item(id)->isEnabled() ? '1' : '0';
        return out;
    }
    // The row is set first and the selection message then sent by hand, because the handler
    // updates the buttons from the current row.
    static void Pick(plugin::COptionListDlg& d, int row) {
        d.ItemAs<QListWidget>(plugin::kIdListEntries)->setCurrentRow(row);
        d.OnCommand(plugin::kIdListEntries, ui::kLbnSelChange);
    }
};

TEST_F(ListEditor, ButtonStates) {
    Load();
    // Exactly the limit: Add is disabled, while Subfolders stays enabled for the selected folder.
    std::string sixty_four;
    for (int i = 0; i < 64; ++i)
        sixty_four += (i ? ",f" : "f") + std::to_string(i);
    struct Case {
        bool folders;
        std::string list;
        // As opened, the first entry is selected if there is one, so Up is disabled and Down needs
        // a second entry. Lists of symbols never enable Subfolders here.
        int select; // -1: as opened
        const char* buttons; // add delete up down subfolders
    } cases[] = {
        {true, "", -1, "10000"},
        {true, "a", -1, "11001"},
        {true, "a,b,c", -1, "11011"},
        {true, "a,b,c", 1, "11111"},
        {true, "a,b,c", 2, "11101"},
        {true, sixty_four, -1, "01011"},
        {false, "A,B", -1, "11010"},
        {false, "A,B", 1, "11100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.substr(0, 20));
        auto d = Editor(c.folders, c.list);
        if (c.select >= 0)
            Pick(*d, c.select);
        EXPECT_EQ(Buttons(*d), c.buttons);
    }
}

TEST_F(ListEditor, EditingTheList) {
    Load();
    auto d = Editor(true, "a,b,c");
    // Add inserts the chosen folder before the selection.
    ui::ScriptedFolderChooser chooser;
    chooser.Answer(dir / "inc");
    Pick(*d, 1);
    // The added entry becomes the selected one: the Down that follows moves the new folder and not
    // "b".
    d->OnCommand(plugin::kIdListAdd, ui::kBnClicked);
    EXPECT_EQ(d->Entries(), (std::vector<std::string>{"a", dir / "inc", "b", "c"}));
    EXPECT_EQ(chooser.requests().at(0).title, "インクルード・ファイル・パス");
    EXPECT_EQ(chooser.requests().at(0).start, dir.path());
    // Up and Down move the selection; deleting the last entry selects the new last.
    d->OnCommand(plugin::kIdListDown, ui::kBnClicked);
    EXPECT_EQ(d->Entries(), (std::vector<std::string>{"a", "b", dir / "inc", "c"}));
    // Row 3 is "c", which Up exchanges with the folder above it and keeps selected on row 2. The
    // first Delete removes it and selects the folder that moves into its row; the second removes
    // that one, the last, and selects "b" on row 1.
    Pick(*d, 3);
    d->OnCommand(plugin::kIdListUp, ui::kBnClicked);
    EXPECT_EQ(d->Entries(), (std::vector<std::string>{"a", "b", "c", dir / "inc"}));
    d->OnCommand(plugin::kIdListDelete, ui::kBnClicked);
    d->OnCommand(plugin::kIdListDelete, ui::kBnClicked);
    EXPECT_EQ(d->Entries(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d->ItemAs<QListWidget>(plugin::kIdListEntries)->currentRow(), 1);
    // OK hands the list back.
    d->OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(d->list(), "a,b");
}

TEST_F(ListEditor, AddSubfoldersKeepsARelativeEntryRelative) {
    Load();
    std::filesystem::create_directories(dir / "inc/x/deep");
    std::filesystem::create_directories(dir / "inc/y");
    auto d = Editor(true, "inc,other");
    d->OnCommand(plugin::kIdListSubfolders, ui::kBnClicked);
    std::vector<std::string> entries = d->Entries();
    // An ASSERT, because the lines below cut off the first and the last entry and need the list to
    // be this long.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.front(), "inc");
    EXPECT_EQ(entries.back(), "other");
    std::vector<std::string> found(entries.begin() + 1, entries.end() - 1);
    // The order in which a file system lists folders is not fixed, so the entries found are sorted
    // before comparing. Only their place between "inc" and "other" is checked as it stands.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"inc/x", "inc/x/deep", "inc/y"}));
    // An entry that is no folder adds nothing.
    Pick(*d, 4);
    d->OnCommand(plugin::kIdListSubfolders, ui::kBnClicked);
    EXPECT_EQ(d->Entries().size(), 5u);
}

TEST_F(ListEditor, OkChecksTheList) {
    Load();
    std::string sixty_five;
    for (int i = 0; i < 65; ++i)
        sixty_five += (i ? ",f" : "f") + std::to_string(i);
    struct Case {
        bool folders;
        std::string list;
        int message; // 0: accepted
    } cases[] = {
        {true, sixty_five, 815},
        {true, "a,A", 0}, // another case is another folder
        {true, "a,a/", 813},
        {true, std::string(260, 'x'), 814},
        {true, "not/there", 0}, // the editor does not ask for existing folders
        {false, "A=1,A=2", 816},
        {false, "A B", 819},
        {false, "a,A", 0},
        {false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.substr(0, 20));
        auto d = Editor(c.folders, c.list);
        if (c.message)
            prompts.Expect(c.message, ui::kIdOk);
        d->OnCommand(1, ui::kBnClicked);
        // A refusal leaves the editor open for correction; acceptance closes it and hands the list
        // back unchanged, the empty list included.
        EXPECT_EQ(d->isVisible(), c.message != 0);
        if (!c.message) {
            EXPECT_EQ(d->list(), c.list);
        }
    }
    // A definition with a blank goes in through the input dialog and is refused at OK.
    auto d = Editor(false, "");
    scripts.For(kTmplAddOption).SetText(plugin::kIdAddOptionText, "X Y").Press(1);
    d->OnCommand(plugin::kIdListAdd, ui::kBnClicked);
    // The input dialog takes the text as typed, blank included. The rules are applied to the whole
    // list at OK and not to a single entry when it is added.
    EXPECT_EQ(d->Entries(), (std::vector<std::string>{"X Y"}));
    prompts.Expect(819, ui::kIdOk);
    d->OnCommand(1, ui::kBnClicked);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Sheet, TheListEditorEditsTheOthersPagesCombo) {
    Load();
    CProp_sheet& s = Open();
    Show(2);
    ASSERT_TRUE(s.SetItemText(kIdcInclude, "inc"));
    ui::ScriptedFolderChooser chooser;
    chooser.Answer(dir / "obj");
    // The script presses Add and then OK inside the modal editor; the folder comes from the
    // chooser above. "inc" is selected on opening, so the new folder goes in before it.
    scripts.For(kTmplOptionList).Press(plugin::kIdListAdd).Press(1);
    ASSERT_TRUE(s.Press(kIdcIncludeEdit));
    EXPECT_EQ(Text(kIdcInclude), dir / "obj" + ",inc");
    // The command line puts a folder with a blank in quotes (the scratch folder may hold one).
    std::string obj = dir / "obj";
    if (obj.find(' ') != std::string::npos) obj = "\"" + obj + "\"";
    // Only the folder with the blank is put in quotes, not the whole comma-separated list after
    // -i.
    EXPECT_EQ(Text(kIdcPreview3), "-oobj -ks -i" + obj + ",inc ");
    // Cancel changes nothing.
    scripts.For(kTmplOptionList).Press(plugin::kIdListDelete).Press(2);
    ASSERT_TRUE(s.Press(kIdcIncludeEdit));
    EXPECT_EQ(Text(kIdcInclude), dir / "obj" + ",inc");
}

} // namespace
