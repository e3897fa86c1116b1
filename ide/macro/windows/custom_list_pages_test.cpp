// The menu-bar, tool-bar and user-menu pages offscreen: what each list shows, the buttons
// and their limits, switching menus and bars, Reset, and what OK or Cancel hands back.
#include "ide/macro/windows/testing/fake_custom_host.h"

#include "ide/macro/testing/golden.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace q3v::ide::macro {
namespace {

using Texts = std::vector<std::string>;

// Drives the real sheet over a fake host. The helpers read the widgets and not the model, so a
// list that was not mirrored shows up as a failure. host and remembered are declared before sheet
// and so outlive it, which matters because its constructor is given both.
struct Pages : ::testing::Test {
    testing::FakeCustomHost host;
    int remembered = 0;
    std::unique_ptr<CUserCustomSheet> sheet;
    // Borrowed from the sheet: Open replaces the sheet, and a pointer kept from before is then
    // stale.
    CCustomListPage* page = nullptr;

    void Open(int tab) {
        remembered = tab;
        sheet = std::make_unique<CUserCustomSheet>(host, remembered);
        sheet->SetStartPage(tab);
        sheet->Create();
        page = static_cast<CCustomListPage*>(sheet->GetPage(tab));
        // A failed ASSERT leaves only Open, not the test that called it.
        ASSERT_TRUE(page->initialized());
    }
    void Choose(int id, int index) {
        page->Select(id, index);
        // The notification code has to suit the control: combos send kCbnSelChange, list boxes
        // kLbnSelChange.
        page->OnCommand(id, id == kIdcMenuChoice || id == kIdcTargetCombo ? ui::kCbnSelChange
                                                                          : ui::kLbnSelChange);
    }
    Texts Shown() {
        Texts out;
        auto* list = page->ItemAs<QListWidget>(kIdcShownList);
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    int ShownRow() { return page->ItemAs<QListWidget>(kIdcShownList)->currentRow(); }
    bool Enabled(int id) { return page->Item(id)->isEnabled(); }
    // Add, Add separator, Remove, Up, Down.
    std::vector<bool> Buttons() {
        return {Enabled(kIdcAddRow), Enabled(kIdcAddSeparator), Enabled(kIdcRemoveRow),
                Enabled(kIdcRowUp), Enabled(kIdcRowDown)};
    }
    // A text that is not listed gives the list's size, which is no valid row, so callers have to
    // name a command that is there.
    int CommandIndex(const std::string& text) {
        const Texts t = page->CommandTexts();
        return static_cast<int>(std::find(t.begin(), t.end(), text) - t.begin());
    }
};

// Indexes of the pages in the sheet, as SetStartPage and GetPage take them.
constexpr int kMenuTab = 1, kToolbarTab = 2, kRButtonTab = 3;

// ---- tool bars ----

TEST_F(Pages, ToolbarShowsBothBarsAndOkRebuildsThem) {
    // A bar is a list of command ids in which 0 is a separator: {57600, 0, 33011} shows three
    // rows, the middle one the separator text.
    host.bars = {{57600, 0, 33011}, {32967}};
    Open(kToolbarTab);
    auto& bar = static_cast<CUserCustomToolbar2&>(*page);
    EXPECT_EQ(Shown(), (Texts{"新規作成(N)", kButtonSeparatorText, "ﾀﾞｲﾚｸﾄ検索(D)"}));
    EXPECT_EQ(bar.rows().rows()[0].image, 179u);
    // The command list holds the menu's commands with a picture, with their images.
    EXPECT_EQ(page->CommandTexts().front(), "新規作成(N)");
    Choose(kIdcMenuChoice, 7);
    EXPECT_EQ(page->CommandTexts().front(), "ﾌｧｲﾙ比較(A)...");

    // Adding the same command twice gives two buttons, before the selected row.
    Choose(kIdcShownList, 1);
    // Row 1, the separator, is selected, so both new buttons land ahead of it and it moves from
    // row 1 to row 3.
    Choose(kIdcCommandRows, 0);
    page->Press(kIdcAddRow);
    page->Press(kIdcAddRow);
    EXPECT_EQ(Shown(), (Texts{"新規作成(N)", "ﾌｧｲﾙ比較(A)...", "ﾌｧｲﾙ比較(A)...",
                              kButtonSeparatorText, "ﾀﾞｲﾚｸﾄ検索(D)"}));
    // The page's copy is up to date before OK, because it stores after each change of the rows.
    EXPECT_EQ(bar.bars()[0], (std::vector<uint32_t>{57600, 32903, 32903, 0, 33011}));

    // The build bar, then back: each keeps its edits.
    Choose(kIdcTargetCombo, 1);
    EXPECT_EQ(Shown(), (Texts{"ﾋﾞﾙﾄﾞ(B)"}));
    page->Press(kIdcAddSeparator);
    EXPECT_EQ(Shown(), (Texts{kButtonSeparatorText, "ﾋﾞﾙﾄﾞ(B)"}));
    Choose(kIdcTargetCombo, 0);
    // Three rows at the start and two added: the edits outlived the visit to the build bar.
    EXPECT_EQ(Shown().size(), 5u);

    sheet->PressButton(ui::kIdOk);
    // OK hands over one entry for each bar, paired with the bar's index.
    ASSERT_EQ(host.rebuilt.size(), 2u);
    EXPECT_EQ(host.rebuilt[0],
              (std::pair<int, std::vector<uint32_t>>{0, {57600, 32903, 32903, 0, 33011}}));
    EXPECT_EQ(host.rebuilt[1], (std::pair<int, std::vector<uint32_t>>{1, {0, 32967}}));
}

TEST_F(Pages, ToolbarRefusesBarsWithoutACommandButton) {
    // Removing 57600 from the first case leaves {0, 33011}, with no command button in it. The
    // second case has a good bar on show and an empty one out of sight, so the check has to cover
    // both bars.
    struct Case {
        const char* name;
        std::vector<std::vector<uint32_t>> bars;
        int removals; // of the standard bar's first rows
    } cases[] = {
        {"a standard bar of the search box and separators", {{57600, 0, 33011}, {32967}}, 1},
        {"an empty build bar while the standard bar is shown", {{57600}, {}}, 0},
    };
    for (const Case& c : cases) {
        host.bars = c.bars;
        host.rebuilt.clear();
        Open(kToolbarTab);
        for (int i = 0; i < c.removals; ++i) {
            Choose(kIdcShownList, 0);
            page->Press(kIdcRemoveRow);
        }
        {
            // The block limits the script to this one OK; the attempt to change pages below gets
            // its own.
            ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
            prompts.Expect(kMsgBoxOnlyToolbar, ui::kIdOk);
            sheet->PressButton(ui::kIdOk);
            ASSERT_EQ(prompts.shown().size(), 1u) << c.name;
            EXPECT_EQ(prompts.shown()[0].text, "E1703: "
                                               "Boxまたは仕切り線のみの登録は、できません。\r\nｺﾏﾝﾄ"
                                               "ﾞﾎﾞﾀﾝを一つ以上登録してください。")
                << c.name;
        }
        // A refused OK rebuilds nothing and leaves the sheet open for the user to mend the bar.
        EXPECT_TRUE(host.rebuilt.empty()) << c.name;
        EXPECT_TRUE(sheet->isVisible()) << c.name;
        // Nor can the page be left for another one.
        {
            ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
            prompts.Expect(kMsgBoxOnlyToolbar, ui::kIdOk);
            // Leaving the page runs the same check, and the active index stays where it was.
            sheet->SetActivePage(0);
            EXPECT_EQ(sheet->GetActiveIndex(), kToolbarTab) << c.name;
        }
        // No prompt is scripted here: Cancel discards the bars, so they need not be valid.
        sheet->PressButton(ui::kIdCancel);
    }
}

TEST_F(Pages, ToolbarKeepsTheLastButtonAndMovesWrapAround) {
    host.bars = {{57600, 57601, 0}, {32967}};
    Open(kToolbarTab);
    auto& bar = static_cast<CUserCustomToolbar2&>(*page);
    // Up on the first row makes it the last one, with its image.
    Choose(kIdcShownList, 0);
    // {57600, 57601, 0} becomes {57601, 0, 57600} and the selection follows the moved row to index
    // 2. Down from there wraps to the top and restores the first order.
    page->Press(kIdcRowUp);
    EXPECT_EQ(Shown(), (Texts{"開く(O)...", kButtonSeparatorText, "新規作成(N)"}));
    EXPECT_EQ(bar.rows().rows()[2].image, 179u);
    EXPECT_EQ(ShownRow(), 2);
    page->Press(kIdcRowDown);
    EXPECT_EQ(Shown(), (Texts{"新規作成(N)", "開く(O)...", kButtonSeparatorText}));
    EXPECT_EQ(bar.bars()[0], (std::vector<uint32_t>{57600, 57601, 0}));

    Choose(kIdcShownList, 2);
    page->Press(kIdcRemoveRow);
    // After the last row goes, the selection steps back to the new last row, so Remove can be
    // pressed again at once.
    EXPECT_EQ(ShownRow(), 1);
    page->Press(kIdcRemoveRow);
    EXPECT_EQ(Shown(), (Texts{"新規作成(N)"}));
    // With a single row there is nothing to reorder, and Remove is off together with Up and Down.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, false}));
    page->Press(kIdcRemoveRow); // the last button stays
    EXPECT_EQ(Shown(), (Texts{"新規作成(N)"}));
}

TEST_F(Pages, ToolbarResetAndTheSixtyFourthButton) {
    host.bars = {{57600}, {32967}};
    host.barDefaults = {std::vector<uint32_t>{57601},
                        std::vector<uint32_t>{32966, 0, 32967, 32969}};
    Open(kToolbarTab);
    auto& bar = static_cast<CUserCustomToolbar2&>(*page);
    // Row 0 is selected, so the separator goes in front and bar 0 becomes {0, 57600}. The check
    // after the reset of bar 1 shows that Reset touches only the bar on show.
    page->Press(kIdcAddSeparator);
    Choose(kIdcTargetCombo, 1);
    page->Press(kIdcResetRows);
    EXPECT_EQ(Shown(), (Texts{"ｺﾝﾊﾟｲﾙ(C)", kButtonSeparatorText, "ﾋﾞﾙﾄﾞ(B)", "ﾋﾞﾙﾄﾞの中止(S)"}));
    EXPECT_EQ(bar.bars()[1], (std::vector<uint32_t>{32966, 0, 32967, 32969}));
    EXPECT_EQ(bar.bars()[0], (std::vector<uint32_t>{0, 57600})); // as edited

    // A frame without the bar: Reset empties the list.
    host.barDefaults[1] = std::nullopt;
    page->Press(kIdcResetRows);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(bar.bars()[1].empty());

    Choose(kIdcTargetCombo, 0);
    // Stops one short of the limit, so that the next Add fills the last place and the change of
    // the buttons can be seen.
    while (Shown().size() < 63)
        page->Press(kIdcAddSeparator);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, true, true, true}));
    page->Press(kIdcAddRow);
    EXPECT_EQ(Shown().size(), 64u);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true, true}));
    // Neither kind of row gets in once the list holds 64.
    page->Press(kIdcAddSeparator);
    page->Press(kIdcAddRow);
    EXPECT_EQ(Shown().size(), 64u);
}

