// The view's part in keeping a document whose layers were read from source files in step
// with those files: changed files are read back into their layers when the view gets the
// focus, the read-only state of the document and of each linked layer follows whether the
// user may write the files, and the naming of the generated sources (command 32809).
#include "ide/document/quillo_doc.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace q3v::ide {

// The member sources' layer mark (ide/document/member_source.cpp; its header's style names
// differ from the view's).
std::string MarkerFormatOf(uint32_t style, const std::string& userFormat);

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
// Names and templates longer than this are cut, as the atom texts they come from are.
constexpr size_t kMaxPathChars = 260;
constexpr size_t kMaxTemplateChars = 15;

constexpr uint32_t kStyleCustom = 0x10000000;
constexpr int kIdOkCode = 1;
constexpr int kIdCancelCode = 2;

// Set while a reload runs in any view: the questions it asks move the focus, which must not
// start a second one.
bool s_reloadRunning = false;

std::string AtomText(uint16_t atom, size_t limit) {
    std::string s = atom ? LocalAtoms().GetAtomName(atom) : std::string();
    if (s.size() > limit) s.resize(limit);
    return s;
}

bool IsLinkedDocument(const CQuilloDoc& doc) {
    return doc.linkedSources && doc.noSourceGeneration == 0 && doc.GetBuffer()->firstLine;
}

// The line and all that follows it in document order (closed layers included) up to the
// next line of level 1, or to the end with `toEnd`, take the read-only flag on or off.
void SetReadOnlyRun(LINENODE* from, bool on, bool toEnd) {
    int steps = 0;
    for (LINENODE* l = from; l && steps < kMaxWalk; l = GetNextLine(l, true), ++steps) {
        if (l != from && !toEnd && l->level <= 1) break;
        if (on) AddLineFlags(l, LF_READ_ONLY);
        else RemoveLineFlags(l, LF_READ_ONLY);
    }
}

} // namespace

std::string LinkedFileMark(uint32_t styleBits, const std::string& customTemplate) {
    // A custom template without a placeholder is looked for as it stands.
    if ((styleBits & LF_COMMENT_STYLE) == kStyleCustom) {
        const std::string t = customTemplate.substr(0, kMaxTemplateChars);
        if (t.find("%s") == std::string::npos && t.find("%S") == std::string::npos) return t;
        return MarkerFormatOf(styleBits, t);
    }
    return MarkerFormatOf(styleBits, customTemplate);
}

bool CQuilloView::IsEditorView() const {
    CQuilloDoc* doc = GetDocPtr();
    return doc && !doc->outputWindow;
}

void CQuilloView::ReloadLinkedFiles() {
    CQuilloDoc* doc = GetDocPtr();
    if (!IsEditorView() || doc->GetBuffer()->copyNumber >= 1 || s_reloadRunning) return;
    s_reloadRunning = true;
    struct Guard {
        ~Guard() { s_reloadRunning = false; }
    } guard;
    if (!IsLinkedDocument(*doc)) return;
    if (!doc->singleSource) {
        int steps = 0;
        for (LINENODE* l = doc->GetBuffer()->firstLine; l && steps < kMaxWalk; ++steps) {
            LINENODE* back = ReloadLinkedFile(l);
            l = back ? back->next : nullptr;
        }
    } else {
        ReloadLinkedFile(doc->GetBuffer()->firstLine);
    }
}

