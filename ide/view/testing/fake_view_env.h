// The surroundings of an editor view in tests: settings from a map, a font database on fixed
// metrics, a screen of known resolution, and counters of what the view asked for.
#pragma once

#include "ide/view/quillo_view_env.h"
#include "ide/editor/testing/fake_host.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace q3v::ide::testing {

// A font's cell on the fake screen: half-width advance, row height, full-width advance.
struct FakeCell {
    // The defaults match the 8 x 16 cell that ScrollFixture gives its view.
    int width = 8;
    int height = 16;
    int wideWidth = 16;
};

class FakeEditorFont : public EditorFont {
  public:
    // The size is kept just as CreatePointFont received it, in tenths of a point: a font made with
    // 105 reports 105 from PointSize.
    FakeEditorFont(std::string face, int size, FakeCell cell, bool readable)
        : face_(std::move(face)), size_(size),
          metrics_(cell.width, cell.height, cell.wideWidth), readable_(readable) {}
    // Null stands for a font that was created but cannot be measured, a different failure from
    // CreatePointFont returning null.
    const ui::FontMetrics* Metrics() const override { return readable_ ? &metrics_ : nullptr; }
    std::string Face() const override { return face_; }
    int PointSize() const override { return size_; }

  private:
    std::string face_;
    int size_;
    ui::FixedFontMetrics metrics_;
    bool readable_;
};

class FakeScreenFonts : public ScreenFonts {
  public:
    bool IsInstalled(std::string_view face) override {
        // Names are matched exactly, with no folding of case or width.
        return installed.count(std::string(face)) > 0;
    }
    std::unique_ptr<EditorFont> CreatePointFont(int tenths, std::string_view face) override {
        // Recorded before the failure check, so refused sizes are listed too. A request for 105
        // tenths of IPAGothic adds "105 IPAGothic".
        created.push_back(std::to_string(tenths) + " " + std::string(face));
        if (failSizes.count(tenths)) return nullptr;
        return std::make_unique<FakeEditorFont>(std::string(face), tenths, cell(face, tenths),
                                                !unreadableSizes.count(tenths));
    }
    // The pointer is to a member, so it stays valid only as long as this object and must not be
    // deleted.
    const ui::FontMetrics* FixedFontMetrics() override { return &fixed; }

    std::set<std::string> installed{"ＭＳ ゴシック", "IPAGothic"};
    // The cell of a face at a size; by default 8×16, full width 16.
    std::function<FakeCell(std::string_view, int)> cell = [](std::string_view, int) {
        return FakeCell{};
    };
    std::set<int> failSizes;       // CreatePointFont gives null at these sizes
    std::set<int> unreadableSizes; // fonts made at these sizes have no metrics
    // Width, height and full width, in the same order as a FakeCell. The height of 12 differs from
    // the default cell's 16, so a test can tell which metrics were used.
    ui::FixedFontMetrics fixed{8, 12, 16};
    std::vector<std::string> created; // "size face" of each font made
};

