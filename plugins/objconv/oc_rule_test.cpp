// The object converter's rule on a real project folder: the HEX file's name as code 9 and the
// rule give it, both forms of the options, the ".poc" file and the failures.
#include "plugins/objconv/oc_rule.h"
#include "plugins/objconv/oc_test_support.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"
#include "plugins/objconv/res/strings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace q3v::ocq3v0p {
namespace {

using testing::OcModule;

// Runs HexPath and ComposeHexRule against a scratch project folder, because existing folders, user
// files and the ".poc" file all affect the result. Fixture supplies the linker's record, an option
// set and the device path; each case changes one or more of these and asks for an input. The tests
// compare the path from HexPath with the target of the composed rule, then the full rule and
// ".poc" text, and last the failures with their message ids.
std::string ReadAll(const std::string& path) {
    std::string text;
    platform::read_file_into(path, text);
    return text;
}

// The order of the members matters: set is initialised from m, so m has to be declared before it.
struct Fixture {
    platform::testing::ScratchDir dir;
    OcModule m;
    plugin::COptionSet set = m.Set();
    plugin::ProjectText file;
    std::string device;

    // Only the device folder is created, not the device file named in it, as the rule needs just
    // the folder part of that path.
    explicit Fixture(std::string ofile = "out/prog.lmf", const char* device_dir = "dev") {
        std::filesystem::create_directories(dir.path() + "/" + device_dir);
        device = dir.path() + "/" + device_dir + "/dq3v0a12.q3v";
        // The section name must match what LoadModulePath builds from "Options.LK", the series
        // word and the mode; with "Q3V0" and mode 0 that is "Options.LKQ3V0 0".
        file.SetText("[Options.LKQ3V0 0]\r\nVersion=200\r\nOFILE=" + ofile + "\r\n");
    }
    // The input points into this fixture and owns neither the text nor the set, so it must not
    // outlive it. The mode keeps its default 0, which matches the section above.
    HexRuleInput Input(bool command_file) {
        HexRuleInput in;
        in.file = &file;
        in.project_dir = dir.path();
        in.series_word = "Q3V0";
        in.device_path = device;
        in.options = &set;
        in.command_file = command_file;
        return in;
    }
    // Binary mode keeps the line ends exactly as given, so cases can mix CR LF and bare LF.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.path() + "/" + name, std::ios::binary) << text;
    }
};

