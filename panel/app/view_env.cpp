/*
 * Treats the left and right palette bars as one for the grid view, and hands help and context
 * menus on through callbacks that may be left unset.
 */
#include "panel/app/view_env.h"

namespace q3v::panel::app {

bool ZtFrameViewEnv::HasPaletteSelection() const {
    return m_frame.LeftPaletteHasSelection() || m_frame.RightPaletteHasSelection();
}

void ZtFrameViewEnv::RefreshPaletteStates() {
    m_frame.GetLeftPaletteBar().RefreshStates();
    m_frame.GetRightPaletteBar().RefreshStates();
}

void ZtFrameViewEnv::ShowHelpPage(const std::string& address) {
    // The window is optional: without one this step is skipped and the help page is still set.
    if (m_window && m_window->IsOutputBarHidden()) m_window->ShowOutputBar(true);
    const COutputBarModel::HelpAction action = m_frame.GetOutputBar().ShowHelp(address);
    if (on_help) on_help(action);
}

void ZtFrameViewEnv::TrackContextMenu(const ui::Menu& popup, ui::ViewPoint client) {
    if (track_menu) track_menu(popup, client);
}

} // namespace q3v::panel::app
