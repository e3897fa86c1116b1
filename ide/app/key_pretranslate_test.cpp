// The shortcut keys on synthetic key events: one- and two-stroke keys, the search keys of
// the find and message dialogs, and the completion pop-ups.
#include "ide/app/key_pretranslate.h"

#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::ide::app {
namespace {

using K = AppMessage::Kind;
constexpr uint8_t C = macro::kKeyCtrl, S = macro::kKeyShift;

// Writes the calls that matter into one string, so a test checks their order as well as their
// number. Closing a pop-up also clears its flag, as a real one would no longer be shown.
struct Host : PreTranslateHost {
    std::string log;
    bool preview = false, macro_playing = false, find_dialog = false, message_dialog = false;
    bool completion = false, hint = false, modal = false;
    bool IsPrintPreview() override { return preview; }
    bool IsMacroPlaying() override { return macro_playing; }
    bool HasModalDialog() override { return modal; }
    bool HasMainWindow() override { return true; }
    bool IsCompletionListShown() override { return completion; }
    bool IsArgumentHintShown() override { return hint; }
    void CloseCompletionList() override { log += "close-list "; completion = false; }
    void CloseArgumentHint() override { log += "close-hint "; hint = false; }
    bool IsFindDialogActive() override { return find_dialog; }
    // Takes whatever it is given, so a "dialog:" entry proves that the search keys had let the
    // message pass.
    bool FindDialogTakesMessage(const AppMessage& m) override {
        log += "dialog:" + std::to_string(m.code) + " ";
        return true;
    }
    bool IsMessageDialogShown() override { return message_dialog; }
    void PostCommand(unsigned c) override { log += "post:" + std::to_string(c) + " "; }
    void PostToMessageDialog(unsigned c) override { log += "msgdlg:" + std::to_string(c) + " "; }
    void SetSearchKeyFlag() override { log += "search-flag "; }
    // Not logged, although it is called for each shortcut consumed by the general lookup.
    void ClearMenuFlag() override {}
    void SetStatusText(const std::string& t) override { log += "status[" + t + "] "; }
    void ShowHelpPrompt() override { log += "help-prompt "; }
};

AppMessage Key(unsigned vk, uint8_t mods = 0, K kind = K::key_down) {
    return {kind, vk, mods, true};
}

struct Keys : ::testing::Test {
    Host host;
    KeyPreTranslator keys{host};
    macro::ShortcutTable table;
    // The translator keeps only a pointer to the table, so the table is stored in the fixture
    // before its address is handed over.
    void Use(macro::ShortcutTable t) {
        table = std::move(t);
        keys.SetTable(&table);
    }
    // Feeds the keys; "1" for each consumed one, "0" otherwise.
    std::string Press(const std::vector<AppMessage>& messages) {
        std::string eaten;
        for (const AppMessage& m : messages)
            eaten += keys.PreTranslateMessage(m) ? '1' : '0';
        return eaten;
    }
};

// The expected strings hold one digit per key. In the second case Ctrl+K is consumed and Ctrl+B
// fails, because the entry's high nibble is 0 and not 0x10, yet it is consumed as well; the third
// key starts afresh, finds no entry and passes, which gives 110.
TEST_F(Keys, TwoStrokeKeysWaitForTheSecondStroke) {
    struct Case {
        const char* name;
        macro::ShortcutTable table;
        std::vector<AppMessage> keys;
        const char* eaten;
        const char* log;
    } cases[] = {
        {"Ctrl+K, Ctrl+B; Ctrl alone keeps the prompt",
         {{57600, 'K', 'B', C | (C << 4)}},
         {Key('K', C), Key(ui::kVkControl, C), Key('B', C)},
         "111",
         "status[2ｽﾄﾛｰｸ･ｷｰの入力中 : Ctrl+K] help-prompt post:57600 "},
        {"Ctrl+K, B does not match Ctrl+B: swallowed, the state ends",
         {{57600, 'K', 'B', C}},
         {Key('K', C), Key('B', C), Key('B', C)},
         "110",
         "status[2ｽﾄﾛｰｸ･ｷｰの入力中 : Ctrl+K] help-prompt "},
        {"two second strokes on one first stroke",
         {{30108, 'K', 'A', C}, {30111, 'K', 'B', C}},
         {Key('K', C), Key('B'), Key('K', C), Key('A')},
         "1111",
         "status[2ｽﾄﾛｰｸ･ｷｰの入力中 : Ctrl+K] help-prompt post:30111 "
         "status[2ｽﾄﾛｰｸ･ｷｰの入力中 : Ctrl+K] help-prompt post:30108 "},
        {"one-stroke keys by exact modifiers; a key up or another key passes",
         {{57601, 'O', 0, C}, {57603, 'O', 0, C | S}},
         {Key('O', C | S), Key('O', C, K::key_up), Key('O'), Key('O', C)},
         "1001",
         "post:57603 post:57601 "},
        {"the main keyboard's minus is the number pad's",
         {{30208, ui::kVkSubtract, 0, C}},
         {Key(ui::kVkOemMinus, C)},
         "1",
         "post:30208 "},
        {"an unnamed key while pending ends the state and passes",
         {{57600, 'K', 'B', C | (C << 4)}},
         {Key('K', C), Key(0x07), Key('B', C)},
         "100",
         "status[2ｽﾄﾛｰｸ･ｷｰの入力中 : Ctrl+K] help-prompt "},
    };
    for (const Case& c : cases) {
        host.log.clear();
        Use(c.table);
        EXPECT_EQ(Press(c.keys), c.eaten) << c.name;
        EXPECT_EQ(host.log, c.log) << c.name;
        // One translator serves all cases and SetTable does not reset a pending stroke, so a case
        // that left one behind would spoil the next.
        EXPECT_FALSE(keys.pending()) << c.name;
    }
}

TEST_F(Keys, PrintPreviewAndModalDialogs) {
    Use({{57600, 'N', 0, C}});
    host.preview = true;
    // In print preview the key counts as consumed, but no command may appear in the log.
    EXPECT_EQ(Press({Key('N', C)}), "1");
    EXPECT_EQ(host.log, "");
    host.preview = false;
    host.modal = true;
    // With a modal dialog open the table is not consulted at all, so the key goes on to the
    // dialog.
    EXPECT_EQ(Press({Key('N', C)}), "0");
    EXPECT_EQ(host.log, "");
}

TEST_F(Keys, SearchKeysWhileTheFindDialogHasTheKeyboard) {
    // kVkF1 + 2 is F3, entered once with Shift and once without, so the exact comparison of
    // modifiers decides between 30109 and 30110.
    Use({{30108, 'F', 0, C}, {30109, ui::kVkF1 + 2, 0, S}, {30110, ui::kVkF1 + 2, 0, 0},
         {30119, 'W', 0, C}, {30111, 'K', 'H', C}, {57600, 'N', 0, C}});
    host.find_dialog = true;
    // Ctrl+W is consumed but leaves no trace in the log, as 30119 is not among the commands posted
    // for a find dialog. Ctrl+K waits for H without a status text.
    EXPECT_EQ(Press({Key(ui::kVkF1 + 2), Key(ui::kVkF1 + 2, S), Key('W', C), Key('K', C), Key('H'), Key('N', C)}),
              "111111");
    // Ctrl+N is no search key: the dialog's own handling takes it.
    EXPECT_EQ(host.log, "search-flag post:30110 search-flag post:30109 post:30111 dialog:78 ");

    host.log.clear();
    // The search key is recognised and consumed during playback, but its command is dropped.
    host.macro_playing = true;
    EXPECT_EQ(Press({Key('F', C)}), "1");
    EXPECT_EQ(host.log, "");

    host.log.clear();
    host.find_dialog = false;
    host.message_dialog = true;
    // The macro is still playing here: the message dialog gets its command regardless, since
    // Dispatch looks at the dialog first.
    EXPECT_EQ(Press({Key('W', C)}), "1");
    EXPECT_EQ(host.log, "msgdlg:30119 ");
}

TEST_F(Keys, TheSearchCacheTakesTheFirstEightSearchEntries) {
    macro::ShortcutTable t;
    for (unsigned k = 0; k < 9; ++k)
        t.push_back({30108, 'A' + k, 0, C});
    Use(t);
    host.find_dialog = true;
    EXPECT_EQ(Press({Key('H', C)}), "1");
    EXPECT_EQ(host.log, "post:30108 ");
    host.log.clear();
    EXPECT_EQ(Press({Key('I', C)}), "1"); // not cached: the dialog takes it
    EXPECT_EQ(host.log, "dialog:73 ");
}

// None of these messages is consumed, because closing a pop-up must not swallow the command that
// caused it.
TEST_F(Keys, AMenuCommandClosesTheCompletionPopupsFirst) {
    Use({});
    host.completion = true;
    EXPECT_EQ(Press({{K::command, 57603, 0, false}}), "0"); // sent by a control: left alone
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(Press({{K::command, 57603, 0, true}}), "0"); // and it still runs
    EXPECT_EQ(host.log, "close-list ");
    host.log.clear();
    host.hint = true;
    // 20000 lies outside the command ranges and leaves the hint open; 30110 lies inside and closes
    // it, hence a single entry in the log.
    EXPECT_EQ(Press({{K::command, 20000, 0, true}, {K::command, 30110, 0, true}}), "00");
    EXPECT_EQ(host.log, "close-hint ");
}

// The slash on kVkOem2 becomes 111, as on the number pad. The comma has a one-character name but
// no mapping, and kVkMultiply and F1 have no such name, so these three come back unchanged.
TEST(KeyCode, NamesOfOneCharacterChooseTheCode) {
    struct Case {
        unsigned vk, code;
    } cases[] = {{'A', 'A'}, {'7', '7'}, {ui::kVkOemMinus, 109}, {ui::kVkOemPeriod, 110}, {ui::kVkOem2, 111},
                 {ui::kVkOem1, 187}, {ui::kVkOem4, 219}, {ui::kVkOemComma, ui::kVkOemComma},
                 {ui::kVkMultiply, ui::kVkMultiply}, {ui::kVkF1, ui::kVkF1}};
    for (const Case& c : cases)
        EXPECT_EQ(KeyPreTranslator::KeyCodeFromMessage(Key(c.vk)), c.code) << c.vk;
}

} // namespace
} // namespace q3v::ide::app
