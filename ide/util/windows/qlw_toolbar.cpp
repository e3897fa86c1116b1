/*
 * Keeps a bar's buttons in two parallel forms: the model's list of slots, and the actions,
 * separators and combo boxes of the Qt toolbar. Loading, inserting and removing change the model
 * first and then the window at the same index, so a slot number means the same in both. Combo
 * boxes are placed last, over slots that already exist, and their contents are carried across a
 * reload. Actions, menus, tips and the current dialog come from an optional host, which is checked
 * before use.
 */
#include "ide/util/windows/qlw_toolbar.h"

#include "ide/util/windows/qlw_toolbar_combo.h"
#include "ide/util/windows/toolbar_button_art.h"
#include "ui/qt/resources.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace q3v::ide::util {

namespace {

constexpr int kComboWidth = 200;
constexpr int kComboDropHeight = 200;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// Tool-tip requests of the bar's buttons come to the bar, which answers them by command.
class ToolbarTipFilter : public QObject {
public:
    // The bar is the filter's Qt parent and deletes it, so the filter does not need to be freed
    // elsewhere.
    explicit ToolbarTipFilter(CQlwToolbar& bar) : QObject(&bar), bar_(bar) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button) return false;
        // AddSlotWindow sets this property on each button on which it installs the filter.
        const unsigned command = button->property("q3vBarCommand").toUInt();
        const QString tip = bar_.TipFor(command);
        // An empty tip also takes down one still showing from another button. Returning true
        // afterwards keeps the button from showing its own tip.
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, button);
        return true;
    }

private:
    CQlwToolbar& bar_;
};

CQlwToolbar::CQlwToolbar(const QString& title, const QString& name, QWidget* parent)
    : ui::ToolBar(title, name, parent), catalogue_(&DefaultButtonCatalogue()) {
    tips_ = new ToolbarTipFilter(*this);
}

CQlwToolbar::~CQlwToolbar() = default;

// Only records the identifier and style, so it cannot fail. A null parent keeps the present one,
// and an unchanged parent is not set again because setParent hides the widget.
bool CQlwToolbar::CreateBar(QWidget* parent, uint32_t style, unsigned id) {
    if (parent && parentWidget() != parent) setParent(parent);
    id_ = id;
    style_ = style;
    setIconSize(QSize(kImageSize, kImageSize));
    return true;
}

int CQlwToolbar::GetDefaultButtons(std::vector<uint32_t>& out) const {
    out = model_.GetDefaultButtons();
    return static_cast<int>(out.size());
}

void CQlwToolbar::LoadStandardButtons(const CRegistry& registry) {
    LoadButtons(CQlwToolbarModel::RegistryReader(registry), "StdBtn");
}

void CQlwToolbar::LoadBuildButtons(const CRegistry& registry) {
    LoadButtons(CQlwToolbarModel::RegistryReader(registry), "BldBtn");
}

// The order matters: removal saves the combo boxes' contents, the model is filled, the slots are
// added from index 0 up, and only then are the boxes placed, since each needs the rectangle of its
// slot. The prefix chooses which set of registry values is read.
void CQlwToolbar::LoadButtons(const CQlwToolbarModel::ValueReader& value, const char* prefix) {
    RemoveAllButtons();
    model_.LoadButtons(value, prefix, *catalogue_);
    for (int i = 0; i < model_.ButtonCount(); ++i) AddSlotWindow(i, model_.Slots()[static_cast<size_t>(i)]);
    PlaceComboBoxes();
    if (host_) host_->RecalcToolbarLayout();
}

