// A tool bar of 24 x 23 buttons with 16 x 16 images from one strip, each button the QAction of
// its command (so menu, button and key share one enable state and one route), tool tips from
// the action, separators, drop-down arrows, and widgets (combo boxes) placed in button slots.
#pragma once

#include "ui/qt/export.h"

#include <QColor>
#include <QImage>
#include <QToolBar>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace q3v::ui {

struct ToolBarButton {
    unsigned id = 0;   // command id; 0: a separator
    int image = -1;    // cell of the image strip; -1: none
};

class Q3V_UI_API ToolBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kButtonWidth = 24;
    static constexpr int kButtonHeight = 23;
    static constexpr int kImageSize = 16;

    // `name` is the bar's object name (its key in the saved bar state).
    ToolBar(const QString& title, const QString& name, QWidget* parent = nullptr);

    // Buttons of another size with square images of `image` pixels (a bar of 32 x 32
    // pictures); before SetImageStrip and SetButtons.
    void SetButtonSize(QSize button, int image);
    QSize ButtonSize() const { return button_; }

    // The images: a strip of 16 x 16 cells (or of the SetButtonSize image size) from left to right; pixels of `mask` are
    // transparent.
    void SetImageStrip(const QImage& strip, QColor mask = QColor(192, 192, 192));
    // Fills the bar; `action` gives the QAction of a command id (null: the button is left out).
    void SetButtons(const std::vector<ToolBarButton>& buttons,
                    const std::function<QAction*(unsigned id)>& action);
    QToolButton* Button(unsigned id) const;
    // Index of the command's slot among buttons and separators, -1 when absent.
    int CommandToIndex(unsigned id) const;
    // Puts `widget` (a combo box) in the slot of command `id`; the button goes. False when
    // the bar has no such button.
    bool PlaceWidget(unsigned id, QWidget* widget);
    // Gives the button a drop-down arrow showing `menu`.
    bool SetDropDown(unsigned id, QMenu* menu);
    int ButtonCount() const { return static_cast<int>(slots_.size()); }
    // The command ids of the slots in order (0 for a separator).
    std::vector<unsigned> CommandIds() const;
    // The slot under a point of the bar, -1 when none.
    int SlotAt(const QPoint& point) const;
    // Puts `action` (command `id`) in a new button before slot `index` (at the end past the
    // last); `dropDown` gives it an arrow. False when the index is out of range.
    bool InsertButton(int index, unsigned id, QAction* action, bool dropDown = false);
    // A separator before slot `index`; `id` names the command a widget will take its place for.
    bool InsertSeparator(int index, unsigned id = 0);
    // Puts `widget` in slot `index` in place of what is there.
    bool PlaceWidgetAt(int index, QWidget* widget);
    bool RemoveSlot(int index);
    void RemoveAllSlots();
    // The slot's rectangle in bar coordinates (empty when out of range).
    QRect SlotRect(int index) const;

private:
    QIcon Image(int index) const;
    void DropSlotAction(QAction* action);

    struct Slot {
        unsigned id;
        QAction* action; // the slot's action in this bar (button, separator or widget)
    };
    std::vector<Slot> slots_;
    QImage strip_;
    QSize button_{kButtonWidth, kButtonHeight};
    int image_ = kImageSize;
};

} // namespace q3v::ui