// ---- the menu bar ----

TEST_F(Pages, MenuResetEditsAcrossSwitchesAndNamelessEntries) {
    SetDefaultLayout(0, host.layouts[0]);
    host.layouts[1] = {57643, 12345, 57644}; // 12345 has no name any more
    Open(kMenuTab);
    auto& menu = static_cast<CUserCustomMenu&>(*page);
    EXPECT_EQ(Shown().size(), 24u);
    EXPECT_EQ(Shown()[19], "ﾌｧｲﾙの履歴");
    // An edit of the File menu: the first row removed.
    page->Press(kIdcRemoveRow);
    EXPECT_EQ(Shown().size(), 23u);

    Choose(kIdcMenuChoice, 1);
    EXPECT_EQ(Shown(), (Texts{"元に戻す(U)", "やり直し(R)"}));
    // The nameless id leaves an empty slot and the entry behind it stays in slot 2: slots are not
    // closed up, the shown list just skips them.
    EXPECT_EQ(menu.Item(1, 1), 0u); // cleared in the page's copy
    EXPECT_EQ(menu.Item(1, 2), 57644u);
    page->Press(kIdcResetRows);
    EXPECT_EQ(Shown().size(), 22u);
    EXPECT_EQ(Shown().back(), "ｵﾌﾞｼﾞｪｸﾄ");

    Choose(kIdcMenuChoice, 0);
    // Still 23 rows: the File menu's edit was kept on the switch, and the Reset in between
    // concerned menu 1 alone.
    EXPECT_EQ(Shown().size(), 23u);
    EXPECT_EQ(Shown()[0], "開く(O)...");

    // The Tool menu offers its submenus.
    Choose(kIdcMenuChoice, 7);
    EXPECT_EQ(page->CommandTexts()[2], "外部ﾂｰﾙの起動(T)");
    EXPECT_EQ(page->CommandTexts().back(), "登録ﾏｸﾛの実行(M)");

    sheet->PressButton(ui::kIdOk);
    ASSERT_EQ(host.installedLayouts.size(), 1u);
    const MenuLayouts& out = host.installedLayouts[0];
    MenuLayout file{}, edit{}, tool{};
    SetDefaultLayout(0, file);
    // Builds the expected File menu by moving each slot one to the left, so {a, b, 0} becomes {b,
    // 0, 0}. The overlapping copy is allowed because the target starts before the source; the last
    // slot is cleared by hand.
    std::copy(file.begin() + 1, file.end(), file.begin());
    file.back() = 0;
    SetDefaultLayout(1, edit);
    SetDefaultLayout(7, tool); // the other menus took their built-in layouts
    EXPECT_EQ(out[0], file);
    EXPECT_EQ(out[1], edit);
    EXPECT_EQ(out[7], tool);
    // The whole model handed back, menu by menu, each used slot with its id and name.
    std::string dump;
    for (int m = 0; m < kMenuTableCount; ++m) {
        dump += "[" + MenuChoices()[static_cast<size_t>(m)] + "]\n";
        MenuLayout layout = out[static_cast<size_t>(m)];
        const Texts names = LayoutRows(layout).Texts();
        // slot runs over the whole layout while row advances only on used slots, since the names
        // come without gaps: in {a, 0, b} slot 2 pairs with name 1. This holds only while
        // LayoutRows gives one row for each used slot.
        for (size_t slot = 0, row = 0; slot < layout.size(); ++slot) {
            if (layout[slot] == 0) continue;
            // Eight hex digits and the terminator need nine bytes.
            char id[16];
            std::snprintf(id, sizeof id, "%08X", layout[slot]);
            dump += std::to_string(slot) + " " + id + " " + names[row++] + "\n";
        }
    }
    testing::ExpectGolden(dump, Q3V_MACRO_WINDOWS_TESTDATA "/menu_layouts.txt");
}