void CQlwToolbar::AddSlotWindow(int index, const ToolbarSlot& slot) {
    // A combo slot starts as a separator too; PlaceComboBoxes puts the box there later.
    if (slot.kind != ToolbarSlot::button) {
        ui::ToolBar::InsertSeparator(index, slot.command);
        return;
    }
    QAction* action = host_ ? host_->CommandAction(slot.command) : nullptr;
    if (!action) {
        // A bar without a frame still shows its slot.
        action = new QAction(this);
        // TipFor finds the action again by this property.
        action->setProperty("q3vCommandId", slot.command);
    }
    // A picture given for this command replaces whatever icon the action has. Otherwise an
    // existing icon stays, and only an action without one gets the standard image.
    const auto own = std::find_if(pictures_.begin(), pictures_.end(), [&](const auto& p) { return p.first == slot.command; });
    if (own != pictures_.end()) action->setIcon(QIcon(own->second));
    else if (action->icon().isNull()) action->setIcon(ImageFor(slot.image, slot.command));
    // QAction gives its text as the tip when none was set, so a tip equal to the text counts as
    // missing.
    if (action->toolTip().isEmpty() || action->toolTip() == action->text())
        if (const char* tip = DefaultButtonTip(slot.command)) action->setToolTip(QString::fromUtf8(tip));
    ui::ToolBar::InsertButton(index, slot.command, action, false);
    // The tool button exists only once the action is in the bar, so this has to follow
    // InsertButton.
    if (QToolButton* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        button->setProperty("q3vBarCommand", slot.command);
        button->installEventFilter(tips_);
        if (slot.dropDown) {
            button->setMenu(host_ ? host_->DropDownMenu(kFileHistoryMenu) : nullptr);
            // The button is split in two: the main part runs the command and the arrow opens the
            // menu. The extra 12 pixels of width below are for the arrow.
            button->setPopupMode(QToolButton::MenuButtonPopup);
            button->setFixedSize(kButtonWidth + 12, kButtonHeight);
        }
    }
}

QIcon CQlwToolbar::ImageFor(unsigned image, unsigned command) const {
    QPixmap bitmap = ui::Resources::MaskedBitmap(static_cast<int>(image), ui::kMaskGray);
    // Without a bitmap in the resources the picture is drawn for the command.
    if (bitmap.isNull()) bitmap = ButtonArt(command);
    return QIcon(bitmap);
}

bool CQlwToolbar::InsertButton(int position, unsigned command) {
    // The position is clamped: with 5 slots, 9 becomes 5 and -1 becomes 0.
    position = std::clamp(position, 0, model_.ButtonCount());
    const std::optional<ToolbarSlot> slot = model_.InsertButton(position, command, *catalogue_);
    // The model gave no slot for this command, so the window must not get one either.
    if (!slot) return false;
    AddSlotWindow(position, *slot);
    return true;
}

bool CQlwToolbar::InsertCommandButton(int position, unsigned command, unsigned image) {
    position = std::clamp(position, 0, model_.ButtonCount());
    // The slot is built here and not looked up in the catalogue, so the caller chooses the image.
    // The one special image number makes it a drop-down button.
    const ToolbarSlot slot{ToolbarSlot::button, command, image, image == kImageDropDown};
    model_.InsertButtonSlot(position, slot);
    AddSlotWindow(position, slot);
    return true;
}

bool CQlwToolbar::InsertPictureButton(int position, unsigned command, const QPixmap& picture) {
    // Out of range means the end, for a negative position too, where the other insert methods take
    // the front.
    if (position < 0 || position > model_.ButtonCount()) position = model_.ButtonCount();
    // One picture for each command: a new one replaces the old. It has to be stored before
    // AddSlotWindow, which looks here for the icon.
    pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(), [&](const auto& p) { return p.first == command; }),
                    pictures_.end());
    pictures_.emplace_back(command, picture);
    const ToolbarSlot slot{ToolbarSlot::button, command, 0, false};
    model_.InsertButtonSlot(position, slot);
    AddSlotWindow(position, slot);
    return true;
}

bool CQlwToolbar::RemoveButton(int index) {
    // The model checks the index; if it refuses, the window stays untouched and the two remain in
    // step.
    if (!model_.RemoveSlot(index)) return false;
    // A combo box goes with its slot.
    ui::ToolBar::RemoveSlot(index);
    PurgeCombos();
    return true;
}

