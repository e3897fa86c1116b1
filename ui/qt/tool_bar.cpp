/*
 * Keeps slots_, a list of command id and action pairs, in step with the actions QToolBar itself
 * holds. Lookups by id or index go through slots_, and inserting, replacing or removing a slot
 * changes both sides together. Size and image strip must be set before SetButtons, which cuts the
 * icons and fixes the button sizes while it fills the bar.
 */
#include "ui/qt/tool_bar.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace q3v::ui {

ToolBar::ToolBar(const QString& title, const QString& name, QWidget* parent)
    : QToolBar(title, parent) {
    setObjectName(name);
    setIconSize(QSize(kImageSize, kImageSize));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ToolBar::SetButtonSize(QSize button, int image) {
    button_ = button;
    image_ = image;
    setIconSize(QSize(image, image));
}

void ToolBar::SetImageStrip(const QImage& strip, QColor mask) {
    // The format needs an alpha channel, or the transparent pixels written below would be lost.
    // The comparison ignores the source's alpha.
    strip_ = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip_.height(); ++y)
        for (int x = 0; x < strip_.width(); ++x)
            if (QColor(strip_.pixel(x, y)).rgb() == mask.rgb()) strip_.setPixel(x, y, qRgba(0, 0, 0, 0));
}

QIcon ToolBar::Image(int index) const {
    // A 48 pixel strip with 16 pixel cells has cells 0 to 2; index 3 would need 64 pixels and
    // gives an empty icon, as does any index without a strip.
    if (index < 0 || (index + 1) * image_ > strip_.width()) return {};
    return QIcon(QPixmap::fromImage(strip_.copy(index * image_, 0, image_, image_)));
}

void ToolBar::SetButtons(const std::vector<ToolBarButton>& buttons,
                         const std::function<QAction*(unsigned id)>& action) {
    clear();
    slots_.clear();
    for (const ToolBarButton& b : buttons) {
        if (b.id == 0) {
            slots_.push_back({0, addSeparator()});
            continue;
        }
        QAction* a = action ? action(b.id) : nullptr;
        // A skipped command gets no slot, so the indexes of later buttons move down by one.
        if (!a) continue;
        // An icon the action already has wins over the strip, since the action is shared with
        // other places that show it.
        if (a->icon().isNull()) a->setIcon(Image(b.image));
        addAction(a);
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(a))) {
            button->setFixedSize(button_);
            button->setObjectName(QString("id%1").arg(b.id));
            button->setAutoRaise(true);
        }
        slots_.push_back({b.id, a});
    }
}

QToolButton* ToolBar::Button(unsigned id) const {
    // Null also when the slot holds a widget or separator, although CommandToIndex still finds its
    // id.
    for (const Slot& s : slots_)
        if (s.id == id && s.id != 0) return qobject_cast<QToolButton*>(widgetForAction(s.action));
    return nullptr;
}

int ToolBar::CommandToIndex(unsigned id) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].id == id && id != 0) return static_cast<int>(i);
    return -1;
}

std::vector<unsigned> ToolBar::CommandIds() const {
    std::vector<unsigned> ids;
    for (const Slot& s : slots_) ids.push_back(s.id);
    return ids;
}

int ToolBar::SlotAt(const QPoint& point) const {
    QAction* hit = actionAt(point);
    if (!hit) return -1;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].action == hit) return static_cast<int>(i);
    return -1;
}

bool ToolBar::InsertButton(int index, unsigned id, QAction* action, bool dropDown) {
    if (!action || index < 0 || index > ButtonCount()) return false;
    // An index equal to the count has no slot to go before; a null action makes Qt append.
    QAction* before = index < ButtonCount() ? slots_[static_cast<size_t>(index)].action : nullptr;
    insertAction(before, action);
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        button->setFixedSize(button_);
        button->setObjectName(QString("id%1").arg(id));
        button->setAutoRaise(true);
    }
    slots_.insert(slots_.begin() + index, Slot{id, action});
    // SetDropDown looks the button up through slots_, so the slot must be in the list by now.
    if (dropDown) SetDropDown(id, nullptr);
    return true;
}

bool ToolBar::PlaceWidget(unsigned id, QWidget* widget) { return PlaceWidgetAt(CommandToIndex(id), widget); }

bool ToolBar::PlaceWidgetAt(int index, QWidget* widget) {
    if (index < 0 || index >= ButtonCount() || !widget) return false;
    Slot& slot = slots_[static_cast<size_t>(index)];
    QAction* before = slot.action;
    // The widget goes in before the old action is dropped, because that action marks the position.
    // The slot keeps its id, so the command's index stays the same.
    QAction* placed = insertWidget(before, widget);
    DropSlotAction(before);
    slot.action = placed;
    return true;
}

bool ToolBar::InsertSeparator(int index, unsigned id) {
    if (index < 0 || index > ButtonCount()) return false;
    QAction* before = index < ButtonCount() ? slots_[static_cast<size_t>(index)].action : nullptr;
    QAction* separator = insertSeparator(before);
    slots_.insert(slots_.begin() + index, Slot{id, separator});
    return true;
}

// Command actions are shared with the menus and stay; the bar's own separators and widget
// slots go.
void ToolBar::DropSlotAction(QAction* action) {
    // The parent decides ownership: a command action created with this bar as its parent is
    // deleted too, so pointers to it must not be used afterwards.
    removeAction(action);
    if (action->parent() == this) delete action;
}

bool ToolBar::RemoveSlot(int index) {
    if (index < 0 || index >= ButtonCount()) return false;
    DropSlotAction(slots_[static_cast<size_t>(index)].action);
    slots_.erase(slots_.begin() + index);
    return true;
}

void ToolBar::RemoveAllSlots() {
    while (!slots_.empty()) RemoveSlot(0);
}

QRect ToolBar::SlotRect(int index) const {
    if (index < 0 || index >= ButtonCount()) return {};
    return actionGeometry(slots_[static_cast<size_t>(index)].action);
}

bool ToolBar::SetDropDown(unsigned id, QMenu* menu) {
    QToolButton* button = Button(id);
    if (!button) return false;
    button->setMenu(menu);
    // In this mode a click on the image runs the command and only the arrow opens the menu. The
    // button does not take ownership of the menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // Room for the arrow beside the image.
    button->setFixedSize(button_.width() + 12, button_.height());
    return true;
}

} // namespace q3v::ui
