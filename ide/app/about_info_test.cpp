/*
 * Checks the About texts against a registry tree built afresh for each test, with fake project and
 * device objects as the sources. The version records come from real staged programs, so Q3V_STAGE
 * must name the folder whose bin holds them, and Q3V_REGISTRY must be set. The fixture registers
 * good tools mixed with entries that must be skipped; single tests then change the fakes or the
 * registry before gathering. Message boxes go to scripted prompts, whose record shows what
 * appeared.
 */
#include "ide/app/about_info.h"

#include "ide/app/messages.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "platform/version_record.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace q3v::ide::app {
namespace {

using platform::RootKey;

// The short name is returned unless the full path is asked for, so a test that sees the full path
// knows which form GatherAboutData requested.
struct FakeProject : AboutProject {
    std::string path = "/w/demo/demo.prj";
    std::string series = "Q3V0";
    std::string GetCurPrjFilePath(bool full) const override { return full ? path : "demo.prj"; }
    std::string GetCurPrjSeries() const override { return series; }
};

struct FakeDevice : AboutDeviceFile {
    bool opens = true;
    std::string name = "Q3V0A12", second = "Q3V0A12B", path = "/opt/q3v0/dev/dq3v0a12.q3v";
    std::string version = "E1.02a";
    // Stays empty until OpenDevice is called, which lets a test tell a device that failed to open
    // from one never asked for.
    std::string asked;
    bool OpenDevice(const std::string& project_path) override {
        asked = project_path;
        return opens;
    }
    std::string DeviceName() const override { return name; }
    std::string SecondName() const override { return second; }
    std::string FilePath() const override { return path; }
    std::string GetVersionText() const override { return version; }
};

std::string Staged(const char* program) {
    const char* stage = std::getenv("Q3V_STAGE");
    return std::string(stage ? stage : "") + "/bin/" + program;
}

// A std::string, so that literals can be appended with +; two character pointers could not be
// added.
const std::string kKavDev = kDeviceRegistrationKey;

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStrings();
        ASSERT_TRUE(std::getenv("Q3V_REGISTRY")) << "runs under the test launcher";
        // Clearing first lets SetUp run again inside a test and start from the same tree.
        platform::registry_delete_key(RootKey::local_machine, "Software\\KAV Tools");
        // The series names its device key with several dots; only the part before the
        // first one names the version key.
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, kKavDev + "Q3V0", "Dev",
                                           "Q3V0A.12.std"));
        const std::string ver = kKavDev + "Q3V0A.VER";
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, ver, "Assembler",
                                           Staged("raq3v0")));
        // This file exists but holds no version record. Like the missing file and the number value
        // below, it sits between good tools, so the result also shows that skipping does not
        // disturb the order.
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, ver, "NoRecord",
                                           scratch.write("notes.txt", "no record here")));
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, ver, "Linker",
                                           Staged("lkq3v0")));
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, ver, "Gone", "/no/such/file"));
        ASSERT_TRUE(platform::registry_set_dword(RootKey::local_machine, ver, "Count", 3));
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, ver, "Converter",
                                           Staged("ocq3v0")));
        // A decoy named after the first two parts.
        ASSERT_TRUE(platform::registry_set(RootKey::local_machine, kKavDev + "Q3V0A.12.VER",
                                           "X", Staged("raq3v0")));
    }
    void TearDown() override {
        platform::registry_delete_key(RootKey::local_machine, "Software\\KAV Tools");
    }
    ui::ScriptedPrompts prompts{[this](const std::string& m) { failures.push_back(m); }};
    std::vector<std::string> failures;
    platform::testing::ScratchDir scratch;
    FakeProject project;
    FakeDevice device;
};

// The product name of one staged tool serves for all three expected lines, so the tools must share
// it. The text in brackets marks an unreadable record, and the caller stops on it.
std::string Version() {
    const auto record = platform::read_version_record(Staged("raq3v0"));
    return record ? record->at("ProductName") : "(no record)";
}