TEST_F(Pages, MenuAddSelectsADuplicateAndStopsAt64) {
    Open(kMenuTab);
    Choose(kIdcMenuChoice, 8); // Window: 8 entries
    EXPECT_EQ(Shown().size(), 8u);
    Choose(kIdcShownList, 3);
    Choose(kIdcCommandRows, CommandIndex("分割(S)"));
    const Texts before = Shown();
    const int split =
        static_cast<int>(std::find(before.begin(), before.end(), "分割(S)") - before.begin());
    // A missing text would give 8, the number of rows, and the selection check below would then
    // mean nothing.
    ASSERT_LT(split, 8);
    page->Press(kIdcAddRow);
    EXPECT_EQ(Shown().size(), 8u);
    // Adding a command that is already listed only moves the selection to its row.
    EXPECT_EQ(ShownRow(), split);

    page->ItemAs<QListWidget>(kIdcShownList)->setCurrentRow(-1);
    // setCurrentRow changes the widget; this notification carries the -1 on to rows_, where the
    // insert looks for its place.
    page->OnCommand(kIdcShownList, ui::kLbnSelChange);
    page->Press(kIdcAddSeparator); // needs a selected row
    EXPECT_EQ(Shown().size(), 8u);
    Choose(kIdcShownList, 0);
    while (Shown().size() < 64)
        page->Press(kIdcAddSeparator);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true, true}));
    // Choosing a command runs UpdateButtons again, which has to go by the number of rows and not
    // by the new choice.
    Choose(kIdcCommandRows, 1); // a command row does not enable Add at 64
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true, true}));
    sheet->PressButton(ui::kIdCancel);
    EXPECT_TRUE(host.installedLayouts.empty());
}

