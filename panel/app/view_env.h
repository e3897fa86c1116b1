// The grid view's environment on the designer's own models: the document (board,
// simulating flag, modified flag, title), the frame state (busy state, panes, both palette
// bars, the output bar's help page) and the frame's window (showing the output bar). The
// context menu is shown by the window layer through `track_menu`.
#pragma once

#include "panel/app/frame_state.h"
#include "panel/app/view.h"

#include <functional>

namespace q3v::panel::app {

class ZtFrameViewEnv : public ZtViewEnv {
  public:
    ZtFrameViewEnv(CZtQ3VDoc& doc, CFrameState& frame, FrameWindow* window = nullptr)
        : m_doc(doc), m_frame(frame), m_window(window) {}

    CPanelBoard* Board() override { return m_doc.GetPanelBoard(); }
    bool IsSimulating() const override { return m_doc.IsSimulating(); }
    void SetModifiedFlag() override { m_doc.SetModifiedFlag(true); }
    std::string DocumentTitle() const override { return m_doc.GetTitle(); }
    bool IsBusy() const override { return m_frame.IsBusy(); }
    void SetPaneText(int pane, const std::string& text) override {
        m_frame.SetPaneText(pane, text);
    }
    bool HasPaletteSelection() const override;
    std::unique_ptr<CPanelCell> CopySelectedPaletteItem() override {
        return m_frame.CreateSelectedPaletteCell();
    }
    void ClearPaletteSelection() override { m_frame.ClearPaletteSelection(); }
    void RefreshPaletteStates() override;
    // Shows the output bar when it is hidden and hands the address to its help page; the
    // window layer acts on the answer (`on_help`: the pane's page or the desktop).
    void ShowHelpPage(const std::string& address) override;
    void TrackContextMenu(const ui::Menu& popup, ui::ViewPoint client) override;
    std::string HelpFolder() const override { return m_frame.HelpFolder(); }

    std::function<void(const ui::Menu& popup, ui::ViewPoint client)> track_menu;
    std::function<void(const COutputBarModel::HelpAction& action)> on_help;

  private:
    CZtQ3VDoc& m_doc;
    CFrameState& m_frame;
    FrameWindow* m_window;
};

} // namespace q3v::panel::app