TEST_F(AboutTest, ToolAndDeviceTrees) {
    const AboutData data = GatherAboutData(project, device);
    const std::string product = Version();
    ASSERT_NE(product, "(no record)") << "the tools are staged by the build";
    // The second word of each line is the Comments field of that program's record. Three of the
    // six registered values remain, in the order they were set.
    EXPECT_EQ(data.tools, (std::vector<AboutTreeItem>{
                              {product + " raq3v0", Staged("raq3v0")},
                              {product + " lkq3v0", Staged("lkq3v0")},
                              {product + " ocq3v0", Staged("ocq3v0")},
                          }));
    ASSERT_TRUE(data.device);
    EXPECT_EQ(*data.device,
              (AboutTreeItem{"Q3V0A12(Q3V0A12B) E1.02a", "/opt/q3v0/dev/dq3v0a12.q3v"}));
    EXPECT_EQ(device.asked, "/w/demo/demo.prj");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(AboutTest, NoProjectLeavesBothTreesEmptyAndSaysNothing) {
    // Only the path is emptied; series and registration would still yield three tools, so it is
    // the early return that is tested.
    project.path.clear();
    const AboutData data = GatherAboutData(project, device);
    EXPECT_TRUE(data.tools.empty());
    EXPECT_FALSE(data.device);
    EXPECT_EQ(device.asked, "");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AboutTest, MissingRegistrationShowsItsMessageAndStillFillsTheDevice) {
    const std::string e1412 =
        "E1412: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ中にﾃﾞﾊﾞｲｽ･ﾌｧｲﾙ情報が見つかりませんでした。\r\n"
        "ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのﾊﾞｰｼﾞｮﾝは、表示しません。";
    const std::string e1717 =
        "E1717: ﾚｼﾞｽﾄﾘにﾊﾞｰｼﾞｮﾝ情報が登録されていません。\r\n"
        "この機能に対応したKAVｴﾚｸﾄﾛﾆｸｽ ﾂｰﾙ製品が正常にｲﾝｽﾄｰﾙされているか確認してください。";
    struct Case {
        const char* name;
        std::function<void(FakeProject&)> arrange;
        int id;
        std::string text;
    } cases[] = {
        {"no series", [](FakeProject& p) { p.series.clear(); }, kMsgNoDeviceInfo, e1412},
        {"no Dev value", [](FakeProject& p) { p.series = "Q3V9"; }, kMsgNoDeviceInfo, e1412},
        {"Dev without a dot",
         [](FakeProject&) {
             platform::registry_set(RootKey::local_machine, kKavDev + "Q3V0", "Dev", "Q3V0A");
         },
         kMsgNoDeviceInfo, e1412},
        {"no version key",
         [](FakeProject&) {
             // The key name becomes Q3V0B.VER, which SetUp does not create.
             platform::registry_set(RootKey::local_machine, kKavDev + "Q3V0", "Dev", "Q3V0B.1");
         },
         kMsgNoVersionKey, e1717},
    };
    for (const Case& c : cases) {
        // Puts back the Dev value that the case before may have overwritten.
        SetUp();
        c.arrange(project);
        // The list of shown prompts grows over the cases, so each case counts from its own start
        // and expects exactly one more.
        const size_t before = prompts.shown().size();
        prompts.Expect(c.id, ui::kIdOk);
        const AboutData data = GatherAboutData(project, device);
        EXPECT_TRUE(data.tools.empty()) << c.name;
        EXPECT_TRUE(data.device) << c.name;
        ASSERT_EQ(prompts.shown().size(), before + 1) << c.name;
        EXPECT_EQ(prompts.shown().back().text, c.text) << c.name;
        EXPECT_EQ(prompts.shown().back().style, ui::kMbIconExclamation | ui::kMbOk) << c.name;
        project = FakeProject();
    }
    EXPECT_TRUE(prompts.done());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(AboutTest, EmptyVersionKeyGivesNoToolsAndNoMessage) {
    // Deleting and creating again leaves a key that exists but has no values, so the existence
    // check passes and the loop has nothing to visit.
    platform::registry_delete_key(RootKey::local_machine, kKavDev + "Q3V0A.VER");
    ASSERT_TRUE(platform::registry_create_key(RootKey::local_machine, kKavDev + "Q3V0A.VER"));
    EXPECT_TRUE(FillToolList(project).empty());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AboutTest, DeviceItemForms) {
    device.second.clear();
    device.version = "V1.02";
    EXPECT_EQ(GatherAboutData(project, device).device->text, "Q3V0A12 V1.02");
    // A device that does not open costs only its own item, as the tools are gathered before it.
    device.opens = false;
    const AboutData data = GatherAboutData(project, device);
    EXPECT_FALSE(data.device);
    EXPECT_EQ(data.tools.size(), 3u);
}

TEST_F(AboutTest, OwnVersionLineFromTheProgramsRecord) {
    const auto record = platform::read_version_record(Staged("lkq3v0"));
    ASSERT_TRUE(record);
    EXPECT_EQ(OwnVersionLine(Staged("lkq3v0")),
              record->at("ProductName") + " " + record->at("FileVersion"));
    EXPECT_EQ(OwnVersionLine(scratch.write("plain", "not a program")), "");
}

} // namespace
} // namespace q3v::ide::app
