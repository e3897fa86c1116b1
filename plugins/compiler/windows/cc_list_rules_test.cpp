/*
 * Checks the window-free rules of the list editor, the assembler-option preview, Reset and the
 * option data files. The list and preview tests run tables of plain values through the rule
 * functions, while the reset and option-file tests build a CCOptionSet through CCModule and
 * inspect it after the call. Tests that need files make them in their own ScratchDir, so no test
 * depends on what another left behind. Refused reads run against scripted prompts, which record
 * the message so that its text can be compared.
 */
#include "plugins/compiler/windows/cc_list_rules.h"

#include "plugins/compiler/options/cc_storage.h"
#include "plugins/compiler/res/command_strings.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"

#include "plugins/compiler/options/cc_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

using testing::CCModule;
using testing::kProjectKey;

// Joins `piece` with a running number, so Repeat("M", 3) gives "M0,M1,M2". The numbers keep the
// entries distinct; repeating the bare piece would make a list within the count limit fail as
// kListDuplicate instead of passing.
std::string Repeat(const std::string& piece, int n, char sep = ',') {
    std::string out;
    for (int i = 0; i < n; ++i) {
        // The separator goes before every piece but the first, which leaves no empty entry at
        // either end to disturb the count.
        if (i)
            out += sep;
        out += piece + std::to_string(i);
    }
    return out;
}

TEST(CheckListText, Table) {
    platform::testing::ScratchDir dir;
    std::filesystem::create_directories(dir / "inc");
    // The link and its target must both exist on disk, since the "symbolic link" row expects "inc"
    // and "link" to be recognised as the same folder.
    std::filesystem::create_directory_symlink(dir / "inc", dir / "link");
    const std::string base = dir.path();
    struct Case {
        const char* what;
        std::string text;
        // The order here is total, count, entry, as in the parameters of CheckListText. The
        // settings table further down goes total, entry, count, so rows cannot be copied from one
        // to the other.
        int total, count, entry;
        bool path;
        int result;
    } cases[] = {
        {"empty list", "", 7709, 30, 256, false, kListOk},
        {"30 macros", Repeat("M", 30), 7709, 30, 256, false, kListOk},
        {"31 macros", Repeat("M", 31), 7709, 30, 256, false, kListTooMany},
        {"64 folders", Repeat("d", 64), 16575, 64, 259, true, kListOk},
        {"65 folders", Repeat("d", 65), 16575, 64, 259, true, kListTooMany},
        {"macro of 256", std::string(256, 'A'), 7709, 30, 256, false, kListOk},
        {"macro of 257", std::string(257, 'A'), 7709, 30, 256, false, kListEntryTooLong},
        {"folder of 258 gets its slash", std::string(258, 'f'), 16575, 64, 259, true, kListOk},
        {"folder of 259 over with its slash", std::string(259, 'f'), 16575, 64, 259, true,
         kListEntryTooLong},
        {"total checked before the entry", "AAAA,BBBBB", 8, 30, 4, false, kListTotalTooLong},
        {"first entry over its limit", "AAAA,BBBB", 8, 30, 3, false, kListEntryTooLong},
        {"total exactly", "AAAA,BBB", 8, 30, 256, false, kListOk},
        {"separators count", "AAAA,BBBB", 9, 30, 256, false, kListOk},
        {"A and a differ", "A,a", 7709, 30, 256, false, kListOk},
        {"the same macro", "A=1,B,A=1", 7709, 30, 256, false, kListDuplicate},
        {"trailing slash", "inc,inc/", 16575, 64, 259, true, kListDuplicate},
        {"absolute and relative", base + "/inc,inc", 16575, 64, 259, true, kListDuplicate},
        {"symbolic link", "inc,link", 16575, 64, 259, true, kListDuplicate},
        {"case counts for folders", "inc,INC", 16575, 64, 259, true, kListOk},
        {"a drive-like name is one folder", "C:,C:/", 16575, 64, 259, true, kListDuplicate},
        {"quoted comma is one entry", "\"A,B\",C", 7709, 2, 256, false, kListOk},
    };
    // Rows that break two rules pin the order of the checks. "AAAA,BBBBB" with total 8 and entry 4
    // reaches 4 + 1 + 5 = 10 at the second entry, which is also too long, and must give the total
    // result. "AAAA,BBBB" with total 8 and entry 3 already fails on its first entry, before the
    // total reaches 9. The quoted row has a count limit of 2, so splitting inside the quotes would
    // give three entries and kListTooMany.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckListText(c.text, c.total, c.count, c.entry, c.path, base), c.result);
    }
}

