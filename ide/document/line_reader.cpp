/*
 * Splits the bytes of an open descriptor into lines and hands each out as CP932 text. Open resets
 * the state and fills the block, ReadLine takes characters from it up to a line end or the length
 * limit, and Close completes the progress steps. All reading goes through ensure, which may also
 * move the block's contents. The encoding and line end live in the caller's variables, so the same
 * ones must be passed for the whole file; the descriptor stays the caller's to close.
 */
#include "ide/document/line_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {
// With the two closing NULs a full piece takes 5,121 bytes of the caller's buffer.
constexpr size_t kMaxPieceBytes = 5119;
constexpr uint8_t kCr = 0x0D, kLf = 0x0A;
} // namespace

// One byte more than a read can fill, so the zero that ensure puts behind the data has room in a
// full block.
TextLineReader::TextLineReader() : block_(kReadPiece + 1, 0) {}

void TextLineReader::noteRead(size_t got) {
    total_ += int64_t(got);
    if (!progress_) return;
    const int64_t pct = total_ * 100 / size_;
    // One read can be worth many steps: 65,534 of 200,000 bytes give 32. The cap holds when the
    // file grows or its size is unknown.
    while (steps_ < pct && steps_ < 100) {
        progress_->StepIt();
        ++steps_;
    }
}

int TextLineReader::Open(int fd, ProgressBar* progress) {
    fd_ = fd;
    progress_ = progress;
    len_ = pos_ = 0;
    eof_ = error_ = false;
    total_ = 0;
    steps_ = 0;
    firstPiece_ = true;
    lineEndSeen_ = false;
    midLine_ = false;
    jisState_ = kJisAscii;
    lineNo_ = 0;
    findings_ = {};
    // Stays 1 for an empty or unknown size, so that noteRead never divides by zero.
    size_ = 1;
    if (progress) {
        struct stat st;
        if (fstat(fd, &st) == 0 && st.st_size > 0) size_ = st.st_size;
    }
    // The result is ignored because a file shorter than the block also gives false; only error_
    // means failure.
    ensure(kReadPiece);
    if (error_) {
        fd_ = -1;
        return kReadFailed;
    }
    return kReadMore;
}

// At least n bytes from pos_ unless the file ends first; the rest of the block moves to its
// start and more is read behind it.
bool TextLineReader::ensure(size_t n) {
    if (len_ - pos_ >= n) return true;
    if (eof_ || error_) return false;
    if (pos_ > 0) {
        std::memmove(block_.data(), block_.data() + pos_, len_ - pos_);
        len_ -= pos_;
        pos_ = 0;
    }
    // A read may return less than asked, so this repeats until n bytes are there, the block is
    // full or the file ends.
    while (len_ < n && len_ < kReadPiece) {
        const ssize_t got = ::read(fd_, block_.data() + len_, kReadPiece - len_);
        if (got < 0) {
            // A signal interrupted the call before it read anything; that is no error.
            if (errno == EINTR) continue;
            error_ = true;
            return false;
        }
        if (got == 0) {
            eof_ = true;
            break;
        }
        len_ += size_t(got);
        noteRead(size_t(got));
    }
    block_[len_] = 0;
    return len_ - pos_ >= n;
}

// Bytes of the character at pos_ (at least 1), for cutting a long line between characters.
size_t TextLineReader::charLength(int encoding, JisState& state) const {
    const uint8_t* p = block_.data() + pos_;
    const size_t left = len_ - pos_;
    const uint8_t b = p[0];
    // A second byte that is a line end does not count, so a stray lead byte before CR or LF cannot
    // swallow the end of the line.
    auto fits = [&](size_t n) { return n <= left && (n < 2 || (p[1] != kCr && p[1] != kLf)); };
    switch (encoding) {
    case kEncEuc:
        return b >= 0x80 && fits(2) ? 2 : 1;
    case kEncJis: {
        JisState s;
        if (b == 0x1B)
            if (const size_t n = JisEscapeAt(p, left, &s)) {
                // The escape is measured as one unit, so a cut cannot fall inside it, and the new
                // state applies to the bytes after it.
                state = s;
                return n;
            }
        return state == kJisKanji && fits(2) ? 2 : 1;
    }
    case kEncUtf8: {
        const size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
        return n <= left ? n : 1;
    }
    default:
        return IsSjisLead(b) && fits(2) ? 2 : 1;
    }
}

