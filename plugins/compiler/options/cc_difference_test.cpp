// Carrying a project set's changes into the sources' own sets: the difference, the test for
// changes, the merge with its limits, and the sets that take part.
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_option_set_list.h"
#include "plugins/compiler/options/cc_test_support.h"

#include <gtest/gtest.h>

namespace q3v::ccq3v0p {
namespace {

using testing::CCModule;
using testing::kProjectKey;

// Returns the whole history, current entry first, because a difference keeps its added and removed
// parts in separate entries.
plugin::StringList Entries(const CCOptionSet& s, int list) {
    plugin::StringList out;
    s.CopyList(list, out);
    return out;
}

// Joins n numbered names with commas: Macros(3, "M") gives M0,M1,M2. The names are distinct, so n
// names fill n places against a limit.
std::string Macros(int n, const char* prefix) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + std::string(prefix) + std::to_string(i);
    return out;
}

TEST(CCDifference, OnlyWhatChanged) {
    CCModule m;
    const CCOptionSet old = m.Set();
    CCOptionSet edited = old;
    EXPECT_EQ(edited.MakeDifference(old)->HasDifference(), 0);
    edited.SetValue(kVerbose, 1);
    const auto d = edited.MakeDifference(old);
    // Unchanged options read 0 in the difference whatever the sets hold: kColumns is 132 by
    // default in both sets and still gives 0 here.
    for (int n = 1; n <= kOptionCount; ++n)
        EXPECT_EQ(d->GetValue(n), n == kVerbose ? 1 : 0) << n;
    // For a list number GetValue answers the count of entries, so 0 means that the list carries no
    // change.
    for (int n = kDefine; n <= kFunccall; ++n)
        EXPECT_EQ(d->GetValue(n), 0) << n;
    EXPECT_EQ(d->HasDifference(), 1);
}

TEST(CCDifference, SingleValueLists) {
    CCModule m;
    CCOptionSet old = m.Set();
    old.SetCurrent(kOutobjectcmb, "obj");
    old.SetCurrent(kTmpFile, "same");
    CCOptionSet edited = old;
    // Emptying a value must stay distinct from leaving it alone, so the difference carries @Del
    // for it. kTmpFile, equal in both sets, gets no entry at all.
    edited.SetCurrent(kOutobjectcmb, "");
    edited.SetCurrent(kOther, "-v");
    const auto d = edited.MakeDifference(old);
    EXPECT_EQ(Entries(*d, kOutobjectcmb), plugin::StringList{"@Del"});
    EXPECT_EQ(Entries(*d, kOther), plugin::StringList{"-v"});
    EXPECT_EQ(d->GetValue(kTmpFile), 0);
    EXPECT_EQ(d->HasDifference(), 1);

    CCOptionSet source = m.Set(std::string(kProjectKey) + " /project/a.c");
    source.SetCurrent(kOutobjectcmb, "mine");
    // Applying @Del puts an empty current value on top and keeps the source's own "mine" as an
    // earlier entry; the marker itself does not land in the source's list.
    EXPECT_EQ(source.ApplyDifference(*d, edited), 0);
    EXPECT_EQ(Entries(source, kOutobjectcmb), (plugin::StringList{"", "mine"}));
    EXPECT_EQ(source.Current(kOther), "-v");
}

TEST(CCDifference, CommaListsMerge) {
    CCModule m;
    CCOptionSet old = m.Set();
    old.SetCurrent(kDefine, "A,B");
    CCOptionSet edited = old;
    edited.SetCurrent(kDefine, "B,C");
    const auto d = edited.MakeDifference(old);
    // A comma list's difference has two entries, the items to add and then the items to remove:
    // from A,B to B,C that is C and A.
    EXPECT_EQ(Entries(*d, kDefine), (plugin::StringList{"C", "A"}));
    struct Case {
        const char* source;
        const char* want;
    };
    // The source's own items keep their order and new ones go at the end: A,B,D loses A and gains
    // C. In C,A,A only one A goes, and C is not added a second time.
    const Case cases[] = {{"B,D", "B,D,C"}, {"A,B,D", "B,D,C"}, {"", "C"}, {"C,A,A", "C,A"}};
    for (const auto& c : cases) {
        CCOptionSet s = m.Set(std::string(kProjectKey) + " /project/a.c");
        if (*c.source)
            s.SetCurrent(kDefine, c.source);
        EXPECT_EQ(s.ApplyDifference(*d, edited), 0) << c.source;
        EXPECT_EQ(s.Current(kDefine), c.want) << c.source;
    }

    // Quoted items keep their commas; everything removed, everything new.
    old.SetCurrent(kUndefine, "\"P,Q\",R");
    edited.SetCurrent(kUndefine, "");
    edited.SetCurrent(kInclude, "inc");
    // Undefine has nothing to add, so @NoAdd holds the first place and the removed items stay the
    // second entry. Include is the reverse case, with @NoDel in second place.
    const auto d2 = edited.MakeDifference(old);
    EXPECT_EQ(Entries(*d2, kUndefine), (plugin::StringList{"@NoAdd", "\"P,Q\",R"}));
    EXPECT_EQ(Entries(*d2, kInclude), (plugin::StringList{"inc", "@NoDel"}));
    CCOptionSet s = m.Set(std::string(kProjectKey) + " /project/a.c");
    // The items stand in another order than in the difference; both are still found, and the
    // quoted P,Q counts as one item.
    s.SetCurrent(kUndefine, "R,\"P,Q\",S");
    s.ApplyDifference(*d2, edited);
    EXPECT_EQ(s.Current(kUndefine), "S");
    EXPECT_EQ(s.Current(kInclude), "inc");
}

TEST(CCDifference, IncludeFoldersCompareWithoutCase) {
    CCModule m;
    CCOptionSet old = m.Set();
    old.SetCurrent(kInclude, "Inc,/usr/q3v");
    CCOptionSet edited = old;
    edited.SetCurrent(kInclude, "inc,/usr/Q3V,new");
    const auto d = edited.MakeDifference(old);
    // Inc and inc are the same folder, as are /usr/q3v and /usr/Q3V, so only new counts as added
    // and nothing as removed.
    EXPECT_EQ(Entries(*d, kInclude), (plugin::StringList{"new", "@NoDel"}));
    // Macros compare exactly.
    old.SetCurrent(kDefine, "a");
    edited.SetCurrent(kDefine, "A");
    EXPECT_EQ(Entries(*edited.MakeDifference(old), kDefine), (plugin::StringList{"A", "a"}));
}

TEST(CCDifference, ListsPastTheirLimitStayAndTheRestApplies) {
    CCModule m;
    CCOptionSet old = m.Set();
    CCOptionSet edited = old;
    edited.SetCurrent(kDefine, "NEW");
    edited.SetCurrent(kUndefine, "U_NEW");
    edited.SetCurrent(kInclude, "new_inc");
    edited.SetValue(kColumns, 100);
    const auto d = edited.MakeDifference(old);
    struct Case {
        int list;
        int count;
        int bit;
    };
    const Case cases[] = {{kDefine, kMaxMacros, kDefineLimit},
                          {kUndefine, kMaxMacros, kUndefineLimit},
                          {kInclude, kMaxIncludeFolders, kIncludeLimit}};
    for (const auto& c : cases) {
        CCOptionSet full = m.Set(std::string(kProjectKey) + " /project/a.c");
        const std::string held = Macros(c.count, "M");
        // The list starts exactly at its limit, for example 30 macros M0 to M29. One more would
        // make 31, so the list must stay as it is and its bit come back.
        full.SetCurrent(c.list, held);
        EXPECT_EQ(full.ApplyDifference(*d, edited), c.bit) << c.list;
        EXPECT_EQ(full.Current(c.list), held) << c.list;
        // A refused list does not hold back the other changes: the new column count still arrives.
        EXPECT_EQ(full.GetValue(kColumns), 100);

        CCOptionSet room = m.Set(std::string(kProjectKey) + " /project/a.c");
        // One place is free here: 29 macros and NEW make 30, which still fits, so no bit is set.
        room.SetCurrent(c.list, Macros(c.count - 1, "M"));
        EXPECT_EQ(room.ApplyDifference(*d, edited), 0) << c.list;
    }
}

TEST(CCDifference, SourceSetsOfTheMode) {
    CCModule m;
    CCOptionSetList list;
    list.AddOrReplace(m.Set(kProjectKey));
    const std::vector<std::string> sources = {"/project/a.c", "/project/b.c"};
    std::vector<std::string> found;
    // The project's own set is in the list but is not a source's set, so nothing is found.
    EXPECT_FALSE(CollectSourceSets(list, kProjectKey, sources, found));
    EXPECT_TRUE(found.empty());
    list.AddOrReplace(m.Set(std::string(kProjectKey) + " /project/b.c"));
    // This set of a.c lies under a different mode's key, so a search with kProjectKey must pass it
    // over.
    list.AddOrReplace(m.Set("Options.CCQ3V0 1 /project/a.c"));
    EXPECT_TRUE(CollectSourceSets(list, kProjectKey, sources, found));
    EXPECT_EQ(found, std::vector<std::string>{std::string(kProjectKey) + " /project/b.c"});
}

} // namespace
} // namespace q3v::ccq3v0p
