/*
 * Keeps the output bar's widgets in step with a model that owns the state. User input such as a
 * tab click, a scroll action or an http link goes to the model first. The model reports back
 * through callbacks set in the constructor, and Sync then copies tabs, visibility, texts and
 * scroll ranges into the widgets. The syncing_ flag stops tab changes made by that copying from
 * reaching the model as if the user had clicked. The model must outlive the bar, which holds it by
 * reference and clears its callbacks on destruction.
 */
#include "panel/app/windows/output_bar.h"

#include "panel/app/settings.h"
#include "panel/app/windows/view/grid_painter.h"
#include "platform/registry.h"
#include "ui/core/shell.h"
#include "ui/qt/painter_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBrowser>
#include <QUrl>
#include <QEvent>

namespace q3v::panel::app {

namespace {

// The face the bar's texts ask for; the trace's font is the same face at 9 points.
constexpr std::string_view kBarFace = "MS GOTIC";

QFont BarFont(double points) {
    QFont font(GridPainter::FamilyOf(kBarFace));
    font.setPointSizeF(points);
    return font;
}

TraceScrollCode CodeOf(int action) {
    // Jumps to either end (SliderToMinimum, SliderToMaximum) fall under `other`; OnAction then
    // puts the slider wherever the model's position is.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return TraceScrollCode::line_up;
    case QAbstractSlider::SliderSingleStepAdd: return TraceScrollCode::line_down;
    case QAbstractSlider::SliderPageStepSub: return TraceScrollCode::page_up;
    case QAbstractSlider::SliderPageStepAdd: return TraceScrollCode::page_down;
    case QAbstractSlider::SliderMove: return TraceScrollCode::thumb_track;
    default: return TraceScrollCode::other;
    }
}

// With min 0, max 99 and page 10 the bar's top value is 90, where the view covers 90 to 99. A page
// of 0 counts as 1 and gives 99; a page larger than the whole range leaves min as the only
// position.
void SetBar(QScrollBar* bar, const TraceScroll& s) {
    // Setting the range and value would otherwise emit valueChanged and set off scrolling for a
    // position that came from the model in the first place.
    const QSignalBlocker block(bar);
    // The model's range counts the last position, as a platform scroll range does; the page
    // of 1 covers one position.
    bar->setRange(s.min, std::max(s.min, s.max - std::max(s.page, 1) + 1));
    bar->setPageStep(std::max(s.page, 1));
    bar->setSingleStep(1);
    // The value goes in after the range, because QScrollBar clamps it to the range in force at
    // that moment.
    bar->setValue(s.pos);
}

} // namespace

CSignalTraceWnd::CSignalTraceWnd(CSignalTrace& trace, QWidget* parent)
    : QAbstractScrollArea(parent), trace_(trace) {
    setObjectName("simview");
    setWindowTitle("ZentroLumo simview");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt need not erase the viewport before a paint, since paintEvent covers all of it with the
    // image.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, horizontal](int action) { OnAction(horizontal, action); });
        // A drag reports thumb_track through OnAction while it moves; letting go reports the final
        // place once more as thumb_position, after which the bars take whatever the model settled
        // on.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, horizontal, bar] {
            trace_.OnScroll(horizontal, TraceScrollCode::thumb_position, bar->sliderPosition());
            SyncScrollBars();
            viewport()->update();
        });
    }
    SyncScrollBars();
}

void CSignalTraceWnd::SyncScrollBars() {
    SetBar(horizontalScrollBar(), trace_.Horz());
    SetBar(verticalScrollBar(), trace_.Vert());
}

void CSignalTraceWnd::OnAction(bool horizontal, int action) {
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    // Qt emits actionTriggered after it has moved the slider position but before it sets the
    // value, so sliderPosition() is the place asked for, while value() would still be the old one.
    trace_.OnScroll(horizontal, CodeOf(action), bar->sliderPosition());
    // The model decides the position; the bar's own step is overruled.
    const TraceScroll& s = horizontal ? trace_.Horz() : trace_.Vert();
    // Qt copies the slider position into the value once this handler returns; correcting it here
    // makes that copy carry the model's position.
    bar->setSliderPosition(s.pos);
    SyncScrollBars();
    viewport()->update();
}

