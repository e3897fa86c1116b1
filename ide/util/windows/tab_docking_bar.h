// CTabDockingBar: a docking bar holding a tab strip (tabs at the bottom, control id 199)
// and one view per tab; the selected tab's view is shown, enabled and focused, the others
// hidden and disabled. The bar owns its view records, not the views.
#pragma once

#include "ide/util/windows/docking_bar.h"
#include "ui/qt/resources.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::ui {
class TabBar;
}

class CTabDockingBar : public CDockingBar {
    Q_OBJECT

public:
    static constexpr int kTabCtrlId = 199;
    static constexpr int kTabImagesBitmap = 656;

    explicit CTabDockingBar(QWidget* parent = nullptr);
    ~CTabDockingBar() override;

    bool Create(QMainWindow* frame, int width, int height, unsigned id, unsigned style) override;

    // Appends `view` (it becomes a child of the bar) with its tab; the tab's index. The
    // first view added is the active one.
    int AddView(QWidget* view, const std::string& title, int image = -1);

    // The first view that is a T (or derives from it); null when there is none.
    template <class T>
    T* FindViewOfClass() const {
        for (const auto& r : views_)
            if (auto* v = dynamic_cast<T*>(r->view)) return v;
        return nullptr;
    }

    // Nothing for -1, the active index or an index outside the views; otherwise the active
    // view is hidden and disabled, view `index` shown, enabled and focused, and the tab
    // selected.
    void SetActiveView(int index);

    int active_tab() const { return active_tab_; }
    QWidget* active_view() const { return active_view_; }
    q3v::ui::TabBar* tab_ctrl() const { return tabs_; }
    const q3v::ui::ImageList& images() const { return images_; }
    int ViewCount() const { return static_cast<int>(views_.size()); }
    QWidget* View(int index) const;

signals:
    // The view became the active view (the frame makes it its own active view).
    void viewActivated(QWidget* view);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct ViewRecord {
        QWidget* view;
    };
    void LayOut();

    QWidget* body_;
    q3v::ui::TabBar* tabs_;
    int active_tab_ = 0;
    QWidget* active_view_ = nullptr;
    std::vector<std::unique_ptr<ViewRecord>> views_;
    q3v::ui::ImageList images_{16, 16};
};
