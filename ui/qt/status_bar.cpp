/*
 * Builds the bar from a list of indicators and keeps the labels in panes_ in list order, so a
 * pane's index is its place in that list. Access by index is checked against the range and answers
 * a plain default outside it. The progress bar is a child of pane 0's label and is placed by hand,
 * which ties its lifetime and size to that pane.
 */
#include "ui/qt/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>

#include <set>

namespace q3v::ui {

namespace {
// Room beside the text inside a sunken pane (frame and margins).
constexpr int kPanePadding = 10;
} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(true); }

bool StatusBar::SetIndicators(const std::vector<StatusIndicator>& indicators) {
    // Duplicates are looked for before anything is changed, so a refused list leaves the old panes
    // in place; id 0 may repeat.
    std::set<unsigned> seen;
    for (const auto& i : indicators)
        if (i.id != 0 && !seen.insert(i.id).second) return false;
    // Deleting pane 0 would delete the progress bar with it and leave progress_ dangling, so the
    // bar goes first.
    HideProgress();
    for (const PaneEntry& p : panes_) {
        removeWidget(p.label);
        delete p.label;
    }
    panes_.clear();
    for (const auto& ind : indicators) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("pane%1").arg(panes_.size()));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setProperty("q3vPaneId", ind.id); // how the scenario driver finds the pane
        if (ind.id == 0) {
            // The explicit minimum of 1 lets a long message be cut off instead of widening the
            // bar.
            label->setMinimumWidth(1);
            addWidget(label, 1);
        } else {
            label->setAlignment(Qt::AlignCenter);
            label->setFixedWidth(TextWidth(ind.text));
            addPermanentWidget(label);
        }
        panes_.push_back({ind.id, label});
    }
    return true;
}

int StatusBar::CommandToIndex(unsigned id) const {
    for (size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].id == id) return static_cast<int>(i);
    return -1;
}

unsigned StatusBar::GetItemID(int index) const {
    return index >= 0 && index < PaneCount() ? panes_[static_cast<size_t>(index)].id : 0;
}

QLabel* StatusBar::Pane(int index) const {
    return index >= 0 && index < PaneCount() ? panes_[static_cast<size_t>(index)].label : nullptr;
}

bool StatusBar::SetPaneText(int index, const QString& text) {
    QLabel* label = Pane(index);
    if (!label) return false;
    label->setText(text);
    return true;
}

QString StatusBar::GetPaneText(int index) const {
    QLabel* label = Pane(index);
    return label ? label->text() : QString();
}

int StatusBar::TextWidth(const QString& text) const {
    return QFontMetrics(font()).horizontalAdvance(text) + kPanePadding;
}

void StatusBar::SetPaneWidthToText(int index, const QString& text) {
    if (QLabel* label = Pane(index); label && GetItemID(index) != 0) label->setFixedWidth(TextWidth(text));
}

bool StatusBar::OnSetText(const QString& text) {
    if (locked_) return false;
    return SetPaneText(0, text);
}

QProgressBar* StatusBar::ShowProgress() {
    if (progress_) return progress_;
    QLabel* pane = Pane(0);
    if (!pane) return nullptr;
    pane->clear();
    progress_ = new QProgressBar(pane);
    progress_->setObjectName("id1");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    PlaceProgress();
    progress_->show();
    return progress_;
}

void StatusBar::HideProgress() {
    delete progress_;
    // The null lets ShowProgress make a new bar; the message text it cleared is not brought back.
    progress_ = nullptr;
}

void StatusBar::PlaceProgress() {
    QLabel* pane = Pane(0);
    if (!progress_ || !pane) return;
    // Inside the message pane: t = a tenth of its height; left 3t, top 4t, right edge a
    // third of its width, bottom edge 17t (both edges outside the bar).
    const int t = std::max(1, pane->height() / 10);
    // With a pane of 300 by 20, t is 2 and the rectangle is x 6, y 8, 94 wide, 26 high; clipping
    // to the pane leaves 12 of the height.
    progress_->setGeometry(QRect(3 * t, 4 * t, pane->width() / 3 - 3 * t, 13 * t).intersected(pane->rect()));
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    PlaceProgress();
}

} // namespace q3v::ui
