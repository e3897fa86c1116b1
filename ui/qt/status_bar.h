// The frame's status bar: panes by indicator id, each a QLabel sized to its indicator text in
// the bar's font; pane 0 (id 0) is the message pane and takes the rest of the width. Ordinary
// text (menu prompts, SetText) goes to pane 0 through OnSetText, which a text lock can
// refuse; SetPaneText always writes. A progress bar can be shown inside the message pane.
#pragma once

#include "ui/qt/export.h"

#include <QString>
#include <QStatusBar>

#include <vector>

class QLabel;
class QProgressBar;

namespace q3v::ui {

struct StatusIndicator {
    unsigned id = 0;   // 0: the message pane
    QString text;      // sets the pane's width
};

class Q3V_UI_API StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Replaces the panes; false when an id other than 0 appears twice.
    bool SetIndicators(const std::vector<StatusIndicator>& indicators);
    int PaneCount() const { return static_cast<int>(panes_.size()); }
    // The pane of indicator `id`, -1 when there is none.
    int CommandToIndex(unsigned id) const;
    unsigned GetItemID(int index) const;
    bool SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const;
    // Sizes the pane to `text` in the bar's font (as the indicators are sized).
    void SetPaneWidthToText(int index, const QString& text);
    QLabel* Pane(int index) const;

    // Ordinary text for the message pane; false when it was refused.
    bool SetText(const QString& text) { return OnSetText(text); }
    QString Text() const { return GetPaneText(0); }
    void SetTextLock(bool locked) { locked_ = locked; }
    bool IsTextLocked() const { return locked_; }

    // A progress bar (range 0 to 100) inside the message pane, whose text is emptied; shown
    // until HideProgress. The same bar is answered while it is shown.
    QProgressBar* ShowProgress();
    void HideProgress();
    QProgressBar* Progress() const { return progress_; }

    // Pixel width of a pane for `text` in the bar's font.
    int TextWidth(const QString& text) const;

protected:
    // Writes pane 0 unless the text is locked.
    virtual bool OnSetText(const QString& text);
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PaneEntry {
        unsigned id;
        QLabel* label;
    };
    void PlaceProgress();

    std::vector<PaneEntry> panes_;
    bool locked_ = false;
    QProgressBar* progress_ = nullptr;
};

} // namespace q3v::ui
