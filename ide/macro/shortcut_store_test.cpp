// The key store against the real registry store of the test's own folder.
#include "ide/macro/shortcut_store.h"

#include "platform/registry.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using platform::RootKey;

// Must be the key that reg reaches through kShortcutSection, because the helpers below write to it
// directly and the store reads it through reg.
const std::string kKey = "SOFTWARE\\KAV Tools\\Orvex\\ShortCutKey";
constexpr uint8_t C = kKeyCtrl, S = kKeyShift, A = kKeyAlt;

struct KeyStore : ::testing::Test {
    CRegistry reg{"Orvex"};
    // Each test starts with an empty store, so an exact dump shows only what the test itself put
    // there.
    void SetUp() override { platform::registry_delete_key(RootKey::current_user, "SOFTWARE"); }
    // Bypasses SaveShortcuts so that tests can store gaps, free slots and entries without a key.
    // It writes no KeyCount, which the loader must accept.
    void StoreEntry(int n, SHORTCUTREC e) {
        const uint32_t values[] = {e.command, e.key1, e.key2, e.flags};
        const char* words[] = {"Command", "Key1", "Key2", "SysKey"};
        for (int f = 0; f < 4; ++f)
            platform::registry_set_dword(RootKey::current_user, kKey, words[f] + std::to_string(n), values[f]);
    }
    void StoreText(const std::string& name, const char* text) {
        platform::registry_set(RootKey::current_user, kKey, name, text);
    }
    // "name=value" per value in store order; DWORDs in decimal, texts quoted.
    std::string Dump() {
        std::string out;
        for (const platform::RegistryValue& v : platform::registry_values(RootKey::current_user, kKey).value_or(
                 std::vector<platform::RegistryValue>{})) {
            out += v.name + "=";
            out += v.type == platform::ValueType::dword ? std::to_string(platform::dword_value(v.data))
                                                        : "\"" + v.data + "\"";
            out += "\n";
        }
        return out;
    }
};

// The loader has to skip unused numbers and keep the stored order, with entry 7 becoming the
// fourth row of the table.
TEST_F(KeyStore, GapsInTheNumberingDoNotEndTheReading) {
    StoreEntry(1, {57600, 'N', 0, C});
    StoreEntry(2, {57601, 'O', 0, C});
    // 0x101 & 0xFF is 1, the Ctrl flag, so the expected row is the same as before this write.
    platform::registry_set_dword(RootKey::current_user, kKey, "SysKey2", 0x101); // low byte counts
    // The low four bits belong to the first stroke and the high four to the second: Ctrl with K,
    // then Shift with B.
    StoreEntry(3, {30110, 'K', 'B', C | (S << 4)});
    StoreEntry(5, {0, 'X', 0, C}); // a free slot
    StoreEntry(7, {57603, 'S', 0, A});
    // The capacity is twice the catalogue's command count. 352 being the last number read means
    // 176 commands, so this pair of numbers has to follow when the catalogue grows or shrinks.
    StoreEntry(352, {57604, 'Q', 0, 0});
    StoreEntry(353, {57607, 'P', 0, 0}); // beyond the table's capacity
    const std::optional<ShortcutTable> table = LoadShortcuts(reg, true);
    ASSERT_TRUE(table);
    const ShortcutTable expected = {{57600, 'N', 0, C},
                                    {57601, 'O', 0, C},
                                    {30110, 'K', 'B', C | (S << 4)},
                                    {57603, 'S', 0, A},
                                    {57604, 'Q', 0, 0}};
    EXPECT_EQ(*table, expected);
}

TEST_F(KeyStore, SavingFiveOverNineLeavesNothingOfTheRest) {
    for (int n = 1; n <= 9; ++n)
        StoreEntry(n, {static_cast<uint32_t>(30000 + n), static_cast<uint32_t>('A' + n), 0, 0});
    // Stopping the clean-up at the first free number, 10, would leave this entry behind.
    StoreEntry(12, {30012, 'Z', 0, 0}); // after a gap: the loader would read it back
    StoreText("Menu1", "&File");
    StoreText("OxID1", "1");
    StoreText("QlwID1", "2");
    const ShortcutTable five = {{1, 'A', 0, C}, {2, 'B', 0, C}, {3, 'C', 0, C}, {4, 'D', 0, C}, {5, 'E', 'F', S}};
    // This save already removes entries 6 to 9 and 12; the second one differs only in clearing the
    // menu values.
    ASSERT_TRUE(SaveShortcuts(reg, &five, false));
    EXPECT_NE(Dump().find("Menu1"), std::string::npos); // kept without a main window
    ASSERT_TRUE(SaveShortcuts(reg, &five, true));
    // Comparing the whole dump also catches leftovers the loader would ignore. Key11=65 is the
    // first key of entry 1, 'A', and Key25=70 the second key of entry 5, 'F'.
    EXPECT_EQ(Dump(), "Command1=1\nKey11=65\nKey21=0\nSysKey1=1\n"
                      "Command2=2\nKey12=66\nKey22=0\nSysKey2=1\n"
                      "Command3=3\nKey13=67\nKey23=0\nSysKey3=1\n"
                      "Command4=4\nKey14=68\nKey24=0\nSysKey4=1\n"
                      "Command5=5\nKey15=69\nKey25=70\nSysKey5=2\n"
                      "KeyCount=5\n");
    EXPECT_EQ(LoadShortcuts(reg, true), five);
    EXPECT_FALSE(SaveShortcuts(reg, nullptr, true));
}

