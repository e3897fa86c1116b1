// The structured assembler's option sheet offscreen: its pages in both modes and languages,
// the apply flow with every refusal, the commit by the highest page shown, the confirmation
// for one source, the question for the sources' own sets, the assembler-output options, the
// list editor, the reset, option data files and the parameter-file switch.
#include "plugins/structured/windows/st_sheet.h"

#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/string_list.h"
#include "plugins/structured/plugin_values.h"
#include "plugins/structured/st_options.h"
#include "plugins/structured/windows/res/st_templates.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

using namespace q3v;
using namespace q3v::stq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

// Binary mode keeps the CR LF pairs, so option files compare byte for byte. A file that does not
// open gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Numbers the entries from 0: Commas("S", 3) gives "S0,S1,S2", and a count of 0 gives an empty
// string. The tests use it to fill a list exactly to a limit or one past it.
std::string Commas(const std::string& prefix, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + prefix + std::to_string(i);
    return out;
}

// A project of three structured-assembler sources, each with a set of its own, and the
// plug-in loaded on it; the sheet opened modeless.
class StSheet : public ::testing::Test {
protected:
    // Builds the project on disk first and calls Init last, because Init takes the option sets
    // from p.prj. The keys go straight into the project's own section and so must end with a line
    // break. The extra text follows the sources' sections and therefore has to bring its own
    // section header.
    void Load(const std::string& project_keys = "O0=asm\r\n", int language = 17,
              const std::string& extra = "") {
        // The folders the tests name as output, error and include paths. They must exist
        // beforehand, or an apply would stop to ask with message 603.
        for (const char* f : {"asm", "err", "inc", "inc2", "src"})
            std::filesystem::create_directories(dir / f);
        dir.write("stq3v0", "");
        // A plain file where a folder is expected: "afile/sub" can then never be created, which
        // the apply table uses for message 607.
        dir.write("afile", "");
        dir.write("user.pst", "-ze\n");
        std::string text = "[VorazorOvazeri]\r\nVersion=5.00\r\n[" + base + "]\r\nVersion=200\r\n" +
                           project_keys;
        // Both arrays have three elements, so the choice keeps the array type and the loop works
        // on either. With own_sets false the loop meets three null pointers and writes no source
        // section. With it true, each source starts with E0=err, which differs from the project
        // and shows later whether a change reached that set.
        for (const char* s : own_sets ? sources : nullptr_sources)
            if (s)
                text += "[" + base + " " + dir.path() + "/" + s + "]\r\nVersion=200\r\nE0=err\r\n";
        dir.write("p.prj", text + extra);
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = language;
        ctx->debugMode = 1;
        // The context keeps a pointer to the fixture's array. A test that replaces an element
        // afterwards changes what the plug-in finds there, without another Load.
        ctx->sources = sources;
        ctx->sourceCount = 3;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    void Reload(const std::string& keys = "O0=asm\r\n", int language = 17,
                const std::string& extra = "") {
        // The sheet holds references to the plug-in and the context, so it has to go before
        // Terminate. Several tests call Reload without an earlier Load; the sheet is then null,
        // and Terminate runs on a plug-in that has not been initialised.
        sheet.reset();
        plugin.Terminate(ctx.get(), nullptr, nullptr);
        Load(keys, language, extra);
    }
    // Prepares the working copy as code 4 does and opens the sheet on it.
    CProp_sheet& Open(int scope = 0, const char* current = "") {
        ctx->scope = scope;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", current);
        // No window system is present here, hence the -1. The call is still needed: it prepares
        // the working copy that the sheet built next edits and that plugin.working() returns.
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
        // The new sheet is built before the assignment destroys an old one. Tests that open a
        // second sheet therefore reset the first, or go through Reload, so that two sheets never
        // share the working copy.
        sheet = std::make_unique<CProp_sheet>(plugin, *ctx);
        sheet->Create();
        return *sheet;
    }
    std::string Stored(const std::string& key, const std::string& source = "") const {
        plugin::ProjectText file;
        file.Load(dir / "p.prj");
        const std::string section = base + (source.empty() ? "" : " " + dir.path() + "/" + source);
        return file.Get(section, key).value_or("<none>");
    }
    // Gives the set in memory, where changes carried over from the project appear before they are
    // in the file. The result of Find is dereferenced unchecked, so the source must have a set of
    // its own: own_sets has to be true.
    plugin::COptionSet& SourceSet(const char* source) {
        return *plugin.mutable_sets().Find(base + " " + dir.path() + "/" + source);
    }
    void Show(int page) { ASSERT_TRUE(sheet->SetActivePage(page)); }
    std::string Text(int id) const { return sheet->GetItemText(id); }
    plugin::OptionPage& Page(int i) const {
        return *static_cast<plugin::OptionPage*>(sheet->GetPage(i));
    }
    // Lists the box's entries from the top, the current history entry first. A page without such a
    // combo box gives an empty list.
    std::vector<std::string> Entries(int page, int id) const {
        std::vector<std::string> out;
        if (auto* box = sheet->GetPage(page)->ItemAs<QComboBox>(id))
            for (int i = 0; i < box->count(); ++i)
                out.push_back(box->itemText(i).toStdString());
        return out;
    }

    // The members are destroyed in reverse order: the sheet goes before the plug-in and the
    // context it refers to, and the scratch folder outlives them.
    ScratchDir dir;
    const std::string base = "Options.STQ3V0 0";
    const char* sources[3] = {"a.s", "b.S", "c.s"};
    const char* nullptr_sources[3] = {};
    // Load reads this flag, so a test has to change it before Load or Reload. Without own sets no
    // source can be asked about, and a test of plain storing needs no answers for the propagation
    // question.
    bool own_sets = true; // the sources have sets of their own
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    StPlugin plugin{StValues()};
    std::unique_ptr<CProp_sheet> sheet;
    // A message no test has announced with Expect ends up as a test failure here, so an apply that
    // should pass silently is checked without further code.
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    // The comma expression lets the call run while the members are initialised. It must stay below
    // scripts, since members are built in the order of their declaration.
    const bool unscripted = (scripts.AllowUnscripted(true), true);
};

// ---- the pages -----------------------------------------------------------------------------

TEST_F(StSheet, PagesByModeAndLanguage) {
    // The English templates lie 10000 above the Japanese ones, so page 1 becomes 10001, and the
    // second page follows directly after the first. The main.c row separates two things that
    // otherwise go together: the label follows the scope, while the mode and the caption follow
    // whether the source belongs to this tool.
    struct Case {
        int language, scope;
        const char* current;
        int first_template;
        const char* output_title;
        const char* label;
        bool source_mode, command_file_enabled;
        const char* caption;
    } cases[] = {
        {17, 0, "", 1, "出力", "出力パス名：", false, true, "構造化アセンブラオプションの設定"},
        {17, 1, "a.s", 1, "出力", "出力ファイル名：", true, false,
         "構造化アセンブラオプションの設定(a.s)"},
        {17, 1, "b.S", 1, "出力", "出力ファイル名：", true, false,
         "構造化アセンブラオプションの設定(b.S)"},
        // A source of another tool: the project's options, the label of a single file.
        {17, 1, "main.c", 1, "出力", "出力ファイル名：", false, true,
         "構造化アセンブラオプションの設定"},
        {9, 0, "", 10001, "Output", "Output Path Name : ", false, true,
         "Structured Assembler Options"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + std::to_string(c.language));
        Reload("O0=asm\r\n", c.language);
        CProp_sheet& s = Open(c.scope, c.current);
        ASSERT_EQ(s.GetPageCount(), 2);
        EXPECT_EQ(s.GetPage(0)->template_id(), c.first_template);
        EXPECT_EQ(s.GetPage(1)->template_id(), c.first_template + 1);
        EXPECT_EQ(s.GetPage(0)->windowTitle().toStdString(), c.output_title);
        EXPECT_EQ(s.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(s.source_mode(), c.source_mode);
        EXPECT_EQ(Text(kIdcOLabel), c.label);
        EXPECT_EQ(Text(kIdcELabel), c.label);
        EXPECT_EQ(Text(kIdcTabI), "2");
        EXPECT_EQ(Text(kIdcTabC), "4");
        Show(1);
        // isVisibleTo asks whether the button would show if its page were shown, so a deliberately
        // hidden button is told from one whose window is not up.
        EXPECT_FALSE(s.GetPage(1)->Item(kIdcDeleteSource)->isVisibleTo(s.GetPage(1)));
        // The parameter-file switch belongs to the project, so the box is disabled as soon as the
        // sheet edits a single source.
        EXPECT_EQ(s.GetPage(1)->Item(kIdcCommandFile)->isEnabled(), c.command_file_enabled);
        EXPECT_EQ(s.GetPage(1)->windowTitle().toStdString(), c.language == 17 ? "その他" : "Others");
    }
}

TEST_F(StSheet, ControlsEditTheWorkingCopyAndThePreview) {
    // RA_OPT stands in the structured assembler's own section here and does not appear in the
    // preview.
    Load("O0=asm\r\nRA_OPT=x\r\n");
    CProp_sheet& s = Open();
    // Values equal to their defaults are left out: the tabs 2, 3 and 4 produce no -wt. Once one of
    // them differs, the option lists the three together, as in -wt2,3,7 below.
    EXPECT_EQ(Text(kIdcPreview1), "-oasm ");
    ASSERT_TRUE(s.SetItemText(kIdcTabC, "7"));
    ASSERT_TRUE(s.SetCheck(kIdcDebug, 0));
    ASSERT_TRUE(s.SetCheck(kIdcEuc, 1));
    EXPECT_EQ(Text(kIdcPreview1), "-oasm -wt2,3,7 -ngs -ze ");
    // The up-down control writes its edit.
    s.GetPage(0)->ItemAs<QSpinBox>(kIdcTabOSpin)->setValue(5);
    EXPECT_EQ(Text(kIdcTabO), "5");
    EXPECT_EQ(plugin.working()->GetValue(kWTO), 5);
    // An emptied field previews the default.
    ASSERT_TRUE(s.SetItemText(kIdcTabC, ""));
    EXPECT_EQ(plugin.working()->GetValue(kWTC), 4);
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcInclude, "inc"));
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "A=1"));
    // The second page's preview covers both pages: the folder, tab, debug and code options come
    // from the first, the include and symbol lists from this one. The comment tab is back at 4,
    // but the 5 for the operand still brings out the whole -wt group.
    EXPECT_EQ(Text(kIdcPreview2), "-oasm -wt2,5,4 -ngs -ze -iinc -dA=1 ");
}

