#include "platform/install_layout.h"

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// The installation a program off any tree (a medium) finds on PATH: the first folder named bin
// that holds the program as an executable file, never the program's own folder.
TEST(InstallLayout, InstallationOnPathIsTheFirstBinHoldingTheProgram) {
    namespace fs = std::filesystem;
    ScratchDir d;
    auto program = [&](const std::string& rel, bool exec) {
        fs::create_directories(fs::path(d / rel).parent_path());
        std::ofstream(d / rel) << "#!/bin/sh\n";
        fs::permissions(d / rel, exec ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    };
    program("a/bin/devfilereg", true);
    program("b/bin/devfilereg", true);
    program("plain/devfilereg", true);      // folder not named bin: no tree
    program("noexec/bin/devfilereg", false); // not executable
    fs::create_directories(d / "other/bin");
    fs::create_directories(d / "b/bin/devfilereg.d");
    fs::create_directories(d / "dirprog/bin/devfilereg"); // a folder of that name
    fs::create_directory_symlink(d / "a/bin", d / "alias");
    const std::string D = fs::canonical(d.path()).string() + "/";
    struct Row { std::string path, own, want; } rows[] = {
        {D + "a/bin:" + D + "b/bin", "/nowhere/", D + "a/"},
        {D + "other/bin::" + D + "plain:" + D + "noexec/bin:" + D + "dirprog/bin:" + D + "b/bin", "/nowhere/", D + "b/"},
        {D + "a/bin/:" + D + "b/bin", D + "alias/", D + "b/"}, // its own folder, through a link
        {D + "a/bin", D + "a/bin/", ""},
        {"", "/nowhere/", ""},
        {D + "missing/bin:relative/bin", "/nowhere/", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(installation_on_path("devfilereg", r.path, r.own), r.want) << r.path << " own " << r.own;
}

} // namespace
} // namespace q3v::platform
