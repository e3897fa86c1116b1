// CQlwToolbar: the main frame's customisable tool bar on ui::ToolBar. Its model keeps the
// command list in bar order; the window shows it with the command's QAction per button,
// combo boxes (CQlwToolbarCombo) in the slots of 33011, 33012 and 33091, images from the
// bitmap resources and from program and plug-in icons, tool tips for the file history, key
// recording, plug-in and external-tool buttons, the file history's drop-down menu and the
// bar menu on the right button.
#pragma once

#include "ide/util/qlw_toolbar_model.h"
#include "ui/qt/tool_bar.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQlwToolbarCombo;
class QMenu;
class CRegistry;

namespace q3v::ide::util {

// What the bars need of the frame and the application.
class ToolbarHost {
public:
    virtual ~ToolbarHost() = default;
    // The QAction of a command (shared with the menus).
    virtual QAction* CommandAction(unsigned command) = 0;
    virtual bool IsWorkspaceOpen() = 0;
    // The combo box recorded as the application's current dialog, or null.
    virtual QWidget* CurrentDialog() = 0;
    virtual void SetCurrentDialog(QWidget* widget) = 0;
    // Opens menu resource `menu` (387, the bar menu) at the screen point as a right-button menu.
    virtual void OpenBarMenu(int menu, const QPoint& global) = 0;
    // The drop-down menu of a button (444 for the file history), null when none.
    virtual QMenu* DropDownMenu(int menu) = 0;
    // The bar's buttons changed: the frame lays itself out again.
    virtual void RecalcToolbarLayout() = 0;
    virtual ToolTipSources TipSources() = 0;
};

inline constexpr int kBarMenu = 387;
inline constexpr int kFileHistoryMenu = 444;

class CQlwToolbar : public ui::ToolBar {
    Q_OBJECT
public:
    CQlwToolbar(const QString& title, const QString& name, QWidget* parent = nullptr);
    ~CQlwToolbar() override;

    void SetHost(ToolbarHost* host) { host_ = host; }
    void SetCatalogue(const ButtonCatalogue* catalogue) { catalogue_ = catalogue; }
    // Records the id, sets 24 x 23 buttons with 16 x 16 images.
    bool CreateBar(QWidget* parent, uint32_t style, unsigned id);
    unsigned BarId() const { return id_; }
    uint32_t BarStyle() const { return style_; }

    CQlwToolbarModel& Model() { return model_; }
    const CQlwToolbarModel& Model() const { return model_; }
    void SetDefaultButtons(std::span<const uint32_t> ids) { model_.SetDefaultButtons(ids); }
    int GetDefaultButtons(std::vector<uint32_t>& out) const;
    void AddComboEntry(unsigned command, unsigned style) { model_.AddComboEntry(command, style); }

    // From "ToolBar": "StdBtnCnt"/"StdBtn<n>" and "BldBtnCnt"/"BldBtn<n>".
    void LoadStandardButtons(const CRegistry& registry);
    void LoadBuildButtons(const CRegistry& registry);
    // The same from another store of section "ToolBar" ("StdBtn" or "BldBtn").
    void LoadButtons(const CQlwToolbarModel::ValueReader& value, const char* prefix);

    bool InsertButton(int position, unsigned command);
    // A button of a command with the image number given (441: with a drop-down arrow),
    // whether the catalogue knows it or not.
    bool InsertCommandButton(int position, unsigned command, unsigned image);
    // A button with its own picture (plug-in, external tool, Debug, Edit) at `position`
    // (-1: the end).
    bool InsertPictureButton(int position, unsigned command, const QPixmap& picture);
    bool RemoveButton(int index);
    void RemoveAllButtons();
    void ApplyDefaultButtons();
    void PlaceComboBoxes();
    bool CreateComboAt(unsigned command, int position, unsigned style);
    // The button index under a screen point, -1 when none (see HitTestButton).
    int HitTestButton(const QPoint& global, bool insertion) const;
    void ShowBar(bool visible);
    std::vector<unsigned> CommandIds() const { return model_.CommandIds(); }
    int ButtonCount() const { return model_.ButtonCount(); }
    int CommandToIndex(unsigned command) const { return model_.CommandToIndex(command); }

    // Image records of program and plug-in icons.
    int AddImageRecord(const std::string& path, int kind, const QPixmap& picture);
    void FreeImageRecords();
    int GetToolDllBtnBmpIdx(const char* path, int kind) const { return model_.GetToolDllBtnBmpIdx(path, kind); }
    QPixmap RecordImage(int index) const;

    bool HasSearchCombo() const { return model_.HasSearchCombo(); }
    bool HasBuildModeCombo() const { return model_.HasBuildModeCombo(); }
    bool HasProjectCombo() const { return model_.HasProjectCombo(); }

    bool AddSearchString(const std::string& text);
    bool SelectSearchIndex(int index);
    bool ClearSearchStrings();
    bool AddBuildMode(const std::string& name);
    bool SelectBuildMode(const std::string& name);
    bool ClearBuildModes();
    bool EnableBuildModeCombo(bool enable);
    bool AddProject(const std::string& title, const std::string& system);
    bool SelectProject(const std::string& title, const std::string& system);
    bool ClearProjects();
    bool EnableProjectCombo(bool enable);
    bool FocusSearchCombo();
    bool FocusBuildModeCombo();
    bool FocusProjectCombo();
    std::string GetSearchComboText() const;
    // The bar's combo boxes of a command, in bar order.
    std::vector<CQlwToolbarCombo*> Combos(unsigned command) const;

    // The tip the bar shows for a command's button (its own texts, else the action's).
    QString TipFor(unsigned command) const;
    // The bar menu at the point, as the right button opens it.
    void OpenContextMenu(const QPoint& global);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The window of model slot `index`, inserted at that slot.
    void AddSlotWindow(int index, const ToolbarSlot& slot);
    void PurgeCombos();
    bool ForCombos(unsigned command, const std::function<void(CQlwToolbarCombo&)>& work);
    bool FocusCombo(unsigned command);
    QIcon ImageFor(unsigned image, unsigned command) const;

    CQlwToolbarModel model_;
    ToolbarHost* host_ = nullptr;
    const ButtonCatalogue* catalogue_ = nullptr;
    unsigned id_ = 0;
    uint32_t style_ = 0;
    std::vector<QPointer<CQlwToolbarCombo>> combos_;
    // What the combo boxes held when the bar's buttons were last removed, by command: a box
    // made again for the same command (a rebuilt bar) takes it back.
    struct KeptCombo {
        QStringList items;
        int current = -1;
        QString text;
        bool enabled = true;
    };
    std::vector<std::pair<unsigned, KeptCombo>> kept_combos_;
    QObject* tips_ = nullptr;
    std::vector<QPixmap> record_images_;
    // Pictures of buttons that carry their own (by command).
    std::vector<std::pair<unsigned, QPixmap>> pictures_;
};

} // namespace q3v::ide::util