QImage CSignalTraceWnd::PaintImage(const CSignalTrace& trace, QSize size) {
    // A viewport with no area still gets a 1 by 1 image, as a QPainter cannot open on an empty
    // one.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(BarFont(9));
    ui::PainterSurface surface(painter);
    trace.Paint(surface, image.width(), image.height());
    return image;
}

void CSignalTraceWnd::paintEvent(QPaintEvent*) {
    image_ = PaintImage(trace_, viewport()->size());
    QPainter painter(viewport());
    painter.drawImage(0, 0, image_);
}

COutputBar::COutputBar(COutputBarModel& model, QWidget* parent)
    : ui::DockingBar(parent), model_(model) {
    setObjectName(QString("id%1").arg(kOutputBarId));
    setWindowTitle("Output Bar");
    // Docked across the frame's foot it shows about eight lines of build text at first.
    SetSizes(QSize(200, 180), QSize(200, 180), QSize(200, 180));
    body_ = new QWidget(this);
    body_->installEventFilter(this);
    tabs_ = new QTabBar(body_);
    tabs_->setObjectName(QString("id%1").arg(kOutputTabId));
    tabs_->setFont(BarFont(10));
    tabs_->setShape(QTabBar::RoundedSouth);
    browser_ = new QTextBrowser(body_);
    browser_->setObjectName(QString("id%1").arg(kOutputBrowserId));
    // The browser follows links by itself, but does not launch web addresses; the anchorClicked
    // handler below passes those to ShowHelp.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    build_ = new QPlainTextEdit(body_);
    build_->setObjectName(QString("id%1").arg(kOutputBuildTextId));
    build_->setReadOnly(true);
    build_->setFont(BarFont(10));
    build_->setLineWrapMode(QPlainTextEdit::NoWrap);
    build_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    build_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    trace_ = new CSignalTraceWnd(model_.Trace(), body_);
    for (QWidget* pane : std::initializer_list<QWidget*>{browser_, build_, trace_}) {
        if (auto* frame = qobject_cast<QFrame*>(pane)) {
            frame->setFrameShape(QFrame::StyledPanel);
            frame->setFrameShadow(QFrame::Sunken);
        }
    }
    // Handing over the body comes after all panes exist, because a resize of it runs Layout, which
    // uses each of them.
    setWidget(body_);
    // A link in a help page that leaves the help folder goes to the desktop as well.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "http" || url.scheme() == "https") {
            ShowHelp(url.toString().toStdString());
        }
    });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // Index -1 arrives when the last tab is removed, and syncing_ is set while Sync rebuilds
        // the tabs; neither is a choice by the user.
        if (!syncing_ && index >= 0) model_.ShowTab(index);
    });
    model_.m_onChanged = [this] { Sync(); };
    // When the trace changes its ranges or position by itself, only the scroll bars need an
    // update, not a full Sync.
    model_.Trace().m_onScrollChanged = [this] { trace_->SyncScrollBars(); };
    Sync();
}

COutputBar::~COutputBar() {
    // Both callbacks capture this bar, so they must be gone before it is; a later change in the
    // model would otherwise call into a destroyed object.
    model_.m_onChanged = nullptr;
    model_.Trace().m_onScrollChanged = nullptr;
}

bool COutputBar::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: the event still goes on to the base class and the body.
    if (watched == body_ && event->type() == QEvent::Resize) Layout();
    return ui::DockingBar::eventFilter(watched, event);
}

// The tab control takes the whole client area; its display area (above the tabs) goes to
// each of the three panes.
void COutputBar::Layout() {
    const QRect all = body_->rect();
    // Capping the tab height keeps the panes' height from going negative: a body 10 pixels high
    // gives the tabs all 10 and the panes 0.
    const int tab_height = std::min(tabs_->sizeHint().height(), all.height());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a body 300 high and
    // tabs of 24, the tabs start at 299 + 1 - 24 = 276 and the panes cover rows 0 to 275.
    tabs_->setGeometry(all.left(), all.bottom() + 1 - tab_height, all.width(), tab_height);
    const QRect display(all.left(), all.top(), all.width(), all.height() - tab_height);
    for (QWidget* pane : std::initializer_list<QWidget*>{browser_, build_, trace_}) pane->setGeometry(display);
}

namespace {

// Loading and saving both build their key here, so they cannot drift apart.
std::string SizesKey(const std::string& section) {
    return std::string(kDesignerKey) + "\\" + section + "-SCBar-" + std::to_string(kOutputBarId);
}

} // namespace

