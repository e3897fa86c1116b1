// The output bar docked at the bottom of the designer: a tab control (Build, Simulate and,
// in Japanese, Help) over the build text, the signal trace and the help pane. What it shows
// is the output-bar model's; the bar follows the model after every change.
#pragma once

#include "panel/app/signal_trace.h"
#include "ui/qt/docking_bar.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <string>

class QPlainTextEdit;
class QTabBar;
class QTextBrowser;

namespace q3v::panel::app {

// Control ids of the bar's children (their object names are "id<N>").
enum OutputBarControl : int {
    kOutputBarId = 59424,
    kOutputTabId = 1054,
    kOutputBrowserId = 1150,
    kOutputBuildTextId = 1151,
};

// The signal trace window: paints the trace model into an off-screen image of the client
// size and copies it, so the 50 ms repaint of a running simulation does not flicker; its
// scroll bars show the model's ranges and move the model's positions.
class CSignalTraceWnd : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CSignalTraceWnd(CSignalTrace& trace, QWidget* parent = nullptr);

    CSignalTrace& Trace() const { return trace_; }
    // The scroll bars take the model's ranges and positions.
    void SyncScrollBars();
    // The picture the last paint made (tests look at it).
    const QImage& LastPaint() const { return image_; }
    // Paints the model into an image of `size`.
    static QImage PaintImage(const CSignalTrace& trace, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnAction(bool horizontal, int action);

    CSignalTrace& trace_;
    QImage image_;
    bool syncing_ = false;
};

// An address the help pane does not show (http:) goes to the desktop (ui::Shell).
void HandToDesktop(const COutputBarModel::HelpAction& action);

class COutputBar : public ui::DockingBar {
    Q_OBJECT
public:
    explicit COutputBar(COutputBarModel& model, QWidget* parent = nullptr);
    ~COutputBar() override;

    COutputBarModel& Model() const { return model_; }
    QTabBar* Tabs() const { return tabs_; }
    QPlainTextEdit* BuildText() const { return build_; }
    QTextBrowser* Browser() const { return browser_; }
    CSignalTraceWnd* SignalTrace() const { return trace_; }

    // The help pane goes to `address`: a page of the help folder shows in the pane, an
    // http: address goes to the desktop (ui::Shell) and the pane says so.
    void ShowHelp(const std::string& address);
    // The bar takes the model's state (tabs, shown pane, texts, help page).
    void Sync();
    bool IsHidden() const { return !isVisible(); }
    // The bar's own sizes (docked across, docked along a side, floating) in the store: key
    // `section`-SCBar-59424 below the designer's key, DWORD values sizeHorzCX, sizeHorzCY,
    // sizeVertCX, sizeVertCY, sizeFloatCX and sizeFloatCY. Missing values keep the sizes.
    void LoadBarSizes(const std::string& section);
    void SaveBarSizes(const std::string& section) const;
    void ShowBar(bool show) { setVisible(show); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();

    COutputBarModel& model_;
    QWidget* body_;
    QTabBar* tabs_;
    QPlainTextEdit* build_;
    QTextBrowser* browser_;
    CSignalTraceWnd* trace_;
    std::string shown_build_;
    std::string shown_url_;
    std::string shown_text_;
    bool syncing_ = false;
};

} // namespace q3v::panel::app
