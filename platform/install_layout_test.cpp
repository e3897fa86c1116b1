#include "platform/install_layout.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;
using testing::ScratchDir;

// The test program lives in the build tree's folder of its library; its tree's "lib" is
// that folder's parent plus lib/.
TEST(InstallLayout, FoldersBesideTheProgramsFolder) {
    std::string dir = program_dir();
    std::string parent = dir.substr(0, dir.find_last_of('/', dir.size() - 2) + 1);
    EXPECT_EQ(installed_folder("lib"), parent + "lib/");
    EXPECT_EQ(installed_folder("inc"), parent + "inc/");
}

// A registered folder wins and is used as recorded; without one the installed tree's.
TEST(InstallLayout, RegistryValueElseInstalledFolder) {
    ScratchDir d;
    ScopedEnv e("Q3V_REGISTRY", (d / "reg").c_str());
    EXPECT_EQ(compiler_library_folder(), installed_folder("lib"));
    EXPECT_EQ(compiler_include_folder(), installed_folder("inc"));
    ASSERT_TRUE(registry_set(RootKey::local_machine, "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG",
                             "LIB1", "/opt/q3v/lib/"));
    ASSERT_TRUE(registry_set(RootKey::local_machine, "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC", "INC1",
                             "/opt/q3v/inc"));
    EXPECT_EQ(compiler_library_folder(), "/opt/q3v/lib/");
    EXPECT_EQ(compiler_include_folder(), "/opt/q3v/inc");
    // Each value belongs to its own key.
    ASSERT_TRUE(registry_delete_value(RootKey::local_machine,
                                      "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG", "LIB1"));
    EXPECT_EQ(compiler_library_folder(), installed_folder("lib"));
    EXPECT_EQ(compiler_include_folder(), "/opt/q3v/inc");
}

} // namespace
} // namespace q3v::platform
