/*
 * Shows a palette model as a fixed-width dock bar: rows of tabs on top, and below them a page of
 * picture labels for the current tab's items. Sync copies pages, selection, pictures and
 * visibility from the model, and the model calls it after a change. Mouse input on the page is
 * caught by an event filter and passed to the model in page coordinates; a left drag that leaves
 * the page is reported through m_onDragOut instead. The tab bar works out its own multi-row
 * layout, which painting, hit testing and height all share. The model must outlive the window.
 */
#include "panel/app/windows/palette_bar_wnd.h"

#include "panel/art/art_init.h"
#include "panel/model/windows/panel_renderer.h"
#include "ui/qt/resources.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include <algorithm>

namespace q3v::panel::app {

namespace {

// Item labels in the page: hits are the model's, so the labels let the mouse through.
QLabel* MakeLabel(QWidget* page, const PaletteItem& item) {
    // The page owns the label, which stays hidden until Sync calls setVisible. Item rectangles
    // exclude their right and bottom edges, so the plain differences are the width and height.
    auto* label = new QLabel(page);
    label->setObjectName(QString("id%1").arg(item.control_id));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(item.rect.left, item.rect.top, item.rect.right - item.rect.left,
                       item.rect.bottom - item.rect.top);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Tabs in as many rows as the bar's width needs, each row filling the width; the rows keep
// their order whatever tab is current.
class CPaletteTabBar : public QTabBar {
public:
    explicit CPaletteTabBar(QWidget* parent) : QTabBar(parent) {
        setUsesScrollButtons(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
        setDrawBase(false);
    }

    // The place of each tab when the bar is `width` pixels wide: as many tabs a row as fit
    // (at least one), stretched over the row; a name wider than the bar takes two lines.
    std::vector<QRect> RowRects(int width) const {
        // Example for a width of 200 and tabs wanting 60, 70 and 80: the first two use 130, and
        // the third would make 210, so it starts a new row. The spare 70 gives each of the first
        // two 35 more, making 95 and 105; the third is stretched to 200.
        std::vector<QRect> out(static_cast<size_t>(count()));
        const QFontMetrics fm(font());
        int i = 0, y = 0;
        while (i < count()) {
            int used = 0, j = i;
            std::vector<int> widths;
            while (j < count()) {
                const int w = std::min(fm.horizontalAdvance(tabText(j)) + 2 * kPad, width);
                // The first tab of a row is taken whatever its width; without j > i a row could
                // stay empty and the outer loop would never advance.
                if (j > i && used + w > width) break;
                widths.push_back(w);
                used += w;
                ++j;
            }
            int lines = 1;
            // The text width is that of the full row less the 5 pixels paintEvent leaves on each
            // side. Only a tab clamped to the bar's width can need a second line; tabs sharing a
            // row have room for their text.
            for (int k = i; k < j; ++k)
                lines = std::max(lines, TextLines(fm, tabText(k), width - 2 * (kPad - 1)));
            const int row_height = lines * fm.height() + 6;
            const int spare = std::max(0, width - used);
            int x = 0;
            for (int k = i; k < j; ++k) {
                const int n = k - i;
                // Pixels that do not divide evenly go one each to the first tabs: 7 spare over 3
                // tabs adds 3, 2 and 2.
                int w = widths[static_cast<size_t>(n)] + spare / (j - i) + (n < spare % (j - i) ? 1 : 0);
                // The last tab takes what remains, so the row ends exactly at the bar's edge.
                if (k == j - 1) w = width - x;
                out[static_cast<size_t>(k)] = QRect(x, y, w, row_height);
                x += w;
            }
            y += row_height;
            i = j;
        }
        return out;
    }

    int HeightFor(int width) const {
        const auto rects = RowRects(width);
        // Tabs are placed top to bottom, so the last one lies in the lowest row and its bottom
        // gives the height. With no tabs the bar keeps the height of a single-line row.
        return rects.empty() ? QFontMetrics(font()).height() + 6 : rects.back().bottom() + 1;
    }

    static constexpr int kPad = 6;

    static int TextLines(const QFontMetrics& fm, const QString& text, int width) {
        const QRect need = fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text);
        // Rounds up to whole lines: with a font height of 12, text needing 24 pixels makes 2 lines
        // and 25 makes 3. Empty text still counts as one.
        return std::max(1, (need.height() + fm.height() - 1) / fm.height());
    }

    int IndexAt(QPoint p) const {
        // The rectangles are worked out anew from the current width, so a hit matches what
        // paintEvent draws without a cache to refresh.
        const auto rects = RowRects(width());
        for (size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(p)) return static_cast<int>(i);
        return -1;
    }

protected:
    // The hint repeats the present width and derives only the height from it, since the number of
    // rows depends on the width.
    QSize sizeHint() const override { return {width(), HeightFor(width())}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Flat tabs: the current one in the page's colour and joined to nothing, the others
    // shaded; the text is never cut (the row gives a long name the whole width).
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto rects = RowRects(width());
        const QPalette& pal = palette();
        for (int i = 0; i < count(); ++i) {
            const QRect whole = rects[static_cast<size_t>(i)];
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and
            // bottom, so the shrunken one keeps the border inside the tab.
            const QRect r = whole.adjusted(0, 0, -1, -1);
            const bool current = i == currentIndex();
            painter.fillRect(r, current ? pal.color(QPalette::Base) : pal.color(QPalette::Button));
            painter.setPen(current ? pal.color(QPalette::Dark) : pal.color(QPalette::Mid));
            painter.drawRect(r);
            painter.setPen(pal.color(QPalette::ButtonText));
            painter.drawText(whole.adjusted(kPad - 1, 0, -kPad + 1, 0), Qt::AlignCenter | Qt::TextWordWrap,
                             tabText(i));
        }
    }

    // The base class is not called, as its hit test follows QTabBar's own tab layout and not
    // RowRects. The empty move and release handlers below keep it out for the same reason.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const int index = IndexAt(event->position().toPoint());
        if (index >= 0) setCurrentIndex(index);
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
};

CPaletteBarWnd::CPaletteBarWnd(CPaletteBar& model, const QString& name, const QString& title,
                               QWidget* parent)
    : ui::DockingBar(parent), model_(model) {
    art::InitPanelArt();
    setObjectName(name);
    setWindowTitle(title);
    // Movable alone leaves out closing and floating, so the user can only shift the bar between
    // the two sides.
    setFeatures(QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    body_ = new QWidget(this);
    body_->installEventFilter(this);
    tabs_ = new CPaletteTabBar(body_);
    tabs_->setObjectName(name + "-tabs");
    page_ = new QWidget(body_);
    page_->setObjectName(name + "-page");
    // Without tracking, move events reach the page only while a button is held, which is all that
    // dragging needs.
    page_->setMouseTracking(false);
    page_->installEventFilter(this);
    setWidget(body_);
    body_->setFixedWidth(CPaletteBar::kWidth);
    SetSizes(QSize(CPaletteBar::kWidth, 200), QSize(CPaletteBar::kWidth, 200),
             QSize(CPaletteBar::kWidth, 400));
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // Filling an empty tab bar selects its first tab and emits this signal; the flag keeps
        // that from changing the model's page.
        if (!syncing_ && index >= 0) model_.SelectPage(index);
    });
    model_.m_onChanged = [this] { Sync(); };
    Sync();
}

// The callback captures this window and must not outlast it.
CPaletteBarWnd::~CPaletteBarWnd() { model_.m_onChanged = nullptr; }

QTabBar* CPaletteBarWnd::Tabs() const { return tabs_; }

std::vector<QRect> CPaletteBarWnd::TabRects() const { return tabs_->RowRects(tabs_->width()); }

// Only items of the page now shown have labels; other ids give null. Ids must be unique within a
// page, as the map holds one label for each.
QLabel* CPaletteBarWnd::ItemLabel(unsigned id) const {
    auto it = labels_.find(id);
    return it == labels_.end() ? nullptr : it->second;
}

// Index 0 and 1 use the normal picture, 2 and 3 the grey one; odd indexes take the second cell of
// the frame bitmap, even ones the first. Index 3 is thus the grey picture on the second frame.
// Without a frame, or with a size of zero or less, the result is a null pixmap.
QPixmap CPaletteBarWnd::ItemImage(const PaletteImages& images, int index) {
    art::InitPanelArt();
    QImage frame = ui::Resources::Bitmap(images.frame_bitmap).toImage().convertToFormat(QImage::Format_RGB32);
    if (frame.isNull() || images.width <= 0 || images.height <= 0) return {};
    QImage out = frame.copy((index % 2) * images.width, 0, images.width, images.height);
    const QImage picture = PanelRenderer::Draw(index < 2 ? images.normal : images.grey)
                               .convertToFormat(QImage::Format_RGB32);
    const int source_x = index < 2 ? images.normal_source_x : images.grey_source_x;
    if (!picture.isNull() && source_x < picture.width()) {
        QPainter painter(&out);
        // The picture is combined with the frame by bitwise OR: its black pixels let the frame
        // through and its white ones turn white. Both images are RGB32, so the bits line up.
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        painter.drawImage(QPoint(2, 2), picture,
                          QRect(source_x, 0, images.source_width, picture.height()));
    }
    return QPixmap::fromImage(out);
}

void CPaletteBarWnd::Sync() {
    syncing_ = true;
    const auto& pages = model_.Pages();
    bool same = tabs_->count() == static_cast<int>(pages.size());
    for (int i = 0; same && i < tabs_->count(); ++i)
        same = tabs_->tabText(i).toStdString() == pages[static_cast<size_t>(i)].title;
    if (!same) {
        while (tabs_->count()) tabs_->removeTab(0);
        for (const PalettePage& p : pages) tabs_->addTab(QString::fromStdString(p.title));
        // Resetting the page marks the present labels as belonging to no page once the tabs are
        // refilled.
        shown_page_ = -1;
    }
    if (model_.GetCurPage() < tabs_->count()) tabs_->setCurrentIndex(model_.GetCurPage());
    // The items of the current page; a page change or a refill makes them anew.
    const int page = pages.empty() ? -1 : model_.GetCurPage();
    if (page != shown_page_ || !same) {
        // The labels are deleted before the map is cleared, as the map holds plain pointers and
        // does not free them.
        for (auto& [id, label] : labels_) delete label;
        labels_.clear();
        // New labels have no pixmap yet; old keys left here would make the loop below skip setting
        // one.
        shown_image_.clear();
        shown_page_ = page;
        if (page >= 0 && page < static_cast<int>(pages.size()))
            for (const PaletteItem& item : pages[static_cast<size_t>(page)].items)
                labels_[item.id] = MakeLabel(page_, item);
    }
    if (page >= 0 && page < static_cast<int>(pages.size())) {
        for (const PaletteItem& item : pages[static_cast<size_t>(page)].items) {
            QLabel* label = ItemLabel(item.id);
            if (!label) continue;
            // A 7-segment control item gets new pictures when the board's display changes.
            const int key = item.image * 100000 + item.images.picture;
            // The key joins frame state and picture number: image 2 with picture 37 gives 200037.
            // Keys stay distinct while picture numbers lie between 0 and 99999. An unchanged key
            // spares drawing the pixmap again.
            auto it = shown_image_.find(item.id);
            if (it == shown_image_.end() || it->second != key) {
                label->setPixmap(ItemImage(item.images, item.image));
                shown_image_[item.id] = key;
            }
            label->setVisible(item.visible);
        }
    }
    // Other titles can need another number of rows, which moves the page's top edge even when the
    // body keeps its size.
    Layout();
    syncing_ = false;
}

// The tab control fills the bar; the page of items is its display area below the tabs.
void CPaletteBarWnd::Layout() {
    const QRect all = body_->rect();
    const int tab_height = std::min(tabs_->HeightFor(all.width()), all.height());
    tabs_->setGeometry(all.left(), all.top(), all.width(), tab_height);
    // Item rectangles and mouse points are both relative to the page's own corner, so moving it
    // below a taller tab area needs no change to either.
    page_->setGeometry(all.left(), all.top() + tab_height, all.width(), all.height() - tab_height);
}

bool CPaletteBarWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize) Layout();
    if (watched != page_) return ui::DockingBar::eventFilter(watched, event);
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // Events other than mouse events, such as paints, go on to the page untouched.
    if (!mouse) return false;
    const QPoint p = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it counts as a press; otherwise the
    // second of two quick clicks would be lost.
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            pressed_ = true;
            dragging_out_ = false;
            model_.OnLButtonDown(p.x(), p.y());
        } else if (mouse->button() == Qt::RightButton) {
            if (model_.OnRButtonDown(p.x(), p.y()) && m_onPopup)
                m_onPopup(mouse->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseMove:
        // Qt keeps sending moves to the widget where the button went down, so points outside the
        // page still arrive here.
        if (pressed_ && (mouse->buttons() & Qt::LeftButton) && !page_->rect().contains(p)) {
            // The flag stays set if the pointer comes back: moves inside the page are not
            // reported, yet the release still ends a drag and not a click.
            dragging_out_ = true;
            if (m_onDragOut) m_onDragOut(mouse->globalPosition().toPoint(), false);
        }
        return true;
    case QEvent::MouseButtonRelease:
        // A release with no press on the page before it is swallowed without telling the model.
        if (mouse->button() == Qt::LeftButton && pressed_) {
            pressed_ = false;
            if (dragging_out_) {
                dragging_out_ = false;
                // The second argument is true for the drop and false for each move before it.
                if (m_onDragOut) m_onDragOut(mouse->globalPosition().toPoint(), true);
            } else {
                model_.OnLButtonUp(p.x(), p.y());
            }
        }
        return true;
    default:
        return false;
    }
}

} // namespace q3v::panel::app
