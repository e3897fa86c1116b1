// The option set's access by number, its defaults and the choice table.
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_test_support.h"

#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

using testing::CCModule;

plugin::StringList Entries(const CCOptionSet& s, int list) {
    plugin::StringList out;
    s.CopyList(list, out);
    return out;
}

TEST(CCOptionSet, DefaultsFollowTheDeviceAndTheDebugMode) {
    for (const bool sdr0 : {false, true}) {
        CCModule m({.has_sdr0 = sdr0});
        // The debug set is built first on purpose, because the order decides which debug value the
        // shared defaults table keeps.
        CCOptionSet debug = m.Set("Options.CCQ3V0 0", 1), release = m.Set("Options.CCQ3V0 1", 0);
        EXPECT_EQ(debug.GetValue(kMuldivunit), sdr0 ? 1 : 0);
        EXPECT_EQ(debug.GetDefault(kMuldivunit), sdr0 ? 1 : 0);
        EXPECT_EQ(debug.GetValue(kOutdebugchk), 1);
        EXPECT_EQ(release.GetValue(kOutdebugchk), 0);
        // The shared table keeps the first set's debug value.
        EXPECT_EQ(release.GetDefault(kOutdebugchk), 1);
    }
    CCModule m;
    const CCOptionSet s = m.Set();
    const std::pair<int, int> some[] = {{kExtstatic, 1115}, {kSaddrglobal, 1066},
                                        {kSaddrlocal, 1079}, {kMaxoptimize, 1104},
                                        {kCharunexpandchk, 1}, {kAggressive, 1138},
                                        {kOutdebug, 1153}, {kColumns, 132},
                                        {kKanjicode, 1210}, {kCommandFile, 1},
                                        {kObjectsel, 1305}, {kStartupchk, 1},
                                        {kFixation, 1}, {kLibrarychk, 1},
                                        {kFloatingpoint, 0}, {kUnused65, 0}};
    for (const auto& [option, value] : some)
        EXPECT_EQ(s.GetValue(option), value) << option;
    // Numbers outside the options read as 0 instead of failing: 100 lies in the gap before the
    // texts, and 66 is one past the last option. A list number has no default, so GetDefault gives
    // 0.
    EXPECT_EQ(s.GetValue(100), 0);
    EXPECT_EQ(s.GetValue(66), 0);
    EXPECT_EQ(s.GetDefault(201), 0);
}

