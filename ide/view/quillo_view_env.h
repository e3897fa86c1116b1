// What an editor view needs from the application, its child frame and the screen. The
// application wires it to its own state; tests use a fake (ide/editor/testing). The file
// checks have a body: they ask the file system.
#pragma once

#include "ide/editor/editor_host.h"
#include "ide/editor/print_options.h"
#include "ide/editor/quillo_thread.h"
#include "ide/view/view_font.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ui {
class View;
}

namespace q3v::ide {

class CQuilloDoc;
class CQuilloView;

// A recent-file record's font.
struct RecentFontRecord {
    std::string path;
    std::string face;
    int size = 0; // tenths of a point
};

// The colours the drawing routine uses, as 0x00BBGGRR values; re-read at every background
// erase.
struct ViewColors {
    uint32_t charColor = 0x000000;
    uint32_t bkColor = 0xFFFFFF;
    uint32_t underlineColor = 0xFF0000;
    uint32_t crlfColor = 0xFF0000;
    uint32_t readOnlyColor = 0xBEBEBE;
};

inline constexpr int kPasteSpecialCancelled = 0;
inline constexpr int kPasteSpecialText = 1;
inline constexpr int kPasteSpecialObject = 2;

class QuilloViewEnv : public WaitCursorSink {
  private:
    bool m_bFileCheckEnabled = true;
    AppPrintState m_printState;

  public:
    // The application's margins, printer and preview flags.
    virtual AppPrintState& PrintState() { return m_printState; }
    // The settings ("DefFont", "Quillo_Env").
    virtual SettingsReader& Settings() = 0;
    // The font database.
    virtual ScreenFonts& Fonts() = 0;
    // The screen's pixels per inch; a view reads them once per process.
    virtual int ScreenDpiX() = 0;
    virtual int ScreenDpiY() = 0;

    // The application's colours, kept for the drawing routine.
    virtual ViewColors& Colors() = 0;
    // The main frame's typing mode.
    virtual bool IsOverwriteMode() = 0;
    // The application's current "Untitled" number.
    virtual int UntitledNumber() = 0;
    // The path of the file being opened (empty when none).
    virtual std::string OpeningPath() = 0;
    // The recent-file records, newest first (at most 10).
    virtual std::vector<RecentFontRecord> RecentFiles() = 0;

    // The first pane (row 0, column 0) of the view's child frame; null when it has none.
    virtual CQuilloView* FirstPane(const CQuilloView& view) = 0;
    // The active view of the active child frame (null when none).
    virtual ui::View* ActiveFrameView() = 0;
    // The child frame updates the vertical scroll bars of all its panes.
    virtual void UpdatePaneScrollBars(CQuilloView& view) = 0;

    // The input-method composition flag of the application.
    virtual void SetImeComposing(bool on) = 0;
    virtual bool IsImeComposing() = 0;

    // The document's window is being closed (its views take no file-change check).
    virtual bool IsClosingWindow(const CQuilloDoc& doc) = 0;
    // Posts the file-change check of the view (handled by OnCheckFileOnDisk).
    virtual void PostFileCheck(CQuilloView& view) = 0;
    // The completion list and argument hint of the document close.
    virtual void CloseCompletionPopups(CQuilloDoc& doc) = 0;
    // The focus went to the view's own popups or its frame (they stay open then).
    virtual bool IsOwnPopupOrFrame(const CQuilloView& view, const void* window) = 0;
    // The function-list dialog forgets a view that goes.
    virtual void ForgetView(CQuilloView& view) = 0;
    // The print preview ended: the bars come back when it was a preview; the application's
    // preview flag clears.
    virtual void EndPrintPreview(bool preview) = 0;
    // The default beep of a refused edit (the view checks "Beep" first).
    virtual void Beep() = 0;
    // The connected debugger holds the environment against changes.
    virtual bool IsDebuggerLocked() = 0;
    // Source-control mode is on and the document's file is under source control but not
    // checked out (an edit first asks to check it out).
    virtual bool NeedsCheckOut(const CQuilloDoc& doc) = 0;
    // Checks the document's file out of source control.
    virtual void CheckOutFile(CQuilloDoc& doc) = 0;
    // The clipboard holds something that can be embedded as an object.
    virtual bool CanPasteObject() = 0;
    // The paste-special dialog on the view: kPasteSpecialCancelled, kPasteSpecialText (the
    // text format was chosen) or kPasteSpecialObject (the picture was chosen; the view pastes
    // it). A failure of
    // the platform throws.
    virtual int RunPasteSpecial(CQuilloView& view) = 0;
    // The file system as the file-change and linked-source checks see it.
    virtual bool FileExists(const std::string& path);
    // The modification time (seconds); false when the status cannot be read.
    virtual bool FileModTime(const std::string& path, int64_t& time);
    // The file exists and this user may not write it.
    virtual bool FileIsReadOnly(const std::string& path);
    // Another process holds the file's advisory lock.
    virtual bool FileInUse(const std::string& path);
    // The application's file check: off while a file is being opened and while a check
    // runs, so that checks never nest.
    bool IsFileCheckEnabled() const { return m_bFileCheckEnabled; }
    void EnableFileCheck(bool on) { m_bFileCheckEnabled = on; }
    // Reads the document's file again (its reload from disk).
    virtual void ReloadFromDisk(CQuilloDoc& doc) = 0;
    // The debugger link named the document's file: it is reloaded without a question.
    virtual bool ReloadsWithoutAsking(const CQuilloDoc& doc) = 0;
    // The document was opened read-only by the debugger link.
    virtual bool OpenedByDebugger(const CQuilloDoc& doc) = 0;
    // The application's object-drag flag clears.
    virtual void ClearObjectDrag() = 0;
    // The main window's Close command (57602) for the active document.
    virtual void CloseActiveDocument() = 0;
    // The automatic layering rules on the document's selected lines.
    virtual void AutoLayerLines(CQuilloDoc& doc) = 0;
    // Lines of a linked file were replaced: the project window refreshes.
    virtual void NoteLinkedLinesReplaced() = 0;
    // A new temporary file for an item's clipboard copy (created empty, listed for deletion
    // when the program ends); "" when none can be made.
    virtual std::string NewTempObjectFile();
    // The picture file chosen for Insert Object (57856), read as PNG bytes (any picture the
    // window layer can read, converted); false on Cancel or a file that is no picture.
    virtual bool ChoosePictureFile(CQuilloView& view, std::string& png) = 0;
    // The view's child frame shows icon resource `id` (big and small); a missing frame or
    // icon does nothing.
    virtual void SetFrameIcon(CQuilloView& view, int id) = 0;
};

} // namespace q3v::ide
