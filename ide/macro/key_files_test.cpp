#include "ide/macro/key_files.h"

#include "ide/macro/shortcut_store.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace q3v::ide::macro {
namespace {

constexpr uint8_t C = kKeyCtrl, S = kKeyShift;

struct Record {
    uint16_t key, modifiers, old_command;
};

// A key file image: the header with its version byte, then the records.
std::vector<uint8_t> Image(uint8_t version, std::initializer_list<Record> records) {
    std::vector<uint8_t> bytes(32, 0);
    bytes[3] = version;
    for (const Record& r : records)
        for (uint16_t w : {r.key, r.modifiers, r.old_command}) {
            bytes.push_back(static_cast<uint8_t>(w));
            bytes.push_back(static_cast<uint8_t>(w >> 8));
        }
    return bytes;
}

// Undo, Cut, Copy and Paste that every converted table gets when the file lacks them.
const ShortcutTable kEditKeys = {{57634, 'C', 0, C}, {57635, 'X', 0, C}, {57637, 'V', 0, C}, {57643, 'Z', 0, C}};

TEST(OldKeyFile, VersionZeroUsesItsOwnMap) {
    const auto table = ConvertOldKeyFile(Image(0, {
        {'N', 2, 100},         // Ctrl+N new
        {'Q', 2, 600},         // settings: the first record wins
        {'W', 2, 602},         // settings again: dropped
        {0x124, 1, 405},       // only the low byte: Home, Shift (old 1)
        {'O', 3, 105},         // Ctrl+Shift
        {'K', 2, 110},         // unmapped in this version
        {190, 2, 100},         // a key that is not kept
        {'Z', 2, 215},         // Ctrl+Z on Copy: Undo still gets Ctrl+Z appended
    }));
    ASSERT_TRUE(table);
    ShortcutTable expected = {{30301, 36, 0, S}, {30800, 'Q', 0, C}, {57600, 'N', 0, C},
                              {57601, 'O', 0, C | S}, {57634, 'Z', 0, C}, {57635, 'X', 0, C},
                              {57637, 'V', 0, C}, {57643, 'Z', 0, C}};
    EXPECT_EQ(*table, expected);
}

TEST(OldKeyFile, VersionsTwoAndThreeUseTheOtherMap) {
    for (uint8_t version : {2, 3}) {
        const auto table = ConvertOldKeyFile(Image(version, {
            {'K', 2, 110},  // insert-read in this map
            {'E', 2, 641},  // customise: first wins
            {'F', 2, 642},  // customise again: dropped
            {'M', 2, 850},  // settings
            {'L', 2, 2022}, // matching bracket
            {'A', 2, 2022}, // a second key of one command: the first wins
        }));
        ASSERT_TRUE(table) << int(version);
        ShortcutTable expected = {{30002, 'K', 0, C}, {30313, 'L', 0, C}, {30800, 'M', 0, C},
                                  {30804, 'E', 0, C}};
        expected.insert(expected.end(), kEditKeys.begin(), kEditKeys.end());
        EXPECT_EQ(*table, expected) << int(version);
    }
}

TEST(OldKeyFile, RecordsPastTheVersionsCountAreNotRead) {
    std::initializer_list<Record> none = {};
    std::vector<uint8_t> bytes = Image(0, none);
    for (int r = 0; r < 53; ++r)
        for (uint16_t w : {uint16_t('A' + r % 26), uint16_t(2), uint16_t(r == 52 ? 100 : 0)}) {
            bytes.push_back(static_cast<uint8_t>(w));
            bytes.push_back(static_cast<uint8_t>(w >> 8));
        }
    EXPECT_EQ(ConvertOldKeyFile(bytes), kEditKeys); // record 53 is beyond version 0's 52
}

TEST(OldKeyFile, RefusedAndShortFiles) {
    const Record one = {'N', 2, 100};
    EXPECT_FALSE(ConvertOldKeyFile(Image(1, {one})));
    EXPECT_FALSE(ConvertOldKeyFile(Image(4, {one})));
    EXPECT_FALSE(ConvertOldKeyFile(std::vector<uint8_t>{0, 0, 0}));
    EXPECT_FALSE(ConvertOldKeyFile(Image(0, {}))); // no record bytes at all
    // A record cut short reads its missing bytes as zero.
    std::vector<uint8_t> cut = Image(0, {one});
    cut.resize(cut.size() - 1); // old command 100 low byte only
    ShortcutTable expected = {{57600, 'N', 0, C}};
    expected.insert(expected.end(), kEditKeys.begin(), kEditKeys.end());
    EXPECT_EQ(ConvertOldKeyFile(cut), expected);
}

struct KeyFiles : ::testing::Test {
    CRegistry reg{"Orvex"};
    std::string folder = KeyFileFolder();
    std::vector<std::pair<int, std::string>> shown;
    void SetUp() override {
        platform::registry_delete_key(platform::RootKey::current_user, "SOFTWARE");
        std::remove((folder + "Quillo.kdf").c_str());
        std::remove((folder + "quillo4.kdf").c_str());
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ShortcutTable Import() {
        return ImportKeyFiles(folder, reg, true, [&](int id, const std::string& arg) { shown.emplace_back(id, arg); });
    }
};

TEST_F(KeyFiles, NoFilesGiveTheDefaultsUnsaved) {
    ASSERT_NE(std::getenv("Q3V_WINDIR"), nullptr);
    EXPECT_EQ(Import(), DefaultShortcuts());
    EXPECT_EQ(LoadShortcuts(reg, true), std::nullopt);
    EXPECT_TRUE(shown.empty());
}

TEST_F(KeyFiles, OldFileIsConvertedAndSaved) {
    Write("QUILLO.KDF", Image(2, {{'K', 2, 110}})); // any case of the name is found
    const ShortcutTable table = Import();
    EXPECT_EQ(table.front(), (SHORTCUTREC{30002, 'K', 0, C}));
    EXPECT_EQ(LoadShortcuts(reg, true), table);
    std::remove((folder + "QUILLO.KDF").c_str());
}

TEST_F(KeyFiles, NewerFileIsRefusedWithAMessageAndTheOldOneUsed) {
    Write("quillo4.kdf", Image(4, {{'N', 2, 100}}));
    Write("Quillo.kdf", Image(3, {{'L', 2, 2022}}));
    const ShortcutTable table = Import();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, kMsgKeyFileRefused);
    EXPECT_EQ(shown[0].second, folder + "Quillo4.kdf");
    EXPECT_EQ(table.front(), (SHORTCUTREC{30313, 'L', 0, C}));

