// The assembler's option sets through the framework's engine: items, stored form, series
// rules, the older format and damaged sections.
#include "plugins/framework/option_set.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

using namespace q3v::plugin;

namespace {

// The module points into the fixture's own `text`, so the fixture must stay in place and outlive
// the sets built on its module. `series` decides whether the CS and SELF items are in use.
struct Fixture {
    explicit Fixture(int series = 0, std::string dir = "/p") {
        module.schema = &q3v::raq3v0p::AssemblerSchema();
        module.text = &text;
        module.series_index = series;
        module.project_dir = std::move(dir);
    }
    PluginText text{"raq3v0p", q3v::raq3v0p::Strings()};
    OptionModule module;
};

// Saves into an empty text, so the answer is exactly the one section the set writes. Comparing two
// such strings compares what the sets would store, not their values in memory.
std::string Saved(const COptionSet& set) {
    ProjectText file;
    set.Save(file);
    return file.Text();
}

// Number items answer their value from GetValue, while list items such as 201 and 203 answer their
// count of entries. Entry 0 of a list is the current one.
TEST(AssemblerOptions, ItemsFollowTheirRules) {
    Fixture f;
    COptionSet s(&f.module, "Options.RAQ3V0 0", 1);
    EXPECT_EQ(s.GetValue(1), 1);
    EXPECT_EQ(s.GetValue(9), 132);
    EXPECT_EQ(s.SetItem(203, 0, "a"), 1);
    EXPECT_EQ(s.SetItem(203, 3, "b"), 1); // past the end: appended as entry 1
    std::string out;
    s.GetItem(203, 1, out);
    EXPECT_EQ(out, "b");
    // A list holds five entries, newest first. After six pushes it reads 6, 5, 4, 3, 2, so entry 4
    // is "2" and "1" is gone.
    for (const char* v : {"1", "2", "3", "4", "5", "6"})
        s.PushItem(201, v);
    EXPECT_EQ(s.GetValue(201), 5);
    s.GetItem(201, 4, out);
    EXPECT_EQ(out, "2"); // the oldest dropped
    // Empty items at the end of a comma list are cut before it is stored: "a,b,," becomes "a,b". A
    // list of nothing but commas shrinks to a single one.
    s.PushItem(205, "a,b,,");
    EXPECT_EQ(s.Current(205), "a,b");
    s.PushItem(205, ",,,");
    EXPECT_EQ(s.Current(205), ",");
    // For a list, SetValue sets the count and can only shorten it here: 5 is refused with two
    // entries present and changes nothing, while 0 empties the list.
    EXPECT_EQ(s.SetValue(203, 5), 0);
    EXPECT_EQ(s.GetValue(203), 2);
    EXPECT_EQ(s.SetValue(203, 0), 1);
    EXPECT_EQ(s.GetValue(203), 0);
    // Numbers that belong to no item answer 0.
    EXPECT_EQ(s.GetItem(210, 0, out), 0);
    EXPECT_EQ(s.GetDefault(16), 0);
    // A reset keeps the earlier values offered, the option no longer given.
    s.Reset(0);
    // The reset to 0 puts an empty entry in front, so the current value is empty, "6" moves to
    // entry 1 and the count stays at the limit of five.
    EXPECT_EQ(s.GetValue(1), 0);
    EXPECT_EQ(s.Current(201), "");
    s.GetItem(201, 1, out);
    EXPECT_EQ(out, "6");
    EXPECT_EQ(s.GetValue(201), 5);
}

TEST(AssemblerOptions, SavesKeysInTableOrderWithTheHistoryRules) {
    Fixture f;
    COptionSet s(&f.module, "Options.RAQ3V0 0", 1);
    s.SetItem(202, 0, "");
    s.SetItem(202, 1, "err");     // first empty, second not: E0= and E1=err
    s.SetItem(204, 0, "");        // one empty entry: no key
    s.SetItem(203, 0, "lst");
    s.SetItem(203, 1, "");
    s.SetItem(203, 2, "old");     // the empty one skipped: P1=old
    s.SetItem(205, 0, "inc,/usr/inc");
    s.SetItem(206, 0, "tmp");
    s.SetItem(207, 0, "X=1");
    // E0 and E1 are written although E is 0, so a path survives while its switch is off. The lists
    // O, LH and Etcetera have no key here, and "D0=X=1" shows that the value may itself contain
    // '='.
    EXPECT_EQ(Saved(s), "[Options.RAQ3V0 0]\r\nVersion=200\r\nG=1\r\nGA=1\r\nE=0\r\nE0=\r\n"
                        "E1=err\r\nCOMMON=0\r\nP=1\r\nP0=lst\r\nP1=old\r\nKA=1\r\nKS=0\r\n"
                        "KX=0\r\nLF=0\r\nLW=132\r\nLL=66\r\nLT=8\r\nI0=inc,/usr/inc\r\n"
                        "T0=tmp\r\nD0=X=1\r\nZ=0\r\nSELF=0\r\nCommandFile=1\r\nRA_OPT=\r\n");
    ProjectText file;
    file.SetText(Saved(s));
    // Starts from the other kind of defaults (0), so that G=1 and GA=1 in the second text can come
    // only from the file.
    COptionSet back(&f.module, "Options.RAQ3V0 0", 0);
    ASSERT_TRUE(back.Load(file));
    EXPECT_EQ(Saved(back), Saved(s));
}

// Series 0 uses SELF, 10 uses CS and 20 neither. The unused key is neither written nor read.
TEST(AssemblerOptions, SeriesDecidesCsAndSelf) {
    struct {
        int series;
        bool cs, self;
    } cases[] = {{0, false, true}, {10, true, false}, {20, false, false}};
    for (const auto& c : cases) {
        Fixture f(c.series);
        const std::string text = Saved(COptionSet(&f.module, "S 0", 1));
        // The line break in front makes the search match a whole key at the start of a line.
        EXPECT_EQ(text.find("\r\nCS=1\r\n") != std::string::npos, c.cs) << c.series;
        EXPECT_EQ(text.find("\r\nSELF=0\r\n") != std::string::npos, c.self) << c.series;
        // A stored CS is read only by the series that uses it.
        ProjectText file;
        file.SetText("[S 0]\r\nVersion=200\r\nCS=2\r\nSELF=1\r\n");
        COptionSet s(&f.module, "S 0", 1);
        ASSERT_TRUE(s.Load(file));
        // The file's values differ from the defaults, 1 for CS and 0 for SELF, so the result tells
        // whether the key was read or ignored.
        EXPECT_EQ(s.GetValue(13), c.cs ? 2 : 1) << c.series;
        EXPECT_EQ(s.GetValue(15), c.self ? 1 : 0) << c.series;
    }
}

// Version 100 kept the flag and its path in one value, "E=1,err dir", and each include folder
// under its own numbered key. Loading splits and joins these into the present items, and the set
// then reports version 200.
TEST(AssemblerOptions, ReadsTheOlderFormat) {
    // Series 10, since CS=0 would otherwise be ignored.
    Fixture f(10);
    ProjectText file;
    file.SetText("[S D]\r\nVersion=100\r\nG=0\r\nE=1,err dir\r\nP=0\r\nLW=200\r\nLH=Title\r\n"
                 "I1=inc\r\nI2=/usr/inc\r\nI4=skipped\r\nCS=0\r\nEtcetera=-x\r\n");
    COptionSet s(&f.module, "S D", 1);
    ASSERT_TRUE(s.Load(file));
    EXPECT_EQ(s.version(), 200);
    EXPECT_EQ(s.GetValue(1), 0);
    EXPECT_EQ(s.GetValue(3), 1);
    EXPECT_EQ(s.Current(202), "err dir");
    EXPECT_EQ(s.GetValue(4), 0); // no comma: all flag
    EXPECT_EQ(s.GetValue(203), 0);
    EXPECT_EQ(s.GetValue(9), 200);
    EXPECT_EQ(s.Current(204), "Title");
    // I1 and I2 are joined with a comma. Reading stops at the gap where I3 would be, so I4 does
    // not get in.
    EXPECT_EQ(s.Current(205), "inc,/usr/inc");
    EXPECT_EQ(s.GetValue(13), 0);
    EXPECT_EQ(s.Current(209), "-x");
}

// A value that cannot be used must not make the load fail: it is replaced by the default while the
// section still counts as read.
TEST(AssemblerOptions, DamagedValuesLoadAsDefaults) {
    const std::string big(100 * 1024, 'x');
    // The cases cover text instead of a number, trailing letters, a number too large, an empty
    // number, an oversized string and a control character. The literal is split after \x01 because
    // a following 'b' would be read as part of the hex escape. In the last case 132 is the
    // default, so a 7 in the saved text would show that the second key had won.
    struct {
        std::string lines;
    } cases[] = {
        {"LW=wide\r\nLL=12abc\r\nLT=99999999999999\r\n"},
        {"LW=\r\nO0=" + big + "\r\n"},
        {"O0=a\x01" "b\r\nLW=\r\n"},
        {"LW=132\r\nLW=7\r\n"}, // the first of two keys counts
    };
    Fixture f;
    const std::string defaults = Saved(COptionSet(&f.module, "S 0", 1));
    for (const auto& c : cases) {
        ProjectText file;
        file.SetText("[S 0]\r\nVersion=200\r\n" + c.lines);
        COptionSet s(&f.module, "S 0", 1);
        ASSERT_TRUE(s.Load(file));
        EXPECT_EQ(Saved(s), defaults) << c.lines.substr(0, 40);
    }
    ProjectText none;
    none.SetText("[S 0]\r\nG=0\r\n");
    COptionSet s(&f.module, "S 0", 1);
    // A failed load leaves the set alone, so G keeps its starting value 1 although the section
    // says 0.
    EXPECT_FALSE(s.Load(none)); // no Version: no set, nothing read
    EXPECT_EQ(s.GetValue(1), 1);
}

// A number the Output page would refuse is read as its default, with the page's message
// naming the field and its range, once per field while the project stays loaded.
TEST(AssemblerOptions, NumbersOutsideThePagesRangesLoadAsDefaultsWithItsMessage) {
    // The cases sit on the edges of the ranges: 72 and 2046 pass for LW while 2047 does not, and 9
    // is one too many for LT. LL accepts 0 as a value of its own, but then nothing below 20, so 19
    // falls back to 66.
    struct {
        const char* lines;
        int item, want;
        const char* shown; // empty: no message
    } cases[] = {
        {"LW=40\r\n", 9, 132, "１行文字数で指定された値が不正です。\n\n指定可能範囲は 72≦LW≦2046 です。"},
        {"LW=2047\r\n", 9, 132, "１行文字数で指定された値が不正です。\n\n指定可能範囲は 72≦LW≦2046 です。"},
        {"LW=72\r\n", 9, 72, ""},
        {"LW=2046\r\n", 9, 2046, ""},
        {"LL=0\r\n", 10, 0, ""},
        {"LL=19\r\n", 10, 66, "１ﾍﾟｰｼﾞ行数で指定された値が不正です。\n\n指定可能範囲は 0, 20≦LL≦32767 です。"},
        {"LT=9\r\n", 11, 8, "ﾀﾌﾞ文字長で指定された値が不正です。\n\n指定可能範囲は 0≦LT≦8 です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // A new fixture per case, because a field's message is given once per module; a shared one
        // would silence the second LW case.
        Fixture f;
        // In place before the load, so that the message lands in `prompts`, where the test can
        // count it.
        q3v::ui::ScriptedPrompts prompts([](const std::string&) {});
        ProjectText file;
        file.SetText(std::string("[S 0]\r\nVersion=200\r\n") + c.lines);
        COptionSet s(&f.module, "S 0", 1);
        ASSERT_TRUE(s.Load(file));
        EXPECT_EQ(s.GetValue(c.item), c.want);
        if (*c.shown) {
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown()[0].id, 605);
            EXPECT_EQ(prompts.shown()[0].text, c.shown);
            // The next set of the same project says nothing more.
            COptionSet again(&f.module, "S 0", 1);
            ASSERT_TRUE(again.Load(file));
            EXPECT_EQ(again.GetValue(c.item), c.want);
            EXPECT_EQ(prompts.shown().size(), 1u);
        } else {
            EXPECT_TRUE(prompts.shown().empty());
        }
    }
    // English texts in an English context.
    Fixture f;
    // Set before the load, since the message is composed while the values are read.
    f.text.SetLanguage(9);
    q3v::ui::ScriptedPrompts prompts([](const std::string&) {});
    ProjectText file;
    file.SetText("[S 0]\r\nVersion=200\r\nLW=40\r\n");
    COptionSet s(&f.module, "S 0", 1);
    ASSERT_TRUE(s.Load(file));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Invalid value.\nThe range of Colums per Line is from 72 to 2046.");
}

// Missing keys are not treated alike: G keeps what the set holds, whereas Z falls to 0. The switch
// CommandFile lives in the module rather than in a set, so sets of the same module share it.
TEST(AssemblerOptions, MissingIntegersKeepTheirItemsAndTheSwitchIsShared) {
    Fixture f;
    ProjectText file;
    file.SetText("[S 0]\r\nVersion=200\r\nCOMMON=1\r\nCommandFile=0\r\n[S 1]\r\nVersion=200\r\n");
    COptionSet a(&f.module, "S 0", 0);
    // Z is given a value other than 0 first; without this, keeping the item and reading it as 0
    // would look the same.
    a.SetValue(12, 2);
    ASSERT_TRUE(a.Load(file));
    EXPECT_EQ(a.GetValue(1), 0);  // G missing: the item stays
    EXPECT_EQ(a.GetValue(12), 0); // Z missing reads as 0
    EXPECT_EQ(a.GetValue(14), 1);
    EXPECT_EQ(f.module.switch_value, 0);
    COptionSet b(&f.module, "S 1", 1);
    ASSERT_TRUE(b.Load(file));
    // Section "S 1" has no CommandFile, so the 0 read with "S 0" stays, and saving `b` writes that
    // shared value.
    EXPECT_EQ(f.module.switch_value, 0); // a missing CommandFile leaves the switch
    EXPECT_NE(Saved(b).find("CommandFile=0"), std::string::npos);
}

// Item 101 is stored under RA_OPT, and saving replaces its "-f" word by the file's lines.
TEST(AssemblerOptions, StoredOptionTextTakesTheParameterFileIn) {
    q3v::platform::testing::ScratchDir d;
    d.write("opts.txt", "-ks ; list symbols\r\n  -kx\r\n");
    d.write("my opts.txt", "-lf # form feed\n");
    Fixture f(0, d.path());
    // In the first case the stored text is "-ng ", then " -ks" and " -kx" from the file with
    // comments and CR removed, then the remaining words, each part set off by a blank. With "-f"
    // at the very start just one blank leads. Text without a readable file gets no blank added at
    // the end.
    struct {
        const char* text;
        const char* stored;
    } cases[] = {
        // The words after the file's name (the further options) stay.
        {"-ng -fopts.txt -kept -lw100", "-ng  -ks -kx -kept -lw100 "},
        {"-ng -f\"my opts.txt\" -ze", "-ng  -lf -ze "},
        {"-fopts.txt", " -ks -kx "},
        {"-ng -p", "-ng -p"},
        {"-ng -fmissing.txt", "-ng -fmissing.txt"}, // unreadable: kept as it is
    };
    for (const auto& c : cases) {
        COptionSet s(&f.module, "S 0", 1);
        s.PushItem(101, c.text);
        ProjectText file;
        file.SetText(Saved(s));
        // "?" stands in for a missing key, so it cannot be mistaken for an empty value.
        EXPECT_EQ(file.Get("S 0", "RA_OPT").value_or("?"), c.stored) << c.text;
    }
}

} // namespace
