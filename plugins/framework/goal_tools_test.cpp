// The objects that sources give as the source plug-ins' sets name them, and output paths.
#include "plugins/framework/goal_tools.h"

#include "formats/device_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/option_text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace q3v::plugin {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch project folder and a context whose file pointer stays on file_, so a
// test changes the project by setting new text in file_. Object does that and asks for the object
// of one source.
class GoalTools : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("goal_tools_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // obj is the one output folder that exists beforehand; the output path cases rely on that
        // to tell it from new, which does not exist.
        fs::create_directories(dir_ / "obj");
        // The last line is a comment, so its -o must not win over -ouser_obj/ although it comes
        // later.
        std::ofstream(dir_ / "user.pra") << "-c q3v0a12\n-ouser_obj/\n; -onot.rel\n";
        std::ofstream(dir_ / "user.pcc") << "-a\n-na -sasub/x.asm\n";
        ctx_.project_dir = dir_.string();
        ctx_.series_word = "Q3V0";
        ctx_.mode = 0;
        ctx_.file = &file_;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string P(const std::string& rel) const { return (dir_ / rel).string(); }
    // @W@ in a project text stands for the scratch folder, since a source's own section carries
    // its full path, which is known only at run time. failed_ is emptied first so that a name from
    // an earlier call is not taken for this one's.
    std::optional<std::string> Object(const std::string& project, const std::string& source) {
        std::string text = project;
        for (size_t at; (at = text.find("@W@")) != std::string::npos;)
            text.replace(at, 3, dir_.string());
        file_.SetText(text);
        failed_.clear();
        return SourceObjectPath(ctx_, source, failed_);
    }

    fs::path dir_;
    ProjectText file_;
    SourceObjectContext ctx_;
    std::string failed_;
};

