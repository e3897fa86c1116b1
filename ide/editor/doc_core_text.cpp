// Line text in 32-byte chunks: the byte at column c lies in chunk c / 32 at offset c % 32.
#include "ide/editor/doc_core.h"

#include <cstring>

namespace q3v::ide {

TEXTCHUNK* CQuilloDocCore::FindChunk(LINENODE* line, int column, int* offset) {
    if (!line || column < 0) return nullptr;
    TEXTCHUNK* c = line->text;
    for (int i = column / kChunkBytes; c && i > 0; --i) c = c->link;
    if (c && offset) *offset = column % kChunkBytes;
    return c;
}

int CQuilloDocCore::SetLineText(LINENODE* line, int column, const char* text) {
    int offset = 0;
    TEXTCHUNK* at = FindChunk(line, column, &offset);
    if (!at) return 0;
    if (column >= kMaxLineBytes) return 1;
    // The new text goes into fresh chunks that replace the old ones from `at` on only when all
    // of them could be had, so a failed write leaves the line as it was.
    size_t n = std::strlen(text);
    const size_t room = size_t(kMaxLineBytes - column);
    const bool withNul = n < room;
    if (!withNul) n = room;
    const size_t end = size_t(offset) + n + (withNul ? 1 : 0); // bytes used from `at` on
    const size_t count = (end + kChunkBytes - 1) / kChunkBytes;
    TEXTCHUNK* head = nullptr;
    TEXTCHUNK* tail = nullptr;
    for (size_t i = 0; i < count; ++i) {
        TEXTCHUNK* c = AllocChunk();
        if (!c) {
            FreeChunks(head);
            return 0;
        }
        (tail ? tail->link : head) = c;
        tail = c;
    }
    std::memcpy(head->text, at->text, size_t(offset));
    size_t pos = size_t(offset);
    TEXTCHUNK* c = head;
    for (size_t i = 0; i < n + (withNul ? 1 : 0); ++i, ++pos) {
        if (pos == kChunkBytes) {
            c = c->link;
            pos = 0;
        }
        c->text[pos] = i < n ? uint8_t(text[i]) : 0;
    }
    // Splice: whatever pointed at `at` now points at the new chain.
    TEXTCHUNK** ref = &line->text;
    while (*ref != at) ref = &(*ref)->link;
    *ref = head;
    FreeChunks(at);
    return 1;
}

int CQuilloDocCore::SetLineString(LINENODE* line, int column, const std::string& text) {
    return SetLineText(line, column, text.c_str());
}

int CQuilloDocCore::GetLineText(LINENODE* line, int column, char* buf) {
    int offset = 0;
    TEXTCHUNK* c = FindChunk(line, column, &offset);
    if (!c) return -1;
    buf[0] = 0;
    int n = 0;
    for (int col = column; col < kMaxLineBytes; ++col) {
        if (offset == kChunkBytes) {
            c = c->link;
            offset = 0;
            if (!c) return -1;
        }
        const uint8_t b = c->text[offset++];
        if (b == 0) break;
        buf[n++] = char(b);
    }
    buf[n] = 0;
    return n;
}

int CQuilloDocCore::GetLineString(LINENODE* line, int column, std::string& out) {
    char buf[kMaxLineBytes + 1];
    const int n = GetLineText(line, column, buf);
    if (n >= 0) out.assign(buf, size_t(n));
    return n;
}

void CQuilloDocCore::TruncateLine(LINENODE* line, int column) {
    int offset = 0;
    TEXTCHUNK* c = FindChunk(line, column, &offset);
    if (!c) return;
    for (int col = column; offset < kChunkBytes; ++offset, ++col) {
        if (col >= kMaxLineBytes) return;
        c->text[offset] = 0;
    }
    FreeChunks(c->link);
    c->link = nullptr;
}

} // namespace q3v::ide