// ---- the right-button and user menus ----

TEST_F(Pages, UserMenusWorkOnACopyUntilOk) {
    // Index 0 is the right-button menu and the higher indexes are the user menus, the same numbers
    // as in the target combo.
    host.popups[0] = {57635, kPopupSeparator, 57637};
    host.popups[3] = {30108};
    Open(kRButtonTab);
    EXPECT_EQ(Shown(), (Texts{"切り取り(T)", kMenuSeparatorText, "貼り付け(P)"}));
    EXPECT_EQ(page->CommandTexts().front(), "新規作成(N)");
    // Into user menu 3 and back: the edits stay on the page only.
    Choose(kIdcShownList, 0);
    page->Press(kIdcRemoveRow);
    Choose(kIdcTargetCombo, 3);
    EXPECT_EQ(Shown(), (Texts{"文字列の検索(F)..."}));
    page->Press(kIdcRemoveRow); // one row: Remove is off
    EXPECT_EQ(Shown().size(), 1u);
    Choose(kIdcTargetCombo, 0);
    // The removal is still there after the switch, held in the page's copy; the Cancel that
    // follows drops it.
    EXPECT_EQ(Shown(), (Texts{kMenuSeparatorText, "貼り付け(P)"}));
    sheet->PressButton(ui::kIdCancel);
    EXPECT_TRUE(host.installedPopups.empty());

    Open(kRButtonTab);
    EXPECT_EQ(Shown().size(), 3u); // the application's list is untouched
    Choose(kIdcTargetCombo, 4);
    EXPECT_TRUE(Shown().empty());
    // An empty list has no selected row to insert before, yet it takes its first row.
    page->Press(kIdcAddSeparator);
    page->Press(kIdcAddSeparator);
    page->Press(kIdcRemoveRow);
    page->Press(kIdcRemoveRow); // the one row left stays
    EXPECT_EQ(Shown(), (Texts{kMenuSeparatorText}));
    Choose(kIdcTargetCombo, 5);
    Choose(kIdcMenuChoice, 2);
    Choose(kIdcCommandRows, 0);
    page->Press(kIdcAddRow);
    page->Press(kIdcAddRow); // shown already: only selected
    // The second Add left the command selected, so the separator goes in ahead of it and the list
    // ends as separator, command.
    page->Press(kIdcAddSeparator);
    EXPECT_EQ(Shown(), (Texts{kMenuSeparatorText, "文字列の検索(F)..."}));
    sheet->PressButton(ui::kIdOk);
    ASSERT_EQ(host.installedPopups.size(), 1u);
    // Lists not edited in this second run come back as the host gave them: index 0 keeps the
    // entries whose removal was cancelled, and index 3 its one command.
    PopupMenuLists expected{};
    expected[0] = host.popups[0];
    expected[3] = {30108};
    expected[4] = {kPopupSeparator};
    expected[5] = {kPopupSeparator, 30108};
    EXPECT_EQ(host.installedPopups[0], expected);
}

