// One line of a document and the 32-byte pieces that hold its text.
//
// Records live in blocks of 1,024 at fixed addresses (CQuilloDocCore's pools), so pointers to
// them stay valid until the line is freed. The comment bits are kept apart in an atomic byte:
// the comment-scan worker writes only them while the UI thread writes the other flags.
#pragma once

#include <atomic>
#include <cstdint>

namespace q3v::ide {

inline constexpr int kChunkBytes = 32;
// A line holds columns 0 to 5118; a text of exactly 5119 bytes has no NUL.
inline constexpr int kMaxLineBytes = 5119;
inline constexpr int kMaxLevel = 127;
// The most lines a buffer can hold, and the bound of every walk.
inline constexpr int kMaxWalk = 0x200000;

struct TEXTCHUNK {
    TEXTCHUNK* link;
    uint8_t text[kChunkBytes];
};

// Line flags.
inline constexpr uint32_t LF_TITLE = 0x00000001;
inline constexpr uint32_t LF_OPEN = 0x00000002;
inline constexpr uint32_t LF_MODIFIED = 0x00000008;
inline constexpr uint32_t LF_OBJECT = 0x00000010;
inline constexpr uint32_t LF_GROUPED = 0x00000020;
inline constexpr uint32_t LF_IN_COMMENT = 0x00000040;
inline constexpr uint32_t LF_COMMENT_OPENS = 0x00000080;
inline constexpr uint32_t LF_COMMENT_CLOSES = 0x00000100;
// Reserved for the reader of generated sources.
inline constexpr uint32_t LF_GENERATED = 0x00000400;
inline constexpr uint32_t LF_COMMENT_IN_LINE = 0x00000800;
inline constexpr uint32_t LF_COMMENT_SPLICED = 0x00001000;
inline constexpr uint32_t LF_PROTO_MARK = 0x00002000;
inline constexpr uint32_t LF_READ_ONLY = 0x00010000;
inline constexpr uint32_t LF_COMMENT_STYLE = 0x1F000000;

inline constexpr uint32_t kCommentFlags = LF_IN_COMMENT | LF_COMMENT_OPENS | LF_COMMENT_CLOSES |
                                          LF_COMMENT_IN_LINE | LF_COMMENT_SPLICED;

struct LINENODE {
    LINENODE* back;
    LINENODE* next;
    LINENODE* firstChild;
    TEXTCHUNK* text;
    uint16_t objectRows;
    uint32_t flagBits;                // every flag but the comment bits
    std::atomic<uint8_t> commentBits; // the comment bits, packed (commentByte)
    uint8_t level;
    uint16_t fileAtom;
    // Modification times of a generated source, kept for its reader.
    int64_t memberWriteTime;
    int64_t memberCheckTime;
};

// The comment flags packed into one byte and back.
uint8_t commentByte(uint32_t flags);
uint32_t commentFlags(uint8_t byte);

// Flag accessors: the comment bits go to their atomic byte, the rest to flagBits.
uint32_t GetLineFlags(const LINENODE* line);
void SetLineFlags(LINENODE* line, uint32_t flags);
void AddLineFlags(LINENODE* line, uint32_t flags);
void RemoveLineFlags(LINENODE* line, uint32_t flags);
inline bool HasLineFlag(const LINENODE* line, uint32_t flag) {
    return (GetLineFlags(line) & flag) != 0;
}

// The flag word ANDed with a mask, the comment bits read from their byte with the rest; a null
// line gives 0. Bracket jumps and automatic layering pass LF_IN_COMMENT, LF_COMMENT_OPENS,
// LF_COMMENT_CLOSES and their unions to skip commented text.
uint32_t TestLineFlags(const LINENODE* line, uint32_t mask);

// The comment markings' writer: replaces the line's five comment bits (others in `flags` are
// ignored) with one store to the byte. Nothing else writes the byte of a linked line, so the
// worker and the UI thread never race on the flag word.
void StoreCommentFlags(LINENODE* line, uint32_t flags);

// Comment-bit tests; a null line gives false.
// A block comment opens on the line and is still open at its end.
bool HasCommentOpens(const LINENODE* line);
// The line lies inside a block comment that neither opens nor closes on it.
bool IsWithinComment(const LINENODE* line);
bool HasCommentCloses(const LINENODE* line);
bool HasCommentInLine(const LINENODE* line);
bool IsCommentSpliced(const LINENODE* line);
// LF_COMMENT_OPENS, LF_COMMENT_CLOSES, LF_COMMENT_IN_LINE, or LF_IN_COMMENT alone.
bool HasCommentMark(const LINENODE* line);
// The line leaves a block comment open at its end (HasCommentOpens or IsWithinComment).
inline bool LeavesCommentOpen(const LINENODE* line) {
    return HasCommentOpens(line) || IsWithinComment(line);
}

} // namespace q3v::ide