    shown.clear();
    std::remove((folder + "Quillo.kdf").c_str());
    EXPECT_EQ(Import(), DefaultShortcuts());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(KeyFiles, InvalidNewerFileGivesTheDefaults) {
    Write("quillo4.kdf", Image(3, {}));
    Write("Quillo.kdf", Image(3, {{'L', 2, 2022}}));
    EXPECT_EQ(Import(), DefaultShortcuts());
    EXPECT_TRUE(shown.empty());
}

TEST_F(KeyFiles, StartUpPrefersTheStoreAndKeepsAConfirmedEmptyTable) {
    Write("Quillo.kdf", Image(3, {{'L', 2, 2022}}));
    const ShortcutTable mine = {{57600, 'K', 'B', C | (C << 4)}};
    ASSERT_TRUE(SaveShortcuts(reg, &mine, true));
    EXPECT_EQ(StartupShortcuts(reg, folder, true, {}), mine);
    const ShortcutTable none;
    ASSERT_TRUE(SaveShortcuts(reg, &none, true));
    EXPECT_EQ(StartupShortcuts(reg, folder, true, {}), none); // not the key file's keys
    platform::registry_delete_key(platform::RootKey::current_user, "SOFTWARE");
    EXPECT_EQ(StartupShortcuts(reg, folder, true, {}).front(), (SHORTCUTREC{30313, 'L', 0, C}));
}

} // namespace
} // namespace q3v::ide::macro
