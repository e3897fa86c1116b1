// The block reader through which every text file enters the editor: one line at a time,
// converted into CP932 from the file's encoding, detected on the first piece when asked.
//
// The file is read in pieces of at most 65,534 bytes into one block; what is left of a
// line at the end of a piece is moved to the block's start before the next read, so a line
// or line end that crosses a piece comes out whole and once. A line longer than a document
// line can hold is handed out in pieces of at most 5,119 bytes, cut between characters.
#pragma once

#include "ide/document/encoding.h"
#include "ide/document/progress.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr size_t kReadPiece = 65534;
// A caller's line buffer holds at least this much (text, NUL and a spare NUL).
inline constexpr size_t kLineBufferBytes = 5122;
// The line buffer of the editor's own readers.
inline constexpr size_t kWorkBufferLineBytes = 10240;

enum ReadResult : int {
    kReadFailed = 0,
    kReadMore = 1,
    kReadLast = 2,
    kReadLastThenEmpty = 3,
};
enum ReadMode : int { kReadOpen = 1, kReadNext = 2, kReadClose = 3 };

// What a read found beyond the lines themselves (0: none).
struct ReadFindings {
    int firstUnmappedLine = 0; // a UTF-8 / UTF-16 character without a CP932 form
    int firstSplitLine = 0;    // a line longer than a document line, handed out in pieces
    bool utf8Bom = false;      // the file began with EF BB BF
};

class TextLineReader {
  public:
    TextLineReader();
    // Mode 1: the file is open and at its start. 0 when the first read fails.
    int Open(int fd, ProgressBar* progress);
    // Mode 2: the next line into buf (NUL-terminated CP932); 0 on a read error.
    int ReadLine(char* buf, int* nulFound, int& encoding, int& lineEnd);
    // Mode 3.
    int Close();
    const ReadFindings& Findings() const { return findings_; }
    bool IsOpen() const { return fd_ >= 0; }

  private:
    bool ensure(size_t n);
    void noteRead(size_t got);
    size_t charLength(int encoding, JisState& state) const;

    int fd_ = -1;
    ProgressBar* progress_ = nullptr;
    std::vector<uint8_t> block_;
    size_t len_ = 0, pos_ = 0;
    bool eof_ = false, error_ = false;
    int64_t total_ = 0, size_ = 1;
    int steps_ = 0;
    bool firstPiece_ = true, lineEndSeen_ = false;
    bool midLine_ = false; // the previous piece was cut from a longer line
    JisState jisState_ = kJisAscii;
    int lineNo_ = 0;
    ReadFindings findings_;
    std::string src_;
    std::string converted_;
};

// The same reader for callers that hold a file handle or stream of their own (search across
// files, macro files); one file at a time, as the shared block allows.
int ReadLineFromHandle(int fd, ProgressBar* progress, char* buf, int mode, int* nulFound,
                       int& encoding, int& lineEnd);
int ReadLineFromFile(FILE* file, ProgressBar* progress, char* buf, int mode, int* nulFound,
                     int& encoding, int& lineEnd);

} // namespace q3v::ide