LINENODE* CQuilloView::ReloadLinkedFile(LINENODE* line) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || doc->noSourceGeneration != 0 || !line) return line;
    CQuilloBuffer& b = *doc->GetBuffer();
    const bool single = doc->singleSource;
    std::string path;
    if (single) {
        path = doc->singleSourcePath.substr(0, kMaxPathChars);
    } else {
        if (!IsTitleLine(line) || !line->fileAtom) return line;
        path = AtomText(line->fileAtom, kMaxPathChars);
    }
    if (path.empty() || !m_env.FileExists(path)) return line;

    const uint32_t style = GetLineFlags(line) & LF_COMMENT_STYLE;
    std::string custom;
    if (style == kStyleCustom)
        custom = single ? doc->singleSourceComment
                        : AtomText(line->firstChild ? line->firstChild->fileAtom : 0, 260);
    const std::string mark = LinkedFileMark(style, custom);

    LINENODE* result = line;
    if (LINENODE* run = doc->ReloadNewerMemberSource(path, mark, line->memberCheckTime)) {
        if (m_env.Settings().GetInt(kEnv, "LayerOptionUpdate", 1) == 1)
            doc->RestoreMemberLayers(line, run);
        LINENODE* keptNext = single ? nullptr : line->next;
        const uint16_t atom = line->fileAtom;
        const uint16_t childAtom = line->firstChild ? line->firstChild->fileAtom : 0;
        LINENODE* last = line;
        if (single)
            for (int n = 0; last->next && n < kMaxWalk; ++n) last = last->next;
        // The comment worker walks these lines: it stops before they are replaced.
        StopCommentScan();
        if (m_pSelection && m_pSelection->m_pLine &&
            IsLineInRange(line, last, m_pSelection->m_pLine))
            m_pSelection = nullptr;
        if (!IsJumpBackPointInRange(line, last)) m_pJumpBackLine = nullptr;
        b.blockStartLine = line;
        b.blockEndLine = last;
        b.SetSelectionMode(kSelRun);
        b.SetCaretLine(line, true);
        doc->SuspendRecording();
        const bool replaced = doc->InsertLineBlock(run);
        doc->ResumeRecording();
        if (replaced) {
            // Views whose top stood on the old lines start again from the first line.
            for (ui::View* v : doc->views())
                if (auto* qv = dynamic_cast<CQuilloView*>(v);
                    qv && qv->ViewTopLine() && !doc->VisibleLineNumber(qv->ViewTopLine()))
                    qv->SetScrollTop(b.firstLine, 1);
            if (m_env.Settings().GetInt(kEnv, "LayerOptionUpdate", 1) == 2) {
                LINENODE* runLast = run;
                if (single)
                    for (int n = 0; runLast->next && n < kMaxWalk; ++n) runLast = runLast->next;
                doc->SelectLineRange(run, runLast, 0);
                m_env.AutoLayerLines(*doc);
                UpdateChangedLines(doc, false);
            }
            b.SetSelectionMode(kSelNone);
            SetLineFlags(run, (GetLineFlags(run) & ~LF_COMMENT_STYLE) | style);
            b.SetModified();
            MarkLineModified(run);
            m_env.NoteLinkedLinesReplaced();
            run->fileAtom = atom;
            if (run->firstChild) run->firstChild->fileAtom = childAtom;
            result = keptNext && keptNext->back ? keptNext->back : run;
            int64_t t = 0;
            if (m_env.FileModTime(path, t)) result->memberWriteTime = t;
            b.SetCaretLine(run, true);
            doc->CountVisibleLines();
            if (m_pWnd) m_pWnd->Invalidate();
        } else {
            b.SetSelectionMode(kSelNone);
            b.blockStartLine = b.blockEndLine = nullptr;
            doc->FreeLines(run);
        }
    }
    int64_t t = 0;
    if (m_env.FileModTime(path, t)) result->memberCheckTime = t;
    return result;
}

void CQuilloView::UpdateReadOnlyState() {
    CQuilloDoc* doc = GetDocPtr();
    if (!IsEditorView() || doc->GetBuffer()->copyNumber >= 1) return;
    CQuilloBuffer& b = *doc->GetBuffer();
    // Our own edit lock never changes permissions, so no state of ours is excepted here.
    if (!m_env.OpenedByDebugger(*doc) && !b.pathName.empty()) {
        const std::string path = b.pathName.substr(0, kMaxPathChars);
        const bool readOnly = m_env.FileExists(path) && m_env.FileIsReadOnly(path);
        if (m_env.FileInUse(path) || b.IsBinaryFile()) return;
        // Only a read-only state that came from the file goes with it: a document kept
        // read-only for another reason (a character a save would lose, a binary file, the
        // user's request) stays so.
        if (readOnly && !b.IsReadOnly()) {
            b.SetReadOnly(false);
            b.readOnlyFromFile = true;
            doc->UpdateTitle("", 12);
        } else if (!readOnly && b.IsReadOnly() && b.readOnlyFromFile) {
            b.ClearReadOnly(false);
            b.readOnlyFromFile = false;
            doc->UpdateTitle("", 12);
        }
    }
    if (!IsLinkedDocument(*doc)) return;
    bool repaint = false;
    auto attrOf = [&](const std::string& p) {
        return !p.empty() && m_env.FileExists(p) && m_env.FileIsReadOnly(p);
    };
    if (!doc->singleSource) {
        int steps = 0;
        for (LINENODE* l = b.firstLine; l && steps < kMaxWalk; l = l->next, ++steps) {
            if (!IsTitleLine(l)) {
                RemoveLineFlags(l, LF_READ_ONLY);
                repaint = true;
                continue;
            }
            const bool ro = attrOf(AtomText(l->fileAtom, kMaxPathChars));
            if (ro != IsReadOnlyLine(l)) {
                SetReadOnlyRun(l, ro, false);
                repaint = true;
            }
        }
    } else {
        const bool ro = attrOf(doc->singleSourcePath.substr(0, kMaxPathChars));
        if (ro != IsReadOnlyLine(b.firstLine)) {
            SetReadOnlyRun(b.firstLine, ro, true);
            repaint = true;
        }
    }
    if (repaint && m_pWnd) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
    }
}

void CQuilloView::ClearSourceRenameLists() {
    m_listCreatedSources.clear();
    for (SrcRenameEntry& e : m_listRenamedLayers) DestructSrcRenameEntry(e);
    m_listRenamedLayers.clear();
    for (SrcRenamePair& p : m_listRenamePairs) DestructSrcRenamePair(p);
    m_listRenamePairs.clear();
    m_bDeleteOldSources = false;
    CQuilloDoc* doc = GetDocPtr();
    m_bRenameSingleSource = doc && doc->singleSource ? 1 : 0;
    m_bRenameOnSave = false;
}

