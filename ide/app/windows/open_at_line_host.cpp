/*
 * Serves OpenAtLine by handing each step to the object that can do it: the tag jump finds
 * documents and moves the caret, the editor windows bring a document forward, and the frame shows
 * the file name. The tag jump deals in CQuilloDocCore, so results are cast here to CQuilloDoc. The
 * three objects are held by reference and must outlive this host.
 */
#include "ide/app/windows/open_at_line_host.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_texts.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/tag_jump.h"

#include <sys/stat.h>

namespace q3v::ide::app {

namespace {

// Null comes back both for a null core and for a core that is not a CQuilloDoc.
CQuilloDoc* AsDocument(CQuilloDocCore* core) { return dynamic_cast<CQuilloDoc*>(core); }

} // namespace

CQuilloDoc* COrvexOpenAtLine::TagSource() { return AsDocument(jumps_.GetTagSourceDocument()); }

void COrvexOpenAtLine::RestoreTagSource(CQuilloDoc* doc) { jumps_.RestoreTagSource(doc); }

CQuilloDoc* COrvexOpenAtLine::FindTagJumpDocument(std::string& path, int& line) {
    CQuilloDocCore* found = jumps_.FindTagJumpDocument(path, line);
    // A cancelled search and one that found nothing both end as null, so the caller cannot tell
    // them apart.
    return found == TagJump::kCancelled ? nullptr : AsDocument(found);
}

bool COrvexOpenAtLine::FileTime(const std::string& path, int64_t& time) {
    struct stat st;
    // On failure `time` keeps its old value. On success it holds whole seconds, so two writes
    // within one second look the same.
    if (::stat(path.c_str(), &st) != 0) return false;
    time = st.st_mtime;
    return true;
}

void COrvexOpenAtLine::ReloadFromDisk(CQuilloDoc& doc) { doc.ReloadFromDisk(); }

int COrvexOpenAtLine::Ask(int id, const std::vector<std::string>& args) { return ShowMessageBoxWith(id, args); }

void COrvexOpenAtLine::ActivateDocWindow(CQuilloDoc& doc) { editors_.ActivateDocWindow(doc); }

void COrvexOpenAtLine::JumpToLineNumber(int line, CQuilloDoc& doc) { jumps_.JumpToLineNumber(line, &doc); }

void COrvexOpenAtLine::TagJumpFromCaret(CQuilloDoc& doc) { jumps_.OnTagJump(doc); }

bool COrvexOpenAtLine::LinkedSources(CQuilloDoc& doc) { return doc.linkedSources; }

void COrvexOpenAtLine::ShowLineFileName(CQuilloDoc& doc) {
    LineFileContext context;
    context.layered = true;
    context.formatWord = doc.noSourceGeneration;
    // "/gen/main.c" gives "main.c". Without a slash rfind returns npos, npos + 1 wraps to 0, and
    // the whole path is kept.
    if (doc.singleSource) context.generatedName = doc.singleSourcePath.substr(doc.singleSourcePath.rfind('/') + 1);
    frame_.ShowLineFileName(doc.GetBuffer()->caretLine, context);
}

} // namespace q3v::ide::app
