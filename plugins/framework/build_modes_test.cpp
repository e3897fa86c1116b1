// The build-mode list as the project file stores it.
#include "plugins/framework/build_modes.h"

#include <gtest/gtest.h>

using q3v::plugin::BuildModes;
using q3v::plugin::ProjectText;

namespace {

std::string Listed(const BuildModes& m) {
    std::string out;
    for (int i = 0; i < m.count(); ++i)
        out += m.names()[static_cast<size_t>(i)] + "=" + m.flag(i) + ";";
    return out + "current " + std::to_string(m.current());
}

TEST(BuildModes, ReadsWhatTheSectionHolds) {
    struct {
        const char* text;
        int rule;
        const char* listed;
    } cases[] = {
        {"", 1, "Debug Build=1;Release Build=0;current 0"},
        {"", 0, "Debug Build=1;Release Build=0;current 1"},
        {"[Options.Q3V0]\r\nBuildMode=2\r\nBuildMode2=A\r\nBuildMode4=C\r\n", 1,
         "Debug Build=1;Release Build=0;A=1;current 2"},
        {"[Options.Q3V0]\r\nBuildMode2=A\r\nBuildMode3=B\r\nDefaultMode3=0\r\nDefaultMode4=0\r\n",
         1, "Debug Build=1;Release Build=0;A=1;B=0;current 0"},
        {"[Options.Q3V0]\r\nBuildMode=3\r\nBuildMode2=A\r\n", 0,
         "Debug Build=1;Release Build=0;A=1;current 1"}, // outside the list: the default
        {"[Options.Q3V0]\r\nBuildMode=x\r\n", 1, "Debug Build=1;Release Build=0;current 0"},
        {"[Options.Q3V0]\r\nBuildMode=-1\r\n", 0, "Debug Build=1;Release Build=0;current 1"},
    };
    for (const auto& c : cases) {
        ProjectText file;
        file.SetText(c.text);
        BuildModes m;
        m.Read(file, "Options.Q3V0", c.rule);
        EXPECT_EQ(Listed(m), c.listed) << c.text;
    }
}

TEST(BuildModes, WritesUserModesFromIndexTwo) {
    ProjectText file;
    file.SetText("[Options.Q3V0]\r\nBuildMode=3\r\nBuildMode2=A\r\nBuildMode3=B\r\n"
                 "DefaultMode3=0\r\n[Other]\r\nk=v\r\n");
    BuildModes m;
    m.Read(file, "Options.Q3V0", 1);
    m.Remove(2);
    m.SetCurrent(2);
    ASSERT_TRUE(m.Write(file, "Options.Q3V0"));
    EXPECT_EQ(file.Text(), "[Options.Q3V0]\r\nBuildMode=2\r\nBuildMode2=B\r\nDefaultMode2=0\r\n"
                           "[Other]\r\nk=v\r\n");
    std::string text = "key";
    m.FindBuildMode("B", text, "/p/a.asm");
    EXPECT_EQ(text, "key 2 /p/a.asm");
    text.clear();
    m.FindBuildMode("debug build", text, "");
    EXPECT_EQ(text, " 3");
}

} // namespace