TEST(ListSettings, MessagesOfEachList) {
    struct Case {
        int slot;
        // Indexed by the result of CheckListText: 0 has no message, and 2 and 3 repeat one id
        // because both length failures share a message.
        int results[5];
        int total, entry, count;
        bool path, sub;
    } cases[] = {
        {kListDefine, {0, 1054, 1053, 1053, 1052}, 7709, 256, 30, false, false},
        {kListUndefine, {0, 1057, 1056, 1056, 1055}, 7709, 256, 30, false, false},
        {kListInclude, {0, 1051, 1050, 1050, 1049}, 16575, 259, 64, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const ListEditSettings& s = ListSettings(c.slot);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(s.MessageOf(r), c.results[r]) << r;
        EXPECT_EQ(s.title_id, 1078);
        EXPECT_EQ(s.caption_id, 1062);
        // Comparing tied tuples checks all five settings at once; both sides must list them in the
        // same order, and the two neighbouring integer limits would not be caught by the types if
        // swapped.
        EXPECT_EQ(std::tie(s.total_limit, s.entry_limit, s.count_limit, s.path_mode, s.subfolders),
                  std::tie(c.total, c.entry, c.count, c.path, c.sub));
    }
}

TEST(ListEditButtons, Table) {
    // A selection of -1 means no row is selected, and then even a list that allows sub-folders
    // gets only Add. With one row, that row is both first and last, so neither Up nor Down is on.
    // The row with 65 entries still expects Add, so the buttons do not enforce a count limit.
    struct Case {
        int count, selection;
        bool sub;
        plugin::ListButtons want; // add, remove, up, down, subfolders
    } cases[] = {
        {0, -1, true, {true, false, false, false, false}},
        {3, -1, true, {true, false, false, false, false}},
        {1, 0, true, {true, true, false, false, true}},
        {1, 0, false, {true, true, false, false, false}},
        {3, 0, false, {true, true, false, true, false}},
        {3, 1, true, {true, true, true, true, true}},
        {3, 2, true, {true, true, true, false, true}},
        {65, 64, false, {true, true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.selection));
        EXPECT_EQ(ListEditButtons(c.count, c.selection, c.sub), c.want);
    }
}

TEST(ListEntries, JoinInsertAndReplace) {
    // The two leading empty items add nothing because the text is still empty. After "A" the third
    // empty item does add its separator, giving "A,", and "B" then makes "A,,B".
    EXPECT_EQ(ListItemsText({"", "", "A", "", "B"}, ','), "A,,B");
    EXPECT_EQ(ListItemsText({}, ','), "");
    struct Case {
        const char* what;
        plugin::StringList items;
        int selection;
        bool replace;
        std::string text;
        plugin::StringList want;
        int selected;
    } cases[] = {
        {"insert into an empty list", {}, -1, false, "A", {"A"}, 0},
        {"insert before the selection", {"A", "B"}, 1, false, "X", {"A", "X", "B"}, 1},
        {"insert at the top without selection", {"A", "B"}, -1, false, "X", {"X", "A", "B"}, 0},
        {"empty insert changes nothing", {"A"}, 0, false, "", {"A"}, 0},
        {"replace the selection", {"A", "B", "C"}, 1, true, "X", {"A", "X", "C"}, 1},
        {"replace by nothing removes", {"A", "B"}, 1, true, "", {"A"}, -1},
    };
    // The loop variable is not const because both functions edit the row's list in place; the
    // result is then compared with `want`.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int selected = c.replace ? ReplaceListEntry(c.items, c.selection, c.text)
                                       : InsertListEntry(c.items, c.selection, c.text);
        EXPECT_EQ(c.items, c.want);
        EXPECT_EQ(selected, c.selected);
    }
}