// ---- the apply table -----------------------------------------------------------------------

TEST_F(StSheet, EveryRefusalOfTheApply) {
    // One letter and 29 parts of ten characters make a relative path of 291 characters. The folder
    // is really created below, so the refusal comes from its length (814) and not from a missing
    // folder (601).
    std::string deep = "d";
    for (int i = 0; i < 29; ++i)
        deep += "/abcdefghi";
    // Each row trips one check while passing those before it. In "order" the values 5, 5 and 9 lie
    // inside their ranges 1 to 98 and so on, but the operand column does not lie beyond the
    // instruction column, hence 803. The count rows go one past the limit: 65 folders for 64, 31
    // symbols for 30, a name of 32 characters for 31.
    struct Case {
        const char* what;
        int page;
        std::vector<std::pair<int, std::string>> texts;
        std::vector<int> messages; // expected in order, each answered OK
        std::string last_text;     // the last message's whole text ("": not checked)
    } cases[] = {
        {"instruction", 0, {{kIdcTabI, "98"}}, {605},
         "命令までのﾀﾌﾞ数で指定された値が不正です。\n\n指定可能範囲は 0≦命令まで≦97 です。"},
        {"operand letters", 0, {{kIdcTabO, "x"}}, {605},
         "ｵﾍﾟﾗﾝﾄﾞまでのﾀﾌﾞ数で指定された値が不正です。\n\n指定可能範囲は 1≦ｵﾍﾟﾗﾝﾄﾞまで≦98 です。"},
        {"comment", 0, {{kIdcTabC, "1"}}, {605},
         "ｺﾒﾝﾄまでのﾀﾌﾞ数で指定された値が不正です。\n\n指定可能範囲は 2≦ｺﾒﾝﾄまで≦99 です。"},
        {"order", 0, {{kIdcTabI, "5"}, {kIdcTabO, "5"}, {kIdcTabC, "9"}}, {803}, ""},
        {"folder declined", 0, {{kIdcO, "new/out"}}, {603}, ""},
        {"folder under a file", 0, {{kIdcE, "afile/sub"}}, {603, 607}, ""},
        {"include missing", 1, {{kIdcInclude, "inc,nothere"}}, {601},
         "nothere\n\nパスまたはファイルが見つかりません。\n\nパスおよびファイル名を確認してください。"},
        {"include twice", 1, {{kIdcInclude, "inc,inc2,inc/"}}, {813},
         "inc\n\nインクルード・ファイル・パスで指定したパスが重複しています。"},
        {"include too long", 1, {{kIdcInclude, deep}}, {814}, ""},
        {"65 includes", 1, {{kIdcInclude, Commas("src/f", 65)}}, {815}, ""},
        {"word symbol digit", 1, {{kIdcSC, "1"}}, {606}, "ワード・シンボル文字が不正です。"},
        {"word symbol punctuation", 1, {{kIdcSC, "-"}}, {606}, ""},
        {"word symbol kana", 1, {{kIdcSC, "\xef\xbd\xb1"}}, {606}, ""},
        {"symbol twice", 1, {{kIdcSymbols, "A=1,B,A=2"}}, {816},
         "A\n\nシンボル定義で指定したシンボルが重複しています。"},
        {"31 symbols", 1, {{kIdcSymbols, Commas("S", 31)}}, {818}, ""},
        {"long name", 1, {{kIdcSymbols, std::string(32, 'N')}}, {817},
         std::string(32, 'N') +
             "\n\nシンボル定義で指定したシンボルの長さが不正です。\n\nシンボルは31文字まで指定可能です。"},
        {"blank in value", 1, {{kIdcSymbols, "A=1 2"}}, {823},
         "A=1 2\n\nシンボル定義で指定した文字に不適切な文字が含まれています。"},
        {"file name", 1, {{kIdcParameterFile, "a#b.pst"}}, {707},
         "ファイル名として不適切な文字が含まれています。"},
        {"file missing", 1, {{kIdcParameterFile, "none.pst"}}, {601}, ""},
    };
    // Creates src/f0 to src/f64, so that the list of 65 fails on its count and not on a folder
    // that is not there.
    for (int i = 0; i < 65; ++i)
        std::filesystem::create_directories(dir / ("src/f" + std::to_string(i)));
    std::filesystem::create_directories(dir / deep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        CProp_sheet& s = Open();
        Show(c.page);
        for (const auto& [id, t] : c.texts)
            ASSERT_TRUE(s.SetItemText(id, t));
        // Message 603 offers to create the folder. Alone in a row it is declined, and that ends
        // the apply. Followed by another message it is accepted, so that the creation is tried
        // below "afile" and fails with 607. The other messages merely take their OK.
        for (int m : c.messages)
            prompts.Expect(m, c.messages.size() > 1 && m == 603 ? ui::kIdOk
                                                                : (m == 603 ? ui::kIdCancel : ui::kIdOk));
        // The list of shown messages grows over the whole test, so each row counts the difference.
        const size_t before = prompts.shown().size();
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_TRUE(s.isVisible());
        ASSERT_EQ(prompts.shown().size() - before, c.messages.size());
        if (!c.last_text.empty()) {
            EXPECT_EQ(prompts.shown().back().text, c.last_text);
        }
        EXPECT_EQ(Stored("O0"), "asm"); // nothing written
        EXPECT_TRUE(prompts.done());
    }
    // Declining the offer must leave no trace, not even the upper folder of "new/out".
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

TEST_F(StSheet, AcceptedValuesAreStored) {
    own_sets = false;
    Load();
    dir.write("inc2/x.h", "");
    // Letters count as 0. For the instruction column 0 is in range, so "ab" is stored as 0, while
    // the same reading of "x" for the operand column is refused in the table above because that
    // range starts at 1. Symbol names are compared with their case, so a and A may stand side by
    // side.
    struct Case {
        const char* what;
        int page;
        std::vector<std::pair<int, std::string>> texts;
        std::vector<std::pair<std::string, std::string>> stored;
    } cases[] = {
        {"empty tabs", 0, {{kIdcTabI, ""}, {kIdcTabO, ""}, {kIdcTabC, ""}},
         {{"WTI", "2"}, {"WTO", "3"}, {"WTC", "4"}}},
        {"letters read as 0", 0, {{kIdcTabI, "ab"}}, {{"WTI", "0"}}},
        {"word symbol letters", 1, {{kIdcSC, "_"}}, {{"SC0", "_"}}},
        {"empty word symbol", 1, {{kIdcSC, ""}}, {{"SC0", "p"}}},
        {"names differing in case", 1, {{kIdcSymbols, "a=1,A=2"}}, {{"D0", "a=1,A=2"}}},
        {"file with blanks", 1, {{kIdcParameterFile, "  user.pst "}}, {{"Parameterfile0", "user.pst"}}},
        {"new folder made", 0, {{kIdcO, "made/deeper"}}, {{"O0", "made/deeper"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        CProp_sheet& s = Open();
        Show(c.page);
        for (const auto& [id, t] : c.texts)
            ASSERT_TRUE(s.SetItemText(id, t));
        // This row alone names a folder that does not exist, so it alone must announce the
        // question; an announced message that stays away would be as wrong as an unexpected one.
        if (std::string(c.what) == "new folder made")
            prompts.Expect(603, ui::kIdOk);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_FALSE(s.isVisible());
        for (const auto& [key, value] : c.stored)
            EXPECT_EQ(Stored(key), value) << key;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "made/deeper"));
}

TEST_F(StSheet, HistoryBoxMovesTheConfirmedTextToTheTop) {
    own_sets = false;
    Load("O0=asm\r\nO1=asm2\r\nO2=asm3\r\n");
    // The folders behind the history entries have to exist, or confirming "asm2" would bring up
    // the question about creating it.
    for (const char* f : {"asm2", "asm3"})
        std::filesystem::create_directories(dir / f);
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetItemText(kIdcO, "asm2"));
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_EQ(Entries(0, kIdcO), (std::vector<std::string>{"asm2", "asm", "asm3"}));
    // "asm2" moves from second place to the top, "asm" slips down and "asm3" keeps its place. No
    // fourth entry appears, so the text was moved and not added a second time.
    EXPECT_EQ(Stored("O0") + Stored("O1") + Stored("O2") + Stored("O3"), "asm2asmasm3<none>");
    // An empty box over an empty history stays empty.
    ASSERT_TRUE(s.SetItemText(kIdcE, ""));
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_EQ(Entries(0, kIdcE), std::vector<std::string>{});
    EXPECT_EQ(Stored("E0"), "<none>");
}

// ---- commit, source mode, propagation ------------------------------------------------------

TEST_F(StSheet, TheHighestPageShownCommits) {
    own_sets = false;
    Load();
    {
        // Without the Others page the Output page commits.
        CProp_sheet& s = Open();
        ASSERT_TRUE(s.SetItemText(kIdcTabC, "9"));
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_EQ(Stored("WTC"), "9");
        sheet.reset();
    }
    // Shown once, the Others page commits: its refusal leaves the file as it was although
    // the Output page's own checks passed.
    CProp_sheet& s = Open();
    Show(1);
    Show(0);
    // Both pages now hold an edit, and Others has been shown, so it is the one that writes. Its
    // word symbol "9" is refused, as digits are not allowed.
    ASSERT_TRUE(s.SetItemText(kIdcTabC, "8"));
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcSC, "9"));
    prompts.Expect(606, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    // The file still has the 9 of the first round, while the working copy already carries the 8.
    // The Output page has passed its part on, and the second OK below writes the two pages
    // together.
    EXPECT_EQ(Stored("WTC"), "9");
    EXPECT_EQ(plugin.working()->GetValue(kWTC), 8);
    ASSERT_TRUE(s.SetItemText(kIdcSC, "@"));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("WTC"), "8");
    EXPECT_EQ(Stored("SC0"), "@");
}

