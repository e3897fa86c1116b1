// The child frame's dynamic splitter: one column of at most two rows, each pane a window made
// by the owner's factory (a view window with its own scroll bars). A pane dragged below the
// minimum size goes away.
#pragma once

#include "ui/qt/export.h"

#include <QSplitter>

#include <functional>

namespace q3v::ui {

class Q3V_UI_API SplitterWnd : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 2;
    static constexpr int kMaxColumns = 1;
    static constexpr int kMinPane = 10;

    using PaneFactory = std::function<QWidget*(int row)>;
    // Creates the first pane at once.
    explicit SplitterWnd(PaneFactory factory, QWidget* parent = nullptr);

    int GetRowCount() const { return count(); }
    int GetColumnCount() const { return count() > 0 ? 1 : 0; }
    QWidget* GetPane(int row, int column) const;
    bool IsSplit() const { return GetRowCount() != 1 || GetColumnCount() != 1; }
    // Splits at `y` pixels from the top (the middle when negative); false when the limit of
    // two rows is reached or the factory made nothing.
    bool SplitRow(int y = -1);
    // Removes row `row` (never the last pane); false when there is no such row to remove.
    bool DeleteRow(int row);
    // Row of the pane holding the focus (0 when none).
    int ActiveRow() const;
    // Moves the focus to the other pane.
    void ActivateNextPane();

signals:
    void paneCreated(int row, QWidget* pane);
    void paneDeleted(int row);

private:
    void OnMoved();

    PaneFactory factory_;
};

} // namespace q3v::ui
