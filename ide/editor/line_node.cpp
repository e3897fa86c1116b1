/*
 * Splits a line's flag word between two stores, the plain flagBits and an atomic byte, and joins
 * them again on reading. One table ties the five comment flags to their bits, and both packing
 * directions loop over it, so they agree on the layout. Setters peel the comment bits off before
 * they touch flagBits, while the comment tests at the end read the byte alone.
 */
#include "ide/editor/line_node.h"

namespace q3v::ide {

namespace {
struct CommentBit {
    uint32_t flag;
    uint8_t bit;
};
constexpr CommentBit kCommentBits[] = {{LF_IN_COMMENT, 0x01},     {LF_COMMENT_OPENS, 0x02},
                                       {LF_COMMENT_CLOSES, 0x04}, {LF_COMMENT_IN_LINE, 0x08},
                                       {LF_COMMENT_SPLICED, 0x10}};
} // namespace

uint8_t commentByte(uint32_t flags) {
    // LF_IN_COMMENT with LF_COMMENT_SPLICED packs to 0x01 | 0x10 = 0x11; flags outside the table
    // add nothing.
    uint8_t b = 0;
    for (const auto& c : kCommentBits)
        if (flags & c.flag) b |= c.bit;
    return b;
}

uint32_t commentFlags(uint8_t byte) {
    uint32_t f = 0;
    for (const auto& c : kCommentBits)
        if (byte & c.bit) f |= c.flag;
    return f;
}

uint32_t GetLineFlags(const LINENODE* line) {
    // Two separate loads, so a comment store on the other thread may land between them: the result
    // is not one snapshot.
    return line->flagBits | commentFlags(line->commentBits.load(std::memory_order_relaxed));
}

void SetLineFlags(LINENODE* line, uint32_t flags) {
    line->flagBits = flags & ~kCommentFlags;
    line->commentBits.store(commentByte(flags), std::memory_order_relaxed);
}

// The comment scan runs on its own thread and sets only comment bits: it must not write
// flagBits at all, or a read-modify-write of it (even with no bits) can undo a UI-thread write.
void AddLineFlags(LINENODE* line, uint32_t flags) {
    if (const uint32_t other = flags & ~kCommentFlags) line->flagBits |= other;
    if (const uint8_t c = commentByte(flags))
        line->commentBits.fetch_or(c, std::memory_order_relaxed);
}

void RemoveLineFlags(LINENODE* line, uint32_t flags) {
    if (const uint32_t other = flags & ~kCommentFlags) line->flagBits &= ~other;
    // Removing LF_COMMENT_OPENS gives c = 0x02 and the mask 0xFD, which keeps the other bits.
    if (const uint8_t c = commentByte(flags))
        line->commentBits.fetch_and(uint8_t(~c), std::memory_order_relaxed);
}

uint32_t TestLineFlags(const LINENODE* line, uint32_t mask) {
    return line ? GetLineFlags(line) & mask : 0;
}

void StoreCommentFlags(LINENODE* line, uint32_t flags) {
    line->commentBits.store(commentByte(flags), std::memory_order_relaxed);
}

namespace {
uint32_t CommentOf(const LINENODE* line) {
    return line ? commentFlags(line->commentBits.load(std::memory_order_relaxed)) : 0;
}
} // namespace

bool HasCommentOpens(const LINENODE* line) { return CommentOf(line) & LF_COMMENT_OPENS; }

bool IsWithinComment(const LINENODE* line) {
    const uint32_t f = CommentOf(line);
    return (f & LF_IN_COMMENT) && !(f & (LF_COMMENT_OPENS | LF_COMMENT_CLOSES));
}

bool HasCommentCloses(const LINENODE* line) { return CommentOf(line) & LF_COMMENT_CLOSES; }
bool HasCommentInLine(const LINENODE* line) { return CommentOf(line) & LF_COMMENT_IN_LINE; }
bool IsCommentSpliced(const LINENODE* line) { return CommentOf(line) & LF_COMMENT_SPLICED; }

bool HasCommentMark(const LINENODE* line) {
    // LF_IN_COMMENT has to stand alone here: a byte of 0x11 (in a comment and spliced) gives
    // false, though IsWithinComment accepts it.
    const uint32_t f = CommentOf(line);
    return (f & (LF_COMMENT_OPENS | LF_COMMENT_CLOSES | LF_COMMENT_IN_LINE)) ||
           f == LF_IN_COMMENT;
}

} // namespace q3v::ide
