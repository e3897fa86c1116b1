// The structured assembler's option set, words, rule files and include scan, without the
// tools.
#include "plugins/structured/res/strings.h"
#include "plugins/structured/st_include_scan.h"
#include "plugins/structured/st_options.h"
#include "plugins/structured/st_rule.h"

#include "plugins/framework/project_text.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace q3v::stq3v0p;
using q3v::plugin::COptionSet;

namespace {

// Section name of mode 0; a source's own set appends the full path of the source to it.
constexpr const char* kMode = "Options.STQ3V0 0";

// A scratch project for the tests. The module points into this object's own members, so a Project
// must stay in place and outlive the sets made from it.
struct Project {
    Project() {
        module.schema = &StSchema();
        module.text = &text;
        module.project_dir = dir.path();
    }
    // An empty source gives the mode's set, "a.s" the own set of that source; debug 0 stands for a
    // release build.
    COptionSet Set(const std::string& source = {}, int debug = 1) {
        return COptionSet(&module, source.empty() ? kMode : std::string(kMode) + " " +
                                                                dir.path() + "/" + source,
                          debug);
    }
    // The input keeps the address of `set`, so the set must live until the rule is made. Nothing
    // ties `own` to the set's name; a test has to pass the two in agreement.
    StRuleInput Input(const COptionSet& set, std::string source, bool own, bool pf = true) {
        StRuleInput in;
        in.source = std::move(source);
        in.project_dir = dir.path();
        in.device_path = dir.path() + "/dev/dq3v0a12.q3v";
        in.set = &set;
        in.own = own;
        in.parameter_file = pf;
        in.pst = dir.path() + "/x.pst";
        in.pra = dir.path() + "/x.pra";
        in.project.file = &file;
        in.project.project_dir = dir.path();
        in.project.series_word = "Q3V0";
        return in;
    }
    // Opened in binary mode, so that the expected texts can check the CR LF ends. A missing file
    // reads as empty.
    std::string Read(const std::string& name) const {
        std::ifstream f(dir.path() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    q3v::platform::testing::ScratchDir dir;
    q3v::plugin::PluginText text{"stq3v0p", Strings()};
    q3v::plugin::OptionModule module;
    q3v::plugin::ProjectText file;
};

// The separator follows every word, which is why the expected texts end in a blank.
std::string Words(const COptionSet& set) {
    std::string t;
    BuildStOptionText(set, t, " ");
    return t;
}

TEST(StOptions, Words) {
    Project p;
    struct Case {
        const char* what;
        void (*edit)(COptionSet&);
        const char* words;
    };
    // Each case starts from a fresh default set, so the expected text shows just the words its own
    // edit causes.
    const Case cases[] = {
        {"defaults", [](COptionSet&) {}, ""},
        {"release build", [](COptionSet& s) { s.SetValue(kGS, 0); }, "-ngs "},
        {"tabs", [](COptionSet& s) { s.SetValue(kWTC, 5); }, "-wt2,3,5 "},
        {"EUC and none",
         [](COptionSet& s) {
             // Set in the reverse of the output order on purpose of the expectation: "-e" still
             // comes ahead of "-ze", as the order is that of the builder and not of the edits.
             s.SetValue(kZ, 1);
             s.SetItem(kE, 0, "my err");
         },
         "-e\"my err\" -ze "},
        {"no kanji", [](COptionSet& s) { s.SetValue(kZ, 2); }, "-zn "},
        {"SC p gives nothing", [](COptionSet& s) { s.SetItem(kSC, 0, "P"); }, ""},
        {"every list",
         [](COptionSet& s) {
             // One value for each list the preprocessor knows. The blank in "b c" quotes that
             // folder alone, while "a" stays bare.
             s.SetItem(kO, 0, "out dir/");
             s.SetItem(kI, 0, "a,b c");
             s.SetItem(kSC, 0, "_");
             s.SetItem(kD, 0, "X=1,Y");
             s.SetItem(kParameterfile, 0, "u.st");
             s.SetItem(kEtcetera, 0, "-j");
         },
         "-o\"out dir/\" -ia,\"b c\" -sc_ -dX=1,Y -fu.st -j "},
    };
    for (const Case& c : cases) {
        COptionSet set = p.Set();
        c.edit(set);
        EXPECT_EQ(Words(set), c.words) << c.what;
    }
    // No edit here: debug 0 by itself lowers the default of kGS, and the word must still appear.
    EXPECT_EQ(Words(p.Set({}, 0)), "-ngs ");
}

TEST(StOptions, SaveAndReadBothLayouts) {
    Project p;
    COptionSet set = p.Set();
    // The first entry is the current value and is kept even when empty; the empty one at index 2
    // is dropped, so "b" moves up and is stored as O2.
    set.SetItem(kO, 0, "");
    set.SetItem(kO, 1, "a");
    set.SetItem(kO, 2, "");
    set.SetItem(kO, 3, "b");
    set.SetValue(kWTI, 7);
    set.SetItem(kOutasmopt, 0, "-np");
    q3v::plugin::ProjectText file;
    ASSERT_TRUE(set.Save(file));
    // Lists without entries leave no key, while whole numbers are written even at their defaults.
    EXPECT_EQ(file.Text(), "[Options.STQ3V0 0]\r\nVersion=200\r\nO0=\r\nO1=a\r\nO2=b\r\n"
                           "WTI=7\r\nWTO=3\r\nWTC=4\r\nGS=1\r\nZ=0\r\nOutasmoptall=1\r\n"
                           "Outasmopt0=-np\r\nCommandFile=1\r\n");
    COptionSet back = p.Set();
    ASSERT_TRUE(back.Load(file));
    // "-np" is missing although it was stored, because it belongs to the assembler's step; the
    // empty current output gives no "-o".
    EXPECT_EQ(Words(back), "-wt7,3,4 ");
    // For a list item GetValue answers the number of entries: "", "a" and "b".
    EXPECT_EQ(back.GetValue(kO), 3);

    struct Old {
        const char* keys;
        int wti, wto, wtc;
        const char* d;
    };
    // The second row covers both early stops: two tab numbers keep 2, 3 and 4, and the empty D2
    // hides D3. The first shows that a symbol's value may itself hold '='.
    const Old olds[] = {
        {"WT=5,6,7\r\nD1=A\r\nD2=B=1\r\n", 5, 6, 7, "A,B=1"},
        {"WT=5,6\r\nD1=A\r\nD2=\r\nD3=C\r\n", 2, 3, 4, "A"},
        {"O=x\r\n", 2, 3, 4, ""},
    };
    for (const Old& o : olds) {
        q3v::plugin::ProjectText f;
        // Version 100 sends the load through the reader of the older layout.
        f.SetText(std::string("[Options.STQ3V0 0]\r\nVersion=100\r\n") + o.keys);
        COptionSet s = p.Set();
        ASSERT_TRUE(s.Load(f)) << o.keys;
        EXPECT_EQ(s.GetValue(kWTI), o.wti) << o.keys;
        EXPECT_EQ(s.GetValue(kWTO), o.wto) << o.keys;
        EXPECT_EQ(s.GetValue(kWTC), o.wtc) << o.keys;
        EXPECT_EQ(s.Current(kD), o.d) << o.keys;
        // A set read from the older layout counts as current from then on.
        EXPECT_EQ(s.version(), 200);
    }
}

TEST(StOptions, ChangeListsCountAfterTheMergePerList) {
    Project p;
    COptionSet stored = p.Set(), edited = p.Set();
    stored.SetItem(kI, 0, "/p/a,/p/b");
    // "/p/a/" and "/p/a" are the same folder, so the change consists of "/p/c" added and "/p/b"
    // removed.
    edited.SetItem(kI, 0, "/p/a/,/p/c");
    stored.SetItem(kD, 0, "S1");
    edited.SetItem(kD, 0, "S1,S2");
    const auto change = edited.MakeChangeSet(stored);
    std::string add, del;
    // Index 0 of a change holds the additions, index 1 the removals.
    change->GetItem(kI, 0, add);
    change->GetItem(kI, 1, del);
    EXPECT_EQ(add, "/p/c");
    EXPECT_EQ(del, "/p/b");
    EXPECT_TRUE(change->HasChanges());
    EXPECT_FALSE(stored.MakeChangeSet(stored)->HasChanges());

    // A source that already holds the folder to add stays within the limit; an include
    // overflow leaves the symbol additions alone.
    std::string folders, symbols;
    // Builds /f0 to /f62, one folder short of kMaxIncludeFolders, which leaves a single place for
    // each case below to fill.
    for (int i = 0; i < 63; ++i)
        folders += (i ? "," : "") + std::string("/f") + std::to_string(i);
    COptionSet source = p.Set("x.s");
    source.SetItem(kI, 0, folders + ",/p/c");
    // 63 folders and "/p/c" make 64; the addition is already there, so merging doesn't grow the
    // list and the answer is 0.
    EXPECT_EQ(source.ApplyChangeSet(*change, edited), 0);
    EXPECT_NE(source.Current(kI).find("/p/c"), std::string::npos);
    // Just the difference is applied: "S1" was in both sets and so isn't handed to a source that
    // lacks it.
    EXPECT_EQ(source.Current(kD), "S2");

    COptionSet full = p.Set("y.s");
    full.SetItem(kI, 0, folders + ",/f63");
    full.SetItem(kD, 0, "S1");
    // Here the 64 places hold other folders and "/p/b" isn't among them to free one, so "/p/c"
    // would be the 65th. The answer is 1, yet "S2" is still added.
    EXPECT_EQ(full.ApplyChangeSet(*change, edited), 1);
    EXPECT_EQ(full.Current(kD), "S1,S2");
}

TEST(StRule, GeneratedSourceAndObject) {
    Project p;
    // The folder must exist before the cases run: it is what makes the bare name "have" a folder
    // even for a source's own set.
    std::filesystem::create_directories(p.dir.path() + "/have");
    // O0 gives the assembler's project-wide output folder, which applies to the rows with `common`
    // at 1.
    p.file.SetText("[Options.RAQ3V0 0]\r\nO0=robj\r\nRA_OPT=-ng \r\n");
    struct Case {
        const char* o;
        bool own;
        int common;
        const char* outasmopt;
        const char* asm_file;
        const char* object;
    };
    // Rows two and three differ in `own` alone: "out" is a folder for the shared set and a file
    // for the source's own. In the last row the set's "-oown" beats the project-wide "robj".
    const Case cases[] = {
        {"", false, 1, "", "a.asm", "robj/a.rel"},
        {"out", false, 0, "", "out/a.asm", "a.rel"},
        {"out", true, 0, "", "out.asm", "out.rel"},
        {"out/", true, 0, "", "out/a.asm", "a.rel"},
        {"x.s1", true, 0, "", "x.s1", "x.rel"},
        {"x.", true, 0, "", "x.", "x.rel"},
        {"have", true, 1, "", "have/a.asm", "robj/a.rel"},
        {"", false, 1, "-oown -np", "a.asm", "own/a.rel"},
    };
    for (const Case& c : cases) {
        COptionSet set = p.Set(c.own ? "a.s" : "");
        set.SetItem(kO, 0, c.o);
        set.SetValue(kOutasmoptall, c.common);
        set.SetItem(kOutasmopt, 0, c.outasmopt);
        std::string failed;
        // The set is named after the source exactly when c.own is true, which keeps it in step
        // with the flag passed here.
        const auto files = StOutputFiles(p.Input(set, "a.s", c.own), failed);
        ASSERT_TRUE(files) << c.o;
        EXPECT_EQ(files->asm_file, p.dir.path() + "/" + c.asm_file) << c.o;
        EXPECT_EQ(files->object, p.dir.path() + "/" + c.object) << c.o;
    }
}

TEST(StRule, ParameterFilesAndCommandLine) {
    Project p;
    p.file.SetText("[Options.RAQ3V0 0]\r\nRA_OPT=-ng \r\n");
    // A comment, an output and a plain option: the comment must survive in the ".pst" but not on a
    // command line.
    p.dir.write("u.st", "; mine\r\n-ogen/g\r\n-ze\r\n");
    COptionSet set = p.Set();
    set.SetValue(kGS, 0);
    set.SetItem(kParameterfile, 0, "u.st");
    set.SetItem(kEtcetera, 0, "-j");
    set.SetItem(kOutasmopt, 0, "-np");
    StRule r = MakeStRule(p.Input(set, "a.s", false), "$(D)");
    ASSERT_EQ(r.fault, RuleFault::none) << r.name;
    // The names are relative to the project folder, and the second command ends without CR LF.
    EXPECT_EQ(r.text, "a.rel : a.s $(D)\r\n\t$(ST) -fx.pst\r\n\t$(RA) -fx.pra");
    // The order is device words, the set's words before "-f", the user's lines as they stand, "-j"
    // from behind it, and then the final "-o" and the source.
    EXPECT_EQ(p.Read("x.pst"), "-cq3v0a12\r\n-ydev/\r\n-ngs\r\n; mine\r\n-ogen/g\r\n-ze\r\n"
                               "-j\r\n-ogen/g/a.asm\r\na.s\r\n");
    // "-ng" has lost its trailing blank and stands ahead of the set's "-np".
    EXPECT_EQ(p.Read("x.pra"), "-cq3v0a12\r\n-ydev/\r\n-ng\r\n-np\r\n-oa.rel\r\ngen/g/a.asm\r\n");

    // The same set with the switch off; the files written by the first call are still there and
    // have to go.
    r = MakeStRule(p.Input(set, "a.s", false, false), "$(D)");
    ASSERT_EQ(r.fault, RuleFault::none) << r.name;
    EXPECT_EQ(r.text, "a.rel : a.s $(D)\r\n\t$(ST) -cq3v0a12 -ydev/ -ngs -ogen/g -ze -j -ogen/g/a.asm a.s"
                      "\r\n\t$(RA) -cq3v0a12 -ydev/ -ng -np -oa.rel gen/g/a.asm");
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() + "/x.pst"));
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() + "/x.pra"));

    // A missing user's file, or a missing file of the assembler's set, gives no rule.
    set.SetItem(kParameterfile, 0, "none.st");
    // The fault comes from the preprocessor's side, before any assembler option is looked at.
    EXPECT_EQ(MakeStRule(p.Input(set, "a.s", false), "").fault, RuleFault::unreadable_file);
    // Cleared so that the next fault can come only from the assembler's set.
    set.SetItem(kParameterfile, 0, "");
    p.file.SetText("[Options.RAQ3V0 0]\r\nParameterfile0=none.pra\r\n");
    EXPECT_EQ(MakeStRule(p.Input(set, "a.s", false), "").fault, RuleFault::unreadable_file);
    // A symbol with ';' cannot go into a parameter file.
    p.file.SetText("");
    // The ';' would begin a comment inside the ".pst"; r.name gives back the whole word and not
    // just the symbol.
    set.SetItem(kD, 0, "A;B");
    r = MakeStRule(p.Input(set, "a.s", false), "");
    EXPECT_EQ(r.fault, RuleFault::bad_name);
    EXPECT_EQ(r.name, "-dA;B");
}

