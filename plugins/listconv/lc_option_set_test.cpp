// The list converter's set: its words, and how it is read and written.
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/lc_test_support.h"

#include "plugins/framework/project_text.h"

#include <gtest/gtest.h>

namespace q3v::lcnvq3v0p {
namespace {

using testing::ListModule;

TEST(ListOptionText, WordsInOrderOnlyWhenTheConverterRuns) {
    struct Case {
        int run, error;
        const char *o, *e, *f, *etc;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, "lst/", "err", "u.txt", "-x", ""},
        {1, 0, "", "", "", "", ""},
        {1, 0, "lst/", "", "", "", "-olst/|"},
        {1, 1, "", "", "", "", "-e|"},
        {1, 1, "my lists/", "err dir", "", "", "-o\"my lists/\"|-e\"err dir\"|"},
        {1, 0, "\"my lists/\"", "", "", "", "-o\"my lists/\"|"},
        {1, 1, "lst", "e", "u.txt", "-zz -y", "-olst|-ee|-fu.txt|-zz -y|"},
    };
    for (const Case& c : cases) {
        ListModule m;
        auto set = m.Set();
        set.SetValue(kRun, c.run);
        set.SetValue(kErrorList, c.error);
        const std::pair<int, const char*> items[] = {
            {kOList, c.o}, {kEList, c.e}, {kParameterfileList, c.f}, {kEtceteraList, c.etc}};
        for (const auto& [item, v] : items)
            if (*v)
                set.SetItem(item, 0, v);
        EXPECT_EQ(OptionText(set, "|"), c.text) << c.o << " " << c.etc;
    }
}

TEST(ListOptionSet, StoredKeysReadAndWrittenInTheirOrder) {
    ListModule m;
    plugin::ProjectText file;
    const std::string long_value(300, 'a');
    file.SetText("[Options.LCNVQ3V0 0]\r\nVersion=200\r\nLCNV_GO=1\r\nO0=\r\nO1=old/\r\n"
                 "E=1\r\nE0=errs\r\nParameterfile0=" + long_value +
                 "\r\nEtcetera0=-q\r\nCommandFile=1\r\n");
    auto set = m.Set();
    ASSERT_TRUE(set.Load(file));
    EXPECT_EQ(set.GetValue(kRun), 1);
    EXPECT_EQ(set.GetValue(kErrorList), 1);
    EXPECT_EQ(set.GetValue(kOList), 2);
    EXPECT_EQ(set.Current(kParameterfileList), long_value); // read whole
    EXPECT_EQ(m.module.switch_value, 1);

    plugin::ProjectText out;
    ASSERT_TRUE(set.Save(out));
    EXPECT_EQ(out.Text(), "[Options.LCNVQ3V0 0]\r\nVersion=200\r\nLCNV_GO=1\r\nO0=\r\nO1=old/\r\n"
                          "E0=errs\r\nE=1\r\nParameterfile0=" + long_value +
                          "\r\nEtcetera0=-q\r\nCommandFile=1\r\n");

    // A section without "LCNV_GO" keeps the run flag; one without "Version" is no set.
    plugin::ProjectText partial;
    partial.SetText("[Options.LCNVQ3V0 0]\r\nVersion=200\r\nO0=x\r\n[Options.LCNVQ3V0 1]\r\nO0=y\r\n");
    EXPECT_TRUE(set.Load(partial));
    EXPECT_EQ(set.GetValue(kRun), 1);
    EXPECT_EQ(set.Current(kOList), "x");
    auto other = m.Set("Options.LCNVQ3V0 1");
    EXPECT_FALSE(other.Load(partial));
    EXPECT_EQ(other.GetValue(kRun), 0);
}

} // namespace
} // namespace q3v::lcnvq3v0p
