/*
 * Checks the state of a CQuilloView directly after construction over a fake environment: the face
 * name comes from the host's strings, both print options are on, and no document is attached.
 */
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_view.h"
#include "ide/editor/testing/fake_view_env.h"
#include "ide/editor/testing/recording_view_window.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(QuilloViewLife, NewViewStartsFromTheDefaultFace) {
    testing::FakeViewEnv env;
    // Set before the view is built, since the test calls nothing afterwards that could load it.
    env.host.strings["FaceName"] = "IPAGothic";
    CQuilloView view(env);
    EXPECT_EQ(view.m_logFont.faceName, "IPAGothic");
    EXPECT_EQ(view.m_logFont.pitchAndFamily, 0x31);
    EXPECT_TRUE(view.m_bOutputFirstLine);
    EXPECT_TRUE(view.m_bPrintRangeFromSelection);
    EXPECT_EQ(view.GetDocPtr(), nullptr);
}

} // namespace
} // namespace q3v::ide