TEST_F(Pages, UserMenuResetAndLimits) {
    host.builtInRightButton = {57635, 57634, kPopupSeparator};
    host.popups[0] = {30108};
    Open(kRButtonTab);
    // Takes the built-in right-button list in place of the single stored command and selects its
    // first row.
    page->Press(kIdcResetRows);
    EXPECT_EQ(Shown(), (Texts{"切り取り(T)", "ｺﾋﾟｰ(C)", kMenuSeparatorText}));
    EXPECT_EQ(ShownRow(), 0);
    Choose(kIdcTargetCombo, 1);
    // Going to another target and back reloads the list from the page's copy, so the three rows
    // prove that the reset was stored.
    Choose(kIdcTargetCombo, 0);
    EXPECT_EQ(Shown().size(), 3u); // stored on the target change
    Choose(kIdcTargetCombo, 2);
    page->Press(kIdcResetRows);
    EXPECT_TRUE(Shown().empty()); // a user menu has no built-in entries
    // With no rows only the two Add buttons make sense.
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, false}));
    while (Shown().size() < 64)
        page->Press(kIdcAddSeparator);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, true, true}));
    Choose(kIdcCommandRows, 0);
    // A command row is selected, so the limit alone keeps this one out.
    page->Press(kIdcAddRow);
    EXPECT_EQ(Shown().size(), 64u);
    // Up on the first row makes it the last.
    Choose(kIdcShownList, 0);
    page->Press(kIdcRowUp);
    // The selection goes with the row to 63, the last index of 64.
    EXPECT_EQ(ShownRow(), 63);
}

} // namespace
} // namespace q3v::ide::macro