TEST(AsmOptionPreview, Table) {
    // The rows with one side empty check that the joining blank appears only between two texts:
    // "-g" with no dialog text stays "-g", and "-li" with no common text gets no leading blank.
    struct Case {
        bool common;
        const char* ra_opt;
        const char* text;
        const char* want;
    } cases[] = {
        {true, "-g -y\"dev dir\"", "-li", "-g -y\"dev dir\" -li"},
        {true, "-g", "", "-g"},
        {true, "", "-li", "-li"},
        {false, "-g", "-li", "-li"},
        {false, "-g", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AsmOptionPreview(c.common, c.ra_opt, c.text), c.want) << c.ra_opt << "|" << c.text;
}

TEST(ResetKeepingCommandFile, KeepsTheSwitchAndEmptiesTheLists) {
    // Both values of the switch are tried, since one that equals the default would survive a full
    // reset as well and prove nothing.
    for (const int command_file : {0, 1}) {
        CCModule m;
        CCOptionSet set = m.Set();
        set.SetValue(kCommandFile, command_file);
        set.SetValue(kMaxoptimizechk, 1);
        set.SetCurrent(kDefine, "A B,C");
        ResetKeepingCommandFile(set);
        EXPECT_EQ(set.GetValue(kCommandFile), command_file);
        // The expected default is read from a fresh set rather than written as a number, so the
        // test follows a changed default.
        EXPECT_EQ(set.GetValue(kMaxoptimizechk), m.Set().GetValue(kMaxoptimizechk));
        EXPECT_EQ(set.Current(kDefine), "");
        std::string second;
        // Entry 0 is the current, now empty text, so the old one is looked for at index 1. It
        // comes back as one entry, comma and blank included.
        set.GetEntry(kDefine, 1, second);
        EXPECT_EQ(second, "A B,C"); // the history stays below the empty entry
        EXPECT_EQ(set.key(), kProjectKey);
    }
}

TEST(OptionData, SaveWritesOneSection) {
    platform::testing::ScratchDir dir;
    CCModule m;
    const std::string section = OptionFileSection(m.module, "Q3V0");
    const std::string path = dir / "mine.occ";
    // An older file of that name with other sections is replaced as a whole.
    std::ofstream(path) << "[Other]\nKey=1\n[Options.CCQ3V0]\nVersion=370\nDefine0=OLD\n";
    CCOptionSet set = m.Set();
    set.SetValue(kMaxoptimizechk, 1);
    set.SetCurrent(kDefine, "NAME=a b");
    // ASSERT stops here when the write fails, as comparing the file would then only add a
    // misleading second failure. The golden comparison covers the whole text, so a leftover
    // [Other] section or the old Define0 would show up as a difference.
    ASSERT_TRUE(WriteOptionFile(set, path, section));
    testing::ExpectGolden("one_section.occ", testing::ReadAll(path));
}

TEST(OptionData, ReadRefusalsChangeNothing) {
    platform::testing::ScratchDir dir;
    CCModule m;
    const std::string section = OptionFileSection(m.module, "Q3V0");
    CCOptionSet source = m.Set();
    source.SetCurrent(kDefine, "FROM_FILE");
    const std::string good = dir / "good.occ";
    ASSERT_TRUE(WriteOptionFile(source, good, section));
    // The explicit length is needed because the literal holds zero bytes; without it the string
    // would end after its fourth byte, before the section name.
    std::string binary("\x7f" "ELF\0\0\x01[Options.CCQ3V0]\0\xff\xfe", 24);
    std::ofstream(dir / "binary.occ", std::ios::binary) << binary;
    // This file has a version but only another compiler part's section, while the next has the
    // wanted section without a Version line. Each isolates one reason for refusal.
    std::ofstream(dir / "foreign.occ") << "[Options.RAQ3V0]\nVersion=200\nDefine0=X\n";
    std::ofstream(dir / "noversion.occ") << "[Options.CCQ3V0]\nDefine0=X\n";
    struct Case {
        const char* file;
        bool read;
    } cases[] = {
        {"good.occ", true},   {"binary.occ", false},    {"foreign.occ", false},
        {"noversion.occ", false}, {"missing.occ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A new script for each row keeps prompts from leaking between cases. The readable file
        // registers no expected prompt, so only the refused rows expect a message.
        ui::ScriptedPrompts prompts{[](const std::string& msg) { ADD_FAILURE() << msg; }};
        if (!c.read)
            prompts.Expect(kMsgReadOptionFile, ui::kIdOk);
        // The source set was built under the plain project key, so a different key here shows
        // whether reading a file replaces the name of the edit copy.
        const std::string key = std::string(kProjectKey) + " /project/src/util.c";
        CCOptionSet edit = m.Set(key);
        edit.SetCurrent(kDefine, "MINE");
        const plugin::PluginText text("ccq3v0p", PluginStrings());
        EXPECT_EQ(ReadOptionDataInto(edit, dir / c.file, section, text), c.read);
        EXPECT_TRUE(prompts.done());
        if (!c.read) {
            // The size is asserted before the first element is read; with no prompt shown, the
            // index below would be out of range.
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.shown()[0].text, "オプション情報を読み込めません。");
        }
        EXPECT_EQ(edit.key(), key);
        // "MINE" was set before the read and differs from the text in the good file, so this tells
        // a refused read that left the set alone from one that changed it.
        EXPECT_EQ(edit.Current(kDefine), c.read ? "FROM_FILE" : "MINE");
    }
}

} // namespace
} // namespace q3v::ccq3v0p