TEST_F(StSheet, SourceModeAsksFirstAndStoresTheSourcesSet) {
    Load();
    CProp_sheet& s = Open(1, "a.s");
    // In source mode the field takes a file name. The folder "asm" exists, so the apply reaches
    // the confirmation without a question about folders.
    ASSERT_TRUE(s.SetItemText(kIdcO, "asm/a1.asm"));
    // The script has to be queued before the button is pressed, because the dialog runs modally
    // inside PressButton.
    scripts.For(kTmplConfirm).Press(ui::kIdCancel);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(Stored("O0", "a.s"), "<none>");
    // The confirmation names the source; OK stores without asking about other sources.
    scripts.For(kTmplConfirm).Press(ui::kIdOk);
    const int before = scripts.runs(kTmplPropagate);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(scripts.runs(kTmplPropagate), before);
    EXPECT_EQ(Stored("O0", "a.s"), "asm/a1.asm");
    // The project's own section keeps its value: an apply in source mode writes to the source's
    // section alone.
    EXPECT_EQ(Stored("O0"), "asm");
    // A source without a set of its own gets one.
    sheet.reset();
    // The context points at this array, so the plug-in sees the new name at the next Open. No
    // section for "new.s" exists in the project yet.
    sources[2] = "new.s";
    CProp_sheet& again = Open(1, "new.s");
    scripts.For(kTmplConfirm).Press(ui::kIdOk);
    ASSERT_TRUE(again.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("Version", "new.s"), "200");
    // The new set starts from the project's options: nothing was typed, yet it stores the
    // project's "asm".
    EXPECT_EQ(Stored("O0", "new.s"), "asm");
}