void COutputBar::LoadBarSizes(const std::string& section) {
    const std::string key = SizesKey(section);
    auto get = [&](const char* name, int fallback) {
        const auto v = platform::registry_get_dword(platform::RootKey::current_user, key, name);
        // Each value is judged alone: 1 to 99999 is taken, while a missing value, 0 or anything
        // from 100000 up keeps the current size for that one dimension.
        return v && *v > 0 && *v < 100000 ? static_cast<int>(*v) : fallback;
    };
    const QSize h = HorzSize(), v = VertSize(), f = FloatSize();
    SetSizes(QSize(get("sizeHorzCX", h.width()), get("sizeHorzCY", h.height())),
             QSize(get("sizeVertCX", v.width()), get("sizeVertCY", v.height())),
             QSize(get("sizeFloatCX", f.width()), get("sizeFloatCY", f.height())));
}

void COutputBar::SaveBarSizes(const std::string& section) const {
    const std::string key = SizesKey(section);
    auto put = [&](const char* name, int value) {
        // A negative size would be stored as a huge unsigned number (-1 as 4294967295), which
        // LoadBarSizes turns down.
        platform::registry_set_dword(platform::RootKey::current_user, key, name, static_cast<uint32_t>(value));
    };
    put("sizeHorzCX", HorzSize().width());
    put("sizeHorzCY", HorzSize().height());
    put("sizeVertCX", VertSize().width());
    put("sizeVertCY", VertSize().height());
    put("sizeFloatCX", FloatSize().width());
    put("sizeFloatCY", FloatSize().height());
}

void HandToDesktop(const COutputBarModel::HelpAction& action) {
    // An empty shell_url means the desktop has nothing to open.
    if (!action.shell_url.empty()) ui::ShellOpenFile(action.shell_url, {});
}

void COutputBar::ShowHelp(const std::string& address) { HandToDesktop(model_.ShowHelp(address)); }

void COutputBar::Sync() {
    syncing_ = true;
    const auto& labels = model_.TabLabels();
    // Tabs are rebuilt only when their count or a label differs, so an ordinary update leaves the
    // tab control alone.
    bool same = tabs_->count() == static_cast<int>(labels.size());
    for (int i = 0; same && i < tabs_->count(); ++i)
        same = tabs_->tabText(i).toStdString() == labels[static_cast<size_t>(i)];
    if (!same) {
        while (tabs_->count()) tabs_->removeTab(0);
        for (const std::string& l : labels) tabs_->addTab(QString::fromStdString(l));
    }
    // The selection follows the model; in English the Help pane shows without a tab.
    if (model_.CurrentTab() < tabs_->count()) tabs_->setCurrentIndex(model_.CurrentTab());
    // A minimised pane is out of sight as a hidden one is; only the shown pane is visible.
    browser_->setVisible(model_.BrowserShow() == PaneShow::shown);
    build_->setVisible(model_.BuildTextShow() == PaneShow::shown);
    trace_->setVisible(model_.TraceShow() == PaneShow::shown);
    // Setting the text resets the scroll position and selection, so it happens only when the build
    // text has really changed.
    if (shown_build_ != model_.BuildText()) {
        // The copy kept for comparison is the model's raw text, CR LF included; comparing with the
        // converted text would find a difference on each call.
        shown_build_ = model_.BuildText();
        // The build's lines end in CR LF.
        build_->setPlainText(QString::fromStdString(shown_build_).replace("\r\n", "\n"));
        // Moving the cursor to the end scrolls the newest build line into view.
        build_->moveCursor(QTextCursor::End);
    }
    const auto& help = model_.Help();
    // The comparison is with what the model last asked for, not with the page the browser is on,
    // so links the reader has followed survive updates that leave the help unchanged. A page
    // address wins over plain text when both are set.
    if (help.pane_url != shown_url_ || help.pane_text != shown_text_) {
        if (!help.pane_url.empty())
            browser_->setSource(QUrl(QString::fromStdString(help.pane_url)));
        else
            browser_->setPlainText(QString::fromStdString(help.pane_text));
        shown_url_ = help.pane_url;
        shown_text_ = help.pane_text;
    }
    trace_->SyncScrollBars();
    trace_->viewport()->update();
    // New labels can change the tabs' preferred height without any resize of the body, so the
    // panes are placed again here.
    Layout();
    syncing_ = false;
}

} // namespace q3v::panel::app