TEST_F(KeyStore, AnEmptyTableStaysEmptyAfterARestart) {
    StoreEntry(1, {57600, 'N', 0, C});
    StoreEntry(2, {57601, 'O', 0, C});
    const ShortcutTable none;
    ASSERT_TRUE(SaveShortcuts(reg, &none, true));
    EXPECT_EQ(Dump(), "KeyCount=0\n");
    // The comparison with an empty table matters: nullopt would send the caller to the key files
    // and bring back shortcuts the user had removed.
    EXPECT_EQ(LoadShortcuts(reg, true), ShortcutTable{});
}

TEST_F(KeyStore, NothingStoredAsksForTheKeyFiles) {
    EXPECT_EQ(LoadShortcuts(reg, true), std::nullopt);
    // Entry 1 has no command and entry 2 no key, so neither is usable. Their DWORDs "Key11" and
    // "Key12" share names with older texts but must not be imported as such.
    StoreEntry(1, {0, 'N', 0, C});
    StoreEntry(2, {57600, 0, 0, C}); // no key: unusable
    EXPECT_EQ(LoadShortcuts(reg, true), std::nullopt);
}

TEST_F(KeyStore, OlderTextFormIsImportedAndSavedInTheNewForm) {
    StoreText("Key1", "8/78/57600");      // Ctrl+N
    // 12 is 8 + 4, Ctrl and Shift; 114 is the key code of F3.
    StoreText("Key2", "12/114/30109");    // Ctrl+Shift+F3
    StoreText("Key3", "16/65/0");         // no command: dropped
    StoreText("Key5", "0/36/30301x");     // trailing text after the digits
    StoreText("Key6", "");                // empty: skipped
    // 24 is 16 + 8, Alt and Ctrl. The name is also that of entry 1's first key in the new form, so
    // the text must be gone before the save writes its DWORD.
    StoreText("Key11", "24/75/123456");   // five digits only: 12345
    // The import stops at 176, the catalogue's count, so this text also survives the clean-up, as
    // checked below.
    StoreText("Key177", "8/66/57601");    // beyond the catalogue's count: not read
    const std::optional<ShortcutTable> table = LoadShortcuts(reg, true);
    ASSERT_TRUE(table);
    const ShortcutTable expected = {
        {57600, 'N', 0, C}, {30109, 114, 0, C | S}, {30301, 36, 0, 0}, {12345, 75, 0, C | A}};
    EXPECT_EQ(*table, expected);
    const std::string dump = Dump();
    EXPECT_EQ(dump.find("\"8/78/57600\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("Key177=\"8/66/57601\""), std::string::npos);
    EXPECT_NE(dump.find("Key11=78\n"), std::string::npos); // entry 1's first key, a DWORD now
    EXPECT_NE(dump.find("KeyCount=4\n"), std::string::npos);
    // The second load finds the new form and needs no import, which shows that the save kept all
    // four entries.
    EXPECT_EQ(LoadShortcuts(reg, true), expected);
}

TEST_F(KeyStore, TextAndDwordOfOneNameDoNotMix) {
    // A text "Key11" is not entry 1's first key; the entry has none and is dropped.
    platform::registry_set_dword(RootKey::current_user, kKey, "Command1", 57600);
    StoreText("Key11", "8/78/57600");
    // The fallback differs from the expected table, so a nullopt fails the comparison instead of
    // throwing.
    ShortcutTable table = LoadShortcuts(reg, true).value_or(ShortcutTable{{1, 1, 1, 1}});
    EXPECT_EQ(table, (ShortcutTable{{57600, 'N', 0, C}})); // imported from the text instead
}

} // namespace
} // namespace q3v::ide::macro