TEST(CCOptionSet, CurrentEntriesAndHistories) {
    CCModule m;
    CCOptionSet s = m.Set();
    EXPECT_EQ(s.SetCurrent(kDefine, "A,B,,"), 1);
    EXPECT_EQ(s.Current(kDefine), "A,B");
    s.SetCurrent(kUndefine, ",");
    EXPECT_EQ(s.Current(kUndefine), ","); // one character stays
    // Six values go into a history of five, so the first one pushed, "1", drops out and the latest
    // becomes current.
    for (const char* t : {"1", "2", "3", "4", "5", "6"})
        s.SetCurrent(kInclude, t);
    EXPECT_EQ(Entries(s, kInclude), (plugin::StringList{"6", "5", "4", "3", "2"}));
    // For a list number GetValue is the count of entries, and setting it to 0 empties the list.
    EXPECT_EQ(s.GetValue(kInclude), 5);
    EXPECT_EQ(s.SetValue(kInclude, 0), 1);
    EXPECT_EQ(s.GetValue(kInclude), 0);
    EXPECT_EQ(s.SetCurrent(300, "x"), 0);

    s.SetCurrent(kOther, "-v");
    // Valid indexes are 0 to 4, so 5 is refused and the list stays as it was.
    EXPECT_EQ(s.SetEntry(kOther, 5, "x"), 0);
    // Index 3 lies beyond the single entry present, yet the copied list shows no gap before the
    // new one. The trailing comma is dropped on this path too.
    EXPECT_EQ(s.SetEntry(kOther, 3, "-w2,"), 1);
    EXPECT_EQ(Entries(s, kOther), (plugin::StringList{"-v", "-w2"}));
    std::string text = "kept";
    // A valid index without an entry still answers 1 and overwrites the text with an empty one;
    // only an index past the depth gives 0.
    EXPECT_EQ(s.GetEntry(kOther, 4, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(s.GetEntry(kOther, 5, text), 0);

    EXPECT_EQ(s.GetString(kStartupText, text), 1);
    EXPECT_EQ(text, "s0l.rel");
    EXPECT_EQ(s.GetString(kLibrary2Text, text), 1);
    EXPECT_EQ(text, "cl0f.lib");
    // The texts lose trailing commas like list entries do, though they are kept apart from the
    // lists.
    s.SetCurrent(kLibrary3Text, "mine.lib,");
    EXPECT_EQ(s.GetString(kLibrary3Text, text), 1);
    EXPECT_EQ(text, "mine.lib");
    // 105 is one past kLibrary3Text, the last of the texts.
    EXPECT_EQ(s.GetString(105, text), 0);
}

TEST(CCOptionSet, ResetsKeepTheHistoriesOffered) {
    CCModule m;
    CCOptionSet s = m.Set("Options.CCQ3V0 1", 0);
    // Writing by index places an empty entry between X and Y, which the reset must move to the
    // front and not double.
    s.SetEntry(kDefine, 0, "X");
    s.SetEntry(kDefine, 1, "");
    s.SetEntry(kDefine, 2, "Y");
    // Five values fill the history, so the reset has to give up the oldest, "a", to fit the empty
    // entry in.
    for (const char* t : {"a", "b", "c", "d", "e"})
        s.SetCurrent(kInclude, t);
    s.SetCurrent(kOther, "-v");
    s.SetValue(kOutdebugchk, 1);
    s.SetValue(kColumns, 80);
    s.ResetToDefaults();
    EXPECT_EQ(Entries(s, kDefine), (plugin::StringList{"", "X", "Y"}));
    EXPECT_EQ(Entries(s, kInclude), (plugin::StringList{"", "e", "d", "c", "b"}));
    EXPECT_EQ(Entries(s, kOther), (plugin::StringList{"", "-v"}));
    // A list that had no entries gets no empty one either.
    EXPECT_EQ(s.GetValue(kUndefine), 0);
    EXPECT_EQ(s.GetValue(kOutdebugchk), 0); // the set's own debug value
    EXPECT_EQ(s.GetValue(kColumns), 132);

    s.SetValue(kColumns, 80);
    EXPECT_EQ(s.ResetValue(kColumns), 1);
    EXPECT_EQ(s.GetValue(kColumns), 132);
    // The 0 is the normal answer for a list, not a failure. The list held an empty entry and "-v";
    // "-v" is dropped and another empty entry goes first.
    EXPECT_EQ(s.ResetValue(kOther), 0);
    EXPECT_EQ(Entries(s, kOther), (plugin::StringList{"", ""}));
}

TEST(CCOptionSet, ChoiceTable) {
    struct Case {
        int option, control, code;
    };
    // Each row's pairs both ways.
    const Case pairs[] = {
        {kExtstatic, 587, 1115},    {kExtstatic, 589, 1116},    {kSaddrglobal, 0, 1066},
        {kSaddrglobal, 7, 1070},    {kSaddrstatic, 1, 1068},    {kSaddrlocal, 4, 1080},
        {kMaxoptimize, 569, 1106},  {kCharunexpand, 580, 1111}, {kUsesaddr, 588, 1116},
        {kLibrarycall, 612, 1131},  {kAggressive, 631, 1139},   {kOutdebug, 646, 1154},
        {kOutasmsrc, 654, 1159},    {kOuterrlist, 674, 1174},   {kKanjicode, 715, 1212},
        {kObjectsel, 737, 1306},
    };
    // Both directions are checked with the option given, since a code can occur in two rows: 1116
    // is control 589 for kExtstatic but 588 for kUsesaddr.
    for (const auto& c : pairs) {
        EXPECT_EQ(ControlToCode(c.option, c.control), c.code) << c.option;
        EXPECT_EQ(CodeToControl(c.option, c.code), c.control) << c.option;
    }
    // Values in no row take the row's fallback pair; options without a row give 0.
    const Case fallbacks[] = {{kMaxoptimize, 999, 1104}, {kUsesaddr, 999, 1117},
                              {kOutdebug, 999, 1153},    {kExtstatic, 999, 1115},
                              {kObjectsel, 999, 1305}};
    for (const auto& c : fallbacks)
        EXPECT_EQ(ControlToCode(c.option, c.control), c.code) << c.option;
    // The two zeros below have different sources: 1065 is not in its row and takes the control of
    // the first pair, which is 0, while kColumns has no row at all.
    EXPECT_EQ(CodeToControl(kSaddrglobal, 1065), 0);
    EXPECT_EQ(CodeToControl(kMaxoptimize, 1), 565);
    EXPECT_EQ(CodeToControl(kColumns, 132), 0);
    EXPECT_EQ(ControlToCode(kColumns, 1), 0);
}

TEST(CCOptionSet, IncludeFolderChain) {
    CCModule m;
    CCOptionSet s = m.Set();
    // The block must start zeroed, because its next is written only when there is a second folder.
    QvPathBlock first{};
    // No Include entry has been set yet, and an empty list of folders counts as a failure.
    EXPECT_EQ(s.GetIncludeFolderChain(&first), -1);
    s.SetCurrent(kInclude, "inc,my inc,/usr/q3v/inc");
    ASSERT_EQ(s.GetIncludeFolderChain(&first), 0);
    std::vector<std::string> got;
    for (QvPathBlock* b = &first; b; b = b->next)
        got.emplace_back(b->text);
    EXPECT_EQ(got, (std::vector<std::string>{"inc", "my inc", "/usr/q3v/inc"}));
    // Only the blocks after the first come from the heap; the first lives on the stack. next is
    // read before its block is freed.
    for (QvPathBlock* b = first.next; b;) {
        QvPathBlock* next = b->next;
        std::free(b);
        b = next;
    }
    // A fresh block is used because first.next still points at freed memory.
    QvPathBlock other{};
    // A folder of QV_PATH characters leaves no place for the closing zero, so it is refused, and
    // the null next shows that no block was added.
    s.SetCurrent(kInclude, std::string(QV_PATH, 'x'));
    EXPECT_EQ(s.GetIncludeFolderChain(&other), -1);
    EXPECT_EQ(other.next, nullptr);
}

} // namespace
} // namespace q3v::ccq3v0p
