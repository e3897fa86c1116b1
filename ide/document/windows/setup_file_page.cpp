/*
 * Runs the file page: most values pass through a static field table, while the clear-undo box and
 * the list of up to four user extensions have code of their own. While the page is open the list
 * widget is the only holder of the extensions; the four members are read in OnInitDialog and
 * written back when data exchange saves. The edit, the list and the buttons work together through
 * handlers that recompute what is allowed after each change. Changes made by the program block the
 * list's signals, so the selection handler answers only to the user. Leaving the page first checks
 * both backup extensions.
 */
#include "ide/document/windows/setup_file_page.h"
#include "ide/util/messages.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/util/app_util.h"
#include "platform/cp932_text.h"
#include "ui/core/prompt.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <array>

namespace q3v::ide {

namespace {

constexpr std::string_view kForbidden = "*/:,;\"<>|?\\";

// Counts characters and not bytes by skipping UTF-8 continuation bytes, those of the form
// 10xxxxxx. "関数a" has 7 bytes and counts as 3.
size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Selects a row without the selection notification, as selecting from the program does.
void SelectRow(QListWidget* list, int row) {
    // Without the blocker OnExtensionSelChange would run, overwrite the edit's text and take the
    // focus. Callers therefore set the buttons themselves.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

using Page = CQuilloSetupFile;

// The backup extensions get their dot on OK, auto-save starts and stops its timer and the
// period resets it: these have no key. The clear-undo box and the extension list are the
// page's own code.
const ui::Field<Page> kFields[] = {
    ui::RadioField(kIdcFileWatchReload, &Page::FileKanshi, "FileKanshi"),
    ui::CheckField(kIdcFileLayerOnOpen, &Page::ReadLayerOn, "ReadLayerOn"),
    ui::CheckField(kIdcFileLayerAll, &Page::LayerAllOn, "LayerAllOn"),
    ui::CheckField(kIdcFileTrailingBlanks, &Page::SpcTabDel, "SpcTabDel"),
    ui::CheckField(kIdcFileBackup, &Page::BuckUpFile, "BuckUpFile"),
    ui::TextField(kIdcFileBackupQlw, &Page::BkFileExt_QLW),
    ui::TextField(kIdcFileBackupText, &Page::BkFileExt_TEXT),
    ui::RadioField(kIdcFileAutoSaveOff, &Page::AutoSave),
    ui::NumberField(kIdcFileSaveTime, &Page::SaveTime, kSaveTimeMin, kSaveTimeMax),
    ui::KeptField(&Page::SaveUndoClr, "SaveUndoClr"),
    ui::KeptField(&Page::UserExt1, "UserExt1"),
    ui::KeptField(&Page::UserExt2, "UserExt2"),
    ui::KeptField(&Page::UserExt3, "UserExt3"),
    ui::KeptField(&Page::UserExt4, "UserExt4"),
};

} // namespace

std::span<const ui::Field<CQuilloSetupFile>> CQuilloSetupFile::Fields() {
    return kFields;
}

CQuilloSetupFile::CQuilloSetupFile() : ui::PropertyPage(kSetupFilePageTemplate) {
    RegisterSetupPageStrings();
    OnNotify(kIdcFileTrailingBlanks, ui::kBnClicked, [this] { OnTrailingBlanksClicked(); });
    OnNotify(kIdcFileAutoSaveOff, ui::kBnClicked, [this] { OnAutoBackupOff(); });
    OnNotify(kIdcFileAutoSaveOn, ui::kBnClicked, [this] { OnAutoBackupOn(); });
    OnNotify(kIdcFileExtEdit, ui::kEnChange, [this] { OnExtensionEditChange(); });
    OnNotify(kIdcFileExtList, ui::kLbnSelChange, [this] { OnExtensionSelChange(); });
    OnNotify(kIdcFileExtAdd, ui::kBnClicked, [this] { OnAddExtension(); });
    OnNotify(kIdcFileExtChange, ui::kBnClicked, [this] { OnChangeExtension(); });
    OnNotify(kIdcFileExtDelete, ui::kBnClicked, [this] { OnDeleteExtension(); });
    OnNotify(kIdcFileExtUp, ui::kBnClicked, [this] { OnMoveExtension(false); });
    OnNotify(kIdcFileExtDown, ui::kBnClicked, [this] { OnMoveExtension(true); });
}

void CQuilloSetupFile::CorrectLoadedValues() {
    FileKanshi = InRangeOr(FileKanshi, 0, 2, 2);
    // A value out of range switches auto-save on, although the member starts as off. The period
    // likewise goes to its default and not to the nearest limit, so 0 and 121 both become 10.
    AutoSave = InRangeOr(AutoSave, 0, 1, 1);
    SaveTime = InRangeOr(SaveTime, kSaveTimeMin, kSaveTimeMax, kSaveTimeDefault);
}

bool CQuilloSetupFile::IsValidBackupExtension(std::string_view ext) {
    const bool dotted = !ext.empty() && ext.front() == '.';
    // The length is counted only without a leading dot: "bak" passes and "back" does not. For
    // dotted text the limit is the one OnInitDialog puts on the edits.
    if (ext.empty() || (!dotted && CharacterCount(ext) > 3)) return false;
    if (ext.find_first_of(kForbidden) != std::string_view::npos) return false;
    // The dot is cut off so that "qlw" and ".QLW" are refused alike.
    const std::string_view bare = dotted ? ext.substr(1) : ext;
    return !platform::cp932::equal_nocase(bare, "qlw") &&
           !platform::cp932::equal_nocase(bare, "qlm");
}

bool CQuilloSetupFile::OnInitDialog() {
    CorrectLoadedValues();
    // Four characters are a dot and three more. The limit is set before the base class fills the
    // edits, so it holds for stored text too.
    for (const int id : {kIdcFileBackupQlw, kIdcFileBackupText})
        if (auto* edit = ItemAs<QLineEdit>(id)) edit->setMaxLength(4);
    // Remembers the stored choice before the box may be forced on below. With a stored 0 and
    // trailing blanks being cut, the box shows checked but 0 is what gets saved.
    userClearUndo_ = SaveUndoClr;
    ui::PropertyPage::OnInitDialog();
    AttachSpinToEdit(*this, kIdcFileSaveTimeSpin, kIdcFileSaveTime, kSaveTimeMin, kSaveTimeMax);
    // Empty members are skipped, so the rows close up: values in UserExt1 and UserExt3 alone show
    // as two rows and are saved as UserExt1 and UserExt2.
    if (auto* list = ItemAs<QListWidget>(kIdcFileExtList))
        for (const std::string* ext : {&UserExt1, &UserExt2, &UserExt3, &UserExt4})
            if (!ext->empty()) list->addItem(QString::fromStdString(*ext));
    // Nothing is selected and nothing typed yet, so no list button has anything to act on.
    for (const int id :
         {kIdcFileExtAdd, kIdcFileExtChange, kIdcFileExtDelete, kIdcFileExtUp, kIdcFileExtDown})
        EnableItem(id, false);
    EnableSaveTime(AutoSave != 0);
    if (SpcTabDel) CheckButton(kIdcFileClearUndo, 1);
    EnableItem(kIdcFileClearUndo, !SpcTabDel);
    return true;
}

void CQuilloSetupFile::DoDataExchange(ui::DataExchange& dx) {
    // Must come first: when saving, the choice of SaveUndoClr below depends on the SpcTabDel just
    // read from its box.
    ExchangePageFields(dx, *this);
    if (!dx.save()) {
        ui::DdxCheck(dx, kIdcFileClearUndo, SaveUndoClr);
        return;
    }
    // The box is read into a local because a forced check is not the user's choice and must not
    // reach SaveUndoClr.
    int box = 0;
    ui::DdxCheck(dx, kIdcFileClearUndo, box);
    SaveUndoClr = SpcTabDel ? userClearUndo_ : box;
    const std::vector<std::string> listed = ListedExtensions();
    std::array<std::string*, kMaxUserExtensions> fields = {&UserExt1, &UserExt2, &UserExt3,
                                                           &UserExt4};
    // Members beyond the end of the list are emptied, otherwise a deleted extension would come
    // back the next time.
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = i < listed.size() ? listed[i] : std::string();
}

bool CQuilloSetupFile::CheckBackupExtension(int id) {
    if (IsValidBackupExtension(ItemText(id))) return true;
    ui::Prompt(kMsgBadExtension, {}, ui::kMbOk | ui::kMbIconExclamation);
    FocusEditSelectAll(id);
    return false;
}

bool CQuilloSetupFile::OnKillActive() {
    // The second edit is checked only if the first passes, so at most one message appears and the
    // focus stays on the edit it concerns.
    if (!CheckBackupExtension(kIdcFileBackupQlw) || !CheckBackupExtension(kIdcFileBackupText))
        return false;
    return ui::PropertyPage::OnKillActive();
}

void CQuilloSetupFile::OnTrailingBlanksClicked() {
    if (IsButtonChecked(kIdcFileTrailingBlanks)) {
        // The user's choice is read before the box is forced on; in the other order it would be
        // saved as 1 every time. Unchecking trailing blanks puts this value back.
        userClearUndo_ = IsButtonChecked(kIdcFileClearUndo);
        CheckButton(kIdcFileClearUndo, 1);
        EnableItem(kIdcFileClearUndo, false);
    } else {
        EnableItem(kIdcFileClearUndo, true);
        CheckButton(kIdcFileClearUndo, userClearUndo_);
    }
}

void CQuilloSetupFile::EnableSaveTime(bool on) {
    for (const int id : {kIdcFileSaveTime, kIdcFileSaveTimeSpin, kIdcFileSaveTimeLabel})
        EnableItem(id, on);
}

void CQuilloSetupFile::OnAutoBackupOff() {
    // The leading digits as a whole number (not cut to 16 bits, so that 65537 is not read
    // as 1): none, 0 or above 120 give 10.
    const uint32_t minutes = util::ParseUInt(ItemText(kIdcFileSaveTime).c_str());
    // The edit is about to be disabled and can then no longer be corrected by hand, so an unusable
    // number is replaced first.
    if (minutes == 0 || minutes > uint32_t(kSaveTimeMax))
        SetItemText(kIdcFileSaveTime, std::to_string(kSaveTimeDefault));
    EnableSaveTime(false);
}

void CQuilloSetupFile::OnAutoBackupOn() {
    EnableSaveTime(true);
}

// ---- the user's extension list ----------------------------------------------------------

std::vector<std::string> CQuilloSetupFile::ListedExtensions() const {
    std::vector<std::string> out;
    if (auto* list = ItemAs<QListWidget>(kIdcFileExtList))
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Goes by the selected items and not the current row, which can remain set in Qt when nothing is
// selected. Gives -1 for no selection or no list, and callers rely on that.
int CQuilloSetupFile::SelectedExtension() const {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    if (!list) return -1;
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

bool CQuilloSetupFile::IsListed(const std::string& text) const {
    for (const std::string& e : ListedExtensions())
        if (e == text) return true;
    // The comparison is exact, so "txt" and "TXT" count as two entries.
    return false;
}

bool CQuilloSetupFile::CanAddExtension() const {
    const std::string text = ItemText(kIdcFileExtEdit);
    return static_cast<int>(ListedExtensions().size()) < kMaxUserExtensions && !text.empty() &&
           !IsListed(text);
}

// Needs no free place, as the number of entries stays the same. The selected entry's own text is
// already listed, so the button stays disabled until the text is edited.
bool CQuilloSetupFile::CanChangeExtension() const {
    const std::string text = ItemText(kIdcFileExtEdit);
    return SelectedExtension() >= 0 && !text.empty() && !IsListed(text);
}

// Used where the list or the selection changed. After "txt" is deleted while the edit still holds
// it, for instance, it is no longer listed and adding becomes possible again.
void CQuilloSetupFile::UpdateExtensionButtons() {
    const bool selected = SelectedExtension() >= 0;
    EnableItem(kIdcFileExtAdd, CanAddExtension());
    EnableItem(kIdcFileExtChange, CanChangeExtension());
    for (const int id : {kIdcFileExtDelete, kIdcFileExtUp, kIdcFileExtDown})
        EnableItem(id, selected);
}

// Typing does not change the selection, so the delete and move buttons can stay as they are.
void CQuilloSetupFile::OnExtensionEditChange() {
    EnableItem(kIdcFileExtAdd, CanAddExtension());
    EnableItem(kIdcFileExtChange, CanChangeExtension());
}

void CQuilloSetupFile::OnExtensionSelChange() {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    const int row = SelectedExtension();
    if (!list || row < 0) {
        UpdateExtensionButtons();
        return;
    }
    SetItemText(kIdcFileExtEdit, list->item(row)->text().toStdString());
    FocusEditSelectAll(kIdcFileExtEdit);
    // The edit now holds a text that is in the list, so it cannot be added a second time.
    EnableItem(kIdcFileExtAdd, false);
    EnableItem(kIdcFileExtChange, CanChangeExtension());
    for (const int id : {kIdcFileExtDelete, kIdcFileExtUp, kIdcFileExtDown})
        EnableItem(id, true);
}

void CQuilloSetupFile::OnAddExtension() {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    // The conditions are tested again here, so the limit of four and the ban on duplicates do not
    // depend on the button's state alone.
    if (!list || !CanAddExtension()) return;
    list->addItem(QString::fromStdString(ItemText(kIdcFileExtEdit)));
    SelectRow(list, list->count() - 1);
    list->setFocus(Qt::OtherFocusReason);
    // The text in the edit has just become an entry, which rules out both adding it and changing
    // to it.
    EnableItem(kIdcFileExtAdd, false);
    EnableItem(kIdcFileExtChange, false);
    for (const int id : {kIdcFileExtDelete, kIdcFileExtUp, kIdcFileExtDown})
        EnableItem(id, true);
}

void CQuilloSetupFile::OnChangeExtension() {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    const int row = SelectedExtension();
    if (!list || row < 0 || !CanChangeExtension()) return;
    list->item(row)->setText(QString::fromStdString(ItemText(kIdcFileExtEdit)));
    SelectRow(list, row);
    EnableItem(kIdcFileExtAdd, false);
    EnableItem(kIdcFileExtChange, false);
}

void CQuilloSetupFile::OnDeleteExtension() {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    const int row = SelectedExtension();
    if (!list || row < 0) return;
    {
        const QSignalBlocker quiet(list);
        // takeItem hands the item over to the caller, so it has to be deleted here. The signals
        // are blocked because removing the selected row moves the selection.
        delete list->takeItem(row);
    }
    if (list->count() == 0) {
        const QSignalBlocker quiet(list);
        list->clearSelection();
        if (QWidget* edit = Item(kIdcFileExtEdit)) edit->setFocus(Qt::OtherFocusReason);
    } else {
        // The entry that moved up into the gap is selected, or the new last one: of three rows,
        // deleting row 1 selects row 1 and deleting row 2 also selects row 1.
        SelectRow(list, row < list->count() ? row : list->count() - 1);
    }
    UpdateExtensionButtons();
}

void CQuilloSetupFile::OnMoveExtension(bool down) {
    auto* list = ItemAs<QListWidget>(kIdcFileExtList);
    const int row = SelectedExtension();
    const int n = list ? list->count() : 0;
    // A missing list also ends here, since SelectedExtension then gives -1.
    if (row < 0 || n < 2) return;
    // The last entry goes round to the top, the first to the end.
    const int to = down ? (row == n - 1 ? 0 : row + 1) : (row == 0 ? n - 1 : row - 1);
    {
        const QSignalBlocker quiet(list);
        // The item is taken out before it is inserted, so `to` counts in the shortened list. With
        // A, B, C, moving A down gives B, A, C, and moving A up gives B, C, A.
        list->insertItem(to, list->takeItem(row));
    }
    SelectRow(list, to);
    UpdateExtensionButtons();
}

} // namespace q3v::ide
