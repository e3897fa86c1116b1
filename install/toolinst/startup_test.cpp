// The start-up: one instance, the language, the program folder and the start-up keys.
#include "install/toolinst/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "install/toolinst/medium_fixture_for_tests.h"
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"

namespace q3v::toolinst {
namespace {

// Each test gets a runtime folder of its own, so its lock cannot meet that of an installer running
// on the machine. `run` is declared before `runtime`, which needs its path. LC_ALL and LC_MESSAGES
// are unset because they would win over LANG.
class StartUpTest : public testing::MediumFixture {
  protected:
    platform::testing::ShortDir run;
    platform::testing::ScopedEnv runtime{"XDG_RUNTIME_DIR", run.path().c_str()};
    platform::testing::ScopedEnv lang{"LANG", "ja_JP.UTF-8"};
    platform::testing::ScopedEnv lc_all{"LC_ALL", nullptr};
    platform::testing::ScopedEnv lc_messages{"LC_MESSAGES", nullptr};
};

// The lock taken directly here plays the other instance, so StartUp has to find it held and return
// no value.
TEST_F(StartUpTest, ASecondInstanceEndsWithoutAWord) {
    const std::string rt = platform::open_runtime_dir().path;
    auto first = platform::NamedMutex::try_acquire(rt, kProgramLock);
    ASSERT_TRUE(first && first->held());
    EXPECT_FALSE(StartUp({}, Medium() + "install").has_value());
    EXPECT_TRUE(first->held()) << "the first instance keeps its lock";
}

TEST_F(StartUpTest, LanguageFolderAndVariantOfAStart) {
    // Only the English file has DEVFILEREG and TK, so the flags checked below also tell which of
    // the two files was read.
    Write("INSTALL_J.INI", "[CD]\r\nBASE=x\r\n");
    Write("INSTALL_E.INI", "[CD]\r\nBASE=x\r\nDEVFILEREG=DEVFILEREG.EXE\r\nTK=1\r\n");
    std::optional<InstallerControl> c = StartUp({"/x", "/LE"}, Medium() + "install");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->language, kEnglish);
    EXPECT_EQ(c->program_folder, Medium());
    EXPECT_EQ(c->own_arguments, (std::vector<std::string>{"/x", "/LE"}));
    EXPECT_EQ(c->control_file, Medium() + "INSTALL_E.INI");
    EXPECT_TRUE(c->device_group);
    EXPECT_TRUE(c->preselect_first_package);
    // 102 + 0 with the device group + 10000 for English.
    EXPECT_EQ(DialogTemplate(*c), 10102);
    EXPECT_EQ(Text(kMsgFinished), "Installation finished.");
    // The same process holds the lock already; a start without options takes the locale.
    std::optional<InstallerControl> ja = StartUp({}, Medium() + "install");
    ASSERT_TRUE(ja.has_value());
    EXPECT_EQ(ja->language, kJapanese);
    EXPECT_EQ(ja->control_file, Medium() + "INSTALL_J.INI");
    EXPECT_FALSE(ja->device_group);
    // 102 + 35 without the device group + 0 for Japanese.
    EXPECT_EQ(DialogTemplate(*ja), 137);
    // The second start must also switch the texts back, although the table was registered by the
    // first.
    EXPECT_EQ(Text(kMsgFinished), "インストールを終了しました。");
}

} // namespace
} // namespace q3v::toolinst
