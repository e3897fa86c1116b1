/*
 * Runs the editing shared by pages with a command list on the left and an edited list on the
 * right. Notifications change rows_, and the right-hand list box is then rebuilt from it; a click
 * in that box travels the other way, into the selection of rows_. Edits mirror first and call
 * RowsChanged afterwards, so a derived page stores finished rows. OnInitDialog creates both list
 * boxes and has to run before rows are shown or edited.
 */
#include "ide/macro/windows/custom_list_page.h"

#include "ide/macro/keyboard_page_model.h"
#include "ide/util/windows/qlw_bitmap_list_box.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace q3v::ide::macro {

std::vector<ui::ControlTemplate> CustomListControls(std::vector<ui::ControlTemplate> head, int top,
                                                    const char* shown_label) {
    using ui::ControlKind;
    // The height 179 - list keeps the bottom edge at 179 for whatever `top` the page needs: top 30
    // puts the list at 66 with a height of 113. The right-hand list ends there too (17 + 162).
    const int list = top + 36;
    std::vector<ui::ControlTemplate> shared = {
        {-1, ControlKind::Static, "ﾒﾆｭｰ(&M) :", {7, top, 90, 8}},
        {kIdcMenuChoice, ControlKind::ComboList, "", {7, top + 10, 90, 120}},
        {-1, ControlKind::Static, "ﾒﾆｭｰﾘｽﾄ(&L) :", {7, top + 26, 90, 8}},
        {kIdcCommandRows, ControlKind::ListBox, "", {7, list, 90, 179 - list}},
        {kIdcAddRow, ControlKind::Button, "追加(&A) >> ", {102, 69, 52, 14}},
        {kIdcAddSeparator, ControlKind::Button, "仕切線追加(&S)", {102, 87, 52, 14}},
        {kIdcRemoveRow, ControlKind::Button, "削 除(&R)", {102, 105, 52, 14}},
        {kIdcRowUp, ControlKind::Button, "↑(&U)", {102, 123, 52, 14}},
        {kIdcRowDown, ControlKind::Button, "↓(&D)", {102, 141, 52, 14}},
        {kIdcResetRows, ControlKind::Button, "初期化(&E)", {102, 165, 52, 14}},
        {-1, ControlKind::Static, shown_label, {159, 7, 86, 8}},
        {kIdcShownList, ControlKind::ListBox, "", {159, 17, 86, 162}},
    };
    head.insert(head.end(), shared.begin(), shared.end());
    return head;
}

CCustomListPage::CCustomListPage(const ui::DialogTemplate& tmpl, bool images)
    : ui::PropertyPage(tmpl), images_(images) {}

CCustomListPage::~CCustomListPage() = default;

bool CCustomListPage::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    commands_ = new CQlwBitmapListBox(this, images_);
    shown_ = new CQlwBitmapListBox(this, images_);
    for (CQlwBitmapListBox* list : {commands_, shown_}) {
        // The scroll bar stays, so that a long name never makes the view lay itself out
        // again and again as the bar comes and goes.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    SubclassItem(kIdcCommandRows, commands_);
    SubclassItem(kIdcShownList, shown_);
    auto* combo = ItemAs<QComboBox>(kIdcMenuChoice);
    {
        // QComboBox makes the first item added to an empty box current and signals it; blocked,
        // the filling does not look like a user's choice.
        const QSignalBlocker quiet(combo);
        const std::vector<std::string> menus = MenuChoices();
        for (int m = 0; m < kMenuTableCount; ++m)
            combo->addItem(QString::fromStdString(menus[static_cast<size_t>(m)]));
        combo->setCurrentIndex(0);
    }
    OnNotify(kIdcMenuChoice, ui::kCbnSelChange, [this] { OnMenuChange(); });
    OnNotify(kIdcCommandRows, ui::kLbnSelChange, [this] { UpdateButtons(); });
    OnNotify(kIdcShownList, ui::kLbnSelChange, [this] { OnShownSelect(); });
    OnNotify(kIdcAddRow, ui::kBnClicked, [this] { OnAdd(); });
    OnNotify(kIdcAddSeparator, ui::kBnClicked, [this] { OnAddSeparator(); });
    OnNotify(kIdcRemoveRow, ui::kBnClicked, [this] { RemoveRow(true); });
    OnNotify(kIdcRowUp, ui::kBnClicked, [this] { OnUp(); });
    OnNotify(kIdcRowDown, ui::kBnClicked, [this] { OnDown(); });
    OnNotify(kIdcResetRows, ui::kBnClicked, [this] { OnReset(); });
    // Set by hand, since the combo was filled silently. From here on OnMenuChange compares each
    // new choice with this index.
    menu_ = 0;
    FillCommands(0);
    return true;
}