// A QPointer turns null when its box is deleted, so this drops the entries of boxes that went with
// their slots.
void CQlwToolbar::PurgeCombos() {
    combos_.erase(std::remove_if(combos_.begin(), combos_.end(), [](const QPointer<CQlwToolbarCombo>& c) { return c.isNull(); }),
                  combos_.end());
}

void CQlwToolbar::RemoveAllButtons() {
    // The combo boxes go with their slots; their lists and choices are kept for the boxes
    // that the next buttons bring.
    kept_combos_.clear();
    PurgeCombos();
    // The purge above leaves only live boxes, so they are used without a check.
    for (const QPointer<CQlwToolbarCombo>& c : combos_) {
        KeptCombo kept;
        for (int i = 0; i < c->count(); ++i) kept.items.push_back(c->itemText(i));
        kept.current = c->currentIndex();
        // Kept besides the index because an editable box can hold typed text that is in no list
        // item.
        kept.text = c->currentText();
        kept.enabled = c->isEnabled();
        kept_combos_.emplace_back(static_cast<unsigned>(c->id()), std::move(kept));
    }
    model_.RemoveAllButtons();
    // Takes the boxes along, so their contents had to be copied before this.
    RemoveAllSlots();
    PurgeCombos();
}

// Takes the same steps as LoadButtons, with the model's default set in place of registry values.
void CQlwToolbar::ApplyDefaultButtons() {
    RemoveAllButtons();
    model_.ApplyDefaultButtons(*catalogue_);
    for (int i = 0; i < model_.ButtonCount(); ++i) AddSlotWindow(i, model_.Slots()[static_cast<size_t>(i)]);
    PlaceComboBoxes();
    if (host_) host_->RecalcToolbarLayout();
}

void CQlwToolbar::PlaceComboBoxes() {
    const auto& all = model_.Slots();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind != ToolbarSlot::combo) continue;
        // A combo slot for whose command the model has no style gets no box and stays a separator.
        if (const std::optional<unsigned> style = model_.ComboStyle(all[i].command))
            CreateComboAt(all[i].command, static_cast<int>(i), *style);
    }
}

bool CQlwToolbar::CreateComboAt(unsigned command, int position, unsigned style) {
    if (position < 0 || position >= model_.ButtonCount()) return false;
    QRect rect = SlotRect(position);
    rect.setWidth(kComboWidth);
    rect.setTop(rect.top() + 2);
    // The rectangle covers the opened list as well as the closed box, as when a Windows combo box
    // is created.
    rect.setBottom(rect.bottom() + kComboDropHeight);
    auto* combo = new CQlwToolbarCombo(this);
    if (!combo->Create(style, rect, this, static_cast<int>(command))) {
        delete combo;
        return false;
    }
    combo->setFixedWidth(kComboWidth);
    // These two boxes start disabled unless a workspace is open, but the state kept from before a
    // reload, applied below, overrides this.
    if ((command == kIdBuildModeCombo || command == kIdProjectCombo) && !(host_ && host_->IsWorkspaceOpen()))
        combo->setEnabled(false);
    for (const auto& [kept_command, kept] : kept_combos_) {
        if (kept_command != command) continue;
        combo->addItems(kept.items);
        // The index comes after the items, which it refers to, and before the text, which
        // selecting an item would overwrite.
        combo->setCurrentIndex(kept.current);
        if (combo->isEditable()) combo->setEditText(kept.text);
        combo->setEnabled(kept.enabled);
        // The first kept entry is used, so two boxes of one command would both get the contents of
        // the first.
        break;
    }
    PlaceWidgetAt(position, combo);
    combos_.push_back(combo);
    return true;
}

