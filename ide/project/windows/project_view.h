// The project window: its document (no file of its own, never asks to save), its MDI child
// frame (placement in the registry and the window-state file, the fix-window setting,
// activation) and its view, which holds the Files and Memo pages in a sheet, passes the
// application's and the model's requests on to them and takes dropped files.
#pragma once

#include "ide/project/windows/prj_pos.h"
#include "ide/util/command_ids.h"
#include "ide/project/windows/prj_wnd_file.h"
#include "ide/project/windows/prj_wnd_memo.h"
#include "ui/core/document.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/property_sheet.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CIniText;

namespace q3v::ui {
class DropTarget;
}

namespace q3v::ide {

class ProjectWindowHost;

inline constexpr unsigned kIdOutputWindow = 32896;

class CProjectDoc : public ui::Document {
  public:
    CProjectDoc();
    // "ProjectWindow", or "ProjectWindow - name.ext" for a path.
    void SetWindowTitle(const std::string& path);
    // The editor document's save prompt is off: closing never asks.
    bool SavePrompt() const { return false; }
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd) override;
    // Closing: the frame's close, or 57602 on the project window.
    std::function<void()> closeDocument;
};

class CProjectView;

class CTreeFrame : public ui::MdiChildWnd {
    Q_OBJECT

  public:
    CTreeFrame(CWorkSpace& ws, ProjectWindowHost& host, QWidget* parent = nullptr);

    CProjectView* View() const { return view_; }
    void SetView(CProjectView* view);
    ui::View* GetActiveView() const override;

    // The default rectangle from the MDI area's size less the sizing frames.
    PrjRect DefaultRect() const;
    // 1 and the stored rectangle (or the default for a refused value) with its flag; 0 and
    // the default rectangle when nothing is stored.
    int LoadPosition(PrjRect& rect, bool& maximized) const;
    // The placement to the registry, and into the window-state text when one is given.
    void SavePosition(CIniText* prk);
    // The stored (or default) placement applied, maximised when it says so.
    void ActivateFrame();
    // Told when the frame closes (before it is deleted).
    std::function<void()> onClosing;

  protected:
    void OnMDIActivate(bool active, ui::MdiChildWnd* other) override;
    bool OnClose() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    CWorkSpace& ws_;
    ProjectWindowHost& host_;
    CProjectView* view_ = nullptr;
};

class CProjectView : public QWidget, public ui::View {
    Q_OBJECT

  public:
    CProjectView(CPrjTreeList& tree, CWorkSpace& ws, ProjectWindowHost& host, CProjectDoc& doc,
                 QWidget* parent = nullptr);
    ~CProjectView() override;

    CPrjWndFile& FilesPage() { return files_; }
    CPrjWndMemo& MemoPage() { return memo_; }
    ui::PropertySheet* Sheet() const { return sheet_; }
    bool Initialised() const { return initialised_; }

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, ui::View* activated, ui::View* deactivated) override;
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd) override;

    // What the application and the model ask.
    void ActivateFrame();
    void RefreshActivePage(bool focus);
    void RefillFiles() { files_.Refill(); }
    void UpdateTreeColors() { files_.SetTreeColors(); }
    void MarkCurProjectItem(bool on) { files_.MarkCurProjectItem(on); }
    void MarkSelFileOptions(bool on) { files_.MarkSelFileOptions(on); }
    void MarkOwnOptionItems() { files_.MarkOwnOptionItems(); }
    void RefreshOwnOptionMarks() { files_.RefreshOwnOptionMarks(); }
    void RemoveSelRelatedFile() { files_.RemoveSelRelatedFile(); }
    void RemoveProjectRelatedItems(const std::string& path) { files_.RemoveProjectRelatedItems(path); }
    void RemoveSelFileItem() { files_.RemoveSelFileItem(); }
    int PostTreeCommand(int mode) { return files_.PostTreeCommand(mode); }
    void SortFilesAscending() { files_.SortFileItemsAscending(); }
    void SortFilesByRegistration() { files_.ShowFileItemsInRegOrder(); }
    int IsSelInCurrentProject() const { return files_.IsSelInCurrentProject(); }
    void InsertNodeItemAfter(PRJTREENODE* node);
    void InsertNodeItem(PRJTREENODE* node);
    void UpdateNodeItem(PRJTREENODE* node);
    void SelectNodeItem(PRJTREENODE* node);
    void AddChildItems(PRJTREENODE* node);
    void DeleteNodeItem(PRJTREENODE* node, bool childrenOnly);
    void ExpandSelItem();
    void CloseEmptyCategoryOf(PRJTREENODE* node);
    int IsFilesPageActive() const;
    int IsMemoPageActive() const;
    int GetSelMemoCount();
    void AddMemoLine(const std::string& memo);
    void ClearMemos();
    void DeleteMemoLines(const std::vector<int>& indexes);
    // -1 when the Memo page is not the active page.
    int GetSelMemoItems(std::vector<int>& indexes);
    std::string GetMemoLineText(int index);

    // The window closes: the model stops talking to the page, the application forgets the
    // window. Runs once (the destructor runs it when the close did not).
    void WindowClosing();

    // Files dropped at a global point, in drop order.
    void OnDropFiles(const std::vector<std::string>& files, const QPoint& global);
    void AddFilesToProject(const std::string& prjPath, const std::vector<std::string>& names);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Runs `call` with page `page` active, then makes the page active before active again.
    template <typename F> auto WithPage(int page, F call);
    void Layout();
    void OpenRemaining(const std::vector<std::string>& names, size_t from);
    void NextWindow();

    CPrjTreeList& tree_;
    CWorkSpace& ws_;
    ProjectWindowHost& host_;
    CProjectDoc& doc_;
    QPointer<ui::PropertySheet> sheet_;
    CPrjWndMemo memo_;
    CPrjWndFile files_;
    bool initialised_ = false;
    bool closed_ = false;
    QSize lastClient_;
    std::unique_ptr<ui::DropTarget> drops_;
};

} // namespace q3v::ide