std::vector<std::string> CCustomListPage::CommandTexts() const {
    std::vector<std::string> out;
    // Before OnInitDialog there is no list box, and the result is empty.
    if (commands_)
        for (int i = 0; i < commands_->count(); ++i)
            out.push_back(commands_->item(i)->text().toStdString());
    return out;
}

void CCustomListPage::SetCommands(const std::vector<CustomRow>& rows) {
    const QSignalBlocker quiet(commands_);
    commands_->ResetContent();
    for (const CustomRow& r : rows)
        commands_->AddItem(r.image, QString::fromStdString(r.text));
    // Row -1 marks an empty list; AddCommandOnce turns it away.
    commands_->setCurrentRow(rows.empty() ? -1 : 0);
}

int CCustomListPage::CommandRow() const {
    return commands_ ? commands_->currentRow() : -1;
}

// Loading is not an edit: RowsChanged is not called, and the buttons keep their state until
// UpdateButtons runs.
void CCustomListPage::ShowRows(CustomRowList rows) {
    rows_ = std::move(rows);
    rows_.Select(0);
    MirrorRows();
}

void CCustomListPage::MirrorRows() {
    // Clearing and refilling moves the current row. If OnShownSelect heard of it, a passing row
    // would overwrite the selection in rows_ that the last line here restores.
    const QSignalBlocker quiet(shown_);
    shown_->ResetContent();
    for (const CustomRow& r : rows_.rows())
        shown_->AddItem(r.image, QString::fromStdString(r.text));
    shown_->setCurrentRow(rows_.selected());
}

void CCustomListPage::UpdateButtons() {
    EnableItem(kIdcAddRow, rows_.CanGrow());
    EnableItem(kIdcAddSeparator, rows_.CanGrow());
    EnableItem(kIdcRemoveRow, rows_.CanReorder());
    EnableItem(kIdcRowUp, rows_.CanReorder());
    EnableItem(kIdcRowDown, rows_.CanReorder());
}

void CCustomListPage::AfterInsert() {
    MirrorRows();
    RowsChanged();
    UpdateButtons();
    // At the limit UpdateButtons has just disabled both Add buttons, so the focus goes to Remove,
    // which still works.
    if (!rows_.CanGrow()) FocusItem(kIdcRemoveRow);
}

void CCustomListPage::AddCommandOnce() {
    const int row = CommandRow();
    if (!rows_.CanGrow() || row < 0) return;
    const std::string text = commands_->item(row)->text().toStdString();
    // Rows are matched by their text. A hit moves only the selection, so RowsChanged is not
    // called.
    if (const int existing = rows_.Find(text); existing >= 0) {
        rows_.Select(existing);
        MirrorRows();
        return;
    }
    rows_.Insert({text});
    AfterInsert();
}

void CCustomListPage::RemoveRow(bool keep_last) {
    // Checked apart from the button's state, so the last row also stays if the call comes some
    // other way.
    if (keep_last && rows_.size() <= 1) return;
    if (!rows_.Remove()) return;
    MirrorRows();
    RowsChanged();
    UpdateButtons();
    // Has to follow UpdateButtons: after a removal from a full list Add is enabled only there, and
    // a disabled button takes no focus.
    if (rows_.size() == 1) FocusItem(kIdcAddRow);
}

// A move leaves the number of rows alone, so the buttons need no update; OnDown relies on the
// same.
void CCustomListPage::OnUp() {
    if (!rows_.MoveUp()) return;
    MirrorRows();
    RowsChanged();
}

void CCustomListPage::OnDown() {
    if (!rows_.MoveDown()) return;
    MirrorRows();
    RowsChanged();
}

void CCustomListPage::OnShownSelect() {
    rows_.Select(shown_->currentRow());
}

void CCustomListPage::OnMenuChange() {
    const int menu = ItemAs<QComboBox>(kIdcMenuChoice)->currentIndex();
    // MenuChanging is asked last, so only for a real change, and before menu_ moves: an override
    // still finds the old menu there. On false the command list is not refilled.
    if (menu < 0 || menu == menu_ || !MenuChanging(menu)) return;
    menu_ = menu;
    FillCommands(menu);
    UpdateButtons();
}

void CCustomListPage::FocusItem(int id) {
    if (QWidget* w = Item(id)) w->setFocus();
}

} // namespace q3v::ide::macro
