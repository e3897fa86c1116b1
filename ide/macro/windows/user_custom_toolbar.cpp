/*
 * Edits the buttons of each tool bar in bars_, with rows_ holding those of the bar named by bar_.
 * RowsChanged copies the rows into bars_, and both OnKillActive and OnOK work from bars_ alone.
 * Any change to the rows therefore has to reach RowsChanged before the page is left.
 */
#include "ide/macro/windows/user_custom_toolbar.h"

#include "ide/macro/messages.h"
#include "ide/util/windows/qlw_bitmap_list_box.h"
#include "ui/core/prompt.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace q3v::ide::macro {

CUserCustomToolbar2::CUserCustomToolbar2(ToolbarPageHost& host)
    : CCustomListPage(kToolbarPageTemplate, true), host_(host) {}

CUserCustomToolbar2::~CUserCustomToolbar2() = default;

bool CUserCustomToolbar2::OnInitDialog() {
    CCustomListPage::OnInitDialog();
    auto* bars = ItemAs<QComboBox>(kIdcTargetCombo);
    OnNotify(kIdcTargetCombo, ui::kCbnSelChange, [this] { OnBarChange(); });
    bar_ = 0;
    // Without tool bars bars_ stays empty, and the bounds checks in RowsChanged and OnBarChange
    // then make them do nothing.
    if (!bars || bars->count() == 0) return true;
    {
        const QSignalBlocker quiet(bars);
        bars->setCurrentIndex(0);
    }
    for (int b = 0; b < bars->count(); ++b)
        bars_.push_back(host_.BarButtons(b));
    ShowRows(ButtonRows(bars_[0]));
    UpdateButtons();
    return true;
}

void CUserCustomToolbar2::FillCommands(int menu) {
    std::vector<CustomRow> rows;
    CustomRow row;
    // The row number is not known beforehand; the first n without a command ends the loop.
    for (int n = 0; PictureCommandRow(menu, n, row); ++n)
        rows.push_back(row);
    SetCommands(rows);
}

void CUserCustomToolbar2::RowsChanged() {
    if (static_cast<size_t>(bar_) < bars_.size())
        bars_[static_cast<size_t>(bar_)] = ButtonIds(rows_);
}

void CUserCustomToolbar2::OnBarChange() {
    const int chosen = ItemAs<QComboBox>(kIdcTargetCombo)->currentIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= bars_.size()) return;
    // Stores the rows while bar_ still names the old bar.
    RowsChanged();
    bar_ = chosen;
    ShowRows(ButtonRows(bars_[static_cast<size_t>(chosen)]));
    UpdateButtons();
}

void CUserCustomToolbar2::OnAdd() {
    CustomRow row;
    // Looks the command up by the same menu and row number that FillCommands used, and gives up
    // when the list is full or no command is selected.
    if (!rows_.CanGrow() || !PictureCommandRow(menu_, CommandRow(), row)) return;
    // Entries whose text is not a command name in the catalogue cannot become buttons.
    if (CCommandCatalog().FindCommandByName(row.text) == 0) return;
    rows_.Insert(std::move(row));
    AfterInsert();
}

void CUserCustomToolbar2::OnAddSeparator() {
    if (!rows_.Insert({kButtonSeparatorText, 0})) return;
    AfterInsert();
}

void CUserCustomToolbar2::OnReset() {
    // A bar without defaults is reset to no buttons.
    const std::vector<uint32_t> ids =
        host_.BarDefaultButtons(bar_).value_or(std::vector<uint32_t>{});
    ShowRows(ButtonRows(std::span(ids).first(std::min<size_t>(ids.size(), kMaxCustomRows))));
    // Brings bars_ up to date with the reset rows.
    RowsChanged();
    UpdateButtons();
}

bool CUserCustomToolbar2::OnKillActive() {
    // Checks each bar, not only the one on display; one failing bar is enough to refuse leaving
    // the page.
    for (const std::vector<uint32_t>& ids : bars_) {
        if (HasNoCommandButton(ids)) {
            ui::Prompt(kMsgBoxOnlyToolbar);
            return false;
        }
    }
    return CCustomListPage::OnKillActive();
}

void CUserCustomToolbar2::OnOK() {
    // Rebuilds each bar, changed or not.
    for (size_t b = 0; b < bars_.size(); ++b)
        host_.RebuildToolbar(static_cast<int>(b), bars_[b]);
}

} // namespace q3v::ide::macro
