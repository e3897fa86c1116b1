/*
 * Turns window-state entries into calls on a host that owns the real windows, chooses the document
 * that triggers the completion rebuild, and passes on the drop-acceptance switch. Each entry is
 * handled in list order: the two fixed names go to the project and output windows, and anything
 * else is parsed as an editor entry. A bad or missing file skips its own entry and the rest still
 * run.
 */
#include "ide/app/window_state_restore.h"

#include "ide/app/command_line.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/util/file_util.h"

#include <algorithm>

namespace q3v::ide::app {

namespace {

// Upper bound on the lines examined per document; a source named further down goes unnoticed.
constexpr size_t kMaxLines = 2097152;

bool HasDriveLetter(std::string_view p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

} // namespace

std::optional<WindowStateEntry> ParseWindowStateEntry(std::string_view text,
                                                      const std::string& workspaceFile) {
    std::vector<std::string_view> fields;
    // Empty fields are kept, so positions stay fixed: "a,,b" gives three. Empty text still gives
    // one empty field, which makes fields[0] valid below.
    for (;;) {
        const size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::string path(fields[0]);
    // This comes before the path tests, so a leading backslash also counts as absolute.
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || HasDriveLetter(path)) return std::nullopt;
    WindowStateEntry e;
    if (path[0] == '/') {
        e.path = path;
    } else if (!CFileUtil::GetAbsolutePath(e.path, workspaceFile, path, 261)) {
        return std::nullopt;
    }
    // A field the entry lacks reads as 0, so short entries still give a full rectangle.
    const auto number = [&](size_t i) {
        return i < fields.size() ? static_cast<int>(ParseUInt(fields[i])) : 0;
    };
    e.maximized = fields.size() > 1 && fields[1] == "1";
    e.rect = {number(2), number(3), number(4), number(5)};
    // The first six fields are path, flag and rectangle. Seven fields give a count of 1, ten or
    // more give 4, and six or fewer give 0, which keeps the loop below inside both arrays.
    e.positionCount = static_cast<int>(std::clamp<size_t>(fields.size(), 6, 10) - 6);
    for (int i = 0; i < e.positionCount; ++i) e.position[i] = ParseUInt(fields[6 + i]);
    return e;
}

void RestoreWorkSpaceWindows(WindowRestoreHost& host, const std::vector<std::string>& entries,
                             const std::string& workspaceFile) {
    for (const std::string& entry : entries) {
        if (entry == kProjectWindowEntry) {
            if (host.RestoreEachWorkspace()) host.ToggleProjectWindow();
            host.ActivateProjectWindow();
            continue;
        }
        if (entry == kOutputWindowEntry) {
            if (host.RestoreEachWorkspace()) host.ToggleOutputWindow();
            host.ShowOutputWindow();
            continue;
        }
        const std::optional<WindowStateEntry> e = ParseWindowStateEntry(entry, workspaceFile);
        if (!e) continue;
        // The placement must be set before either branch below, since moving an open document and
        // opening a new one both use it. For a missing file it is set as well, and the next editor
        // entry replaces it.
        host.SetWindowStatePlacement(e->rect, e->maximized);
        if (CQuilloDoc* open = host.FindOpenDocument(e->path)) {
            host.PlaceOpenDocument(*open);
            continue;
        }
        if (!host.FileExists(e->path)) continue;
        if (CQuilloDoc* doc = host.OpenForWindowState(e->path))
            host.ApplyEditorPosition(*doc, *e);
    }
}

// List order decides, and the search stops at the first match. A document that is not native is
// judged by its own path, a native one by the sources it refers to; null means that no document
// matched.
CQuilloDoc* FindCompletionDocument(const std::vector<CQuilloDoc*>& docs,
                                   const std::function<bool(const std::string&)>& isWorkspaceSource) {
    for (CQuilloDoc* doc : docs) {
        const CQuilloBuffer& b = *doc->GetBuffer();
        if (!b.IsNativeDocument()) {
            if (!b.pathName.empty() && isWorkspaceSource(b.pathName)) return doc;
            continue;
        }
        if (doc->noSourceGeneration != 0) continue;
        // With a single source its path settles the matter, and the lines are not walked.
        if (doc->singleSource) {
            if (isWorkspaceSource(doc->singleSourcePath)) return doc;
            continue;
        }
        size_t n = 0;
        for (LINENODE* l = b.firstLine; l && n < kMaxLines; l = l->next, ++n) {
            // Atom 0 marks a line without a source file.
            if (!l->fileAtom) continue;
            if (isWorkspaceSource(LocalAtoms().GetAtomName(l->fileAtom))) return doc;
        }
    }
    return nullptr;
}

void AcceptDroppedFiles(DropAcceptHost& host, bool accept) {
    // The lock blocks switching on but not switching off, so acceptance can still be withdrawn
    // while it holds.
    if (accept && host.ToolLocked()) return;
    host.SetMainWindowAcceptsDrops(accept);
    if (host.HasProjectWindow()) host.SetProjectWindowAcceptsDrops(accept);
}

} // namespace q3v::ide::app
