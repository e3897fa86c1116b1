#include "ide/app/windows/whats_new.h"

#include "ide/tools/windows/level_dlg.h"
#include "ide/util/registry_keys.h"
#include "ui/testing/dialog_script.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using ui::testing::DialogScripts;

TEST(WhatsNewAtStartup, ShownOnceForEachNewerVersion) {
    CRegistry registry("Orvex");
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // A first start (no settings yet) shows nothing but records the version.
    EXPECT_FALSE(ShowWhatsNewOnce(registry, std::string("9.00"), nullptr));
    EXPECT_EQ(registry.GetString("System", "FileVersion", ""), "9.00");
    registry.WriteDword("Quillo_Env", "Tab", 4);
    const struct {
        const char* version;
        bool shown;
    } starts[] = {
        {"9.00", false},  // the same version again
        {"10.00", true},  // newer by its numbers, though lower as text
        {"10.00", false}, // not twice
        {"9.50", false},  // an older program
        {"10.01", true},
    };
    int shown = 0;
    for (const auto& s : starts) {
        SCOPED_TRACE(s.version);
        if (s.shown) scripts.For(tools::kIddWhatsNew).Press(1);
        EXPECT_EQ(ShowWhatsNewOnce(registry, std::string(s.version), nullptr), s.shown);
        shown += s.shown;
        EXPECT_EQ(scripts.runs(tools::kIddWhatsNew), shown);
        EXPECT_EQ(registry.GetString("System", "FileVersion", ""), s.version);
    }
    // A program without a readable version has nothing to tell: no dialog, and the stored
    // version is cleared so the next readable one is shown.
    EXPECT_FALSE(ShowWhatsNewOnce(registry, std::nullopt, nullptr));
    EXPECT_EQ(registry.GetString("System", "FileVersion", "none"), "none");
    scripts.For(tools::kIddWhatsNew).Press(1);
    EXPECT_TRUE(ShowWhatsNewOnce(registry, std::string("10.01"), nullptr));
}

} // namespace
} // namespace q3v::ide::app
