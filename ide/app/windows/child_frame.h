// An editor document's child window (the output window's too): a splitter of at most two
// editor view panes, placed once at its first activation by the opening mode, refreshing
// the frame's panes when activated and closing through the document's one close routine.
// The focused pane's view is the child's active view, so commands reach it through the
// route. What lies outside the window comes through ChildFrameHost.
#pragma once

#include <functional>
#include "ide/util/command_ids.h"

#include "ide/app/child_frame_close.h"
#include "ide/app/child_frame_rules.h"
#include "ui/qt/mdi_child.h"

class CIniText;

namespace q3v::ide {
class CQuilloDoc;
class CQuilloView;
class QtScreenFonts;
class QuilloViewEnv;
class QuilloViewWindow;
} // namespace q3v::ide

namespace q3v::ide::app {


// The environment as the child frame needs it beyond its close.
class ChildFrameHost : public ChildCloseHost {
public:
    // "EditMaxSize", or the mode a special opening set for this window.
    virtual int OpeningMode() = 0;
    // The file the window is being opened for ("" when none).
    virtual std::string OpeningPath() = 0;
    // The global replace is opening its history window.
    virtual bool HistoryWindowOpening() = 0;
    virtual bool OutputOrProjectWindowOpen() = 0;
    virtual const RecentFileStates* RecentStates() = 0;
    // The window-state entry being restored (mode 5).
    virtual void WindowStatePlacement(WinRect& rect, bool& maximized) = 0;
    // The stored "OutputPos" text: the workspace's window-state file when
    // "RestoreEachWorkspace" is on and it has one, else the registry's.
    virtual std::string StoredOutputPos() = 0;
    // Writes "Position"/"OutputPos" and, when a window-state file is given, its
    // "VorazorOvazeri"/"OutputPos".
    virtual void StoreOutputPos(const std::string& text, CIniText* stateFile) = 0;
    // "UnderLine" is on: the caret line is redrawn before the focus moves to the other pane.
    virtual bool UnderlineCaretLine() = 0;
    // The frame's refreshes on activation (menus, tool menus, the status panes); `doc` is
    // null when the last window went.
    virtual void ChildActivated(CQuilloDoc* doc) = 0;
};

class CChildFrame : public ui::MdiChildWnd {
    Q_OBJECT
public:
    CChildFrame(CQuilloDoc& doc, QuilloViewEnv& env, QtScreenFonts& fonts,
                ChildFrameHost* host = nullptr);
    ~CChildFrame() override;

    CQuilloDoc& Document() const { return doc_; }
    void SetHost(ChildFrameHost* host) { host_ = host; }
    // The pane of row `row` (0 the first), or null.
    QuilloViewWindow* Pane(int row) const;
    // The view in that pane, or null while there is none.
    CQuilloView* GetPane(int row, int column) const;
    CQuilloView* FirstPaneView() const;
    bool HoldsView(const CQuilloView& view) const;
    ui::View* GetActiveView() const override;
    // The pane of the active view, or null.
    QuilloViewWindow* ActivePane() const;
    // Told of every view window a child makes (the popup menus hook in).
    static inline std::function<void(QuilloViewWindow&)> onViewCreated;

    bool IsSplit() const;
    void GetSplitSize(int& rows, int& columns) const;
    // The focus moves to the other row; the buffer takes the new pane's caret.
    void ActivateNextPane();

    // The client area a window takes when it fills the MDI client.
    WinRect GetInnerRect() const;
    // The first activation places the window by the opening mode; later ones only activate.
    void ActivateFrame();
    // Sets the normal-position rectangle by `mode`; the maximised flag found.
    int PlaceWindow(int mode);
    // Takes a new placement (a window-state entry for a file already open).
    void ActivateWithPlacement(int mode);
    // 1 when a stored position was found (a bad one reads as the right two thirds).
    int LoadOutputWindowPos(WinRect& rect, bool& maximized);
    void SaveOutputWindowPos(CIniText* stateFile);
    bool FirstActivationPending() const { return first_activation_; }
    // The child's commands: the next pane, and the split of the class underneath.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

protected:
    void OnMDIActivate(bool active, ui::MdiChildWnd* other) override;
    bool OnClose() override;

private:
    static const ui::CommandEntry<CChildFrame> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CChildFrame>> CommandTable();
private:
    void OnUpdateNextPane(ui::CmdUI& cmd) { cmd.Enable(IsSplit()); }
    PlacementInputs Inputs() const;
    WinRect NormalRect() const;
    void SetNormalRect(const WinRect& rect);

    CQuilloDoc& doc_;
    ChildFrameHost* host_;
    bool first_activation_ = true;
};

} // namespace q3v::ide::app
