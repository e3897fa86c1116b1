// The wizard's real-time OS step offscreen on a project of the other family: the registered
// products after "使用しない", the OS type written into the project when the step is left and
// through "RTOSの設定(&S)..." with the OS plug-in, E1716 without one.
#include "ide/project/windows/new_wspace_rtos_page.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/testing_other_family_fixture.h"

#include <QComboBox>

namespace q3v::ide {
namespace {

using wizardtest::OtherFamilyFixture;
struct RtosStep : OtherFamilyFixture {};
using Page = CNewWSpaceRtosPage;

std::vector<std::string> Items(const QComboBox* combo) {
    std::vector<std::string> out;
    for (int i = 0; combo && i < combo->count(); ++i)
        out.push_back(combo->itemText(i).toStdString());
    return out;
}

TEST_F(RtosStep, OsStepWritesTheChosenOsIntoTheProject) {
    Start();
    Page& page = sheet->rtos_page();
    ASSERT_EQ(Active(), &page);
    auto* list = page.ItemAs<QComboBox>(Page::kIdcOsList);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"使用しない", "ZKERN", "ZKERNPRO"}));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(page.Item(Page::kIdcOsSettings)->isEnabled());
    EXPECT_EQ(sheet->windowTitle().toStdString(),
              "新規ﾌﾟﾛｼﾞｪｸﾄを追加 - ｽﾃｯﾌﾟ 2/8 [ﾘｱﾙﾀｲﾑOSの選択]");
    EXPECT_NE(page.ItemText(kIdcStepGuide).find("RTOSがｲﾝｽﾄｰﾙされていない場合は"),
              std::string::npos);

    ASSERT_TRUE(page.Select(Page::kIdcOsList, 2));
    EXPECT_TRUE(page.Item(Page::kIdcOsSettings)->isEnabled());
    ASSERT_TRUE(Next());
    EXPECT_EQ(Active(), &sheet->startup_page());
    EXPECT_EQ(page.chosen_os(), "ZKERNPRO");
    EXPECT_EQ(OsType(), "ZKERNPRO");

    // Back selects the stored choice again; "使用しない" writes an empty OS type.
    ASSERT_TRUE(Back());
    EXPECT_EQ(list->currentIndex(), 2);
    ASSERT_TRUE(page.Select(Page::kIdcOsList, 0));
    EXPECT_FALSE(page.Item(Page::kIdcOsSettings)->isEnabled());
    ASSERT_TRUE(Next());
    EXPECT_EQ(page.chosen_os(), "");
    EXPECT_EQ(OsType(), "");
}

TEST_F(RtosStep, OsSettingsWriteTheOsAndRunTheOsPlugin) {
    Start();
    Page& page = sheet->rtos_page();
    ASSERT_TRUE(page.Select(Page::kIdcOsList, 1));
    const size_t before = testing::Slurp(P("lib/m_os.log")).size();
    ASSERT_TRUE(page.Press(Page::kIdcOsSettings));
    EXPECT_EQ(OsType(), "ZKERN");
    EXPECT_EQ(page.chosen_os(), "ZKERN");
    EXPECT_EQ(page.GetSelectedOs(), "ZKERN");
    // The OS plug-in was asked to run its settings entry.
    EXPECT_GT(testing::Slurp(P("lib/m_os.log")).size(), before);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(RtosStep, OsSettingsWithoutAnOsPluginGiveE1716) {
    Register();
    host.registry.erase("M4J2X.OX\\Tool2");
    Open();
    Page& page = sheet->rtos_page();
    ASSERT_TRUE(page.Select(Page::kIdcOsList, 1));
    ASSERT_TRUE(page.Press(Page::kIdcOsSettings));
    EXPECT_EQ(host.ShownIds(), std::vector<int>{msg::kE1716});
    EXPECT_EQ(OsType(), "ZKERN");
}

TEST_F(RtosStep, WithoutRegisteredProductsOnlyNoOsIsOffered) {
    Register();
    host.registry.erase("M4J2.OS\\OS1");
    host.registry.erase("M4J2.OS\\OS2");
    Open();
    EXPECT_EQ(Items(sheet->rtos_page().ItemAs<QComboBox>(Page::kIdcOsList)),
              std::vector<std::string>{"使用しない"});
}

} // namespace
} // namespace q3v::ide