TEST(StIncludeScan, Lines) {
    const struct {
        const char* line;
        const char* name; // "" none
    } cases[] = {
        {"$INCLUDE(a.inc)", "a.inc"},
        {"  $ include ( b c.inc ) ; x", "b c.inc"},
        {"$IC(c.inc)", "c.inc"},
        {"#include \"d.inc\"", "d.inc"},
        {"#IC \"e.inc\"", "e.inc"},
        {"#include <f.inc>", ""},
        {"$INCLUDE \"g.inc\"", ""},
        {"#define X", ""},
        {"MOV A,B", ""},
        {"$include()", ""},
    };
    for (const auto& c : cases) {
        const auto name = StIncludeName(c.line);
        // An absent name and an empty one look alike here, so "$include()" passes with either
        // answer.
        EXPECT_EQ(name.value_or(""), c.name) << c.line;
    }
}

TEST(StIncludeScan, FoldersCommentsAndDuplicates) {
    q3v::platform::testing::ScratchDir dir;
    const std::string p = dir.path();
    for (const char* d : {"inc", "sub", "my dir"})
        std::filesystem::create_directories(p + "/" + d);
    dir.write("inc/a.inc", "");
    // The same name exists in two folders, which lets the search order decide the result.
    dir.write("a.inc", "");
    dir.write("sub/b.inc", "");
    dir.write("my dir/c.inc", "");
    ::unsetenv("INCQ3V");
    ::setenv("INCQ3V0", (p + "/my dir").c_str(), 1);
    // INCQ3V is unset so that the fallback variable is used. The repeated "inc" counts once,
    // giving inc, "my dir", sub and the project folder.
    const auto folders = StIncludeFolders("sub/x.s", "inc,inc", p, "INCQ3V0");
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0], p + "/inc");
    EXPECT_EQ(folders[3], p);
    // The first b.inc lies within a comment and the second follows the comment's end on the same
    // line. The text also repeats a.inc and ends one line with CR LF.
    const std::string text = "$INCLUDE(a.inc)\n/* $INCLUDE(b.inc)\n*/ #include \"b.inc\"\n"
                             "#include \"c.inc\"\r\n$ic(a.inc)\n$ic(missing.inc)\n";
    const auto found = ScanStIncludes(text, folders, p);
    // a.inc comes from "inc", the earlier folder, and appears once; missing.inc is left out, and
    // the blank in "my dir" brings the quotes.
    EXPECT_EQ(found, (q3v::plugin::StringList{"inc/a.inc", "sub/b.inc", "\"my dir/c.inc\""}));
    // The explicit length of 11 keeps the NUL behind the 10 characters; a plain literal would end
    // before it and the include would be found.
    EXPECT_TRUE(ScanStIncludes(std::string("$IC(a.inc)\0", 11), folders, p).empty());
    ::unsetenv("INCQ3V0");
}

} // namespace