TEST_F(StSheet, TheConfirmationShowsTheSource) {
    Load();
    CSourceConfirmDlg dlg("src/a.s", false, nullptr);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.ItemText(kIdcConfirmSource), "src/a.s");
    // The dialog is created without being run, which is enough to look at its template and text.
    // The English flag adds 10000 to the template number, as it does for the pages.
    CPropagateDlg ask(dir / "b.S", true, nullptr);
    ASSERT_TRUE(ask.Create());
    EXPECT_EQ(ask.template_id(), 10136);
    EXPECT_EQ(ask.ItemText(kIdcPropagateSource), dir / "b.S");
    // The four buttons end it with four answers; the close box as "No".
    struct Case {
        // The answer is the dialog's result itself. The two "to all" buttons need results of their
        // own, 1034 and 1035, so that the caller can tell them from a plain yes or no and stop
        // asking.
        int button, answer;
    } cases[] = {{1, 1}, {kIdYesToAll, 1034}, {2, 2}, {kIdNoToAll, 1035}};
    for (const Case& c : cases) {
        CPropagateDlg q("x.s", false, nullptr);
        scripts.For(kTmplPropagate).Press(c.button);
        EXPECT_EQ(q.DoModal(), c.answer);
    }
}

TEST_F(StSheet, TheChangeIsOfferedToEachSourceSet) {
    // The number of buttons is part of the expectation. With No followed by Yes to all, a.s is
    // skipped, b.S is changed, and c.s is changed without a third question. No to all as the
    // second answer keeps the change already made to a.s.
    struct Case {
        std::vector<int> buttons; // per question, in order
        std::vector<bool> changed; // a.s, b.S, c.s
    } cases[] = {
        {{1, 1, 1}, {true, true, true}},
        {{2, kIdYesToAll}, {false, true, true}},
        {{1, 2, 1}, {true, false, true}},
        {{kIdNoToAll}, {false, false, false}},
        {{1, kIdNoToAll}, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.size());
        Reload();
        CProp_sheet& s = Open();
        ASSERT_TRUE(s.SetItemText(kIdcTabC, "6"));
        ASSERT_TRUE(s.SetItemText(kIdcE, "err2"));
        // Created before OK is pressed, so the error folder passes its check and the only dialogs
        // are the questions about the sources.
        std::filesystem::create_directories(dir / "err2");
        for (int b : c.buttons)
            scripts.For(kTmplPropagate).Press(b);
        const int before = scripts.runs(kTmplPropagate);
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_EQ(scripts.runs(kTmplPropagate) - before, static_cast<int>(c.buttons.size()));
        const char* names[] = {"a.s", "b.S", "c.s"};
        for (int i = 0; i < 3; ++i) {
            plugin::COptionSet& set = SourceSet(names[i]);
            // A refused source keeps its own "err" and reads the default 4 for the comment tab,
            // which its section does not set. An accepted one takes both edits, so the change is
            // carried as a whole and not option by option.
            EXPECT_EQ(set.Current(kE), c.changed[i] ? "err2" : "err") << names[i];
            EXPECT_EQ(set.GetValue(kWTC), c.changed[i] ? 6 : 4) << names[i];
            // The sets change in the collection only; their sections wait for code 8.
            EXPECT_EQ(Stored("E0", names[i]), "err") << names[i];
        }
    }
}

