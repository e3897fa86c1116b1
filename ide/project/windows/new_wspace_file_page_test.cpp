// The base of the wizard's file steps on a project of the other family: the input types it
// loads (with and without the all-files entry), what makes them unavailable, and the
// related-file record it fills.
#include "ide/project/prj_data.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_file_page.h"
#include "ide/project/windows/testing_other_family_fixture.h"

namespace q3v::ide {
namespace {

using wizardtest::OtherFamilyFixture;
struct FilePageBase : OtherFamilyFixture {
    CNewWSpaceFilePage& page() { return sheet->startup_page(); }
};

TEST_F(FilePageBase, InputTypesOfTheSeriesAndTheRecordTheyFill) {
    Start();
    CNewWSpaceFilePage& base = page();
    ASSERT_TRUE(Next()); // the start-up step is made and loaded its type
    ASSERT_TRUE(base.LoadInputType(5, true));
    EXPECT_EQ(base.extensions(), std::vector<std::string>{".dir"});
    EXPECT_EQ(base.filter(), "ﾘﾝｸ･ﾃﾞｨﾚｸﾃｨﾌﾞ･ﾌｧｲﾙ(*.dir)|*.dir|すべて表示(*.*)|*.*||");
    EXPECT_EQ(base.input_type_index(), 5u);
    EXPECT_EQ(base.input_type_flag(), 1u);
    EXPECT_TRUE(base.IsInputTypeAvailable());
    EXPECT_TRUE(base.IsInputExtension(P("p/p.DIR")));
    EXPECT_FALSE(base.IsInputExtension(P("p/crt.s")));

    RelatedFileRecord record;
    const std::string longPath = P("p/") + std::string(300, 'n') + ".dir";
    ASSERT_TRUE(base.FillRelatedFileRecord(record, longPath));
    EXPECT_EQ(record.path, longPath.substr(0, 259));
    EXPECT_EQ(record.inputFlag, 1u);
    EXPECT_EQ(record.typeIndex, 5u);
    EXPECT_FALSE(base.FillRelatedFileRecord(record, ""));

    // A type that cannot serve leaves the page without one.
    host.registry["M4J2X.ORVEX\\INP_TYPE6"] = "Map|MAP|0";
    EXPECT_FALSE(base.LoadInputType(6, false));
    EXPECT_TRUE(base.extensions().empty());
    EXPECT_FALSE(base.IsInputTypeAvailable());
    EXPECT_FALSE(base.FillRelatedFileRecord(record, P("p/p.dir")));
    // Without a kind label the type is not available either.
    ASSERT_TRUE(base.LoadInputType(5, false));
    base.SetKindLabel("");
    EXPECT_FALSE(base.IsInputTypeAvailable());
}

TEST_F(FilePageBase, ToolsBeforeBuildInterface5OfferNoInputType) {
    Register();
    Plugin(1, "m_cc", "desc 1 0 1 0 420 c s\n");
    host.registry.erase("M4J2X.OX\\Tool2");
    Open();
    ASSERT_TRUE(Next());
    EXPECT_FALSE(page().LoadInputType(4, false));
    EXPECT_FALSE(page().IsInputTypeAvailable());
    // The start-up step then offers no choice but none.
    EXPECT_EQ(sheet->startup_page().GetCheckedMode(), CNewWSpaceStartupFilePage::kNoStartup);
}

TEST_F(FilePageBase, ShowMessageAnswersTheQuestionsByTheirFirstButton) {
    Start();
    prompts.Expect(msg::kQ2600, ui::kIdYes)
        .Expect(msg::kQ2600, ui::kIdNo)
        .Expect(msg::kQ2011, ui::kIdYes)
        .Expect(kMsgBadExtension, ui::kIdOk);
    EXPECT_EQ(page().ShowMessage(msg::kQ2600, P("p/a.s")), 1);
    EXPECT_EQ(page().ShowMessage(msg::kQ2600, P("p/a.s")), 7);
    EXPECT_EQ(page().ShowMessage(msg::kQ2011, P("q")), 1);
    EXPECT_EQ(page().ShowMessage(kMsgBadExtension), 1);
    EXPECT_EQ(prompts.shown()[0].args, std::vector<std::string>{P("p/a.s")});
    EXPECT_TRUE(prompts.shown()[3].args.empty());
}

} // namespace
} // namespace q3v::ide
