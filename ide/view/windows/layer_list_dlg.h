// CLayerListDlg: the layer titles of an editor document as a tree, each with its line
// number; Jump (or a double click, or Enter) moves the caret to the chosen title.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <QPointer>

class CQlwSizeGrip;
class QTreeWidgetItem;
class CQlwTreeCtrl;

namespace q3v::ide {

class CQuilloDoc;

inline constexpr int kLayerListDialogId = 500;
inline constexpr unsigned kLayerListHelp = 5260;
inline constexpr int kIdcLayerTree = 1354;
inline constexpr int kIdcSizeGrip = 1199;

extern const ui::DialogTemplate kLayerListTemplate;

class CLayerListDlg : public CQlwDialog {
    Q_OBJECT

public:
    CLayerListDlg(CQuilloDoc* doc, QWidget* parent);
    // Lays the template out on given metrics (tests).
    CLayerListDlg(CQuilloDoc* doc, QWidget* parent, const ui::FontMetrics& metrics);
    ~CLayerListDlg() override;

    CQlwTreeCtrl* Tree() const { return tree_; }
    // The window size kept from the last time the dialog closed (0 × 0 before).
    static int SavedWidth() { return s_savedWidth; }
    static int SavedHeight() { return s_savedHeight; }
    static void ForgetSavedSizeForTest() { s_savedWidth = s_savedHeight = 0; }
    // Every close keeps the window's size for the next opening.
    void done(int result) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Init();
    void OnItemExpanded(QTreeWidgetItem* item);

    CQuilloDoc* doc_;
    CQlwTreeCtrl* tree_ = nullptr;
    CQlwSizeGrip* grip_ = nullptr;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    static int s_savedWidth;
    static int s_savedHeight;
};

} // namespace q3v::ide
