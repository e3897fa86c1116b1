// The register names of a staged device file into the keyword colouring, and what a device
// file that cannot be read does: the path cleared, F0105 or F0106 only while registers are
// highlighted, and the lists left as they were.
#include "ide/app/messages.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/build/device_file_reader.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/editor/keyword_list.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace q3v::ide::app {
namespace {

// Every lookup finds nothing, so the tests do not depend on what is registered on the machine.
struct NoRegistry : DeviceRegistry {
    std::string GetValue(std::string_view, std::string_view) override { return {}; }
    std::vector<Value> GetValues(std::string_view) override { return {}; }
};

struct SfrKeywords : testing::OpenFixture {
    NoRegistry registry;
    // Directory order is unspecified, so a test may not count on which device file it gets. An
    // empty result means that none is staged.
    std::string Sample() {
        for (const auto& f : std::filesystem::directory_iterator(Q3V_STAGE_DEV))
            if (f.path().extension() == ".q3v") return f.path().string();
        return {};
    }
    // Counts the register names alone, because the list can also hold keywords of other kinds.
    size_t RegisterWords() {
        const auto& e = AppKeywordLists().Entries();
        return static_cast<size_t>(std::count_if(
            e.begin(), e.end(), [](const KeywordEntry& k) { return k.kind == kKeywordSfr; }));
    }
    // The keyword lists are shared by the application, so they are emptied before and after each
    // test; otherwise words of one test would count in the next.
    void SetUp() override { AppKeywordLists().FreeKeywordList(); }
    void TearDown() override { AppKeywordLists().FreeKeywordList(); }
};

TEST_F(SfrKeywords, AStagedDeviceFileGivesItsRegisterNames) {
    const std::string sample = Sample();
    ASSERT_FALSE(sample.empty());
    CDeviceFile expected(registry);
    ASSERT_TRUE(expected.OpenFile(sample));
    // The reference list comes from a separate device object in one call, while LoadSfrKeywords
    // fetches the names one by one.
    const std::vector<std::string> names = expected.ReadAllSfrNames();
    ASSERT_FALSE(names.empty());
    for (int mode : {0, 1}) {
        AppKeywordLists().FreeKeywordList();
        app.m_deviceFilePath = sample;
        // A fresh device for each mode, so the second pass cannot profit from names or positions
        // left by the first.
        CDeviceFile device(registry);
        if (mode == 0) {
            ASSERT_TRUE(device.OpenFile(sample)); // built for the project's device
        }
        EXPECT_TRUE(app.LoadSfrKeywords(device, mode)) << mode;
        EXPECT_EQ(app.m_sfrWords, names) << mode;
        EXPECT_EQ(RegisterWords(), names.size()) << mode;
        EXPECT_EQ(app.m_deviceFilePath, sample) << mode;
    }
    EXPECT_EQ(host.Shown(), "");

    // A file cut short after its directory: the names cannot be read, nothing is merged.
    std::ifstream in(sample, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 200 bytes are enough for OpenFile to succeed, but the register names can no longer be read.
    // This reaches the failure inside the name loop, where the path is kept and no message
    // appears.
    const std::string cut = File("cut.q3v", bytes.substr(0, 200));
    AppKeywordLists().FreeKeywordList();
    app.m_deviceFilePath = cut;
    CDeviceFile device(registry);
    EXPECT_FALSE(app.LoadSfrKeywords(device, 1));
    EXPECT_EQ(app.m_deviceFilePath, cut); // the header was read
    EXPECT_TRUE(app.m_sfrWords.empty());
    EXPECT_EQ(RegisterWords(), 0u);
}

TEST_F(SfrKeywords, AnUnreadableDeviceFileClearsThePath) {
    RegisterStrings();
    // The file exists and can be opened by name, yet its twelve equal bytes are not accepted as a
    // device file.
    const std::string damaged = File("damaged.q3v", std::string(12, '\x1A'));
    const std::string missing = (dir / "missing.q3v");
    struct Case {
        const char* name;
        int mode;
        std::string path;
        int highlight;
        std::string shown;
        int text;
    } cases[] = {
        {"mode 0, a damaged header", 0, damaged, 1, "2064/1850", kMsgSfrProjectOpenF0105},
        {"mode 1, a missing file", 1, missing, 1, "2028/1490", kMsgSfrDeviceOpenF0106},
        {"mode 1, a damaged file", 1, damaged, 1, "2028/1490", kMsgSfrDeviceOpenF0106},
        {"registers not highlighted", 1, missing, 0, "", 0},
    };
    for (const Case& c : cases) {
        host.shown.clear();
        AppKeywordLists().FreeKeywordList();
        // Stands for a word of an earlier load. The count of 1 after the call shows that a failed
        // load neither adds to the lists nor empties them.
        AppKeywordLists().AddKeyword(kKeywordSfr, "OLD");
        app.m_keywords.Keyword_Sfr = c.highlight;
        app.m_deviceFilePath = c.path;
        CDeviceFile device(registry);
        // The result is ignored on purpose of the case: the damaged file is refused here too, and
        // ReadHeader inside LoadSfrKeywords then has to report the failure.
        if (c.mode == 0) device.OpenFile(c.path);
        EXPECT_FALSE(app.LoadSfrKeywords(device, c.mode)) << c.name;
        EXPECT_EQ(app.m_deviceFilePath, "") << c.name;
        EXPECT_EQ(host.Shown(), c.shown) << c.name;
        EXPECT_TRUE(app.m_sfrWords.empty()) << c.name;
        EXPECT_EQ(RegisterWords(), 1u) << c.name;
    }
    // value_or turns a text that was not registered into a failed comparison instead of an access
    // to an empty optional.
    EXPECT_EQ(ui::LoadString(kMsgSfrProjectOpenF0105).value_or(""),
              "F0105: ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。\r\n周辺ﾚｼﾞｽﾀの強調表示を行いません。");
    EXPECT_EQ(ui::LoadString(kMsgSfrDeviceOpenF0106).value_or(""),
              "F0106: ﾃﾞﾊﾞｲｽ･ﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。\r\n周辺ﾚｼﾞｽﾀの強調表示を行いません。");
}

} // namespace
} // namespace q3v::ide::app