TEST_F(StSheet, NoQuestionWithoutAChangeAndLimitsReported) {
    // An empty word-symbol box stores "p": the set holds it already.
    Load("O0=asm\r\nSC0=p\r\n");
    {
        CProp_sheet& s = Open();
        Show(1);
        ASSERT_TRUE(s.PressButton(ui::kIdOk)); // no change: no question
        EXPECT_FALSE(s.isVisible());
        sheet.reset();
    }
    // a.s holding 63 folders takes one of the two added, reports 815 and names itself.
    for (int i = 0; i < 64; ++i)
        std::filesystem::create_directories(dir / ("src/f" + std::to_string(i)));
    // The values go straight into the sets in memory. a.s holds 63 folders, so "inc" makes 64 and
    // "inc2" no longer fits. b.S holds 29 symbols, so "X" makes 30 and "Y" is left out.
    SourceSet("a.s").PushItem(kI, Commas("src/f", 63));
    SourceSet("b.S").PushItem(kD, Commas("S", 29));
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcInclude, "inc,inc2"));
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "X,Y"));
    // One answer serves all three sources, since Yes to all at the first question suppresses the
    // others.
    scripts.For(kTmplPropagate).Press(kIdYesToAll);
    // The messages come source by source: the limit that was hit, then 821 naming the source. That
    // gives 815 and 821 for a.s, 818 and 821 for b.S. c.s has room for everything and stays
    // silent.
    prompts.Expect(815, ui::kIdOk).Expect(821, ui::kIdOk).Expect(818, ui::kIdOk).Expect(821, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    ASSERT_EQ(prompts.shown().size(), 4u);
    EXPECT_EQ(prompts.shown()[1].text, "変更内容を個別オプションを設定している\n\n" + dir.path() +
                                           "/a.s\n\nに反映できないオプションがありました。");
    EXPECT_EQ(prompts.shown()[3].text, "変更内容を個別オプションを設定している\n\n" + dir.path() +
                                           "/b.S\n\nに反映できないオプションがありました。");
    EXPECT_EQ(plugin::SplitString(SourceSet("a.s").Current(kI), ',').size(), 64u);
    // The include overflow of a.s does not keep its symbols out.
    EXPECT_EQ(SourceSet("a.s").Current(kD), "X,Y");
    EXPECT_EQ(SourceSet("b.S").Current(kD), Commas("S", 29) + ",X");
    EXPECT_EQ(SourceSet("c.s").Current(kI), "inc,inc2");
}

