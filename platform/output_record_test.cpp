// The record of a program's outputs, the makefile text of names, and the removal of a killed
// run's temporaries.
#include "platform/make_text.h"
#include "platform/output_record.h"
#include "platform/scratch_dir_for_tests.h"
#include "platform/stale_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <utime.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;

// Written by the run: recorded and deleted; there before and left alone by the run: never
// deleted; changed after the run, replaced by another file, or recorded for another owner:
// kept. The record lives in the state folder, not beside the owner.
TEST(OutputRecord, DeletesOnlyWhatARunWroteAndLeftAsItWas) {
    ScratchDir d;
    ScopedEnv e("XDG_STATE_HOME", (d / "state").c_str());
    std::filesystem::create_directories(d / "p");
    d.write("p/main.c", "int x;\n");
    d.write("p/old.lst", "before\n");
    const std::vector<std::string> outputs = {d / "p/main.rel", d / "p/old.lst", d / "p/a.map",
                                              d / "p/b.sym", d / "p/main.c"};
    {
        OutputRecord r(d / "p/p.prj");
        r.begin(outputs);
        d.write("p/main.rel", "obj");
        d.write("p/a.map", "map");
        d.write("p/b.sym", "sym");
        ASSERT_TRUE(r.end());
        EXPECT_EQ(r.file().rfind(d / "state/q3v0/outputs/", 0), 0u);
    }
    d.write("p/a.map", "my notes");
    std::filesystem::remove(d / "p/b.sym");
    d.write("p/b.sym", "another file");
    OutputRecord again(d / "p/p.prj");
    EXPECT_TRUE(again.owns(d / "p/main.rel"));
    for (const char* f : {"p/old.lst", "p/a.map", "p/b.sym", "p/main.c"})
        EXPECT_FALSE(again.owns(d / f)) << f;
    for (const std::string& o : outputs)
        EXPECT_TRUE(again.remove(o)) << o;
    EXPECT_FALSE(std::filesystem::exists(d / "p/main.rel"));
    for (const char* f : {"p/old.lst", "p/a.map", "p/b.sym", "p/main.c"})
        EXPECT_TRUE(std::filesystem::exists(d / f)) << f;
    EXPECT_FALSE(OutputRecord(d / "q/p.prj").owns(d / "p/a.map"));
}

TEST(MakeText, DollarsDoubledAndWhatNoEscapeCarriesRefused) {
    struct {
        const char* text;
        MakeText kind;
        std::optional<std::string> want;
    } cases[] = {
        {"x$(CC).c", MakeText::name, "x$$(CC).c"},
        {"a$(touch X).c", MakeText::name, "a$$(touch\\ X).c"},
        {"a#b.c", MakeText::name, std::nullopt},
        {"a;b.c", MakeText::name, std::nullopt},
        {"a\nb.c", MakeText::name, std::nullopt},
        // Blanks in a name are escaped for make; in a value or a command they stay.
        {"src/sum one.c", MakeText::name, "src/sum\\ one.c"},
        {"a\tb $x.c", MakeText::name, "a\\\tb\\ $$x.c"},
        {"ソース 一.c", MakeText::name, "ソース\\ 一.c"},
        {"/opt/my tools", MakeText::value, "/opt/my tools"},
        {"Demo #1", MakeText::value, std::nullopt},
        {"a;b", MakeText::value, "a;b"},
        {"echo a # b; $HOME", MakeText::command, "echo a # b; $$HOME"},
        {"echo\r", MakeText::command, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make_escape(c.text, c.kind), c.want) << c.text;
        // A name read back is the name written.
        if (c.want && c.kind == MakeText::name) {
            EXPECT_EQ(make_unescape(*c.want), c.text);
        }
    }
}

// Only the program's own pattern, and only files old enough that no run is still at them.
TEST(StaleFiles, RemovedByPatternAndAge) {
    ScratchDir d;
    for (const char* f : {"Orv0123abcd.tmp", "Orv0123abce.tmp", "Orv0123abc.tmp", "Orvxyz12345.tmp",
                          "Orv0123abcd.txt", "mine.tmp"})
        d.write(f, "x");
    for (const char* f : {"Orv0123abcd.tmp", "Orv0123abc.tmp", "Orvxyz12345.tmp",
                          "Orv0123abcd.txt", "mine.tmp"}) {
        const utimbuf old{1000, 1000};
        ::utime((d / f).c_str(), &old);
    }
    EXPECT_EQ(remove_stale_files(d.path(), "Orv", 8, ".tmp", 3600), 1);
    EXPECT_FALSE(std::filesystem::exists(d / "Orv0123abcd.tmp"));
    for (const char* f : {"Orv0123abce.tmp", "Orv0123abc.tmp", "Orvxyz12345.tmp",
                          "Orv0123abcd.txt", "mine.tmp"})
        EXPECT_TRUE(std::filesystem::exists(d / f)) << f;
}

} // namespace
} // namespace q3v::platform