SrcRenameViewState CQuilloView::SourceRenameState() {
    return {m_listRenamedLayers, m_listRenamePairs, m_listCreatedSources,
            m_bDeleteOldSources, m_bRenameSingleSource, m_bRenameOnSave};
}

int CQuilloView::RenameGeneratedSources() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_dialogServices.renameSources) return kIdCancelCode;
    CQuilloBuffer& b = *doc->GetBuffer();
    SrcRenameSetup setup;
    setup.noSplit = m_bRenameOnSave ? m_bRenameSingleSource : (doc->singleSource ? 1 : 0);
    setup.deleteOld = m_bDeleteOldSources;

    // The names made up here are taken back when the dialog is cancelled; the empty files
    // that keep two made-up names apart are removed before it shows.
    bool madeSingle = false;
    std::vector<LINENODE*> madeTitles;
    std::vector<std::string> probes;
    auto probe = [&](const std::string& path) {
        if (path.empty() || m_env.FileExists(path)) return;
        if (std::find(probes.begin(), probes.end(), path) != probes.end()) return;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return;
        ::close(fd);
        probes.push_back(path);
    };
    // The folder names are made in: the document's, or the current folder for an untitled
    // document or a path without a folder.
    std::string base = b.pathName;
    if (b.IsUntitled() || base.find('/') == std::string::npos) {
        char cwd[4096];
        base = ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string(".");
        if (base.empty() || base.back() != '/') base += '/';
    }
    LINENODE* first = b.firstLine;
    const uint32_t firstFlags = first ? GetLineFlags(first) : 0;
    if (first && doc->singleSourcePath.empty()) {
        const bool c = doc->IsCBlock(first);
        const std::string name = doc->MakeMemberSourceName(base, c ? ".c" : ".asm", first, false);
        if (setup.noSplit || b.IsUntitled())
            SetLineFlags(first, (GetLineFlags(first) & ~LF_COMMENT_STYLE) |
                                    (c ? kSrcCommentKinds[1].flag : kSrcCommentKinds[2].flag));
        doc->singleSourcePath = name;
        madeSingle = true;
    }
    int steps = 0;
    for (LINENODE* l = first; l && steps < kMaxWalk; l = l->next, ++steps)
        if (IsTitleLine(l) && l->fileAtom) probe(AtomText(l->fileAtom, kMaxPathChars));
    steps = 0;
    for (LINENODE* l = first; l && steps < kMaxWalk; l = l->next, ++steps) {
        if (!IsTitleLine(l)) {
            setup.noSplit = 1;
            setup.forcedSingle = true;
            continue;
        }
        if (l->fileAtom) continue;
        SetLineFlags(l, GetLineFlags(l) & ~LF_COMMENT_STYLE);
        const bool c = doc->IsCBlock(l);
        SetLineFlags(l, GetLineFlags(l) | (c ? kSrcCommentKinds[1].flag : kSrcCommentKinds[2].flag));
        const std::string name =
            doc->MakeMemberSourceName(base, c ? ".c" : ".asm", l, false).substr(0, kMaxPathChars);
        if (name.empty()) continue;
        l->fileAtom = LocalAtoms().AddAtom(name);
        madeTitles.push_back(l);
        probe(name);
    }
    for (const std::string& p : probes) ::unlink(p.c_str());

    const int code = m_dialogServices.renameSources(*this, setup);
    if (code == kIdOkCode) {
        if (!m_bRenameOnSave) doc->singleSource = setup.noSplit != 0;
        doc->UpdateAllViews();
    } else {
        if (madeSingle) {
            doc->singleSourcePath.clear();
            SetLineFlags(first, (GetLineFlags(first) & ~LF_COMMENT_STYLE) |
                                    (firstFlags & LF_COMMENT_STYLE));
        }
        for (LINENODE* l : madeTitles) {
            SetLineFlags(l, GetLineFlags(l) & ~LF_COMMENT_STYLE);
            LocalAtoms().DeleteAtom(l->fileAtom);
            l->fileAtom = 0;
        }
    }
    return code;
}

int CQuilloView::RenameSourceOnSave() {
    m_bRenameOnSave = true;
    const int code = RenameGeneratedSources();
    m_bRenameOnSave = false;
    return code;
}

void CQuilloView::OnRenameSources() { RenameGeneratedSources(); }

void CQuilloView::OnUpdateRenameSources(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && doc->linkedSources && doc->noSourceGeneration == 0 && !doc->GetBuffer()->IsReadOnly() &&
               !m_bListView && !m_env.IsDebuggerLocked() &&
               static_cast<bool>(m_dialogServices.renameSources));
}

} // namespace q3v::ide
