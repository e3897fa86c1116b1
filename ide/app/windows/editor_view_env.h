// The surroundings of the environment's editor views: the user's settings, the screen's
// font database and resolution, the application's colours and Untitled number, and the
// panes of the views' child windows.
#pragma once

#include "ide/app/windows/source_control_hooks.h"
#include "ide/view/quillo_view_env.h"
#include "ide/view/windows/qt_screen_fonts.h"

#include <functional>
#include <string>

namespace q3v::ide::app {

class CChildFrame;
class CMainFrame;
class CQuilloApp;

class CEditorViewEnv : public QuilloViewEnv {
public:
    // Source control's answers, set by the editor windows.
    const SourceControlHooks* sourceControl = nullptr;
    bool NeedsCheckOut(const CQuilloDoc& doc) override {
        return sourceControl && sourceControl->needsCheckOut && sourceControl->needsCheckOut(doc);
    }
    void CheckOutFile(CQuilloDoc& doc) override {
        if (sourceControl && sourceControl->checkOut) sourceControl->checkOut(doc);
    }
    // `childOf` finds the child window that holds a view (null when none).
    CEditorViewEnv(SettingsReader& settings, CQuilloApp& app, const CMainFrame& frame,
                   std::function<CChildFrame*(const CQuilloView&)> childOf);

    SettingsReader& Settings() override { return settings_; }
    ScreenFonts& Fonts() override { return fonts_; }
    QtScreenFonts& QtFonts() { return fonts_; }
    int ScreenDpiX() override;
    int ScreenDpiY() override;
    // The application's text colours (the settings sheet's view page changes them).
    ViewColors& Colors() override;
    // The frame's typing mode (the Insert key switches it).
    bool IsOverwriteMode() override;
    int UntitledNumber() override;
    // The file a window is being made for: the editor windows' own open, else the
    // application's (its Open and recent-file commands).
    std::string OpeningPath() override { return OpeningFile(); }
    std::string OpeningFile() const;
    // The fonts the recent-file records keep, so that a file opens in the font it was last
    // closed with.
    std::vector<RecentFontRecord> RecentFiles() override;
    CQuilloView* FirstPane(const CQuilloView& view) override;
    ui::View* ActiveFrameView() override;
    void UpdatePaneScrollBars(CQuilloView& view) override;
    void SetImeComposing(bool on) override { composing_ = on; }
    bool IsImeComposing() override { return composing_; }
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void Beep() override;
    // The selected run of a reloaded member source, layered by the stored rules.
    void AutoLayerLines(CQuilloDoc& doc) override;
    // Closes the completion pop-ups of every view of the document.
    void CloseCompletionPopups(CQuilloDoc& doc) override;
    // The check of the view's file runs after the focus change (message 0x4CE).
    void PostFileCheck(CQuilloView& view) override;
    // A view that goes drops its pending check.
    void ForgetView(CQuilloView& view) override;
    void ReloadFromDisk(CQuilloDoc& doc) override;
    // The main window's Close (57602).
    void CloseActiveDocument() override;
    // A window whose close runs takes no file-change check when its view gets the focus
    // back (after the close's question).
    bool IsClosingWindow(const CQuilloDoc& doc) override;
    // The view's window closes its pop-ups itself as soon as it loses the keyboard
    // (QuilloViewWindow::focusOutEvent), wherever the focus goes: none is kept open.
    bool IsOwnPopupOrFrame(const CQuilloView&, const void*) override { return false; }
    // The preview is a modal window over the frame here: no bar was hidden, none comes back.
    void EndPrintPreview(bool) override {}
    // The debugger link opens its files as ordinary documents (COrvexDebuggerLink::
    // OpenFileAtLine): none is held for it, so a changed file is asked about and a
    // document's linked sources load as for any other.
    bool ReloadsWithoutAsking(const CQuilloDoc&) override { return false; }
    bool OpenedByDebugger(const CQuilloDoc&) override { return false; }
    // The icon of the view's child window.
    void SetFrameIcon(CQuilloView& view, int id) override;
    // Nothing in this build reports a debugger holding the environment locked.
    bool IsDebuggerLocked() override { return false; }
    // Pictures are not dragged as objects here: no drag is left to end.
    void ClearObjectDrag() override {}
    // Lines of a linked file were replaced: the project window refreshes.
    void NoteLinkedLinesReplaced() override {
        if (linkedLinesReplaced) linkedLinesReplaced();
    }
    std::function<void()> linkedLinesReplaced;
    // Pictures: the file chosen for Insert Object (any format Qt reads, stored as PNG), the
    // clipboard's picture, and the paste-special choice between the text and the picture.
    bool ChoosePictureFile(CQuilloView& view, std::string& png) override;
    bool CanPasteObject() override;
    int RunPasteSpecial(CQuilloView& view) override;

    // The path of the file being opened, for the views made meanwhile.
    std::string openingPath;

private:
    SettingsReader& settings_;
    CQuilloApp& app_;
    const CMainFrame& frame_;
    std::function<CChildFrame*(const CQuilloView&)> childOf_;
    QtScreenFonts fonts_;
    ViewColors colors_;
    bool composing_ = false;
};

} // namespace q3v::ide::app
