// The assembler's option words: one table over the items in the three series, each text
// also assembled by the real assembler (series 0 and 20) on a small source, and the option
// data files.
#include "plugins/framework/option_set.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include "platform/command_words.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace q3v::plugin;
using namespace q3v::raq3v0p;

namespace {

// Keeps the text beside the module that points to it, so it has to outlive the sets built on it.
// The series decides which words appear, and the folder becomes the project folder.
struct Module {
    explicit Module(int series, std::string dir = "/p") {
        module.schema = &AssemblerSchema();
        module.text = &text;
        module.series_index = series;
        module.project_dir = std::move(dir);
    }
    PluginText text{"raq3v0p", Strings()};
    OptionModule module;
};

// The separator follows every word, the last one included: a single option gives "-ks ".
std::string Words(const COptionSet& set, std::string_view separator = " ") {
    std::string text;
    EXPECT_EQ(BuildOptionText(set, text, separator), 1);
    return text;
}

// Binary mode keeps the \r\n line ends, which the comparison with a saved file relies on. A file
// that cannot be opened gives an empty text.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Each case edits a new set, and debug gives the starting values of G and GA.
struct WordCase {
    const char* name;
    int series;
    int debug;
    std::function<void(COptionSet&)> edit;
    const char* words;
    bool assemble; // the real assembler takes these words
};

// Words appear only for what differs from the defaults, which is why several cases expect an empty
// text.
const WordCase kCases[] = {
    {"debug mode, nothing typed", 0, 1, [](COptionSet&) {}, "", true},
    {"release mode", 0, 0, [](COptionSet&) {}, "-ng -nga ", true},
    {"object folder with a blank, bare error list, common",
     0, 1,
     [](COptionSet& s) {
         // The blank makes the builder add quotes. E has no path in this case, so its word is a
         // bare -e.
         s.SetItem(kItemO, 0, "obj dir");
         s.SetValue(kItemE, 1);
         s.SetValue(kItemCommon, 1);
     },
     "-o\"obj dir\" -e -common ", true},
    {"error list with a blank in quotes",
     0, 1,
     [](COptionSet& s) {
         s.SetValue(kItemE, 1);
         // Already quoted, so the text goes out as it is and not quoted twice.
         s.SetItem(kItemEPath, 0, "\"err dir/t.era\"");
     },
     "-e\"err dir/t.era\" ", true},
    {"print file off hides its options",
     0, 1,
     [](COptionSet& s) {
         // With P at 0 the values set below for KS, LW and LH give no words; only -np remains.
         s.SetValue(kItemP, 0);
         s.SetValue(kItemKS, 1);
         s.SetValue(kItemLW, 200);
         s.SetItem(kItemLH, 0, "Head");
     },
     "-np ", true},
    {"print file options, header with blanks",
     0, 1,
     [](COptionSet& s) {
         // The path follows -p directly. P is on by default, so without a path it would give no
         // word.
         s.SetItem(kItemPPath, 0, "list/t.prn");
         s.SetValue(kItemKA, 0);
         s.SetValue(kItemKS, 1);
         s.SetValue(kItemKX, 1);
         s.SetValue(kItemLF, 1);
         s.SetValue(kItemLW, 133);
         // 0 is given out as -ll0 although the page length's range starts at 20.
         s.SetValue(kItemLL, 0);
         s.SetValue(kItemLT, 4);
         s.SetItem(kItemLH, 0, "My list header");
     },
     "-plist/t.prn -nka -ks -kx -lf -lw133 -ll0 -lt4 -lh\"My list header\" ", true},
    {"defaults give no number words",
     0, 1, [](COptionSet& s) { s.SetValue(kItemLW, 132); }, "", true},
    {"include folders, temporary folder, symbols as typed",
     0, 1,
     [](COptionSet& s) {
         // Quotes go around the single folder that needs them, not around the whole list: -i"inc
         // dir",inc2.
         s.SetItem(kItemI, 0, "inc dir,inc2");
         s.SetItem(kItemT, 0, "tmp dir");
         s.SetItem(kItemD, 0, "ALPHA=1,BETA");
     },
     "-i\"inc dir\",inc2 -t\"tmp dir\" -dALPHA=1,BETA ", true},
    {"kanji EUC", 0, 1, [](COptionSet& s) { s.SetValue(kItemZ, 1); }, "-ze ", true},
    {"kanji none", 0, 1, [](COptionSet& s) { s.SetValue(kItemZ, 2); }, "-zn ", true},
    {"self programming in series 0",
     0, 1, [](COptionSet& s) { s.SetValue(kItemSelf, 1); }, "-self ", true},
    {"parameter file and further options last",
     0, 1,
     [](COptionSet& s) {
         s.SetItem(kItemParameterFile, 0, "my opts.txt");
         // Passed on as typed, without quotes, so it can hold several options.
         s.SetItem(kItemEtcetera, 0, "-kx -j");
         // Set last but expected first: the order of the words is fixed and does not follow the
         // order of the edits.
         s.SetValue(kItemG, 0);
     },
     "-ng -f\"my opts.txt\" -kx -j ", true},
    {"SFR area LOCATION 0 in series 10",
     10, 1, [](COptionSet& s) { s.SetValue(kItemCS, 0); }, "-cs0 ", false},
    {"SFR area automatic in series 10",
     10, 1, [](COptionSet& s) { s.SetValue(kItemCS, 2); }, "-csa ", false},
    {"SFR area LOCATION 0FH and self programming in series 10",
     10, 1,
     [](COptionSet& s) {
         // 1 is the default of CS and gives no word, and SELF counts only in series 0, so nothing
         // is left.
         s.SetValue(kItemCS, 1);
         s.SetValue(kItemSelf, 1);
     },
     "", false},
    {"series 20 gives neither",
     20, 1,
     [](COptionSet& s) {
         s.SetValue(kItemCS, 0);
         s.SetValue(kItemSelf, 1);
     },
     "", true},
};

TEST(AsmOptionWords, TableOverTheSeries) {
    for (const WordCase& c : kCases) {
        Module m(c.series);
        COptionSet s(&m.module, "Options.RAQ3V0 0", c.debug);
        c.edit(s);
        EXPECT_EQ(Words(s), c.words) << c.name;
        // The parameter file's form: the same words, one a line.
        std::string lines = Words(s, "\n");
        // With the line ends turned back into blanks both forms must be equal, which shows that
        // the separator changes nothing else.
        std::replace(lines.begin(), lines.end(), '\n', ' ');
        EXPECT_EQ(lines, c.words) << c.name;
    }
}

TEST(AsmOptionWords, FurtherOptionsStayOneLineOfTheParameterFile) {
    Module m(0);
    COptionSet s(&m.module, "Options.RAQ3V0 0", 1);
    // The two entries stay on one line because the list is a single word, with quotes around the
    // folder that has a blank.
    s.SetItem(kItemI, 0, "a b,c");
    s.SetItem(kItemEtcetera, 0, "-kx -j");
    EXPECT_EQ(Words(s, "\n"), "-i\"a b\",c\n-kx -j\n");
}

TEST(AsmOptionWords, TheAssemblerTakesEveryText) {
    q3v::platform::testing::ScratchDir d;
    // The folders named in the cases, which have to exist before the assembler runs.
    for (const char* folder : {"obj dir", "err dir", "list", "inc dir", "inc2", "tmp dir"})
        std::filesystem::create_directories(std::filesystem::path(d.path()) / folder);
    // t.asm takes VALUE from this file, which lies in a subfolder, so assembling depends on the -i
    // word.
    d.write("inc dir/defs.inc", "VALUE\tEQU\t12H\r\n");
    // Read through the -f word of the parameter file case; the text after ";" is a comment in it.
    d.write("my opts.txt", "-ks ; symbols\r\n-kx\r\n");
    d.write("t.asm",
            "$INCLUDE(defs.inc)\r\n\tPUBLIC\tSTART\r\n\tCSEG\r\nSTART:\tMOV\tA,#VALUE\r\n"
            "\tRET\r\n\tEND\r\n");
    for (const WordCase& c : kCases) {
        // The series 10 cases are left out, and their words are checked in the table test alone.
        if (!c.assemble)
            continue;
        Module m(c.series, d.path());
        COptionSet s(&m.module, "Options.RAQ3V0 0", c.debug);
        c.edit(s);
        // Every text also gets the include folder the source needs.
        if (s.Current(kItemI).empty())
            s.SetItem(kItemI, 0, "\"inc dir\"");
        q3v::platform::ProcessOptions o;
        // Splitting respects quotes, so "obj dir" stays inside one argument. Words ends in a
        // blank, or is empty, so t.asm can follow it directly.
        o.argv = q3v::platform::split_command_words(
            "\"" + std::string(RAQ3V0_PATH) + "\" -cq3v0a12 -y\"" + Q3V_DEVICE_DIR + "/\" " + Words(s) +
            "t.asm");
        // The relative paths in the words, such as list/t.prn, are then found in the scratch
        // folder.
        o.working_folder = d.path();
        // The assembler's messages are kept so that a failing case can show them.
        o.capture_output = true;
        const auto r = q3v::platform::run_process(o);
        EXPECT_EQ(r.exit_code, 0) << c.name << "\n" << r.output;
    }
    // The header with blanks heads the print file.
    EXPECT_NE(Slurp(d.path() + "/list/t.prn").find("My list header"), std::string::npos);
}

TEST(AsmOptionData, SaveAndReadBack) {
    q3v::platform::testing::ScratchDir d;
    Module m(0, d.path());
    // Written out as CommandFile=0: the switch belongs to the module and not to the set.
    m.module.switch_value = 0;
    COptionSet s(&m.module, "Options.RAQ3V0 0 " + d.path() + "/t.asm", 1);
    s.SetItem(kItemO, 0, "obj");
    s.SetValue(kItemKS, 1);
    s.SetItem(kItemI, 0, "inc dir,inc2");
    const std::string ora = d.path() + "/p.ora";
    // The section is given separately, because the set's own name holds the mode and the source.
    ASSERT_TRUE(SaveOptionData(s, ora, "Options.RAQ3V0"));
    // One section under the plug-in's name for the series, the source's name left out.
    EXPECT_EQ(Slurp(ora), "[Options.RAQ3V0]\r\nVersion=200\r\nO0=obj\r\nG=1\r\nGA=1\r\nE=0\r\n"
                          "COMMON=0\r\nP=1\r\nKA=1\r\nKS=1\r\nKX=0\r\nLF=0\r\nLW=132\r\n"
                          "LL=66\r\nLT=8\r\nI0=inc dir,inc2\r\nZ=0\r\nSELF=0\r\n"
                          "CommandFile=0\r\nRA_OPT=\r\n");
    // Made with debug 0, so G and GA start at 0. The words read back have no -ng or -nga, which
    // shows that both came from the file.
    COptionSet back(&m.module, "Options.RAQ3V0 1", 0);
    // Unlike the 0 in the file, so a read that changed the switch would be noticed.
    m.module.switch_value = 1;
    ASSERT_TRUE(ReadOptionData(back, ora, "Options.RAQ3V0"));
    EXPECT_EQ(back.name(), "Options.RAQ3V0 1");
    EXPECT_EQ(Words(back), "-oobj -ks -i\"inc dir\",inc2 ");
    EXPECT_EQ(m.module.switch_value, 1); // the sheet takes the file's switch on OK
    // A file without the section, or a section without a version, changes nothing.
    d.write("other.ora", "[Options.RAQ3V4]\r\nVersion=200\r\nKS=0\r\n[Options.RAQ3V0]\r\nKS=0\r\n");
    for (const std::string& name : {d.path() + "/other.ora", d.path() + "/missing.ora"}) {
        // Works on a copy, so that back stays the reference for both files. KS=0 in other.ora
        // would remove -ks if either section were taken.
        COptionSet same(back);
        EXPECT_FALSE(ReadOptionData(same, name, "Options.RAQ3V0")) << name;
        EXPECT_EQ(Words(same), Words(back)) << name;
    }
}

} // namespace