int CQlwToolbar::HitTestButton(const QPoint& global, bool insertion) const {
    const QPoint local = mapFromGlobal(global);
    std::vector<ui::Rect> rects;
    // Slots from kMaxBarButtons on are left out and cannot be hit.
    for (int i = 0; i < model_.ButtonCount() && i < kMaxBarButtons; ++i) {
        const QRect r = SlotRect(i);
        // The right and bottom edges lie one past the last pixel. QRect::right() is the last pixel
        // itself: a slot at 10 with width 23 ends at 33 here, where right() gives 32.
        rects.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    return util::HitTestButton(rects, local.x(), local.y(), insertion, width());
}

void CQlwToolbar::ShowBar(bool visible) { setVisible(visible); }

int CQlwToolbar::AddImageRecord(const std::string& path, int kind, const QPixmap& picture) {
    // The index is the picture's place in the list. Pictures are only appended until
    // FreeImageRecords empties list and model together, so it stays valid until then.
    const int index = static_cast<int>(record_images_.size());
    record_images_.push_back(picture);
    model_.AddImageRecord(path, kind, index);
    return index;
}

void CQlwToolbar::FreeImageRecords() {
    record_images_.clear();
    model_.FreeImageRecords();
}

QPixmap CQlwToolbar::RecordImage(int index) const {
    // An index outside the list gives a null pixmap.
    if (index < 0 || index >= static_cast<int>(record_images_.size())) return {};
    return record_images_[static_cast<size_t>(index)];
}

// One command can have several boxes, and the callers treat them alike.
std::vector<CQlwToolbarCombo*> CQlwToolbar::Combos(unsigned command) const {
    std::vector<CQlwToolbarCombo*> found;
    for (const QPointer<CQlwToolbarCombo>& c : combos_)
        if (c && static_cast<unsigned>(c->id()) == command) found.push_back(c.data());
    return found;
}

// The result tells whether the bar has a slot for the command, not whether a box was found: true
// is possible with no box to work on.
bool CQlwToolbar::ForCombos(unsigned command, const std::function<void(CQlwToolbarCombo&)>& work) {
    if (!model_.HasCommand(command)) return false;
    for (CQlwToolbarCombo* c : Combos(command)) work(*c);
    return true;
}

bool CQlwToolbar::AddSearchString(const std::string& text) {
    return ForCombos(kIdSearchCombo, [&](CQlwToolbarCombo& c) { c.addItem(FromUtf8(text)); });
}

bool CQlwToolbar::SelectSearchIndex(int index) {
    return ForCombos(kIdSearchCombo, [&](CQlwToolbarCombo& c) { c.setCurrentIndex(index); });
}

bool CQlwToolbar::ClearSearchStrings() {
    return ForCombos(kIdSearchCombo, [](CQlwToolbarCombo& c) { c.clear(); });
}

bool CQlwToolbar::AddBuildMode(const std::string& name) {
    return ForCombos(kIdBuildModeCombo, [&](CQlwToolbarCombo& c) { c.addItem(FromUtf8(name)); });
}

namespace {

// The whole text must match, including case. Of equal items the last one wins, and without a match
// the choice stays; the box is enabled in either case.
void SelectExact(CQlwToolbarCombo& combo, const QString& text) {
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i) == text) combo.setCurrentIndex(i);
    combo.setEnabled(true);
}

} // namespace

bool CQlwToolbar::SelectBuildMode(const std::string& name) {
    return ForCombos(kIdBuildModeCombo, [&](CQlwToolbarCombo& c) { SelectExact(c, FromUtf8(name)); });
}

bool CQlwToolbar::ClearBuildModes() {
    return ForCombos(kIdBuildModeCombo, [](CQlwToolbarCombo& c) {
        c.clear();
        // An emptied box is disabled, and adding names does not enable it again; that takes
        // SelectBuildMode or EnableBuildModeCombo.
        c.setEnabled(false);
    });
}