int TextLineReader::ReadLine(char* buf, int* nulFound, int& encoding, int& lineEnd) {
    buf[0] = buf[1] = 0;
    if (fd_ < 0) return kReadFailed;
    if (firstPiece_) {
        if (encoding == kEncDetect) {
            if (len_ >= 2 && block_[0] == 0xFF && block_[1] == 0xFE) encoding = kEncUnicode;
            else encoding = DetectEncoding(block_.data(), len_, lineEnd, !eof_);
        }
        // The mark is skipped as well when the caller named the encoding, so it never becomes
        // text.
        if (encoding == kEncUnicode && len_ >= 2 && block_[0] == 0xFF && block_[1] == 0xFE)
            pos_ = 2;
        if (encoding == kEncUtf8 && len_ >= 3 && block_[0] == 0xEF && block_[1] == 0xBB &&
            block_[2] == 0xBF) {
            pos_ = 3;
            findings_.utf8Bom = true;
        }
        firstPiece_ = false;
    }
    ++lineNo_;
    src_.clear();
    const bool unicode = encoding == kEncUnicode;
    const size_t unit = unicode ? 2 : 1;
    // UTF-16 needs an even limit: 5,118 bytes are 2,559 whole units.
    const size_t limit = unicode ? kMaxPieceBytes - 1 : kMaxPieceBytes;
    // Kept apart from scanState, which moves on while characters are measured; the conversion
    // below has to start from the state at the beginning of this piece.
    const JisState startState = midLine_ ? jisState_ : kJisAscii;
    JisState scanState = startState;
    bool ended = false, cut = false;
    while (ensure(unit)) {
        const uint8_t* p = block_.data() + pos_;
        // UTF-16 is compared by whole units, so a character that merely contains the byte 0x0A,
        // such as U+300A, does not end the line.
        const uint32_t u = unicode ? uint32_t(p[0] | p[1] << 8) : p[0];
        if (u == kCr || u == kLf) {
            int kind = kEolLf;
            pos_ += unit;
            if (u == kCr) {
                kind = kEolCr;
                // The LF may lie beyond the block, so more is read before the CR is taken as a
                // line end of its own.
                if (ensure(unit)) {
                    const uint8_t* q = block_.data() + pos_;
                    if ((unicode ? uint32_t(q[0] | q[1] << 8) : q[0]) == kLf) {
                        pos_ += unit;
                        kind = kEolCrLf;
                    }
                }
            }
            if (!lineEndSeen_) {
                lineEnd = kind;
                lineEndSeen_ = true;
            }
            ended = true;
            break;
        }
        size_t n = unit;
        if (unicode) {
            // A surrogate pair is taken as one character of four bytes, so that no cut separates
            // its halves.
            if (u >= 0xD800 && u <= 0xDBFF && ensure(4)) {
                p = block_.data() + pos_;
                const uint32_t v = uint32_t(p[2] | p[3] << 8);
                if (v >= 0xDC00 && v <= 0xDFFF) n = 4;
            }
        } else {
            ensure(6);
            // Taken again because ensure may have moved the block.
            p = block_.data() + pos_;
            n = charLength(encoding, scanState);
        }
        // Tested before pos_ moves, so the character that does not fit opens the next piece:
        // double-byte text stops at 5,118 bytes, not 5,119.
        if (src_.size() + n > limit) {
            cut = true;
            break;
        }
        if (unicode) {
            if (u == 0) {
                src_ += ' ';
                src_ += '\0';
                if (nulFound) *nulFound = 1;
            } else {
                src_.append(reinterpret_cast<const char*>(p), n);
            }
        } else {
            for (size_t k = 0; k < n; ++k) {
                uint8_t b = p[k];
                if (b == 0x1A) continue;
                if (b == 0) {
                    b = ' ';
                    if (nulFound) *nulFound = 1;
                } else if (encoding == kEncSjis && n == 1 &&
                           (b == 0x7F || b == 0x80 || b == 0xA0 || b >= 0xFD)) {
                    b = ' ';
                }
                src_ += char(b);
            }
        }
        pos_ += n;
    }
    if (error_) return kReadFailed;
    // An odd last byte of a UTF-16 file is no character.
    bool unmapped = false;
    const bool oddByte = unicode && !ended && !cut && len_ - pos_ == 1;
    if (oddByte) {
        pos_ = len_;
        unmapped = true;
    }
    if (cut && !findings_.firstSplitLine) findings_.firstSplitLine = lineNo_;

    // Shift-JIS text is the line as read; the others are converted into a buffer kept from
    // line to line.
    std::string& out = encoding == kEncEuc || encoding == kEncJis || encoding == kEncUnicode ||
                               encoding == kEncUtf8
                           ? converted_
                           : src_;
    if (&out == &converted_) out.clear();
    switch (encoding) {
    case kEncEuc: EucToSjis(src_, out); break;
    case kEncJis: {
        JisState s = startState;
        JisToSjis(src_, out, s);
        jisState_ = s;
        break;
    }
    case kEncUnicode: Utf16ToSjis(src_, out, &unmapped); break;
    case kEncUtf8: Utf8ToSjis(src_, out, &unmapped); break;
    default: break;
    }
    if (oddByte) out += '?';
    if (unmapped && !findings_.firstUnmappedLine) findings_.firstUnmappedLine = lineNo_;
    if (out.size() > kMaxPieceBytes) out.resize(kMaxPieceBytes); // cannot happen: output <= input
    std::memcpy(buf, out.data(), out.size());
    buf[out.size()] = buf[out.size() + 1] = 0;
    midLine_ = cut;
    if (!cut) jisState_ = kJisAscii;

    // Looks ahead so that the last line itself carries the final result: "a\n" gives kReadLast,
    // "a\r\n" gives kReadLastThenEmpty.
    if (ensure(1)) return kReadMore;
    if (error_) return kReadFailed;
    return ended && (lineEnd == kEolCrLf || lineEnd == kEolCr) ? kReadLastThenEmpty : kReadLast;
}

int TextLineReader::Close() {
    if (progress_)
        while (steps_ < 100) {
            progress_->StepIt();
            ++steps_;
        }
    fd_ = -1;
    progress_ = nullptr;
    return 1;
}

namespace {
TextLineReader& sharedReader() {
    static TextLineReader reader;
    return reader;
}
} // namespace

int ReadLineFromHandle(int fd, ProgressBar* progress, char* buf, int mode, int* nulFound,
                       int& encoding, int& lineEnd) {
    TextLineReader& r = sharedReader();
    switch (mode) {
    case kReadOpen: return r.Open(fd, progress);
    case kReadNext: return r.ReadLine(buf, nulFound, encoding, lineEnd);
    case kReadClose: return r.Close();
    default: return 0;
    }
}

int ReadLineFromFile(FILE* file, ProgressBar* progress, char* buf, int mode, int* nulFound,
                     int& encoding, int& lineEnd) {
    if (!file) return 0;
    // Reading goes straight to the descriptor, so output still held in the stream has to be
    // written out first.
    if (mode == kReadOpen) std::fflush(file);
    return ReadLineFromHandle(fileno(file), progress, buf, mode, nulFound, encoding, lineEnd);
}

} // namespace q3v::ide
