// The command list's records as the menu reads them, and the argument vector of a record.
#include "install/setupmenu/command_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/scratch_dir_for_tests.h"

namespace q3v::setupmenu {
namespace {

std::string Records(const CommandList& l) {
    std::string out;
    for (int i = 0; i < kTableSize; ++i)
        out += "[" + l.captions[i] + "|" + l.commands[i] + "|" + l.files[i] + "]";
    return out;
}

TEST(CommandListText, Records) {
    const std::string empty4 = "[||][||][||][||]";
    struct Case {
        const char* name;
        std::string text;
        std::string records;
    };
    const Case cases[] = {
        {"two records", "Tools,setup.exe ,a.ini\r\nBoard,board.exe,\r\n",
         "[Tools|setup.exe|a.ini][Board|board.exe|][||][||][||][||]"},
        {"quotes hold commas and are dropped", "\"A, B\",\"run x\",\"f,1\"\n",
         "[A, B|run x|f,1][||][||][||][||][||]"},
        {"text after a closing quote is dropped", "\"cap\" tail,cmd,\n",
         "[cap|cmd|][||][||][||][||][||]"},
        {"line ends separate items as commas do", "cap\ncmd\nfile\n",
         "[cap|cmd|file][||][||][||][||][||]"},
        {"blanks around unquoted items go, quoted ones keep theirs",
         "  cap  , \" cmd \" ,  f  \r\n", "[cap| cmd |f][||][||][||][||][||]"},
        {"a fifth record is never read", "1,a,\n2,b,\n3,c,\n4,d,\n5,e,\n",
         "[1|a|][2|b|][3|c|][4|d|][||][||]"},
        {"records missing at the end are empty", "only,one", "[only|one|]" + empty4 + "[||]"},
        {"an empty list", "", "[||][||][||][||][||][||]"},
        {"an empty caption keeps its command", ",setup.exe,x.ini\n",
         "[|setup.exe|x.ini][||][||][||][||][||]"},
        {"CP932 captions read as such", "\x83\x63\x81\x5B\x83\x8B,t,\r\n",
         "[ツール|t|][||][||][||][||][||]"},
        {"an unclosed quote runs to the end", "\"open,x\n", "[open,x\n||][||][||][||][||][||]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Records(ParseCommandList(c.text)), c.records);
    }
}

TEST(CommandListFile, MissingFileIsNoList) {
    platform::testing::ScratchDir dir;
    EXPECT_FALSE(LoadCommandList(dir.path()));
    dir.write("cmdlist", "A,b,c\r\n");
    auto list = LoadCommandList(dir.path());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->captions[0], "A");
    std::filesystem::remove(dir / "cmdlist");
    std::filesystem::create_directory(dir / "cmdlist");
    EXPECT_FALSE(LoadCommandList(dir.path())) << "a folder named cmdlist cannot be read";
}

TEST(CommandListArguments, CommandWordsThenTheFileAsOneArgument) {
    platform::testing::ScratchDir dir;
    const std::string f = dir.path();
    dir.write("setup", "#!/bin/sh\n");
    dir.write("other.exe", "#!/bin/sh\n");
    std::filesystem::create_directories(dir / "sub dir");
    struct Case {
        const char* command;
        const char* file;
        std::vector<std::string> argv;
    };
    const Case cases[] = {
        {"setup.exe ", "a.ini", {f + "/setup", f + "/a.ini"}},
        {"setup.exe", "a.ini", {f + "/setup", f + "/a.ini"}},
        {"setup.exe /q", "", {f + "/setup", "/q"}},
        {"other.exe", "", {f + "/other.exe"}},
        {"\"sub dir/tool\" -x \"two words\"", "my file.ini",
         {f + "/sub dir/tool", "-x", "two words", f + "/my file.ini"}},
        {"xdg-open.exe page", "", {"xdg-open", "page"}},
        {"/bin/echo.exe", "", {"/bin/echo.exe"}},
        {"setup", "/etc/passwd", {f + "/setup", f + "//etc/passwd"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CommandList list;
        list.commands[1] = c.command;
        list.files[1] = c.file;
        EXPECT_EQ(CommandArguments(list, 1, f), c.argv);
    }
}

} // namespace
} // namespace q3v::setupmenu
