// The window-state file (".prk") beside the workspace file: the main window's placement,
// the open windows in stacking order, the active project and the project window's order.
#include "ide/project/messages.h"
#include "ide/util/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <cstdlib>

namespace q3v::ide {

namespace {

constexpr const char* kMain = "VorazorOvazeri";
// Bounds the saving and the reading loop alike, so a key past OpenFile64 is neither written nor
// looked up.
constexpr int kMaxOpenFiles = 64;

std::string OpenFileKey(int n) {
    return "OpenFile" + std::to_string(n);
}

// Text without leading digits gives 0. A minus sign wraps: "-8" becomes 4294967288, and adding a
// width of 800 to it in 32 bits wraps back to 792, so frame positions left of or above the origin
// survive.
uint32_t ParseUInt(const std::string& s) {
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 10));
}

} // namespace

// False means there is no main window. A missing workspace file, a read-only target and a failed
// write all return true; the failed write also shows a message.
bool CWorkSpace::SaveWindowState() {
    if (!host_.HasMainWindow())
        return false;
    // Without a workspace file there is no window-state file beside it to write.
    if (filePath_.empty())
        return true;
    std::string path = WithExtension(filePath_, ".prk");
    if (IsReadOnlyFile(path))
        return true;
    CIniText text;
    host_.WriteFrameKeys(text);
    std::vector<OpenWindow> windows = host_.OpenWindows();
    bool anyDocument = false;
    for (const auto& w : windows)
        anyDocument |= w.kind == OpenWindow::Kind::document;
    // n moves on when a key is written, not when a window is skipped, so the numbering has no
    // gaps. ReadFrameState depends on this, since it stops at the first empty key.
    int n = 1;
    // With no document among the windows, at most the project window is recorded and an open
    // output window is left out.
    if (!anyDocument) {
        if (host_.ProjectWindowOpen()) {
            IniSet(text, kMain, OpenFileKey(n++), "ProjectWindow");
            host_.WriteWindowPos(text, OpenWindow::Kind::projectWindow);
        }
    } else {
        std::string dir = GetWorkSpaceDir();
        // The limit counts windows looked at, including those skipped below.
        for (size_t i = 0; i < windows.size() && i < kMaxOpenFiles; ++i) {
            const OpenWindow& w = windows[i];
            if (w.kind == OpenWindow::Kind::projectWindow) {
                IniSet(text, kMain, OpenFileKey(n++), "ProjectWindow");
                host_.WriteWindowPos(text, w.kind);
                continue;
            }
            // The project window was handled above, so this test affects the output window and
            // documents.
            if (!w.placementRead)
                continue;
            if (w.kind == OpenWindow::Kind::outputWindow) {
                IniSet(text, kMain, OpenFileKey(n++), "OutputWindow");
                host_.WriteWindowPos(text, w.kind);
                continue;
            }
            if (w.kind != OpenWindow::Kind::document || w.path.empty() || w.debuggerOwned)
                continue;
            // The path is the record's first field and may hold commas: the nine numbers
            // are read from the right.
            std::string v = RelativePath(w.path, dir);
            // Fixed order: show state, the four window edges, then the four buffer numbers. A
            // reader counts back nine commas to find where the path ends.
            for (uint32_t x : {w.show, w.left, w.top, w.right, w.bottom, w.buffer[0], w.buffer[1],
                               w.buffer[2], w.buffer[3]})
                v += "," + std::to_string(x);
            IniSet(text, kMain, OpenFileKey(n++), v);
        }
    }
    if (current_)
        IniSet(text, kMain, "ActivePRJ", RelativePath(current_->data.GetFilePath(), GetWorkSpaceDir()));
    // A display order other than 1 is stored as "0".
    IniSet(text, "ProjectWindow", "ProjectWindowDispType", fileDisplayOrder_ == 1 ? "1" : "0");
    if (!SaveIni(text, path))
        host_.ShowMessageBox(kMsgDiskWriteFailed, 0, {path}, kMbIconError);
    return true;
}

// The list is emptied before the load, so a failed read leaves it empty, while placement keeps
// what the caller put in it.
bool CWorkSpace::ReadFrameState(std::vector<std::string>& openFiles, FramePlacement& placement) {
    openFiles.clear();
    CIniText text;
    if (LoadIni(text, WithExtension(filePath_, ".prk")) != IniLoad::ok)
        return false;
    for (int n = 1; n <= kMaxOpenFiles; ++n) {
        std::string v = IniGetString(text, kMain, OpenFileKey(n)).substr(0, 350);
        if (v.empty())
            break;
        openFiles.push_back(v);
    }
    placement.length = 44;
    // FrameMax of 1 selects 3; another value or a missing key selects 9.
    placement.showCmd = ParseUInt(IniGetString(text, kMain, "FrameMax")) == 1 ? 3 : 9;
    placement.left = ParseUInt(IniGetString(text, kMain, "FrameX"));
    placement.top = ParseUInt(IniGetString(text, kMain, "FrameY"));
    // The file holds position and size, the placement holds edges: FrameX 100 with FrameCX 800
    // gives right 900.
    placement.right = placement.left + ParseUInt(IniGetString(text, kMain, "FrameCX"));
    placement.bottom = placement.top + ParseUInt(IniGetString(text, kMain, "FrameCY"));
    return true;
}

} // namespace q3v::ide
