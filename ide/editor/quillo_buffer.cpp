/*
 * Implements the buffer's setters that do more than store a value, and the tab-aware column count.
 * The caret setters store first and then report to the status display, if one is set and enabled.
 * The column text is worked out from the caret line, so that line must be current before
 * SetCaretColumn runs.
 */
#include "ide/editor/quillo_buffer.h"

#include "ide/editor/editor_host.h"

#include <climits>
#include <unistd.h>

namespace q3v::ide {

CQuilloBuffer::CQuilloBuffer(CQuilloDocCore* doc) {
    document = doc;
    lineBlocks.resize(kMaxLineBlocks);
    chunkBlocks.resize(kMaxChunkBlocks);
}

// The early return means the bit is known to differ, so the XOR sets or clears it as asked. `bit`
// must be a single flag.
bool CQuilloBuffer::change(uint32_t bit, bool on) {
    if (bool(status & bit) == on) return false;
    status ^= bit;
    return true;
}

void CQuilloBuffer::SetReadOnly(bool byRequest) {
    status |= kStatusReadOnly;
    if (byRequest) status |= kStatusReadOnlyByRequest;
}

// Without `byRequest` the request bit stays, and IsReadOnly still answers true if it was set.
void CQuilloBuffer::ClearReadOnly(bool byRequest) {
    status &= ~kStatusReadOnly;
    if (byRequest) status &= ~kStatusReadOnlyByRequest;
}

void CQuilloBuffer::SetCaretLine(LINENODE* line, bool showFile) {
    caretLine = line;
    if (showFile && line && caretStatus_ && caretStatus_->CaretDisplayEnabled())
        caretStatus_->ShowLineLevel("L: " + std::to_string(line->level));
}

void CQuilloBuffer::SetPathName(const std::string& path) {
    if (path.empty() || path[0] == '/') {
        pathName = path;
        return;
    }
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return;
    std::string folder = cwd;
    if (folder.empty() || folder.back() != '/') folder += '/';
    pathName = folder + path;
}

void CQuilloBuffer::SetCaretLineNumber(int32_t n) {
    caretLineNumber = n;
    if (caretStatus_ && caretStatus_->CaretDisplayEnabled())
        caretStatus_->ShowCaretLine("Y: " + std::to_string(n));
}

void CQuilloBuffer::SetCaretColumn(int32_t column) {
    caretColumn = column;
    if (caretStatus_ && caretStatus_->CaretDisplayEnabled())
        caretStatus_->ShowCaretColumn("X: " + std::to_string(DisplayColumn()));
}

// For "ab", a tab and "c" with tab width 4 and caret column 3, the letters reach column 3 and the
// tab adds 4 - 2, giving 5.
int32_t CQuilloBuffer::DisplayColumn() const {
    const int tab = tabWidth > 0 ? tabWidth : 4;
    int32_t col = 1, sinceTab = 0;
    const TEXTCHUNK* c = caretLine ? caretLine->text : nullptr;
    for (int32_t i = 0; c && i < caretColumn && i < kMaxLineBytes; ++i) {
        if (i > 0 && i % kChunkBytes == 0) c = c->link;
        if (!c) break;
        const uint8_t b = c->text[i % kChunkBytes];
        if (b == 0) break;
        if (b == '\t') {
            const int adv = tab - sinceTab % tab;
            col += adv;
            sinceTab = 0;
        } else {
            ++col;
            ++sinceTab;
        }
    }
    return col;
}

} // namespace q3v::ide
