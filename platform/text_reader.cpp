/*
 * Cuts lines out of the window from pos_ to end_ in data_, and asks fill() for more bytes when no
 * line end is in sight. Buffer input is read in place with eof_ set from the start, so fill()
 * never touches it. Stream input passes through buf_, which fill() compacts, grows and refills.
 */
#include "platform/text_reader.h"

#include <cstring>

namespace q3v::platform {

namespace {
constexpr size_t kChunk = 64 * 1024;
constexpr char kEofByte = 0x1A;
} // namespace

TextReader::TextReader(FILE* stream, Options options) : stream_(stream), options_(options) {
    buf_.resize(kChunk);
    data_ = buf_.data();
    // A null stream reads as empty input.
    if (!stream_) eof_ = true;
}

TextReader::TextReader(std::span<const uint8_t> data, Options options)
    : TextReader(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
                 options) {}

TextReader::TextReader(std::string_view data, Options options) : options_(options) {
    data_ = data.data();
    end_ = data.size();
    eof_ = true;
    if (options_.eof_byte && end_ > 0) {
        if (const void* p = std::memchr(data_, kEofByte, end_))
            end_ = size_t(static_cast<const char*>(p) - data_);
    }
}

bool TextReader::fill() {
    if (eof_) return false;
    // The unread bytes move to the front, which overwrites lines returned earlier. Positions
    // counted from pos_ stay right, which is why next_line() keeps `scanned` that way.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // Full even after the move, so one line exceeds the buffer: a 200000-byte line takes it from
    // 64 KiB to 128 and then 256.
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
    data_ = buf_.data();
    const size_t n = std::fread(buf_.data() + end_, 1, buf_.size() - end_, stream_);
    if (n == 0) {
        if (std::ferror(stream_)) error_ = true;
        eof_ = true;
        return false;
    }
    if (options_.eof_byte) {
        if (const void* p = std::memchr(buf_.data() + end_, kEofByte, n)) {
            end_ = size_t(static_cast<const char*>(p) - buf_.data());
            eof_ = true;
            // True even when the 0x1A came first and no byte was added; the caller looks again and
            // then finds eof_ set.
            return true;
        }
    }
    end_ += n;
    return true;
}

bool TextReader::next_line(std::string_view& line) {
    size_t scanned = 0; // bytes after pos_ already known to hold no line end
    for (;;) {
        const char* p = data_ + pos_ + scanned;
        const char* const e = data_ + end_;
        while (p < e && *p != '\n' && *p != '\r')
            ++p;
        if (p < e) {
            const size_t at = size_t(p - data_);
            size_t next = at + 1;
            if (*p == '\r') {
                if (next == end_ && !eof_) {
                    // A CR at the end of the buffer: the next byte decides CR LF.
                    scanned = at - pos_;
                    // The result does not matter: either a byte has arrived or eof_ is now set, so
                    // the CR is not held back a second time.
                    fill();
                    continue;
                }
                if (next < end_ && data_[next] == '\n') ++next;
            }
            line = std::string_view(data_ + pos_, at - pos_);
            pos_ = next;
            had_end_ = true;
            ++line_no_;
            return true;
        }
        scanned = end_ - pos_;
        if (fill()) continue;
        // Bytes left at the end of the input form a last line without an end.
        if (pos_ < end_) {
            line = std::string_view(data_ + pos_, end_ - pos_);
            pos_ = end_;
            had_end_ = false;
            ++line_no_;
            return true;
        }
        line = {};
        return false;
    }
}

} // namespace q3v::platform