bool CQlwToolbar::EnableBuildModeCombo(bool enable) {
    return ForCombos(kIdBuildModeCombo, [&](CQlwToolbarCombo& c) {
        // A box without items keeps its state, so an empty one cannot be enabled from here.
        if (c.count() > 0) c.setEnabled(enable);
    });
}

bool CQlwToolbar::AddProject(const std::string& title, const std::string& system) {
    // "Demo" and "Win" become "Demo - Win". SelectProject has to build exactly the same text to
    // find the item.
    return ForCombos(kIdProjectCombo, [&](CQlwToolbarCombo& c) { c.addItem(FromUtf8(title + " - " + system)); });
}

bool CQlwToolbar::SelectProject(const std::string& title, const std::string& system) {
    // An empty part is refused before SelectExact runs, since that would enable the box even
    // without a match.
    if (!model_.HasProjectCombo() || title.empty() || system.empty()) return false;
    return ForCombos(kIdProjectCombo, [&](CQlwToolbarCombo& c) { SelectExact(c, FromUtf8(title + " - " + system)); });
}

bool CQlwToolbar::ClearProjects() {
    return ForCombos(kIdProjectCombo, [](CQlwToolbarCombo& c) {
        c.clear();
        c.setEnabled(false);
    });
}

bool CQlwToolbar::EnableProjectCombo(bool enable) {
    return ForCombos(kIdProjectCombo, [&](CQlwToolbarCombo& c) {
        if (c.count() > 0) c.setEnabled(enable);
    });
}

bool CQlwToolbar::FocusCombo(unsigned command) {
    if (!model_.HasCommand(command)) return false;
    const std::vector<CQlwToolbarCombo*> found = Combos(command);
    if (found.empty()) return false;
    // GetSearchComboText answers only for the box that the host names as its current dialog, so
    // the host is told here as well as Qt.
    if (host_) host_->SetCurrentDialog(found.front());
    found.front()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CQlwToolbar::FocusSearchCombo() { return FocusCombo(kIdSearchCombo); }
bool CQlwToolbar::FocusBuildModeCombo() { return FocusCombo(kIdBuildModeCombo); }
bool CQlwToolbar::FocusProjectCombo() { return FocusCombo(kIdProjectCombo); }

// Gives text only while a search box is the host's current dialog; without a host, or with another
// widget current, the result is empty.
std::string CQlwToolbar::GetSearchComboText() const {
    if (!model_.HasSearchCombo() || !host_) return {};
    QWidget* current = host_->CurrentDialog();
    for (CQlwToolbarCombo* c : Combos(kIdSearchCombo))
        if (c == current) return c->GetText();
    return {};
}

// The first source with an answer wins: the text from the host's sources, the default tip of the
// command, then the tip of the bar's own action. An empty result makes the filter hide the tip.
QString CQlwToolbar::TipFor(unsigned command) const {
    const ToolTipSources sources = host_ ? host_->TipSources() : ToolTipSources{};
    if (const std::optional<std::string> own = ToolTipText(command, sources)) return FromUtf8(*own);
    if (const char* tip = DefaultButtonTip(command)) return QString::fromUtf8(tip);
    for (QAction* a : actions())
        if (a->property("q3vCommandId").toUInt() == command) return a->toolTip();
    return {};
}

void CQlwToolbar::OpenContextMenu(const QPoint& global) {
    if (host_) host_->OpenBarMenu(kBarMenu, global);
}

void CQlwToolbar::mousePressEvent(QMouseEvent* e) {
    ui::ToolBar::mousePressEvent(e);
    if (e->button() == Qt::RightButton) OpenContextMenu(e->globalPosition().toPoint());
}

bool CQlwToolbar::event(QEvent* e) {
    // The toolkit's own menu of bars stays away; the bar menu takes the right button.
    if (e->type() == QEvent::ContextMenu) {
        // Accepting the event keeps Qt from passing it to the parent window, whose own menu would
        // open.
        e->accept();
        return true;
    }
    return ui::ToolBar::event(e);
}

} // namespace q3v::ide::util