TEST_F(StSheet, TheEnglishLimitReportHasNoClosingText) {
    Load("O0=asm\r\n", 9);
    // 30 symbols already fill the list, so the single new one cannot be added and a.s reports its
    // limit.
    SourceSet("a.s").PushItem(kD, Commas("S", 30));
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "X"));
    // Queued in the order of the questions: yes for a.s, which leads to the report, then No to all
    // at b.S, which ends the questions before c.s.
    scripts.For(kTmplPropagate + 10000).Press(1);
    scripts.For(kTmplPropagate + 10000).Press(kIdNoToAll);
    prompts.Expect(10818, ui::kIdOk).Expect(10821, ui::kIdOk);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(prompts.shown().back().text, "Can't set options correctly to\n\n" + dir.path() + "/a.s");
}

// ---- the assembler-output options ----------------------------------------------------------

TEST_F(StSheet, AssemblerOutputOptionsPreviewAndHandOver) {
    own_sets = false;
    // The assembler's options come first and the typed text follows after two blanks. Where there
    // is no assembler set, its options are empty, or the check is off, the typed text stands alone
    // without a leading blank.
    struct Case {
        const char* ra_section; // "" : no assembler set
        int use_common;
        const char* typed;
        const char* preview;
    } cases[] = {
        {"", 1, "-ka", "-ka"},
        {"RA_OPT=-g -ks\r\n", 1, "-ka", "-g -ks  -ka"},
        {"RA_OPT=-g -ks\r\n", 0, "-ka", "-ka"},
        {"RA_OPT=\r\n", 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra_section);
        // The shared options come from the assembler's own section, so it is added to the project
        // as an extra section. Without it the dialog must cope with a project that has no
        // assembler set at all.
        const std::string extra =
            *c.ra_section ? std::string("[Options.RAQ3V0 0]\r\nVersion=200\r\n") + c.ra_section : "";
        Reload("O0=asm\r\nOutasmopt0=-old\r\nOutasmopt1=-older\r\n", 17, extra);
        CProp_sheet& s = Open();
        CAsmOptionDlg dlg(s.page1(), false, nullptr);
        ASSERT_TRUE(dlg.Create());
        auto* box = dlg.ItemAs<QComboBox>(kIdcAsmOut);
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(dlg.ItemText(kIdcAsmOut), "-old");
        // As a script acts: the check and the typed text refresh the preview.
        ASSERT_TRUE(dlg.SetCheck(kIdcAsmCommon, c.use_common));
        ASSERT_TRUE(dlg.SetItemText(kIdcAsmOut, c.typed));
        EXPECT_EQ(dlg.ItemText(kIdcAsmPreview), c.preview);
        // Command 1 is OK. It leaves the text and the check with the Output page, and the sheet's
        // apply later moves them into the working copy.
        dlg.OnCommand(1, ui::kBnClicked);
        // The working copy takes them only when the sheet applies.
        EXPECT_EQ(plugin.working()->Current(kOutasmopt), "-old");
        ASSERT_TRUE(s.PressButton(ui::kIdOk));
        EXPECT_EQ(Stored("Outasmoptall"), std::to_string(c.use_common));
        // The typed text becomes entry 0 and "-old" moves to entry 1. This holds for an empty text
        // as well: the last row stores an empty entry above the existing history.
        EXPECT_EQ(Stored("Outasmopt0"), c.typed);
        EXPECT_EQ(Stored("Outasmopt1"), "-old");
    }
}

TEST_F(StSheet, OkWithoutTheDialogKeepsTheAssemblerOptions) {
    own_sets = false;
    // The project holds 0 for the shared options although the page's member starts at 1. The page
    // must load the stored value first, or an apply for an unrelated tab edit would turn the
    // setting on.
    Load("O0=asm\r\nOutasmoptall=0\r\nOutasmopt0=-ka\r\n");
    CProp_sheet& s = Open();
    ASSERT_TRUE(s.SetItemText(kIdcTabC, "9"));
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(Stored("Outasmoptall"), "0");
    EXPECT_EQ(Stored("Outasmopt0"), "-ka");
    EXPECT_EQ(Stored("Outasmopt1"), "<none>");
}

// ---- the list editor -----------------------------------------------------------------------

TEST_F(StSheet, ListEditorButtons) {
    Load();
    // Add goes off when the list is full, at 64 folders or 30 symbols, and Delete needs an entry.
    // Up is off on the first row and Down on the last. The subfolder button works for folders with
    // a selected entry and stays off for symbols. A list that is not empty opens with its first
    // row selected, hence "01011" for the full folder list.
    struct Case {
        bool folders;
        std::string list;
        int select;          // -1: as opened
        const char* buttons; // add delete up down subfolders
    } cases[] = {
        {true, "", -1, "10000"},
        {true, "a", -1, "11001"},
        {true, "a,b,c", 1, "11111"},
        {true, "a,b,c", 2, "11101"},
        {true, Commas("f", 64), -1, "01011"},
        {false, "A,B", -1, "11010"},
        {false, Commas("S", 30), 29, "01100"},
    };
    CProp_sheet& s = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.substr(0, 12));
        CListEditDlg d(s, c.folders, c.list, nullptr);
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(d.template_id(), kTmplListEdit);
        if (c.select >= 0) {
            d.ItemAs<QListWidget>(plugin::kIdListEntries)->setCurrentRow(c.select);
            // The selection notice is sent by hand after the row is set, as it would arrive from a
            // user's click, so that the buttons are brought up to date for the new row.
            d.OnCommand(plugin::kIdListEntries, ui::kLbnSelChange);
        }
        std::string b;
        for (int id : {plugin::kIdListAdd, plugin::kIdListDelete, plugin::kIdListUp,
                       plugin::kIdListDown, plugin::kIdListSubfolders})
            b += d.Item(id)->isEnabled() ? '1' : '0';
        EXPECT_EQ(b, c.buttons);
    }
}

