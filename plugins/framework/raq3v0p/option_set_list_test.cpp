// The set collection: one naming rule for Find, Store and Remove; mode removal; the sources'
// sets found through the index.
#include "plugins/framework/option_set_list.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace q3v::plugin;

namespace {

// Main.asm and main.asm must be two files, so the tests need a file system that distinguishes
// case. link.asm leads to the lower-case one.
struct Fixture {
    Fixture() {
        module.schema = &q3v::raq3v0p::AssemblerSchema();
        module.text = &text;
        module.project_dir = dir.path();
        dir.write("Main.asm", "a");
        dir.write("main.asm", "b");
        std::filesystem::create_symlink(dir / "main.asm", dir / "link.asm");
    }
    // The lw value marks a set, so a test can tell which one was found or kept.
    COptionSet Set(const std::string& name, int lw = 132) {
        COptionSet s(&module, name, 1);
        s.SetValue(9, lw);
        return s;
    }
    q3v::platform::testing::ScratchDir dir;
    PluginText text{"raq3v0p", q3v::raq3v0p::Strings()};
    OptionModule module;
};

TEST(OptionSetList, OneRuleForFindStoreAndRemove) {
    Fixture f;
    COptionSetList list;
    const std::string b = "Options.RAQ3V0 0 ";
    list.Store(f.Set(b + f.dir / "main.asm", 100));
    list.Store(f.Set(b + f.dir / "Main.asm", 200));
    EXPECT_EQ(list.size(), 2u); // case makes another file
    ASSERT_TRUE(list.Find(b + f.dir / "link.asm")); // a symlink is the same file
    EXPECT_EQ(list.Find(b + f.dir / "link.asm")->GetValue(9), 100);
    EXPECT_EQ(list.Find(b + f.dir / "Main.asm")->GetValue(9), 200);
    // The mode number is part of the match: the same source in mode 1 has no set.
    EXPECT_FALSE(list.Find("Options.RAQ3V0 1 " + f.dir / "main.asm"));
    EXPECT_FALSE(list.Find(b + f.dir / "gone.asm"));
    list.Store(f.Set(b + f.dir / "link.asm", 300)); // replaces, keeping the stored name
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Find(b + f.dir / "main.asm")->name(), b + f.dir / "main.asm");
    ProjectText file;
    // Writes the sections first, so that Remove has something to delete from the project text as
    // well as from the list.
    list.SaveAll(file);
    // Called with the link's name, yet the section that goes is the one under the stored name
    // main.asm.
    EXPECT_TRUE(list.Remove(b + f.dir / "link.asm", file));
    EXPECT_FALSE(file.HasSection(b + f.dir / "main.asm"));
    EXPECT_TRUE(file.HasSection(b + f.dir / "Main.asm"));
    // A second removal finds nothing, returns false and leaves the other set in place.
    EXPECT_FALSE(list.Remove(b + f.dir / "link.asm", file));
    EXPECT_EQ(list.size(), 1u);
}

TEST(OptionSetList, RemovingAModeRenumbersTheLaterOnes) {
    Fixture f;
    COptionSetList list;
    // The source keeps its exact text, two blanks included.
    const std::string odd = "/p/a  b.asm";
    // Four modes with two sets each make eight. The mode's own set gets 100 + m and its source's
    // set 200 + m, so every set can be recognised after renumbering.
    for (int m = 0; m < 4; ++m) {
        list.Store(f.Set(MakeSetName("B", m), 100 + m));
        list.Store(f.Set(MakeSetName("B", m, odd), 200 + m));
    }
    ProjectText file;
    list.SaveAll(file);
    // Removes mode 1 with its source's set; B 2 then becomes B 1 and B 3 becomes B 2, in the list
    // and in the project text alike.
    ASSERT_TRUE(list.RemoveMode("B 1", file));
    EXPECT_EQ(list.size(), 6u);
    const std::string names[] = {"B 0", "B 0 /p/a  b.asm", "B 1", "B 1 /p/a  b.asm", "B 2",
                                 "B 2 /p/a  b.asm"};
    // 101 and 201 are gone and the rest keep their order under the new names.
    const int lw[] = {100, 200, 102, 202, 103, 203};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list.at(i).name(), names[i]);
        EXPECT_EQ(list.at(i).GetValue(9), lw[i]);
        EXPECT_EQ(file.Get(names[i], "LW").value_or("?"), std::to_string(lw[i])) << names[i];
    }
    // The last mode's old sections must go too, or the project text would still hold a fourth
    // mode.
    EXPECT_FALSE(file.HasSection("B 3"));
    EXPECT_FALSE(file.HasSection("B 3 /p/a  b.asm"));
}

// Every tenth of 2000 sources has a set, which makes 200. They come back in the order of the
// sources, so the second is s10.
TEST(OptionSetList, FindsSourceSetsByIndex) {
    Fixture f;
    COptionSetList list;
    std::vector<std::string> sources;
    for (int i = 0; i < 2000; ++i) {
        sources.push_back("/q/s" + std::to_string(i) + ".asm");
        if (i % 10 == 0)
            list.Store(f.Set("B 0 " + sources.back()));
    }
    std::vector<std::string> found;
    EXPECT_TRUE(list.FindSourceSets("B 0", sources, found));
    EXPECT_EQ(found.size(), 200u);
    EXPECT_EQ(found[1], "B 0 /q/s10.asm");
    found.clear();
    // Mode 1 has no source sets, and the result says so with false.
    EXPECT_FALSE(list.FindSourceSets("B 1", sources, found));
}

} // namespace
