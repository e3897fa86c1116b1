/*
 * Registers device files one by one as a batch does and checks the questions, the store and the
 * copied files; further tests cover a store that cannot be written, the lookup of the root folder
 * and the entry texts. `answer` and `ask` carry the user's choice from call to call, so setting
 * them back to 0 and 1 starts a new batch. RegisterBatches compares its whole transcript with a
 * golden file, while the other tests check results directly.
 */
#include "install/devreg/registration.h"

#include "install/devreg/registration_fixture_for_tests.h"
#include "install/devreg/registration_names.h"
#include "platform/registry.h"

namespace q3v::install {
namespace {

using namespace testing;
namespace reg = platform;

constexpr std::string_view kSettings = "Software\\KAV Electronics Tools\\Installer\\Settings";

class Registration : public RegistrationTest {
  protected:
    void SetUp() override {
        RegistrationTest::SetUp();
        // The series folders lie below this one: the tests treat Tools/DEV as the folder of Q3V0.
        root_dir = dir / "Tools";
        ASSERT_TRUE(reg::registry_set(ctx.root, kSettings, "RootDir", root_dir));
    }
    std::string root_dir;
};

// A store that cannot be written stops the batch with the key and the reason, and nothing
// is registered.
TEST_F(Registration, StoreThatCannotBeWrittenSaysWhy) {
    int answer = 0, ask = 1;
    device("Tools/DEV/DONE.DEV", {0x0100, 0, 0, 0, "Q3V0ONE"});
    dir.write("blocked", "a file where the store's folder would be");
    // "blocked" is a plain file, so no folder can be made below it. The change comes after SetUp
    // has written RootDir to the ordinary scratch store, and TearDown puts the variable back.
    setenv("Q3V_REGISTRY", (dir / "blocked/store").c_str(), 1);
    EXPECT_FALSE(RegisterDeviceFile(ctx, root_dir + "/DEV", "DONE.DEV", answer, ask));
    // The log is compared whole, so a question asked before or after the store error would fail
    // the test too.
    EXPECT_EQ(relative(log), "store error Software\\KAV Tools\\KAVDEV\\Q3V0.DEV: cannot create "
                             "the folder $TMP/blocked/store: Not a directory\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "blocked/store"));
}

TEST_F(Registration, RegisterBatches) {
    // Written before any Q3V1 device is registered, so that the later step can show an existing
    // Name surviving the creation of the series.
    ASSERT_TRUE(reg::registry_set(ctx.root, SeriesIdeKey("Q3V1"), "Name", "Kept name"));
    step("setup");

    int answer = 0, ask = 1;
    device("in/DFIRST.DEV", {0x0102, 0, 0, 0x8C4D, "Q3V0E60"});
    EXPECT_TRUE(RegisterDeviceFile(ctx, dir / "in", "DFIRST.DEV", answer, ask));
    step("first Q3V0 device, from outside its folder");

    answer = 0, ask = 1;
    // Series number -1 with 1 leads through [Sub] of the settings to Q3V1.
    device("in/Dsub.dev", {0x0200, 'B', -1, 0x0001, "Q3V1X"});
    EXPECT_TRUE(RegisterDeviceFile(ctx, dir / "in", "Dsub.dev", answer, ask));
    step("first Q3V1 device, an existing Name kept, the name as on disk");

    answer = 0, ask = 1;
    device("Tools/DEV/DINSIDE.DEV", {0x0103, 0, 0, 0, "Q3V0INSIDE"});
    EXPECT_TRUE(RegisterDeviceFile(ctx, root_dir + "/DEV", "DINSIDE.DEV", answer, ask));
    step("a file already in its folder: no question");

    answer = 0, ask = 1;
    for (int i = 1; i <= 5; ++i)
        device("batch/D" + std::to_string(i) + ".DEV", {0x0100, 0, 0, 0, "Q3V0B" + std::to_string(i)});
    // A folder of the same name stands in the way of the third file. Its question finds no
    // scripted answer and gets the default OK, which is why the call below still returns true.
    std::filesystem::create_directories(root_dir + "/DEV/D3.DEV"); // its copy fails
    // The header holds 0x0101 against 0x0100 in the batch, so the fourth file leads to an
    // overwrite question, answered by LoggedOverwrite's fixed reply.
    device("Tools/DEV/D4.DEV", {0x0101, 0, 0, 0, "Q3V0B4"});         // a newer one exists
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(RegisterDeviceFile(ctx, dir / "batch", "D" + std::to_string(i) + ".DEV", answer, ask));
    // The five calls share one pair of variables; the OK to message 10 is held in them, and the
    // question is not repeated for the files after the first.
    EXPECT_EQ(answer, 2);
    step("five files outside the folder: 10 once, a failed copy answered OK");

    answer = 0, ask = 1;
    dir.write("batch/DBAD.DEV", "not a device file");
    device("batch/DUNKNOWN.DEV", {0x0100, 0, 5, 0, "NOSERIES"});
    // DBAD.DEV uses the OK and DUNKNOWN.DEV the Cancel. The second has a proper header, but its
    // series number 5 is not in the settings table.
    messages.answers = {true, false};
    EXPECT_TRUE(RegisterDeviceFile(ctx, dir / "batch", "DBAD.DEV", answer, ask));
    EXPECT_FALSE(RegisterDeviceFile(ctx, dir / "batch", "DUNKNOWN.DEV", answer, ask));
    step("no device file: OK skips, Cancel stops");

    // Without a new batch the choice kept from an earlier one could suppress message 10, and the
    // Cancel would not be used.
    answer = 0, ask = 1;
    device("batch/D6.DEV", {0x0100, 0, 0, 0, "Q3V0B6"});
    messages.answers = {false};
    EXPECT_FALSE(RegisterDeviceFile(ctx, dir / "batch", "D6.DEV", answer, ask));
    step("message 10 answered Cancel");

    transcript += "-- files\n" + files("Tools");
    expect_golden(golden_text(), "register.txt");
}

TEST_F(Registration, UnwritableStoreStopsTheBatch) {
    device("in/DFIRST.DEV", {0x0102, 0, 0, 0, "Q3V0E60"});
    dir.write("plain", "x");
    setenv("Q3V_REGISTRY", (dir / "plain/store").c_str(), 1); // not a folder
    int answer = 0, ask = 1;
    EXPECT_FALSE(RegisterDeviceFile(ctx, dir / "in", "DFIRST.DEV", answer, ask));
    // The series key is also tried alone, which shows the failure does not depend on a device
    // file.
    EXPECT_FALSE(EnsureSeriesKey(ctx, "Q3V0"));
}

TEST_F(Registration, RootDirFromEitherSettingsKey) {
    EXPECT_EQ(GetRootDir(ctx.root), root_dir);
    // With the first key gone the lookup finds nothing, so the "/old" written next can only come
    // from the older key.
    ASSERT_TRUE(reg::registry_delete_key(ctx.root, kSettings));
    EXPECT_EQ(GetRootDir(ctx.root), "");
    ASSERT_TRUE(reg::registry_set(ctx.root, "Software\\KAV Tools\\Installer\\Settings", "RootDir", "/old"));
    EXPECT_EQ(GetRootDir(ctx.root), "/old");
}

TEST(RegistrationNames, EntryTexts) {
    EXPECT_EQ(EntryText("Q3V0", "Q3V0E60"), "Q3V0  - Q3V0E60");
    // A word longer than five characters is neither padded nor cut.
    EXPECT_EQ(EntryText("LONGSERIES", "X"), "LONGSERIES - X");
    struct Case {
        const char* entry;
        bool ok;
        const char* series;
        const char* device;
    };
    const Case cases[] = {
        {"Q3V0  - Q3V0E60", true, "Q3V0", "Q3V0E60"},
        {"Q3V0  - A-B", true, "Q3V0", "A-B"},
        {"Q3V0 -", true, "Q3V0", ""},
        {"NOBLANK", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string s, d;
        EXPECT_EQ(ParseEntryText(c.entry, s, d), c.ok) << c.entry;
        // The two texts are compared only after a successful parse; on failure ParseEntryText
        // leaves them as they were.
        if (c.ok) {
            EXPECT_EQ(s, c.series) << c.entry;
            EXPECT_EQ(d, c.device) << c.entry;
        }
    }
    EXPECT_EQ(SeriesOfDeviceKey("Q3V0.DEV"), "Q3V0");
    EXPECT_EQ(SeriesOfDeviceKey("q3v0.dev"), "q3v0");
    EXPECT_EQ(SeriesOfDeviceKey("Q3V0.OX"), "");
    // The split is at the first dot, so the rest is "DEV.X" and not "DEV".
    EXPECT_EQ(SeriesOfDeviceKey("Q3V0.DEV.X"), "");
}

} // namespace
} // namespace q3v::install