TEST_F(StSheet, ListEditorAddsChecksAndHandsBack) {
    Load();
    CProp_sheet& s = Open();
    Show(1);
    // A symbol from the add dialog, then the list's check on OK.
    scripts.For(kTmplListEdit)
        .Press(plugin::kIdListAdd)
        .Press(1);
    // The add dialog opens from within the list editor, so its script must be waiting before the
    // editor is started.
    scripts.For(kTmplAddOption).SetText(plugin::kIdAddOptionText, "B=2").Press(1);
    ASSERT_TRUE(s.SetItemText(kIdcSymbols, "A=1"));
    s.GetPage(1)->OnCommand(kIdcSymbolsEdit, ui::kBnClicked);
    // The new entry goes in above the selected one and not at the end. The working copy follows as
    // soon as the editor is closed with OK, without an apply.
    EXPECT_EQ(Text(kIdcSymbols), "B=2,A=1");
    EXPECT_EQ(plugin.working()->Current(kD), "B=2,A=1");
    // Cancel changes nothing.
    scripts.For(kTmplListEdit).Press(plugin::kIdListDelete).Press(2);
    s.GetPage(1)->OnCommand(kIdcSymbolsEdit, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcSymbols), "B=2,A=1");
    // Include folders: the chooser's folder; a duplicate keeps the dialog open.
    ui::ScriptedFolderChooser chooser;
    // The chooser answers with an absolute path, while the box holds the relative "inc". Both lead
    // to the same folder under the project, so the editor has to resolve them before comparing.
    chooser.Answer(dir / "inc");
    ASSERT_TRUE(s.SetItemText(kIdcInclude, "inc"));
    // The first OK is refused with 813 and the editor stays open. The entry just added is still
    // selected, so Delete removes that one, and the second OK passes with the original "inc".
    scripts.For(kTmplListEdit).Press(plugin::kIdListAdd).Press(1).Press(plugin::kIdListDelete).Press(1);
    prompts.Expect(813, ui::kIdOk);
    s.GetPage(1)->OnCommand(kIdcIncludeEdit, ui::kBnClicked);
    EXPECT_EQ(chooser.requests().at(0).title, "インクルード・ファイル・パス");
    EXPECT_EQ(Text(kIdcInclude), "inc");
    EXPECT_EQ(prompts.shown().back().text,
              dir / "inc" + "\n\nインクルード・ファイル・パスで指定したパスが重複しています。");
}

// ---- reset, option data, the switch --------------------------------------------------------

TEST_F(StSheet, ResetGivesTheDefaultsAndAnEmptyCurrentEntry) {
    Load("O0=asm\r\nO1=old\r\nWTC=9\r\nGS=0\r\nZ=2\r\n");
    CProp_sheet& s = Open();
    Show(1);
    s.GetPage(1)->OnCommand(kIdcReset, ui::kBnClicked);
    // An empty preview means that every option it covers is back at its default, since defaults
    // are not printed.
    EXPECT_EQ(Text(kIdcPreview2), "");
    Show(0);
    EXPECT_EQ(Entries(0, kIdcO), (std::vector<std::string>{"", "asm"}));
    EXPECT_EQ(Text(kIdcTabC), "4");
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcDebug), 1);
    EXPECT_EQ(s.GetPage(0)->IsButtonChecked(kIdcSjis), 1);
    // The release mode's reset leaves the debug output off; empty histories stay empty.
    Reload("O0=asm\r\n", 17,
           "[Options.Q3V0]\r\nBuildMode=1\r\nBuildModeName0=Debug Build\r\nDefaultMode0=1\r\n"
           "BuildModeName1=Release Build\r\nDefaultMode1=0\r\n");
    CProp_sheet& r = Open();
    Show(1);
    r.GetPage(1)->OnCommand(kIdcReset, ui::kBnClicked);
    Show(0);
    // BuildMode=1 picks the second mode, whose DefaultMode1 is 0, so the reset leaves the box off.
    // Without build modes the same reset switched it on above.
    EXPECT_EQ(r.GetPage(0)->IsButtonChecked(kIdcDebug), 0);
    EXPECT_EQ(Entries(0, kIdcE), std::vector<std::string>{});
}

