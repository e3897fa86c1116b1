// The object converter's set: its words on each kind of device, and how it is read and
// written (the current keys, the older layout, the option data file).
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/oc_test_support.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/option_data.h"
#include "plugins/framework/option_set_list.h"
#include "plugins/framework/project_text.h"

#include <fstream>
#include <gtest/gtest.h>

namespace q3v::ocq3v0p {
namespace {

using testing::OcModule;

// Pins down the converter's option set through fresh OcModule fixtures, whose fact bits decide
// which words and keys a device has. The first tests go from values to command-line words and from
// a device file to the facts and the fill limit. The later ones push text through Load, Save and
// Reset, then through option data files and the per-mode set list, and compare exact keys and
// their order. A changed default, key order or word order therefore shows up here as a plain text
// difference. This constant stands for a device with both the flash split and the choice of HEX
// format.
constexpr unsigned kBanked = kFactFlashSplit | kFactHexFormat;

// One switch or choice to set before the words are made; it goes through SetValue, so the value is
// a number and not a history entry.
struct Edit {
    int item;
    int value;
};
// One text to enter. The item number decides how it is entered: below kFirstHistory it is pushed,
// from there on it becomes entry 0 of the history.
struct TextEdit {
    int item;
    const char* text;
};

// Words are compared as one string with a mark after each, so a missing word, an extra one or a
// changed order all fail.
TEST(OcOptionWords, EachOptionGivesItsWordInOrder) {
    struct Case {
        const char* what;
        unsigned facts;
        std::vector<Edit> values;
        std::vector<TextEdit> texts;
        const char* words;
    };
    // The fill word appears only when it differs from the default: FF alone gives nothing, but FF
    // with size 100 gives -u0FFh,0h,100h. A number that begins with a letter gets a leading 0 and
    // keeps its case, so f00 becomes 0f00h while 1000 becomes 1000h. Split and format need their
    // fact bits; with facts 0, a set split switch yields no word at all.
    const Case cases[] = {
        {"defaults", kFactFlashSplit, {}, {}, ""},
        {"defaults, banked", kBanked, {}, {}, "-kie|"},
        {"fill FF alone", kFactFlashSplit, {}, {{kFillValue, "FF"}}, ""},
        {"fill ff alone", kFactFlashSplit, {}, {{kFillValue, "ff"}}, ""},
        {"fill 55", kFactFlashSplit, {}, {{kFillValue, "55"}}, "-u55h|"},
        {"fill AA gets a leading 0", kFactFlashSplit, {}, {{kFillValue, "AA"}}, "-u0AAh|"},
        {"fill, start and size",
         kFactFlashSplit,
         {},
         {{kFillValue, "00"}, {kFillStart, "8000"}, {kFillSize, "1000"}},
         "-u00h,8000h,1000h|"},
        {"size without start starts at 0",
         kFactFlashSplit,
         {},
         {{kFillValue, "FF"}, {kFillSize, "100"}},
         "-u0FFh,0h,100h|"},
        {"letters in start and size",
         kFactFlashSplit,
         {},
         {{kFillValue, "1"}, {kFillStart, "C000"}, {kFillSize, "f00"}},
         "-u1h,0C000h,0f00h|"},
        {"start without size is not given",
         kFactFlashSplit,
         {},
         {{kFillValue, "55"}, {kFillStart, "8000"}},
         "-u55h|"},
        {"no complement", kFactFlashSplit, {{kFill, 0}}, {{kFillValue, "55"}}, "-nu|"},
        {"no HEX file drops its words",
         kBanked,
         {{kHexFile, 0}, {kSort, 0}, {kSplit, 1}, {kFormat, 2}, {kFill, 0}},
         {},
         "-no|"},
        {"not sorted", kFactFlashSplit, {{kSort, 0}}, {}, "-nr|"},
        {"split", kFactFlashSplit, {{kSplit, 1}}, {}, "-zf|"},
        {"split in series 20", 0, {{kSplit, 1}, {kFormat, 2}}, {}, ""},
        {"no format word without banks", kFactFlashSplit, {{kFormat, 2}}, {}, ""},
        {"Intel standard", kBanked, {{kFormat, 0}}, {}, "-ki|"},
        {"extended Tek", kBanked, {{kFormat, 2}}, {}, "-kt|"},
        {"Motorola S", kBanked, {{kFormat, 3}}, {}, "-km|"},
        {"Motorola S 32-bit", kBanked, {{kFormat, 4}}, {}, "-kme|"},
        {"no symbol table", kFactFlashSplit, {{kSymbols, 0}}, {}, "-ns|"},
        {"symbol table named",
         kFactFlashSplit,
         {},
         {{kSList, "my sym/p.sym"}},
         "-s\"my sym/p.sym\"|"},
        {"error list", kFactFlashSplit, {{kErrorList, 1}}, {}, "-e|"},
        {"error list named", kFactFlashSplit, {{kErrorList, 1}}, {{kEList, "x.eoc"}}, "-ex.eoc|"},
        {"error list name without the switch", kFactFlashSplit, {}, {{kEList, "x.eoc"}}, ""},
        {"everything in order",
         kBanked,
         {{kSort, 0}, {kSplit, 1}, {kFormat, 3}, {kErrorList, 1}},
         {{kOList, "out/"},
          {kFillValue, "AA"},
          {kFillSize, "100"},
          {kSList, "p.sym"},
          {kParameterfileList, "u.txt"},
          {kEtceteraList, "-j -cpuad"}},
         "-oout/|-u0AAh,0h,100h|-nr|-zf|-km|-sp.sym|-e|-fu.txt|-j -cpuad|"},
    };
    for (const Case& c : cases) {
        // A new module and set for each case, so that no value or history entry carries over from
        // the case before.
        OcModule m(c.facts);
        auto set = m.Set();
        for (const Edit& e : c.values)
            set.SetValue(e.item, e.value);
        // Fill value, start and size are plain text items, while the output, symbol, error, user
        // file and free text items are histories, whose entry 0 is the one in use.
        for (const TextEdit& t : c.texts)
            if (t.item < plugin::kFirstHistory)
                set.PushItem(t.item, t.text);
            else
                set.SetItem(t.item, 0, t.text);
        // The free text counts as one word however many options it holds: "-j -cpuad" is followed
        // by a single mark.
        EXPECT_EQ(OptionText(set, "|"), c.words) << c.what;
    }
}

// The result of the read is not looked at; a failed read can only show as a mismatch in the
// comparison that follows.
std::string ReadAll(const std::string& path) {
    std::string text;
    platform::read_file_into(path, text);
    return text;
}

// Facts come from the series and, for series 0 only, from the banks: series 0 gains the format
// choice when banked, series 10 has both facts either way, and series 20 has neither.
TEST(OcFacts, FormatsBySeriesAndBanks) {
    platform::testing::ScratchDir dir;
    plugin::DeviceFeatures none; // no device file read
    struct Case {
        int series;
        bool banked;
        unsigned facts;
    };
    const Case cases[] = {
        {0, false, kFactFlashSplit}, {0, true, kBanked}, {10, false, kBanked},
        {10, true, kBanked},         {20, false, 0},     {20, true, 0},
    };
    // A real device file is built and loaded, because OcFacts and FillLimit take their bank data
    // from DeviceFeatures. It has ROM at 0 to 7FFFh and one banked window from 8000h to BFFFh.
    formats::DeviceFile banked;
    banked.header.chip_name = "Q3V0T2";
    banked.memory = {{0, 0x7FFF, formats::mi::rom, 0, 0}};
    banked.banks = {{0x8000, 0xBFFF, 3, 0xBFFF}};
    const auto bytes = formats::build_device_file(banked);
    const std::string path = dir.path() + "/banked.q3v";
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before Load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    plugin::DeviceFeatures with_banks;
    ASSERT_TRUE(with_banks.Load(path));
    for (const Case& c : cases)
        EXPECT_EQ(OcFacts(c.series, c.banked ? with_banks : none), c.facts) << c.series;

    // Four banks (byte 3): 3 × 10000h + the last bank's window end; without banks the ROM end.
    EXPECT_EQ(FillLimit(with_banks, 0x7FFF), 0x3BFFFu);
    // Without banks the ROM end passes through unchanged while it is below the ceiling of FFFFFh;
    // the next check shows a larger end cut down to it.
    EXPECT_EQ(FillLimit(none, 0x2FFF), 0x2FFFu);
    EXPECT_EQ(FillLimit(none, 0xFFFFFF), 0xFFFFFu);
    // Bank byte 20h with a window end of FFFFh would give 20h × 10000h + FFFFh = 20FFFFh, which is
    // above the ceiling, so FFFFFh is expected.
    banked.banks = {{0x8000, 0xFFFF, 0x20, 0xFFFF}};
    const auto many = formats::build_device_file(banked);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(many.data()),
               static_cast<std::streamsize>(many.size()));
    // The same object is loaded a second time; the new limit shows that the banks of the second
    // file have taken the place of the first ones.
    ASSERT_TRUE(with_banks.Load(path));
    EXPECT_EQ(FillLimit(with_banks, 0x7FFF), 0xFFFFFu);
}

// Saves sets that were never loaded, which fixes the default values, the key order and the way
// gaps in a history are written.
TEST(OcOptionSet, NewSetAndHistoryRulesAsStored) {
    struct Case {
        const char* what;
        unsigned facts;
        std::vector<std::string> o_list;
        const char* section;
    };
    // K is written only with the format fact and ZF only with the flash fact. An empty entry in
    // the middle is closed up, so a, empty, b is stored as O0=a and O1=b. An empty first entry is
    // kept as O0= when another follows, since entry 0 is the current one, but a lone empty entry
    // writes no key.
    const Case cases[] = {
        {"new set",
         kFactFlashSplit,
         {},
         "Version=200|O=1|UC=1|UN=FF|UST=|USZ=|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
        {"new set, banked",
         kBanked,
         {},
         "Version=200|O=1|UC=1|UN=FF|UST=|USZ=|K=1|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
        {"new set, series 20",
         0,
         {},
         "Version=200|O=1|UC=1|UN=FF|UST=|USZ=|R=1|S=1|E=0|CommandFile=1|"},
        {"a, empty, b",
         kFactFlashSplit,
         {"a", "", "b"},
         "Version=200|O0=a|O1=b|O=1|UC=1|UN=FF|UST=|USZ=|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
        {"one empty entry",
         kFactFlashSplit,
         {""},
         "Version=200|O=1|UC=1|UN=FF|UST=|USZ=|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
        {"empty, a",
         kFactFlashSplit,
         {"", "a"},
         "Version=200|O0=|O1=a|O=1|UC=1|UN=FF|UST=|USZ=|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
    };
    for (const Case& c : cases) {
        OcModule m(c.facts);
        auto set = m.Set();
        for (size_t i = 0; i < c.o_list.size(); ++i)
            set.SetItem(kOList, static_cast<int>(i), c.o_list[i]);
        plugin::ProjectText file;
        ASSERT_TRUE(set.Save(file));
        std::string text = file.Text();
        // Line ends become "|" to keep the expected text on one line. Each pass searches from the
        // start and ends because the replacement holds no line end.
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
            text.replace(at, 2, "|");
        EXPECT_EQ(text, std::string("[Options.OCQ3V0 0]|") + c.section) << c.what;
    }
}

// One stored text is read on three kinds of device; only the K and ZF results may differ between
// them.
TEST(OcOptionSet, ReadWholeWithTheKeysOfTheDevice) {
    // Longer than 259 characters, so that a cut at that length would change the value read back.
    const std::string long_path(300, 'p');
    // The text holds the awkward forms on purpose: O1 is missing before O2, UN is empty, and UST
    // and Parameterfile0 end in commas, which are dropped on reading.
    const std::string stored =
        "[Options.OCQ3V0 0]\r\nVersion=200\r\nO0=out/\r\nO2=skipped\r\nO=1\r\nUC=1\r\nUN=\r\n"
        "UST=8000,,\r\nUSZ=1000\r\nK=3\r\nR=0\r\nZF=1\r\nS=0\r\nS0=" +
        long_path +
        "\r\nE=1\r\nE0=e.eoc\r\nParameterfile0=u.txt,,\r\nEtcetera0=-j\r\nCommandFile=0\r\n";
    struct Case {
        const char* what;
        unsigned facts;
        // A key the device does not have is ignored, so the default stays: format 1 in spite of
        // K=3, split 0 in spite of ZF=1.
        int format, split;
    };
    const Case cases[] = {
        {"banked reads K and ZF", kBanked, 3, 1},
        {"unbanked reads ZF only", kFactFlashSplit, 1, 1},
        {"series 20 reads neither", 0, 1, 0},
    };
    for (const Case& c : cases) {
        OcModule m(c.facts);
        plugin::ProjectText file;
        file.SetText(stored);
        auto set = m.Set();
        ASSERT_TRUE(set.Load(file)) << c.what;
        // For a choice GetValue gives the chosen number; for a history such as kOList, below, it
        // gives the count of entries.
        EXPECT_EQ(set.GetValue(kFormat), c.format) << c.what;
        EXPECT_EQ(set.GetValue(kSplit), c.split) << c.what;
        EXPECT_EQ(set.GetValue(kOList), 1) << c.what; // stops at the first missing key
        EXPECT_EQ(set.GetValue(kSort), 0);
        EXPECT_EQ(set.GetValue(kSymbols), 0);
        EXPECT_EQ(set.Current(kSList), long_path); // whole, not cut at 259
        EXPECT_EQ(set.Current(kParameterfileList), "u.txt");
        std::string t;
        set.GetText(kFillValue, t);
        EXPECT_EQ(t, "FF"); // an empty fill value reads as the default
        set.GetText(kFillStart, t);
        EXPECT_EQ(t, "8000");
        // CommandFile=0 is read along with the set but ends up in the module's switch.
        EXPECT_EQ(m.module.switch_value, 0);
    }
}

// Fill value, start and size are judged one by one: a bad one falls back to its own default, FF or
// empty, and the others stay. With UN=G the start 8000 and the size 1000 survive.
TEST(OcOptionSet, StoredComplementValuesThatAreNotHexadecimalAreDropped) {
    struct Case {
        const char* un;
        const char* ust;
        const char* usz;
        const char* fill;
        const char* start;
        const char* size;
    };
    // A blank inside the number, a trailing h and a minus sign all make a value invalid.
    // Lower-case digits are accepted as written, and a trailing comma is removed first, so "ff,"
    // reads as ff.
    const Case cases[] = {
        {"0a", "C000", "ff,", "0a", "C000", "ff"},
        {"G", "8000", "1000", "FF", "8000", "1000"},
        {"55", "80 00", "10h", "55", "", ""},
        {"-1", "", "", "FF", "", ""},
    };
    for (const Case& c : cases) {
        OcModule m;
        plugin::ProjectText file;
        file.SetText(std::string("[Options.OCQ3V0 0]\r\nVersion=200\r\nUN=") + c.un +
                     "\r\nUST=" + c.ust + "\r\nUSZ=" + c.usz + "\r\n");
        auto set = m.Set();
        ASSERT_TRUE(set.Load(file)) << c.un;
        std::string fill, start, size;
        set.GetText(kFillValue, fill);
        set.GetText(kFillStart, start);
        set.GetText(kFillSize, size);
        EXPECT_EQ(fill, c.fill) << c.un;
        EXPECT_EQ(start, c.start) << c.ust;
        EXPECT_EQ(size, c.size) << c.usz;
    }
}

// A fill start address without a size, which the page refuses, stays in the set as stored
// (the page then asks for the size); the command line fills the whole space and the rule
// says so once (FillStartWithoutSize). With the fill off nothing is said.
TEST(OcOptionSet, AStoredFillStartWithoutASizeIsKeptAndNamed) {
    // The stored lines of the fill, the word they must give, and whether the rule has to mention
    // the start address.
    struct Case {
        const char* lines;
        const char* word; // the fill word of the command line ("" none)
        bool named;
    } cases[] = {
        {"UC=1\r\nUN=00\r\nUST=8000\r\n", "-u00h ", true},
        {"UC=1\r\nUN=FF\r\nUST=8000\r\nUSZ=\r\n", "-u0FFh ", true},
        {"UC=1\r\nUN=00\r\nUST=8000\r\nUSZ=100\r\n", "-u00h,8000h,100h ", false},
        {"UC=0\r\nUN=00\r\nUST=8000\r\n", "-nu ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        OcModule m;
        plugin::ProjectText file;
        file.SetText(std::string("[Options.OCQ3V0 0]\r\nVersion=200\r\n") + c.lines);
        auto set = m.Set();
        ASSERT_TRUE(set.Load(file));
        std::string start, words;
        set.GetText(kFillStart, start);
        EXPECT_EQ(start, "8000");
        // The separator follows each word, so finding "-u00h " with its blank proves that no start
        // or size was attached to the value.
        MakeCommandLine(set, words, " ");
        if (*c.word)
            EXPECT_NE(words.find(c.word), std::string::npos) << words;
        else
            EXPECT_EQ(words.find("-u"), std::string::npos) << words;
        // True only with the fill on and a start without a size; an empty USZ= counts the same as
        // no USZ key.
        EXPECT_EQ(FillStartWithoutSize(set), c.named);
    }
}

// Version 100 keeps a number and a path in one key: O=0,out/p.hex becomes O=0 and O0=out/p.hex,
// and Etcetera becomes Etcetera0. Saving the loaded set at once shows the whole conversion.
TEST(OcOptionSet, OlderLayoutTakesNumberAndPath) {
    struct Case {
        const char* what;
        int series;
        unsigned facts;
        const char* keys;
        const char* saved;
    };
    // K is taken over for series 10 but not for series 0, where K=3 turns into the default 1 even
    // though the device is banked. Keys absent from the old text, such as UC or CommandFile, come
    // out with their defaults.
    const Case cases[] = {
        {"series 0, banked: K is not taken over", 0, kBanked,
         "Version=100\r\nO=0,out/"
         "p.hex\r\nK=3\r\nR=0\r\nZF=1\r\nS=1,p.sym\r\nE=1\r\nEtcetera=-j\r\n",
         "Version=200|O0=out/p.hex|O=0|UC=1|UN=FF|UST=|USZ=|K=1|R=0|ZF=1|S=1|S0=p.sym|E=1|"
         "Etcetera0=-j|CommandFile=1|"},
        {"series 10 takes K", 10, kBanked, "Version=100\r\nO=1\r\nK=4\r\n",
         "Version=200|O=1|UC=1|UN=FF|UST=|USZ=|K=4|R=1|ZF=0|S=1|E=0|CommandFile=1|"},
        {"series 20 has neither", 20, 0, "Version=100\r\nO=1,x.hex\r\nZF=1\r\n",
         "Version=200|O0=x.hex|O=1|UC=1|UN=FF|UST=|USZ=|R=1|S=1|E=0|CommandFile=1|"},
    };
    for (const Case& c : cases) {
        // The series is passed besides the facts, because the facts alone cannot tell the first
        // two cases apart.
        OcModule m(c.facts, c.series);
        plugin::ProjectText file;
        file.SetText(std::string("[Options.OCQ3V0 0]\r\n") + c.keys);
        auto set = m.Set();
        ASSERT_TRUE(set.Load(file)) << c.what;
        // The set carries the current version right after loading, so the next save writes the
        // current keys.
        EXPECT_EQ(set.version(), 200);
        plugin::ProjectText out;
        ASSERT_TRUE(set.Save(out));
        std::string text = out.Text();
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
            text.replace(at, 2, "|");
        EXPECT_EQ(text, std::string("[Options.OCQ3V0 0]|") + c.saved) << c.what;
    }
}

// Reset puts an empty entry in front of a history and does not clear it, so earlier names can
// still be picked.
TEST(OcOptionSet, DefaultsKeepTheEarlierValues) {
    OcModule m;
    auto set = m.Set();
    // Each push goes to the front, so the history reads s1, s2, s3 before the reset.
    for (const char* s : {"s3", "s2", "s1"})
        set.PushItem(kSList, s);
    set.PushItem(kFillValue, "55");
    set.PushItem(kFillSize, "100");
    set.SetValue(kSymbols, 0);
    set.Reset(1);
    plugin::StringList list;
    set.CopyItems(kSList, list);
    // The empty entry takes the front and the oldest one, s3, falls off the end. Plain text items
    // have no such memory and simply return to their defaults.
    EXPECT_EQ(list, (plugin::StringList{"", "s1", "s2"}));
    std::string t;
    set.GetText(kFillValue, t);
    EXPECT_EQ(t, "FF");
    set.GetText(kFillSize, t);
    EXPECT_EQ(t, "");
    EXPECT_EQ(set.GetValue(kSymbols), 1);
}

// An option data file is tied to no mode: its section name lacks the mode number, so a set saved
// from mode 0 can be read into mode 1.
TEST(OcOptionData, SavedAndReadIntoAnotherMode) {
    platform::testing::ScratchDir dir;
    OcModule m(kBanked);
    auto set = m.Set();
    set.SetValue(kFormat, 2);
    set.SetValue(kErrorList, 1);
    set.PushItem(kFillValue, "AA");
    set.SetItem(kOList, 0, "out/demo.hex");
    const std::string path = dir.path() + "/opts.ooc";
    // Older content in the file must vanish as a whole; the exact comparison below would show any
    // line left over.
    std::ofstream(path) << "[stale]\nx=1\n";
    ASSERT_TRUE(plugin::SaveOptionData(set, path, "Options.OCQ3V0"));
    EXPECT_EQ(ReadAll(path),
              "[Options.OCQ3V0]\r\nVersion=200\r\nO0=out/demo.hex\r\nO=1\r\nUC=1\r\nUN=AA\r\n"
              "UST=\r\nUSZ=\r\nK=2\r\nR=1\r\nZF=0\r\nS=1\r\nE=1\r\nCommandFile=1\r\n");
    // The section name without a number is for the file only; the set must keep its own name, or a
    // later project save would miss its section.
    EXPECT_EQ(set.name(), "Options.OCQ3V0 0");

    // Into mode 1's working copy: its name stays, its later history entries stay.
    auto other = m.Set("Options.OCQ3V0 1");
    for (const char* o : {"c", "b", "a"})
        other.PushItem(kOList, o);
    ASSERT_TRUE(plugin::ReadOptionData(other, path, "Options.OCQ3V0"));
    EXPECT_EQ(other.name(), "Options.OCQ3V0 1");
    EXPECT_EQ(other.GetValue(kFormat), 2);
    // Reading replaces entry 0 only: a, b, c becomes out/demo.hex, b, c, with nothing pushed down.
    plugin::StringList list;
    other.CopyItems(kOList, list);
    EXPECT_EQ(list, (plugin::StringList{"out/demo.hex", "b", "c"}));

    // A file of another series has no section of ours: nothing changes.
    std::ofstream(dir.path() + "/q3v4.ooc") << "[Options.OCQ3V4]\r\nVersion=200\r\nK=4\r\n";
    auto untouched = m.Set();
    EXPECT_FALSE(plugin::ReadOptionData(untouched, dir.path() + "/q3v4.ooc", "Options.OCQ3V0"));
    // Still the default, although the file holds K=4: a section of another name is never used.
    EXPECT_EQ(untouched.GetValue(kFormat), 1);
}

// After a mode is deleted, the numbers must stay without gaps both in the list and in the project
// text, since a set is found by the number in its name.
TEST(OcOptionSets, DeletedModeMovesTheLaterSetsDown) {
    OcModule m;
    plugin::COptionSetList list;
    plugin::ProjectText file;
    for (int mode = 0; mode < 3; ++mode) {
        auto set = m.Set("Options.OCQ3V0 " + std::to_string(mode));
        // Each set carries its original mode number in its output name, so the checks can tell
        // which set moved where.
        set.SetItem(kOList, 0, "mode" + std::to_string(mode) + ".hex");
        list.Store(set);
    }
    // The sections must be in the text before the removal, because RemoveMode has to renumber them
    // there as well.
    ASSERT_TRUE(list.SaveAll(file));
    ASSERT_TRUE(list.RemoveMode("Options.OCQ3V0 1", file));
    ASSERT_EQ(list.size(), 2u);
    // Stops the test on a null result, as the next check goes through the pointer.
    ASSERT_NE(list.Find("Options.OCQ3V0 1"), nullptr);
    EXPECT_EQ(list.Find("Options.OCQ3V0 1")->Current(kOList), "mode2.hex");
    EXPECT_EQ(list.Find("Options.OCQ3V0 2"), nullptr);
    // The text must agree with the list: old mode 2 is now section 1, section 2 is gone and mode 0
    // is untouched.
    EXPECT_EQ(file.Get("Options.OCQ3V0 1", "O0").value_or(""), "mode2.hex");
    EXPECT_FALSE(file.HasSection("Options.OCQ3V0 2"));
    EXPECT_EQ(file.Get("Options.OCQ3V0 0", "O0").value_or(""), "mode0.hex");
}

} // namespace
} // namespace q3v::ocq3v0p