TEST_F(GoalTools, ResolveOutputPath) {
    struct Case {
        const char* name;
        bool per_source;
        const char* want; // relative to the project folder
    };
    // obj exists, so it is a folder in either scope, while new is a folder only for a mode's set
    // (new/b.rel) and the file new.rel for a source's own. out/ does not exist either, but its
    // final separator makes it a folder.
    const Case cases[] = {
        {"", false, "b.rel"},           {"", true, "b.rel"},
        {"obj", false, "obj/b.rel"},    {"obj", true, "obj/b.rel"},
        {"new", false, "new/b.rel"},    {"new", true, "new.rel"},
        {"new.o", true, "new.o"},       {"out/", true, "out/b.rel"},
        {"name.", true, "name."},       {"x", true, "x.rel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveOutputPath(c.name, dir_.string(), "b", ".rel", c.per_source),
                  P(c.want))
            << c.name << " " << c.per_source;
}

// Sources are passed relative while own sections name the full path, so the own-set rows pass only
// if the source is made full against project_dir before its set is looked up.
TEST_F(GoalTools, ObjectsOfSources) {
    struct Case {
        const char* what;
        const char* project;
        const char* source;
        const char* want; // relative; "" for none
    };
    // In the mode's row Outobjectcmb0=obj names an existing folder, so m.C gives obj/m.rel. The
    // own set's obj/other.o already has an extension and is kept whole, while O0=obj/other in an
    // own set has none and becomes obj/other.rel.
    const Case cases[] = {
        {"C source, defaults", "", "m.c", "m.rel"},
        {"C source, mode's object folder",
         "[Options.CCQ3V0 0]\r\nVersion=370\r\nOutobjectcmb0=obj\r\n", "m.C", "obj/m.rel"},
        {"C source, own set names the file",
         "[Options.CCQ3V0 0 @W@/m.c]\r\nVersion=370\r\nOutobjectcmb0=obj/other.o\r\n", "m.c",
         "obj/other.o"},
        // A mode's set names folders: the assembler source keeps the source's base.
        {"C source, assembler output through the user's file (-sa wins)",
         "[Options.CCQ3V0 0]\r\nVersion=370\r\nParameterfile0=user.pcc\r\n", "m.c", "m.rel"},
        {"C source, assembler output with the assembler's options",
         "[Options.CCQ3V0 0]\r\nVersion=370\r\nOutasmsrcchk=1\r\nOutasmoptall=1\r\n"
         "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj\r\n",
         "m.c", "obj/m.rel"},
        {"assembler source, own set with a user's file",
         "[Options.RAQ3V0 0 @W@/a.asm]\r\nVersion=200\r\nParameterfile0=user.pra\r\n", "a.asm",
         "user_obj/a.rel"},
        {"assembler source, own set names another base",
         "[Options.RAQ3V0 0 @W@/a.asm]\r\nVersion=200\r\nO0=obj/other\r\n", "a.asm",
         "obj/other.rel"},
        {"structured source, its assembler options name the object",
         "[Options.STQ3V0 0]\r\nVersion=200\r\nO0=gen/\r\nOutasmopt0=-oobj\r\n", "s.s",
         "obj/s.rel"},
        // A set that stored no Outasmoptall takes the assembler's options (its default).
        {"structured source, the assembler's object folder by default",
         "[Options.STQ3V0 0]\r\nVersion=200\r\nO0=gen/\r\n"
         "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj/\r\n",
         "s.s", "obj/s.rel"},
        {"structured source, the assembler's options turned off",
         "[Options.STQ3V0 0]\r\nVersion=200\r\nO0=gen/\r\nOutasmoptall=0\r\n"
         "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj/\r\n",
         "s.s", "s.rel"},
        {"C source, assembler output, the assembler's object folder by default",
         "[Options.CCQ3V0 0]\r\nVersion=370\r\nOutasmsrcchk=1\r\n"
         "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj\r\n",
         "m.c", "obj/m.rel"},
        {"assembler source, upper-case extension", "", "b.ASM", "b.rel"},
        {"another extension", "", "x.inc", ""},
    };
    for (const Case& c : cases) {
        const auto got = Object(c.project, c.source);
        if (!*c.want)
            EXPECT_FALSE(got) << c.what;
        else
            EXPECT_EQ(got.value_or("(none)"), P(c.want)) << c.what;
    }
    // A parameter file that the mode's set names and that does not exist leaves the object
    // unknown, even for a source without a set of its own; failed_ then holds the file's full
    // path.
    EXPECT_FALSE(Object("[Options.RAQ3V0 0]\r\nVersion=200\r\nParameterfile0=gone.pra\r\n",
                        "a.asm"));
    EXPECT_EQ(failed_, P("gone.pra"));
}

// On-chip debugging needs the on-chip bit of a debug record, as the linker's "-go" does; the
// security ID a named value of exactly that name; banks a bank byte that is not 0.
std::string Stripped(const std::string& line) {
    // WordsWithUserFile takes a plain function pointer, so the call is wrapped in a function of
    // exactly that type.
    return StripComment(line);
}

std::string AsIs(const std::string& line) {
    return line;
}

TEST_F(GoalTools, WordsWithTheUserFileInPlaceOfItsWord) {
    // CR LF, an empty line and a bare LF in one file: both kinds of line end must go, and the
    // empty line must stay as an empty word.
    std::ofstream(dir_ / "my opts.txt") << "-nr ; unsorted\r\n\r\n-oout/x.hex\n";
    struct Case {
        const char* what;
        const char* words;
        const char* user;
        bool stripped;
        std::vector<std::string> want;
    };
    // The words hold the name in quotes while user is the bare name, so the match has to look past
    // the quotes. Cutting the comment from "-nr ; unsorted" takes the blank before it too and
    // leaves "-nr".
    const Case cases[] = {
        {"no user file", "-no\n-s\n", "", false, {"-no", "-s"}},
        {"its lines unchanged where -f stood",
         "-no\n-f\"my opts.txt\"\n-j\n",
         "my opts.txt",
         false,
         {"-no", "-nr ; unsorted", "", "-oout/x.hex", "-j"}},
        {"comments cut", "-f\"my opts.txt\"\n", "my opts.txt", true, {"-nr", "", "-oout/x.hex"}},
        {"a word like -f but another file stays", "-fother\n", "my opts.txt", false, {"-fother"}},
    };
    for (const Case& c : cases) {
        std::string failed;
        const auto words =
            WordsWithUserFile(c.words, c.user, dir_.string(), c.stripped ? Stripped : AsIs, failed);
        ASSERT_TRUE(words) << c.what;
        EXPECT_EQ(*words, c.want) << c.what;
    }
    std::string failed;
    EXPECT_FALSE(WordsWithUserFile("-fgone.txt\n", "gone.txt", dir_.string(), Stripped, failed));
    EXPECT_EQ(failed, P("gone.txt"));
}

TEST(GoalToolFeatures, KindsByDeviceRecords) {
    struct Case {
        const char* what;
        std::vector<uint8_t> debug;  // byte 1 of each debug record
        const char* value;           // the named value
        std::vector<uint32_t> banks; // bank count words
        bool kinds[3];
    };
    // The on-chip bit is bit 0 of byte 1: 2 leaves it clear and 3 sets it. The bank byte is the
    // low byte of the count word, so 0x100 counts as not banked though the word is not 0.
    const Case cases[] = {
        {"on-chip bit set", {1}, "OTHER", {}, {false, true, false}},
        {"debug record without the on-chip bit", {0, 2}, "OTHER", {}, {false, false, false}},
        {"second record has the bit", {0, 3}, "OTHER", {}, {false, true, false}},
        {"security ID", {}, "SECURITY_ID", {}, {false, false, true}},
        {"a name that begins with it", {}, "SECURITY_ID2", {}, {false, false, false}},
        {"banked", {}, "OTHER", {1}, {true, false, false}},
        {"bank byte 0", {}, "OTHER", {0x100}, {false, false, false}},
    };
    for (const Case& c : cases) {
        formats::DeviceFile d;
        d.header.chip_name = "Q3V0T1";
        d.memory = {{0, 0x3FFF, formats::mi::rom, 0, 0}};
        d.values = {{c.value, {0x85, 0x0A80, 0, 0}}};
        for (uint8_t b : c.debug) {
            formats::DebugRecord e;
            e.bytes = {0, b, 0, 0, 0, 0, 0, 0};
            d.debug.push_back(e);
        }
        for (uint32_t w : c.banks)
            d.banks.push_back({0x8000, 0x9FFF, w, 0x9FFF});
        const auto bytes = formats::build_device_file(d);
        platform::testing::ScratchDir dir;
        DeviceFeatures f;
        // Stopping here matters: an unread device answers false for every kind, so the rows that
        // expect false would pass without testing anything.
        ASSERT_TRUE(f.Load(dir.write("d.q3v", std::string(bytes.begin(), bytes.end()))));
        for (int kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(HasLinkerOptionKind(f, kind), c.kinds[kind - 1]) << c.what << " " << kind;
        EXPECT_FALSE(HasLinkerOptionKind(f, 4));
    }
}

// No Load is called, so kinds 0 to 4 all have to come back false, the known kinds 1 to 3 included.
TEST(GoalToolFeatures, KindsOfAnUnreadDevice) {
    DeviceFeatures none;
    for (int kind = 0; kind <= 4; ++kind)
        EXPECT_FALSE(HasLinkerOptionKind(none, kind)) << kind;
    const FolderRules r = GoalToolFolderRules(1301, 1317);
    EXPECT_EQ(r.question_id, 1301);
    EXPECT_FALSE(r.file_in_single_scope);
}

} // namespace
} // namespace q3v::plugin