TEST_F(StSheet, OptionDataSavedAndRead) {
    own_sets = false;
    // The value of D0 contains an equals sign itself: the key ends at the first one, so the symbol
    // "X=1" has to survive both saving and reading.
    Load("O0=asm\r\nWTI=1\r\nZ=1\r\nI0=inc\r\nD0=X=1\r\nOutasmopt0=-ka\r\n");
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "saved.ost").Press(1);
    s.GetPage(1)->OnCommand(kIdcSaveData, ui::kBnClicked);
    EXPECT_EQ(ReadFile(dir / "saved.ost"), ReadFile(std::string(Q3V_TESTDATA) + "/saved.ost"));
    EXPECT_EQ(plugin.module().switch_value, 1); // the saved file does not change the switch
    // A file that cannot be written is named.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "none/x.ost").Press(1);
    prompts.Expect(1120, ui::kIdOk);
    s.GetPage(1)->OnCommand(kIdcSaveData, ui::kBnClicked);
    ASSERT_TRUE(prompts.done());
    EXPECT_EQ(prompts.shown().back().text, dir / "none/x.ost" + "に書き込めません。");
    sheet.reset();

    Reload();
    CProp_sheet& t = Open();
    Show(1);
    const std::string before = Text(kIdcPreview2);
    // Another series' file changes nothing.
    dir.write("other.ost", "[Options.STQ3V4]\r\nVersion=200\r\nO0=elsewhere\r\nZ=2\r\n");
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "other.ost").Press(1);
    t.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcPreview2), before);
    // The saved file restores both pages, the switch in force only on OK.
    std::filesystem::copy_file(std::string(Q3V_TESTDATA) + "/saved.ost", dir / "mine.ost");
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, dir / "mine.ost").Press(1);
    t.GetPage(1)->OnCommand(kIdcReadData, ui::kBnClicked);
    EXPECT_EQ(Text(kIdcPreview2), "-oasm -wt1,3,4 -ze -iinc -dX=1 ");
    EXPECT_EQ(t.GetPage(1)->IsButtonChecked(kIdcCommandFile), 0);
    // The box shows 0 while the switch still is 1: reading a file changes the sheet, not the
    // plug-in's state.
    EXPECT_EQ(plugin.module().switch_value, 1);
    Show(0);
    EXPECT_EQ(Text(kIdcTabI), "1");
    EXPECT_EQ(t.GetPage(0)->IsButtonChecked(kIdcEuc), 1);
    // Reading replaces the options but not the set's name. The name is also the project section,
    // so a name taken over from the file would send the next store to the wrong place.
    EXPECT_EQ(plugin.working()->name(), base);
    ASSERT_TRUE(t.PressButton(ui::kIdOk));
    EXPECT_EQ(plugin.module().switch_value, 0);
    EXPECT_EQ(Stored("Outasmopt0"), "-ka");
}

TEST_F(StSheet, TheCommandFileBoxTakesEffectOnlyOnConfirmation) {
    own_sets = false;
    Load();
    // The project has no key for the switch, so 1 is the starting value, and the 0 found at the
    // end can only come from the apply.
    ASSERT_EQ(plugin.module().switch_value, 1);
    {
        CProp_sheet& s = Open();
        Show(1);
        ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
        EXPECT_EQ(plugin.module().switch_value, 1);
        ASSERT_TRUE(s.PressButton(ui::kIdCancel));
        EXPECT_EQ(plugin.module().switch_value, 1);
        sheet.reset();
    }
    CProp_sheet& s = Open();
    Show(1);
    ASSERT_TRUE(s.SetCheck(kIdcCommandFile, 0));
    // Apply is enough; the sheet need not close. The switch in memory and the key in the project
    // change together.
    ASSERT_TRUE(s.PressButton(ui::kIdApplyNow));
    EXPECT_EQ(plugin.module().switch_value, 0);
    EXPECT_EQ(Stored("CommandFile"), "0");
}

TEST_F(StSheet, TypingAParameterFileDisablesSavingPickingDoesNot) {
    Load("O0=asm\r\nParameterfile0=user.pst\r\nParameterfile1=other.pst\r\n");
    CProp_sheet& s = Open();
    Show(1);
    auto* box = s.GetPage(1)->ItemAs<QComboBox>(kIdcParameterFile);
    // Picking from the list is selecting the entry and then reporting it. The working copy takes
    // the picked file at once, and saving stays possible.
    box->setCurrentIndex(1);
    s.GetPage(1)->OnCommand(kIdcParameterFile, ui::kCbnSelChange);
    EXPECT_TRUE(s.GetPage(1)->Item(kIdcSaveData)->isEnabled());
    EXPECT_EQ(plugin.working()->Current(kParameterfile), "other.pst");
    // "user.pst" is in the history too, so what disables saving is that the text was typed, not
    // which file it names.
    ASSERT_TRUE(s.SetItemText(kIdcParameterFile, "user.pst"));
    EXPECT_FALSE(s.GetPage(1)->Item(kIdcSaveData)->isEnabled());
    // A refresh does not enable it again.
    s.GetPage(1)->OnCommand(kIdcReset, ui::kBnClicked);
    EXPECT_FALSE(s.GetPage(1)->Item(kIdcSaveData)->isEnabled());
}

TEST(StUniqueEntries, StringsExactFoldersByTheFolderRule) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "inc");
    // Strings are compared exactly, so "abc" joins "Abc". The result is the number of entries
    // added: 1 for a new one, 0 for a duplicate.
    plugin::StringList strings{"Abc"};
    EXPECT_EQ(plugin::AddUniqueString(strings, "abc"), 1);
    EXPECT_EQ(plugin::AddUniqueString(strings, "Abc"), 0);
    plugin::StringList folders{"inc"};
    struct Case {
        std::string folder;
        int added;
    } cases[] = {{"inc/", 0}, {dir / "inc", 0}, {"./inc", 0}, {"Inc", 1}, {"other", 1}};
    // The list grows from row to row. "inc/", the absolute path and "./inc" resolve to the entry
    // already there, relative names being taken from the project folder. "Inc" counts as another
    // folder because of its case, and "other" is added although no such folder exists.
    for (const Case& c : cases)
        EXPECT_EQ(plugin::AddUniqueFolder(folders, c.folder, dir.path()), c.added) << c.folder;
    EXPECT_EQ(folders.back(), "other");
}

} // namespace
