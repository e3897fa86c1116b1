// The rule of one C source: object and assembler-source names, the operands of both tools,
// the parameter files and the rule's text.
#include "plugins/compiler/build_rule.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/option_schema.h"

#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace q3v::ccq3v0p;
using q3v::platform::testing::ScratchDir;
using q3v::plugin::COptionSet;

namespace {

// Sets of the compiler's shape (65 options, 13 lists), all defaults 0: the rule reads only
// the items it names.
const q3v::plugin::OptionSchema& Shape() {
    // Both objects are static because the fixture's module keeps the schema's address and each
    // test builds its sets over it.
    static const std::vector<int> defaults(kOptionCount, 0);
    static const q3v::plugin::OptionSchema schema{kOptionCount, kListCount, 370, defaults,
                                                  {}, {}, {}, {}, {}, {}};
    return schema;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty text is found at each position.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
    return s;
}

// Binary mode leaves CR LF as written, which the tests compare; a file that cannot be opened reads
// as "".
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Runs the two steps of making a rule, DeriveRuleParts and then ComposeRule, on a scratch project
// folder. The tests change `in` and the option set, and `in` keeps its changes between the Make
// calls of one test.
class Rule : public ::testing::Test {
protected:
    void SetUp() override {
        module.schema = &Shape();
        // The blank in this folder's name makes the "-y" operand need its quotes. "objs" below
        // must exist on disk, so that a source's own entry "objs" is taken as a folder and not as
        // a file name.
        std::filesystem::create_directories(dir / "dev dir");
        std::filesystem::create_directories(dir / "objs");
        in.project_dir = dir.path();
        in.device_path = dir / "dev dir/dq3v0a12.q3v";
        in.source = "main.c";
        in.series_word = "Q3V0";
        in.pcc = dir / "main.pcc";
        in.pra = dir / "main.pra";
    }
    // The rule (the project folder written @W@), or "-1 <file>" when it failed.
    std::string Make(const COptionSet& set, bool own = false) {
        // Only the address is stored, so the caller's set must live until the rule is composed.
        in.set = &set;
        in.own = own;
        std::string failed, rule;
        const auto parts = DeriveRuleParts(in, failed);
        if (!parts)
            return "-1 " + Replace(failed, dir.path(), "@W@");
        // Kept as a full path for the tests, because the rule's text names the object relative to
        // the project folder. It is set before the rule is composed, and a failed derivation
        // leaves the previous value.
        object = Replace(parts->object, dir.path(), "@W@");
        if (!ComposeRule(in, *parts, "$(DEP_main)", rule, failed))
            return "-1 " + Replace(failed, dir.path(), "@W@");
        // With CR LF written as "|", a whole rule can be compared as one line.
        return Replace(Replace(rule, dir.path(), "@W@"), "\r\n", "|");
    }
    COptionSet Set(const std::function<void(COptionSet&)>& fill = {}) {
        COptionSet s(&module, "Options.CCQ3V0 0", 1);
        if (fill)
            fill(s);
        return s;
    }
    ScratchDir dir;
    q3v::plugin::OptionModule module;
    RuleInput in;
    std::string object;
};

// The operands both tools' commands begin with. The device file "dev dir/dq3v0a12.q3v" gives
// "-cq3v0a12" from its name, without the leading "d" and the extension, and "-y" with its folder,
// quoted for the blank.
const char* const kChip = "-cq3v0a12 -y\"@W@/dev dir/\"";

// The same entry can mean a file or a folder, depending on whose set holds it: "obj.o" is the
// object itself in a source's own set, but the folder of "main.rel" in a mode's set.
TEST_F(Rule, ObjectNamesFromTheOutputEntry) {
    struct {
        const char* entry;
        bool own;
        const char* object;
        const char* target;
    } cases[] = {
        {"", false, "@W@/main.rel", "main.rel"},
        {"", true, "@W@/main.rel", "main.rel"},
        {"objs", true, "@W@/objs/main.rel", "objs/main.rel"},   // an existing folder
        {"obj.o", true, "@W@/obj.o", "obj.o"},                 // a source's set: the file
        {"obj.o", false, "@W@/obj.o/main.rel", "obj.o/main.rel"}, // a mode's set: a folder
        {"out/name.", true, "@W@/out/name.", "out/name."},       // no extension at all
        {"out/name..", true, "@W@/out/name.", "out/name."},
        {"out/name", true, "@W@/out/name.rel", "out/name.rel"},
        {"out/", true, "@W@/out/main.rel", "out/main.rel"},
        {"my objs/m.o", true, "@W@/my objs/m.o", "my\\ objs/m.o"}, // escaped for make
    };
    for (const auto& c : cases) {
        const COptionSet set = Set([&](COptionSet& s) { s.SetItem(kOutobjectcmb, 0, c.entry); });
        const std::string rule = Make(set, c.own);
        EXPECT_EQ(object, c.object) << c.entry << " own " << c.own;
        // The target is the text before the first " : ". It is checked apart from the full path
        // because it is relative and has its blanks escaped.
        EXPECT_EQ(rule.substr(0, rule.find(" : ")), c.target) << c.entry << " own " << c.own;
    }
}

// The four forms come from two switches: with or without assembler source, and operands on the
// command line or in parameter files.
TEST_F(Rule, TheFourFormsOfTheRule) {
    // The closing blank matters, because the source's name is appended straight behind these
    // words: "-g -qx2 " and "main.c" give "-g -qx2 main.c".
    in.option_text = "-g -qx2 ";
    const COptionSet plain = Set();
    const COptionSet with_asm = Set([](COptionSet& s) {
        s.SetValue(kOutasmsrcchk, 1);
        s.SetValue(kOutasmsrc, 1157);
        s.SetItem(kOutasmopt, 0, "-ng");
    });
    const std::string cc = std::string("$(CC) ") + kChip + " -g -qx2 main.c";
    // The assembler keeps the case of the compiler's names, before any option of the user's.
    const std::string ra = std::string("$(RA) ") + kChip + " -c____a -ng main.asm";
    EXPECT_EQ(Make(plain), "main.rel : main.c $(DEP_main)|\t" + cc);
    // Each step once, the compiler's first: the assembler source, then the object from it.
    EXPECT_EQ(Make(with_asm), "main.asm : main.c $(DEP_main)|\t" + cc +
                                  "||main.rel : main.asm $(DEP_main)|\t" + ra);
    in.finfile = "prog.fin";
    in.parameter_files = true;
    EXPECT_EQ(Make(plain), "main.rel : main.c $(DEP_main) $(FINFILE)|\t$(CC) -fmain.pcc");
    // The file holds the operands that stood on the command line before, cut at blanks. The quoted
    // device folder stays in one line in spite of its blank.
    EXPECT_EQ(Slurp(in.pcc), "-cq3v0a12\r\n-y\"" + dir.path() + "/dev dir/\"\r\n-g\r\n-qx2\r\n"
                             "main.c\r\n");
    // This must come before the rule with assembler source is made, since that one writes the
    // assembler's file.
    EXPECT_FALSE(std::filesystem::exists(in.pra));
    EXPECT_EQ(Make(with_asm), "main.asm : main.c $(DEP_main) $(FINFILE)|"
                              "\t$(CC) -fmain.pcc||main.rel : main.asm $(DEP_main) $(FINFILE)|"
                              "\t$(RA) -fmain.pra");
    EXPECT_EQ(Slurp(in.pra),
              "-cq3v0a12\r\n-y\"" + dir.path() + "/dev dir/\"\r\n-c____a\r\n-ng\r\nmain.asm\r\n");
    // Switched off again, the parameter files of the source go.
    in.parameter_files = false;
    // The rule is not looked at here; composing it with the switch off is what removes the two
    // files.
    Make(with_asm);
    EXPECT_FALSE(std::filesystem::exists(in.pcc));
    EXPECT_FALSE(std::filesystem::exists(in.pra));
}

// The object takes its base name from the assembler source, not from the C source. "gen/m.s" has
// the base "m", and with no "-o" among the assembler's options the object is "m.rel" in the
// project folder, not in "gen".
TEST_F(Rule, AssemblerSourceAndTheObjectItGives) {
    struct {
        const char* what;
        int form;
        const char* asm_entry;
        const char* further;
        bool own;
        const char* object;
        const char* asm_name;
    } cases[] = {
        {"-a, no entry", 1157, "", "", false, "@W@/main.rel", "main.asm"},
        {"-sa into a folder", 1158, "objs", "", false, "@W@/main.rel", "objs/main.asm"},
        {"a source's own file", 1158, "gen/m.s", "", true, "@W@/m.rel", "gen/m.s"},
        {"no extension", 1157, "gen/m.", "", true, "@W@/m.rel", "gen/m."},
        {"the assembler's -o", 1157, "", "-oobjs", false, "@W@/objs/main.rel", "main.asm"},
        {"-o naming a file", 1157, "", "-o\"my o/x.rel\"", true, "@W@/my o/x.rel", "main.asm"},
    };
    for (const auto& c : cases) {
        const COptionSet set = Set([&](COptionSet& s) {
            s.SetValue(kOutasmsrcchk, 1);
            // 1157 asks for "-a" and any other value for "-sa"; both make the rule run the
            // assembler.
            s.SetValue(kOutasmsrc, c.form);
            s.SetItem(kOutasmsrccmb, 0, c.asm_entry);
            s.SetItem(kOutasmopt, 0, c.further);
        });
        const std::string rule = Make(set, c.own);
        EXPECT_EQ(object, c.object) << c.what;
        // The name is looked for behind " : ", where it is the prerequisite of the object's rule.
        // As a target of the compiler's rule alone it would not match.
        const std::string head = std::string(" : ") + c.asm_name + " ";
        EXPECT_NE(rule.find(head), std::string::npos) << c.what << ": " << rule;
    }
}

// A user's parameter file can turn assembler source on or off and name the object. Within a line
// the later of "-a" and "-na" wins: "-na -agen/x.asm" turns it on with the name "gen/x.asm", whose
// base gives the object "x.rel". Text behind ";" or "#" does not count.
TEST_F(Rule, TheUsersParameterFile) {
    struct {
        const char* what;
        const char* text;
        bool assembler;
        const char* object;
    } cases[] = {
        {"-o first, options after", "-oobjs/first.rel\n-g -w2\n", false, "@W@/objs/first.rel"},
        {"the last -o counts", "-oa.rel\n-ob.rel ; -oc.rel\n", false, "@W@/b.rel"},
        {"-a then -na", "-a -na\n", false, "@W@/main.rel"},
        {"-na then -a", "-na -agen/x.asm\n", true, "@W@/x.rel"},
        {"-sa then -nsa", "-sa\n-nsa # -sa\n", false, "@W@/main.rel"},
        {"quoted -o", "-o\"my o/m.rel\"\n", false, "@W@/my o/m.rel"},
    };
    for (const auto& c : cases) {
        dir.write("user.pcc", c.text);
        const COptionSet set = Set([](COptionSet& s) { s.SetItem(kParameterfile, 0, "user.pcc"); });
        // The set is passed as the source's own, so "-oa.rel" names a file; in a mode's set it
        // would be a folder.
        const std::string rule = Make(set, true);
        EXPECT_EQ(object, c.object) << c.what;
        EXPECT_EQ(rule.find("$(RA)") != std::string::npos, c.assembler) << c.what;
    }
    // A file that cannot be read stops the derivation before a rule exists, and the error carries
    // its full path.
    const COptionSet missing = Set([](COptionSet& s) { s.SetItem(kParameterfile, 0, "none.pcc"); });
    EXPECT_EQ(Make(missing), "-1 @W@/none.pcc");
}

TEST_F(Rule, AnOptionFileTakesItsLinesIn) {
    dir.write("u.pcc", "-qx1 # the optimisation\r\n; a comment line\r\n  \r\n-dA=1;x\r\n");
    // Only "-f" is replaced by the file's lines; the "-mf" behind it is another option and stays.
    // From the file, "-dA=1;x" is cut to "-dA=1", and the comment line and the blank line add
    // nothing, not even a space.
    in.option_text = "-g -f\"u.pcc\" -mf\"a b.fin\" -w2 ";
    const COptionSet set = Set();
    EXPECT_EQ(Make(set), std::string("main.rel : main.c $(DEP_main)|\t$(CC) ") + kChip +
                             " -g -qx1 -dA=1 -mf\"a b.fin\" -w2 main.c");
    in.option_text = "-fnone.pcc ";
    EXPECT_EQ(Make(set), "-1 @W@/none.pcc");
}

// The "-o" word in the command is rewritten to the rule's target, so the compiler writes the file
// that make expects.
TEST_F(Rule, TheCompilersObjectIsTheTarget) {
    struct {
        const char* words;
        const char* entry;
        bool own;
        const char* operands;
    } cases[] = {
        {"-oobj.o -g ", "obj.o", false, " -oobj.o/main.rel -g main.c"},
        {"-oout/name ", "out/name", true, " -oout/name.rel main.c"},
        {"-o\"my o/\" ", "my o/", true, " -o\"my o/main.rel\" main.c"},
        // The compiler takes the last "-o" (from the free text here): that one is replaced.
        {"-oobjs -o\"x y\" -g ", "objs", true, " -oobjs -oobjs/main.rel -g main.c"},
    };
    for (const auto& c : cases) {
        // The words and the set's entry are given separately because the target comes from the
        // entry. In the last case the entry "objs" gives "objs/main.rel", which replaces "-o\"x
        // y\"" up to its closing quote, while the earlier "-oobjs" stays.
        in.option_text = c.words;
        const COptionSet set = Set([&](COptionSet& s) { s.SetItem(kOutobjectcmb, 0, c.entry); });
        const std::string rule = Make(set, c.own);
        EXPECT_EQ(rule.substr(rule.find(kChip) + std::string(kChip).size()), c.operands)
            << c.words;
    }
}

TEST_F(Rule, SourcesOutsideTheProjectAndWithBlanks) {
    // A source outside the project still gives its object inside it: the base "m a" becomes "m
    // a.rel" in the project folder.
    in.source = "../other dir/m a.c";
    in.option_text = "-d\"X=a b\" ";
    in.parameter_files = true;
    in.pcc = dir / "m a.pcc";
    const COptionSet set = Set();
    const std::string up = "\"../other dir/m a.c\"";
    // The rule names the files as make reads them, the parameter file as the tools do.
    EXPECT_EQ(Make(set), "m\\ a.rel : ../other\\ dir/m\\ a.c $(DEP_main)|\t$(CC) -f\"m a.pcc\"");
    EXPECT_EQ(Slurp(in.pcc), "-cq3v0a12\r\n-y\"" + dir.path() + "/dev dir/\"\r\n-d\"X=a b\"\r\n" +
                                 up + "\r\n");
}

TEST_F(Rule, AParameterFileThatCannotBeWritten) {
    in.parameter_files = true;
    // The derivation succeeds here, so this failure comes from ComposeRule, when it writes the
    // compiler's file.
    in.pcc = dir / "no such folder/main.pcc";
    const COptionSet set = Set();
    EXPECT_EQ(Make(set), "-1 @W@/no such folder/main.pcc");
}

// A closing blank adds no line: in "a " the blank ends the piece "a" and the next piece would
// start at 2, the end of the text, so nothing is left to write.
TEST(ParameterFileText, OnePieceALine) {
    struct {
        const char* words;
        const char* lines;
    } cases[] = {
        {"a b", "a\r\nb\r\n"},
        {"a  b", "a\r\n\r\nb\r\n"},
        {"-d\"X=a b\" c", "-d\"X=a b\"\r\nc\r\n"},
        {"a ", "a\r\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParameterFileText(c.words), c.lines) << c.words;
}

} // namespace