// The name shown to the caller and the target in the rule must be the same file; they differ only
// in form, absolute against relative to the project with blanks escaped for make.
TEST(OcHexPath, TargetsAsFileOrFolderTheSameForRuleAndName) {
    struct Case {
        const char* what;
        const char* target;    // history 201 entry 0 ("" none)
        const char* user_file; // the "-f" file's text ("" none)
        const char* hex;       // below the project folder
        const char* rule_name; // the rule's target, as make reads it
    };
    // Without a target the load module out/prog.lmf lends only its base name, so the result is
    // prog.hex in the project folder and not in out. With "-zf" the last extension is replaced, so
    // a/b.x gives a/b.hxb. After "-no" the symbol table is the target, unless a later "-o" brings
    // the HEX file back.
    const Case cases[] = {
        {"no target", "", "", "prog.hex", "prog.hex"},
        {"an existing folder", "hexdir", "", "hexdir/prog.hex", "hexdir/prog.hex"},
        {"a folder still to make", "sub/", "", "sub/prog.hex", "sub/prog.hex"},
        {"a file without extension", "a/b", "", "a/b.hex", "a/b.hex"},
        {"a file with its extension", "a/b.x", "", "a/b.x", "a/b.x"},
        {"a final dot", "a/b.", "", "a/b.", "a/b."},
        {"a blank in the name", "my hex/p", "", "my hex/p.hex", "my\\ hex/p.hex"},
        {"the user's -o wins, the last of them", "other.hex",
         "-oignored.hex ; first\r\n-s\r\n-o\"y dir/y.hex\"\r\n", "y dir/y.hex", "y\\ dir/y.hex"},
        {"a user file without -o keeps the set's", "set.hex", "-s\n", "set.hex", "set.hex"},
        // Divided for flash: the converter writes the boot and the flash part, no ".hex".
        {"-zf in the user's file", "", "-zf\r\n", "prog.hxb", "prog.hxb"},
        {"-zf in the user's file, a named file", "a/b.x", "-zf\r\n", "a/b.hxb", "a/b.hxb"},
        {"-zf, a final dot", "a/b.", "-zf\r\n", "a/b.hxb", "a/b.hxb"},
        // No HEX file: the symbol table is what the converter writes.
        {"-no", "", "-no\r\n", "prog.sym", "prog.sym"},
        {"-no with a named symbol table", "", "-no -ssym/t.sym\r\n", "sym/t.sym", "sym/t.sym"},
        {"-no, then -o again", "", "-no\r\n-oa.hex\r\n", "a.hex", "a.hex"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Must exist before HexPath runs: "hexdir" has no final slash and counts as a folder only
        // because it is there, while the absent "a/b" is taken as a file.
        std::filesystem::create_directories(f.dir.path() + "/hexdir");
        if (*c.target) f.set.SetItem(kOList, 0, c.target);
        if (*c.user_file) {
            f.Write("user.txt", c.user_file);
            f.set.SetItem(kParameterfileList, 0, "user.txt");
        }
        HexFault fault;
        const auto hex = HexPath(f.Input(false), fault);
        ASSERT_TRUE(hex) << c.what;
        EXPECT_EQ(*hex, f.dir.path() + "/" + c.hex) << c.what;
        std::string rule;
        ASSERT_EQ(ComposeHexRule(f.Input(false), rule, fault), 0) << c.what;
        // The target ends at the first " : "; the rest of the rule is checked in the test of both
        // forms.
        EXPECT_EQ(rule.substr(0, rule.find(" : ")), c.rule_name) << c.what;
    }
}

// Here the split comes from the set's own switch, not from a user file, and is checked in
// command-file form too.
TEST(OcHexPath, DividedForFlashFromTheSetNamesTheBootPart) {
    Fixture f;
    f.set.SetValue(kSplit, 1);
    // Makes sure the module has the flash split fact; without it the switch gives no word and the
    // checks below would test nothing.
    ASSERT_NE(OptionText(f.set, "|").find("-zf|"), std::string::npos);
    HexFault fault;
    const auto hex = HexPath(f.Input(false), fault);
    ASSERT_TRUE(hex);
    EXPECT_EQ(*hex, f.dir.path() + "/prog.hxb");
    std::string rule;
    ASSERT_EQ(ComposeHexRule(f.Input(true), rule, fault), 0);
    EXPECT_EQ(rule.substr(0, rule.find(" : ")), "prog.hxb");
}

TEST(OcRule, BothFormsWithTheirFiles) {
    struct Case {
        const char* what;
        bool command_file;
        const char* device_dir;
        const char* etc;
        const char* user_file;
        const char* rule; // @D@: the device folder as the rule names it
        const char* poc;  // "" none
    };
    // The user's lines stand where the "-f" word was, ahead of the free text "-j". On the command
    // line, comments and empty lines are removed, since all words share one line; in the ".poc"
    // they stay as written. A "$" is doubled because make reads "$$" as one.
    const Case cases[] = {
        {"command line, defaults", false, "dev", "", "",
         "prog.hex : out/prog.lmf\r\n\t$(OC) -y@D@ out/prog.lmf", ""},
        {"command line, the user's file without comments", false, "dev", "-j",
         "-u0h ; zero fill\r\n\r\n# note\r\n  -nr  \r\n",
         "prog.hex : out/prog.lmf\r\n\t$(OC) -y@D@ -u0h -nr -j out/prog.lmf", ""},
        {"command line, $ doubled", false, "dev", "-o$x.hex", "",
         "prog.hex : out/prog.lmf\r\n\t$(OC) -y@D@ -o$$x.hex out/prog.lmf", ""},
        {"parameter file, a blank in the device folder", true, "my dev", "", "",
         "prog.hex : out/prog.lmf\r\n\t$(OC) -fprog.poc", "-y@D@\r\nout/prog.lmf\r\n"},
        {"parameter file, the user's lines unchanged", true, "dev", "-j",
         "-u0h ; zero fill\r\n-nr\r\n", "prog.hex : out/prog.lmf\r\n\t$(OC) -fprog.poc",
         "-y@D@\r\n-u0h ; zero fill\r\n-nr\r\n-j\r\nout/prog.lmf\r\n"},
    };
    for (const Case& c : cases) {
        Fixture f("out/prog.lmf", c.device_dir);
        // With its slash, in quotes when it holds a blank (the scratch folder may hold one).
        std::string device_dir = f.dir.path() + "/" + c.device_dir + "/";
        if (device_dir.find(' ') != std::string::npos) device_dir = "\"" + device_dir + "\"";
        f.set.SetValue(kSymbols, 1);
        if (*c.etc) f.set.SetItem(kEtceteraList, 0, c.etc);
        if (*c.user_file) {
            f.Write("user.txt", c.user_file);
            f.set.SetItem(kParameterfileList, 0, "user.txt");
        }
        // An old file is there in each case: the command-line form has to delete it, the other
        // form to overwrite it.
        f.Write("prog.poc", "stale");
        std::string rule;
        HexFault fault;
        ASSERT_EQ(ComposeHexRule(f.Input(c.command_file), rule, fault), 0) << c.what;
        std::string expected = c.rule;
        // In command-file form the device folder stands in the ".poc" and not in the rule, so the
        // marker may be absent here.
        if (const size_t at = expected.find("@D@"); at != std::string::npos)
            expected.replace(at, 3, device_dir);
        EXPECT_EQ(rule, expected) << c.what;
        const std::string poc = f.dir.path() + "/prog.poc";
        if (*c.poc) {
            std::string text = c.poc;
            text.replace(text.find("@D@"), 3, device_dir);
            EXPECT_EQ(ReadAll(poc), text) << c.what;
        } else {
            EXPECT_FALSE(std::filesystem::exists(poc)) << c.what; // the stale one is gone
        }
    }
}

// The cases fail at successive stages: no load module, unreadable user file, a name the ".poc"
// cannot hold, and a ".poc" that cannot be written.
TEST(OcRule, FailuresGiveNoRule) {
    struct Case {
        const char* what;
        const char* ofile; // "" no OFILE key
        const char* user;  // the "-f" name ("" none)
        bool command_file;
        bool poc_is_folder; // the .poc name taken by a folder
        int message;
    };
    const Case cases[] = {
        {"no load module recorded", "", "", true, false, 0},
        {"the -f file is missing", "out/prog.lmf", "missing.txt", false, false, kMsgFileMissing},
        {"a load module with ;", "out/p;1.lmf", "", true, false, kMsgNameInFile},
        {"the .poc cannot be written", "out/prog.lmf", "", true, true, kMsgCannotWrite},
    };
    for (const Case& c : cases) {
        Fixture f(c.ofile);
        // The constructor has written an empty OFILE= line; this replaces it with a section that
        // lacks the key altogether.
        if (!*c.ofile) f.file.SetText("[Options.LKQ3V0 0]\r\nVersion=200\r\n");
        if (*c.user) f.set.SetItem(kParameterfileList, 0, c.user);
        // A folder of the same name makes the write fail.
        if (c.poc_is_folder) std::filesystem::create_directories(f.dir.path() + "/prog.poc");
        // Filled beforehand to show that a failure also clears what the caller's string held.
        std::string rule = "left";
        HexFault fault;
        EXPECT_EQ(ComposeHexRule(f.Input(c.command_file), rule, fault), -1) << c.what;
        EXPECT_EQ(rule, "") << c.what;
        EXPECT_EQ(fault.message, c.message) << c.what;
        HexFault name_fault;
        // The last two cases fail only after the HEX name is known, so HexPath still gives it; the
        // first two already fail inside HexPath.
        EXPECT_EQ(HexPath(f.Input(false), name_fault).has_value(),
                  c.message == kMsgNameInFile || c.message == kMsgCannotWrite)
            << c.what;
    }
}

} // namespace
} // namespace q3v::ocq3v0p
