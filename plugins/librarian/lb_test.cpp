// The librarian's set (its words, keys and option data file) and its rule with the
// subcommand file on a real project folder.
#include "plugins/librarian/lb_option_set.h"
#include "plugins/librarian/lb_rule.h"
#include "plugins/librarian/res/strings.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/option_data.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/project_text.h"
#include "ui/core/prompt.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace q3v::lbq3v0p {
namespace {

// What an option set needs to work without the plug-in: schema, texts and a project folder. The
// module holds the address of the text beside it, so an LbModule has to stay where it was built; a
// copy would still point at the first one's text.
struct LbModule {
    plugin::PluginText text{"lbq3v0p", Strings()};
    plugin::OptionModule module;
    LbModule() {
        module.schema = &LbSchema();
        module.text = &text;
        module.project_dir = "/project";
    }
    // The key is the section the set is saved under; its last number is the mode, and the tests
    // that need a second mode pass another key.
    plugin::COptionSet Set(std::string key = "Options.LBQ3V0 0") {
        return plugin::COptionSet(&module, std::move(key), 1);
    }
};

std::string ReadAll(const std::string& path) {
    std::string text;
    platform::read_file_into(path, text);
    return text;
}

// Makes expected file texts readable on one line. Only the pair of carriage return and line feed
// becomes a bar, so a lone line feed stays and fails the comparison. The search can start over
// each time because the bar never forms a new pair.
std::string Bars(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
        text.replace(at, 2, "|");
    return text;
}

// The numbers are the schema's own defaults, so a case names just what it changes. Designated
// initializers must keep the order of the members here: list, lf, lw, ll, lib, t, etc.
struct Values {
    int list = 0, lf = 0, lw = 132, ll = 66;
    const char *lib = "a.lib", *t = "", *etc = "";
};

plugin::COptionSet Make(LbModule& m, const Values& v) {
    auto set = m.Set();
    set.SetValue(kList, v.list);
    set.SetValue(kFormFeed, v.lf);
    set.SetValue(kWidth, v.lw);
    set.SetValue(kLength, v.ll);
    const std::pair<int, const char*> lists[] = {
        {kLibName, v.lib}, {kTempList, v.t}, {kEtceteraList, v.etc}};
    // An empty text is skipped, so that history gets no entry at all.
    for (const auto& [item, text] : lists)
        if (*text) set.SetItem(item, 0, text);
    return set;
}

// The words depend on two switches: without a library nothing is written, and without LIST the
// list format is left out while the temporary folder and the free words remain.
TEST(LbOptionText, WordsOnlyWithALibraryAndTheListFormatOnlyWithTheList) {
    struct Case {
        Values v;
        const char* text;
    };
    // The fourth and fifth cases differ in LIST alone: with it off, -lf and -lw80 go, and -t and
    // -y stay. Width 132 and length 66 are defaults and give no word, whereas length 0 differs
    // from 66 and gives -ll0. Each word ends with the separator, the last one too.
    const Case cases[] = {
        {{.lib = ""}, ""},
        {{.list = 1, .lf = 1, .lib = "", .t = "tmp", .etc = "-y"}, ""},
        {{}, ""},
        {{.list = 1, .lf = 1, .lw = 80, .t = "my tmp", .etc = "-y"}, "-lf|-lw80|-t\"my tmp\"|-y|"},
        {{.list = 0, .lf = 1, .lw = 80, .t = "my tmp", .etc = "-y"}, "-t\"my tmp\"|-y|"},
        {{.list = 1, .lw = 132, .ll = 66}, ""},
        {{.list = 1, .ll = 0}, "-ll0|"},
        {{.list = 1, .lw = 260, .ll = 20}, "-lw260|-ll20|"},
    };
    for (const Case& c : cases) {
        LbModule m;
        EXPECT_EQ(OptionText(Make(m, c.v), "|"), c.text) << c.v.lib << c.v.list << c.v.t;
    }
}

TEST(LbOptionSet, StoredInItsKeyOrder) {
    LbModule m;
    auto fresh = m.Set();
    plugin::ProjectText file;
    ASSERT_TRUE(fresh.Save(file));
    // A fresh set writes each of its values but no history key, since its lists are empty.
    EXPECT_EQ(Bars(file.Text()), "[Options.LBQ3V0 0]|Version=200|LIST=0|PUB=0|LF=0|LW=132|LL=66|");

    auto set = Make(m, {.list = 1, .lf = 1, .lw = 80, .t = "tmp", .etc = "-x"});
    // The empty entry between two names is dropped on the way to the file and the numbering closes
    // up, so c.lib, set at position 2, is saved as LIBNAME1. The commas after x.lst are gone in
    // the saved text too.
    set.SetItem(kLibName, 1, "");
    set.SetItem(kLibName, 2, "c.lib");
    set.SetItem(kListName, 0, "x.lst,,");
    set.SetValue(kPub, 1);
    plugin::ProjectText out;
    ASSERT_TRUE(set.Save(out));
    const std::string saved =
        "[Options.LBQ3V0 0]|Version=200|LIBNAME0=a.lib|LIBNAME1=c.lib|LIST=1|LISTNAME0=x.lst|"
        "PUB=1|LF=1|LW=80|LL=66|T0=tmp|Etcetera0=-x|";
    EXPECT_EQ(Bars(out.Text()), saved);

    // Read back whole (a long name) and written the same again.
    const std::string long_name(300, 'n');
    plugin::ProjectText in;
    in.SetText(out.Text() + "");
    auto back = m.Set();
    ASSERT_TRUE(back.Load(in));
    plugin::ProjectText again;
    back.Save(again);
    EXPECT_EQ(Bars(again.Text()), saved);
    // This text has no LIST line and is loaded into the set that already read LIST=1, which the
    // check on kList below relies on.
    in.SetText("[Options.LBQ3V0 0]\r\nVersion=200\r\nLIBNAME0=" + long_name + "\r\n");
    ASSERT_TRUE(back.Load(in));
    EXPECT_EQ(back.Current(kLibName), long_name);
    EXPECT_EQ(back.GetValue(kList), 1); // a missing key leaves the value

    // Reset: the values' defaults, the history moves down behind an empty entry and loses
    // its last one.
    back.Reset(1);
    plugin::StringList list;
    back.CopyItems(kLibName, list);
    EXPECT_EQ(list, (plugin::StringList{"", long_name}));
    EXPECT_EQ(back.GetValue(kWidth), 132);
    EXPECT_EQ(back.GetValue(kList), 0);
}

// A list width or length the list page would refuse never reaches the librarian: the
// value's default, and the page's message with the field and its range, once.
TEST(LbOptionSet, NumbersOutsideThePagesRangesLoadAsDefaultsWithItsMessage) {
    // The cases sit on both sides of the limits: 71 and 300 fall back to 132, while 260 is still
    // accepted. Length 0 passes although it lies below 20, and 19 falls back to 66.
    struct {
        const char* lines;
        int item, want;
        const char* shown;
    } cases[] = {
        {"LW=300\r\n", kWidth, 132, "１行文字数で指定された値が不正です。\n\n指定可能範囲は 72≦LW≦260 です。"},
        {"LW=71\r\n", kWidth, 132, "１行文字数で指定された値が不正です。\n\n指定可能範囲は 72≦LW≦260 です。"},
        {"LW=260\r\n", kWidth, 260, ""},
        {"LL=0\r\n", kLength, 0, ""},
        {"LL=19\r\n", kLength, 66, "１ﾍﾟｰｼﾞ行数で指定された値が不正です。\n\n指定可能範囲は 0, 20≦LL≦32767 です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        LbModule m;
        // Stands before the first load so that it catches the message that load gives.
        ui::ScriptedPrompts prompts([](const std::string&) {});
        plugin::ProjectText in;
        in.SetText(std::string("[Options.LBQ3V0 0]\r\nVersion=200\r\nLIBNAME0=a.lib\r\nLIST=1\r\n") +
                   c.lines);
        // Each turn builds a new set on the same module and loads the same text. Both must end
        // with the right value, yet the message may appear once only, so whatever remembers it has
        // to outlive the set.
        for (int twice = 0; twice < 2; ++twice) {
            auto set = m.Set();
            ASSERT_TRUE(set.Load(in));
            EXPECT_EQ(set.GetValue(c.item), c.want);
            EXPECT_EQ(OptionText(set, " ").find(c.item == kWidth ? "-lw3" : "-ll19"), std::string::npos);
        }
        if (*c.shown) {
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown()[0].id, kMsgOutOfRange);
            EXPECT_EQ(prompts.shown()[0].text, c.shown);
        } else {
            EXPECT_TRUE(prompts.shown().empty());
        }
    }
}

// Option data travels between modes: the file's section carries no mode number, and the set that
// reads it keeps its own name and mode.
TEST(LbOptionData, SavedAndReadIntoAnotherMode) {
    platform::testing::ScratchDir dir;
    LbModule m;
    auto set = Make(m, {.list = 1, .ll = 40, .lib = "lib/demo.lib"});
    const std::string path = dir.path() + "/opts.olb";
    ASSERT_TRUE(plugin::SaveOptionData(set, path, "Options.LBQ3V0"));
    EXPECT_EQ(Bars(ReadAll(path)),
              "[Options.LBQ3V0]|Version=200|LIBNAME0=lib/demo.lib|LIST=1|PUB=0|LF=0|LW=132|"
              "LL=40|");
    auto other = m.Set("Options.LBQ3V0 1");
    // Pushed in reverse, because each push goes to the front: the history then reads a, b, c, d,
    // e. The file's LIBNAME0 takes the place of entry 0 and the rest stay, giving lib/demo.lib, b,
    // c, d, e. Had it been pushed instead, a would have stayed and e would have dropped out.
    for (const char* l : {"e", "d", "c", "b", "a"})
        other.PushItem(kLibName, l);
    ASSERT_TRUE(plugin::ReadOptionData(other, path, "Options.LBQ3V0"));
    EXPECT_EQ(other.name(), "Options.LBQ3V0 1");
    EXPECT_EQ(other.GetValue(kLength), 40);
    plugin::StringList list;
    other.CopyItems(kLibName, list);
    EXPECT_EQ(list, (plugin::StringList{"lib/demo.lib", "b", "c", "d", "e"}));

    // A file with another tool's section must be refused as a whole: its length of 30 is not taken
    // over and the 40 read before remains.
    std::ofstream(dir.path() + "/q3v4.olb") << "[Options.LBQ3V4]\r\nVersion=200\r\nLL=30\r\n";
    EXPECT_FALSE(plugin::ReadOptionData(other, dir.path() + "/q3v4.olb", "Options.LBQ3V0"));
    EXPECT_EQ(other.GetValue(kLength), 40);
}

// Runs ComposeLibraryRule on a real folder and compares both results, the rule text and the
// subcommand file.
TEST(LbRule, RuleAndSubcommandFile) {
    struct Case {
        const char* what;
        const char* lib;
        int list, pub;
        const char* list_name;
        const char* objects;
        const char* rule; // @D@: the device folder as the rule names it
        const char* sub_name;
        const char* sub;
    };
    // A blank is written in two ways: the target escapes it with a backslash, as make wants it,
    // while the subcommand lines and the command put the name in quotes. In that case the first
    // object, "my obj/x y.rel", gives the file x y.sub, whose name on disk has no quotes. PUB and
    // LISTNAME leave no trace unless LIST is on, and without objects the subcommand file is named
    // after the library.
    const Case cases[] = {
        {"a name without extension", "mylib", 0, 0, "", "obj/start.rel obj/b.rel",
         "mylib.lib : $(OBJS)\r\n\t$(LB) start.sub -y@D@", "start.sub",
         "C mylib.lib|A mylib.lib obj/start.rel|A mylib.lib obj/b.rel|"},
        {"a final dot: no extension, the file without the dot", "mylib.", 0, 0, "", "a.rel",
         "mylib : $(OBJS)\r\n\t$(LB) a.sub -y@D@", "a.sub", "C mylib.|A mylib. a.rel|"},
        {"its own extension in another folder", "out/mylib.a", 0, 0, "", "a.rel",
         "out/mylib.a : $(OBJS)\r\n\t$(LB) a.sub -y@D@", "a.sub",
         "C out/mylib.a|A out/mylib.a a.rel|"},
        {"a blank in the library path", "my lib/demo", 1, 0, "", " \"my obj/x y.rel\"\tb.rel\n",
         "my\\ lib/demo.lib : $(OBJS)\r\n\t$(LB) \"x y.sub\" -y@D@", "x y.sub",
         "C \"my lib/demo.lib\"|A \"my lib/demo.lib\" \"my obj/x y.rel\"|"
         "A \"my lib/demo.lib\" b.rel|L \"my lib/demo.lib\"|"},
        {"LIST with PUB and LISTNAME", "demo.lib", 1, 1, "lst/my demo.lst", "a.rel",
         "demo.lib : $(OBJS)\r\n\t$(LB) a.sub -y@D@", "a.sub",
         "C demo.lib|A demo.lib a.rel|L -public -o\"lst/my demo.lst\" demo.lib|"},
        {"PUB without LIST", "demo.lib", 0, 1, "x.lst", "a.rel",
         "demo.lib : $(OBJS)\r\n\t$(LB) a.sub -y@D@", "a.sub", "C demo.lib|A demo.lib a.rel|"},
        {"no objects", "lib/demo.lib", 1, 0, "", "  ",
         "lib/demo.lib : $(OBJS)\r\n\t$(LB) demo.sub -y@D@", "demo.sub",
         "C lib/demo.lib|L lib/demo.lib|"},
        {"a library outside the project, named from the project folder", "@U@/x.lib", 0, 0, "",
         "a.rel", "../x.lib : $(OBJS)\r\n\t$(LB) a.sub -y@D@", "a.sub",
         "C ../x.lib|A ../x.lib a.rel|"},
    };
    for (const Case& c : cases) {
        // A new folder for each case: several cases write a.sub, and a file left by an earlier one
        // could hide that a later one wrote nothing.
        platform::testing::ScratchDir dir;
        LbModule m;
        // @U@: the folder that holds the project folder.
        std::string lib = c.lib;
        // The parent of the scratch folder is known only at run time, so the mark is replaced
        // here, before the set is made.
        if (lib.rfind("@U@", 0) == 0)
            lib.replace(0, 3, std::filesystem::path(dir.path()).parent_path().string());
        auto set = Make(m, {.list = c.list, .lib = lib.c_str()});
        set.SetValue(kPub, c.pub);
        if (*c.list_name) set.SetItem(kListName, 0, c.list_name);
        LibRuleInput in;
        in.project_dir = dir.path();
        // The dev folder is not created: the rule needs only the folder part of this path, not the
        // file itself.
        in.device_path = dir.path() + "/dev/dq3v0a12.q3v";
        in.options = &set;
        in.objects = c.objects;
        std::string rule;
        LibFault fault;
        ASSERT_EQ(ComposeLibraryRule(in, rule, fault), 0) << c.what;
        std::string expected = c.rule;
        // With its slash, in quotes when it holds a blank (the scratch folder may hold one).
        std::string device_dir = dir.path() + "/dev/";
        if (device_dir.find(' ') != std::string::npos) device_dir = "\"" + device_dir + "\"";
        // Every expected rule has to hold the mark exactly once. Without it find gives npos and
        // replace throws; a second one would stay in the text.
        expected.replace(expected.find("@D@"), 3, device_dir);
        EXPECT_EQ(rule, expected) << c.what;
        EXPECT_EQ(Bars(ReadAll(dir.path() + "/" + c.sub_name)), c.sub) << c.what;
    }
}

// Checks that the option words follow the device folder, that a dollar in them is doubled for
// make, and that each failure clears the rule and sets the right message.
TEST(LbRule, OptionWordsAfterTheDeviceFolderAndFailures) {
    platform::testing::ScratchDir dir;
    LbModule m;
    auto set = Make(m, {.list = 1, .lf = 1, .ll = 40, .t = "t$mp", .etc = "-x"});
    LibRuleInput in;
    in.project_dir = dir.path();
    in.device_path = dir.path() + "/my dev/dq3v0a12.q3v";
    in.options = &set;
    in.objects = "a.rel";
    std::string rule;
    LibFault fault;
    ASSERT_EQ(ComposeLibraryRule(in, rule, fault), 0);
    EXPECT_EQ(rule, "a.lib : $(OBJS)\r\n\t$(LB) a.sub -y\"" + dir.path() +
                        "/my dev/\" -lf -ll40 -tt$$mp -x");

    struct Case {
        const char* what;
        const char* lib;
        const char* objects;
        int message;
    };
    // Ordered by how far the call gets: the first stops before any line is made and has no
    // message, the second at the check of the lines, the third at writing the file.
    const Case cases[] = {
        {"no library name", "", "a.rel", 0},
        {"a ; in an object's name", "a.lib", "a;1.rel", kMsgNameInFile},
        {"the subcommand file's name taken by a folder", "a.lib", "taken.rel", kMsgCannotWrite},
    };
    // A folder of that name keeps the subcommand file from being opened for writing.
    std::filesystem::create_directories(dir.path() + "/taken.sub");
    for (const Case& c : cases) {
        auto bad = Make(m, {.lib = c.lib});
        // The input points at a set that lives for this turn only, so it is set anew before each
        // call.
        in.options = &bad;
        in.objects = c.objects;
        // Filled beforehand, so that the empty rule below proves it was cleared.
        rule = "left";
        EXPECT_EQ(ComposeLibraryRule(in, rule, fault), -1) << c.what;
        EXPECT_EQ(rule, "") << c.what;
        EXPECT_EQ(fault.message, c.message) << c.what;
    }
}

} // namespace
} // namespace q3v::lbq3v0p