class FakeViewEnv : public QuilloViewEnv {
  public:
    SettingsReader& Settings() override { return host; }
    ScreenFonts& Fonts() override { return fonts; }
    // Only the horizontal read is counted; ScreenDpiY leaves dpiReads alone.
    int ScreenDpiX() override { ++dpiReads; return 96; }
    int ScreenDpiY() override { return 96; }
    ViewColors& Colors() override { return colors; }
    bool IsOverwriteMode() override { return overwrite; }
    int UntitledNumber() override { return untitled; }
    std::string OpeningPath() override { return openingPath; }
    std::vector<RecentFontRecord> RecentFiles() override { return recent; }
    CQuilloView* FirstPane(const CQuilloView&) override { return firstPane; }
    ui::View* ActiveFrameView() override { return activeView; }
    void UpdatePaneScrollBars(CQuilloView&) override { ++paneScrollUpdates; }
    void SetImeComposing(bool on) override { composing = on; }
    bool IsImeComposing() override { return composing; }
    bool IsClosingWindow(const CQuilloDoc&) override { return closing; }
    void PostFileCheck(CQuilloView&) override { ++fileChecks; }
    void CloseCompletionPopups(CQuilloDoc&) override { ++popupCloses; }
    void Beep() override { ++beeps; }
    bool IsDebuggerLocked() override { return debuggerLock; }
    bool NeedsCheckOut(const CQuilloDoc&) override { return underSourceControl; }
    bool CanPasteObject() override { return embeddable; }
    int RunPasteSpecial(CQuilloView&) override {
        // Counted before the throw, so an attempt that ends in an exception still shows in
        // pasteSpecials.
        ++pasteSpecials;
        if (pasteSpecialThrows) throw std::runtime_error("paste special");
        return pasteSpecialChoice;
    }
    void CheckOutFile(CQuilloDoc&) override {
        ++checkOuts;
        // After a check-out NeedsCheckOut answers false, so a caller that asks again sees the file
        // as ready to edit.
        underSourceControl = false;
    }
    bool IsOwnPopupOrFrame(const CQuilloView&, const void* window) override {
        // A null window is never the view's own, even if a test put null in ownWindows.
        return window && ownWindows.count(window);
    }
    void ForgetView(CQuilloView&) override { ++forgotten; }
    void EndPrintPreview(bool preview) override { previewEnds.push_back(preview); }
    void SetFrameIcon(CQuilloView&, int id) override { icons.push_back(id); }
    // Files: a time in `times` stands for an existing file of that modification time, a
    // path in `gone` for a missing one; other paths are the disk's.
    bool FileExists(const std::string& path) override {
        // A path listed in both gone and times counts as missing, because gone is looked up first.
        if (gone.count(path)) return false;
        return times.count(path) || QuilloViewEnv::FileExists(path);
    }
    bool FileModTime(const std::string& path, int64_t& time) override {
        // Only times is consulted before falling back to the base class; gone has no effect on
        // this answer.
        if (auto it = times.find(path); it != times.end()) {
            time = it->second;
            return true;
        }
        return QuilloViewEnv::FileModTime(path, time);
    }
    bool FileIsReadOnly(const std::string& path) override { return readOnlyFiles.count(path) > 0; }
    bool FileInUse(const std::string& path) override { return filesInUse.count(path) > 0; }
    void ReloadFromDisk(CQuilloDoc& doc) override {
        ++reloads;
        // The hook is optional. Without it a reload is only counted and the document keeps its
        // text.
        if (onReload) onReload(doc);
    }
    bool ReloadsWithoutAsking(const CQuilloDoc&) override { return debuggerReload; }
    bool OpenedByDebugger(const CQuilloDoc&) override { return openedByDebugger; }
    void ClearObjectDrag() override { ++objectDragClears; }
    void CloseActiveDocument() override { ++closes; }
    void AutoLayerLines(CQuilloDoc&) override { ++autoLayers; }
    void NoteLinkedLinesReplaced() override { ++linkedReplaced; }
    bool ChoosePictureFile(CQuilloView&, std::string& png) override {
        ++pictureDialogs;
        // Cancelling leaves png untouched, though the dialog has already been counted.
        if (pictureChoice.empty()) return false;
        png = pictureChoice;
        return true;
    }
    // waitShown follows the last call and does not nest: two begins and one end leave it false.
    // Compare waitBegins with waitEnds to check the pairing.
    void BeginWaitCursor() override { ++waitBegins; waitShown = true; }
    void EndWaitCursor() override { ++waitEnds; waitShown = false; }

    // Settings() returns this object, so a test sets a value through host.ints, as with "BkColor",
    // and the view finds it at its next read.
    RecordingHost host;
    FakeScreenFonts fonts;
    // Handed out by reference: OnEraseBkgnd writes the colours it read into this object, where a
    // test can inspect them after painting.
    ViewColors colors;
    bool overwrite = false;
    int untitled = 1;
    std::string openingPath;
    std::vector<RecentFontRecord> recent;
    // Both view pointers are borrowed and null until a test sets them; the view they name must
    // outlive their use.
    CQuilloView* firstPane = nullptr;
    ui::View* activeView = nullptr;
    bool composing = false;
    bool closing = false;
    bool debuggerLock = false;
    // Set by a test and cleared by CheckOutFile.
    bool underSourceControl = false; // and not checked out
    int checkOuts = 0;
    bool embeddable = false;          // the clipboard holds something that can be embedded
    int pasteSpecialChoice = kPasteSpecialCancelled;
    bool pasteSpecialThrows = false;
    int pasteSpecials = 0;
    std::set<const void*> ownWindows;
    int dpiReads = 0, paneScrollUpdates = 0, fileChecks = 0, popupCloses = 0, beeps = 0, forgotten = 0,
        waitBegins = 0, waitEnds = 0;
    std::string pictureChoice; // the PNG the picture dialog gives ("" cancels)
    int pictureDialogs = 0;
    // Entries need no file on disk: FileExists and FileModTime answer from here before trying the
    // real one.
    std::map<std::string, int64_t> times;
    std::set<std::string> gone, readOnlyFiles, filesInUse;
    std::function<void(CQuilloDoc&)> onReload;
    bool debuggerReload = false, openedByDebugger = false;
    int reloads = 0, objectDragClears = 0, closes = 0, autoLayers = 0, linkedReplaced = 0;
    std::vector<bool> previewEnds;
    std::vector<int> icons;
    bool waitShown = false;
};

} // namespace q3v::ide::testing
