// The generated source files of a layered document: their list, the rename step's choices
// taken into the titles, and the check of their folders before a save.
#include "ide/document/doc_messages.h"
#include "ide/util/ascii_case.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/util/file_util.h"

#include <strings.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr size_t kCommentBytes = 16;

// Atom 0 stands for "no text" and gives an empty string; SetAtomText keeps the same rule when
// storing.
std::string AtomText(uint16_t atom) { return atom ? LocalAtoms().GetAtomName(atom) : std::string(); }

// Lets go of the old atom before taking the new one, so each field holds one reference. An empty
// text is stored as 0 and adds no atom.
void SetAtomText(uint16_t& atom, const std::string& text) {
    if (atom) LocalAtoms().DeleteAtom(atom);
    atom = text.empty() ? 0 : LocalAtoms().AddAtom(text);
}

// A folder that is not there or cannot be entered; a bare name has none to miss.
bool FolderMissing(const std::string& path) {
    std::string folder, name;
    CFileUtil::SplitPath(path, &folder, &name);
    if (folder.empty()) return false;
    // Execute permission on a folder is the right to enter it, so a folder that exists but is
    // barred counts as missing.
    return !CFileUtil::IsFolder(folder) || ::access(folder.c_str(), X_OK) != 0;
}

std::string NameOf(const std::string& path) {
    std::string folder, name;
    CFileUtil::SplitPath(path, &folder, &name);
    return name;
}

} // namespace

// Appends to `out` without clearing it and returns how many paths were added. Untitled and plain
// documents have none, nor has one whose source generation is off. Otherwise it is the single
// source, or the paths of the top-level titles in document order, leaving out titles without a
// path.
int CQuilloDoc::GetSourceFileList(std::vector<std::string>& out) {
    const CQuilloBuffer& b = *m_buffer;
    if (!b.IsNativeDocument() || b.IsUntitled() || noSourceGeneration != 0) return 0;
    if (singleSource) {
        out.push_back(singleSourcePath);
        return 1;
    }
    int n = 0;
    for (LINENODE* l = b.firstLine; l; l = l->next) {
        if (!IsTitleLine(l)) continue;
        const std::string path = AtomText(l->fileAtom);
        if (path.empty()) continue;
        out.push_back(path);
        ++n;
    }
    return n;
}

// Takes each choice into its title, or into the document's single source when the title is null.
// The document is marked modified only if flags, comment or path really differ.
int CQuilloDoc::ApplySourceRenames(const std::vector<SourceRename>& renames) {
    CQuilloBuffer& b = *m_buffer;
    for (const SourceRename& r : renames) {
        LINENODE* t = r.title;
        bool changed = false;
        // Cut before the comparison below, so that a longer comment with the same first 16 bytes
        // does not count as a change.
        const std::string comment = r.comment.substr(0, kCommentBytes);
        if (t) {
            // The comment bits belong to the comment scan, not to the rename.
            const uint32_t flags =
                (r.flags & ~kCommentFlags) | (GetLineFlags(t) & kCommentFlags);
            changed = flags != GetLineFlags(t);
            SetLineFlags(t, flags);
            // A title's comment is stored in the atom of its first child, as the title's own atom
            // holds the path.
            if (t->firstChild && AtomText(t->firstChild->fileAtom) != comment) {
                SetAtomText(t->firstChild->fileAtom, comment);
                changed = true;
            }
        } else if (singleSourceComment != comment) {
            singleSourceComment = comment;
            changed = true;
        }
        // Letter case is ignored, so "Main.c" to "main.c" is not a move and the stored path stays.
        const bool moved = !EqualNoCase(r.newPath, r.oldPath);
        if (changed || moved) {
            b.SetModified();
            UpdateTitle(b.pathName, 12);
            if (t) AddLineFlags(t, LF_MODIFIED);
        }
        if (!moved) continue;
        UpdateAllViews();
        if (t)
            SetAtomText(t->fileAtom, r.newPath);
        else
            singleSourcePath = r.newPath;
    }
    return 0;
}

// Marks are cleared only on the step from generating to not generating; going from one non-zero
// value to another leaves them. The test needs the old value, so the assignment comes last.
void CQuilloDoc::SetSourceGeneration(int noSource, bool clearMarks) {
    if (clearMarks && noSourceGeneration == 0 && noSource != 0) ClearSourceMarks();
    noSourceGeneration = noSource;
}

void CQuilloDoc::ClearSourceMarks() {
    CQuilloBuffer& b = *m_buffer;
    if (!b.IsNativeDocument()) return;
    bool inMarked = false;
    for (LINENODE* l = b.firstLine; l; l = GetNextLine(l, true)) {
        // Each top line decides for itself and all lines below it, and its flag is read before it
        // is removed. Read-only lines under an unmarked top line keep their flag.
        if (l->level <= 1) inMarked = HasLineFlag(l, LF_READ_ONLY);
        if (inMarked) RemoveLineFlags(l, LF_READ_ONLY);
    }
    UpdateAllViews();
}

// Returns 1 when the save may go on and 2 when it was cancelled. The question is asked once,
// however many folders are missing: yes leads to the rename step, no moves the affected sources to
// the fallback folder, and any other answer cancels.
int CQuilloDoc::CheckSourceFolders(const std::string& fallbackFolder) {
    std::vector<std::string> sources;
    if (!GetSourceFileList(sources)) return 1;
    bool anyMissing = false;
    for (const std::string& s : sources) anyMissing = anyMissing || FolderMissing(s);
    if (!anyMissing) return 1;
    switch (m_messages.ShowMessageBox(kMsgSourceFolderMissing, 0, {}, 0)) {
    case kIdYes:
        // The names chosen while saving go into the titles before the save writes them.
        if (m_host.RenameSourceOnSave(*this) == kIdCancel) return 2;
        ApplySourceRenames(m_host.PendingSourceRenames(*this));
        return 1;
    case kIdNo: break;
    default: return 2;
    }
    // Keeps the name and changes the folder: "/gone/main.c" with the fallback "/work" becomes
    // main.c in "/work".
    const auto moved = [&](const std::string& path) {
        return CFileUtil::AppendPath(fallbackFolder, NameOf(path));
    };
    if (singleSource) {
        if (FolderMissing(singleSourcePath)) singleSourcePath = moved(singleSourcePath);
        return 1;
    }
    for (LINENODE* l = m_buffer->firstLine; l; l = l->next) {
        if (!IsTitleLine(l)) continue;
        const std::string path = AtomText(l->fileAtom);
        // Only paths whose folder is missing are moved; the other titles keep theirs.
        if (!path.empty() && FolderMissing(path)) SetAtomText(l->fileAtom, moved(path));
    }
    return 1;
}

} // namespace q3v::ide
