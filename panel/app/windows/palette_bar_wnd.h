// A palette bar's window: a docking bar 108 pixels wide holding the tab control (one tab per
// palette, in as many rows as the names need) and the current page's items as icon labels at
// the model's places, each showing the one of its four images the model chose. Presses, releases and right presses go to the
// model as points of the page; a press that moves onto the grid with the button held hands
// the mouse to the grid view (a panel dragged from the palette).
#pragma once

#include "panel/app/palette_model.h"
#include "ui/qt/docking_bar.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QTabBar;

namespace q3v::panel::app {

class CPaletteTabBar;

class CPaletteBarWnd : public ui::DockingBar {
    Q_OBJECT
public:
    // `name` is the bar's object name (its key in the saved bar state).
    CPaletteBarWnd(CPaletteBar& model, const QString& name, const QString& title,
                   QWidget* parent = nullptr);
    ~CPaletteBarWnd() override;

    CPaletteBar& Model() const { return model_; }
    QTabBar* Tabs() const;
    // Where each tab stands in the tab control (rows filling the bar's width).
    std::vector<QRect> TabRects() const;
    QWidget* Page() const { return page_; }
    // The label of an item on the current page (null when it is not shown).
    QLabel* ItemLabel(unsigned id) const;
    // The bar takes the model's pages, items and images.
    void Sync();

    // Image `index` (0-3) of an item: its frame's half with the labelled picture OR-ed in.
    static QPixmap ItemImage(const PaletteImages& images, int index);

    // A press on an item that moves out of the bar with the button held: the move and the
    // release go here (global points); the main frame hands them to the grid view.
    std::function<void(QPoint global, bool released)> m_onDragOut;
    // The palette popup (menu 181, popup 2) at a global point, when the model offers it.
    std::function<void(QPoint global)> m_onPopup;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();

    CPaletteBar& model_;
    QWidget* body_;
    CPaletteTabBar* tabs_;
    QWidget* page_;
    std::map<unsigned, QLabel*> labels_;
    std::map<unsigned, int> shown_image_;
    int shown_page_ = -1;
    bool syncing_ = false;
    bool pressed_ = false;
    bool dragging_out_ = false;
};

} // namespace q3v::panel::app
