// A line reader over a file or a buffer. LF, CR LF and a lone CR end a line; the bytes are
// returned as they are (no transcoding). Optionally a 0x1A byte ends the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

namespace q3v::platform {

struct TextReaderOptions {
    bool eof_byte = false; // 0x1A ends the input (the byte and the rest are not read)
};

class TextReader {
  public:
    using Options = TextReaderOptions;

    // Reads from a stream the caller keeps open and closes.
    explicit TextReader(FILE* stream, Options options = {});
    // Reads from a buffer that outlives the reader.
    explicit TextReader(std::span<const uint8_t> data, Options options = {});
    explicit TextReader(std::string_view data, Options options = {});

    // The next line without its end. The view stays valid until the next call. False at the
    // end of the input (or after a read error).
    bool next_line(std::string_view& line);

    // Whether the line last returned was followed by a line end.
    bool had_line_end() const { return had_end_; }
    // 1-based number of the line last returned.
    uint64_t line_number() const { return line_no_; }
    // True when a read from the stream failed.
    bool error() const { return error_; }

  private:
    bool fill();

    FILE* stream_ = nullptr;
    Options options_;
    std::vector<char> buf_;
    const char* data_ = nullptr; // buffer input, or buf_.data()
    size_t pos_ = 0;
    size_t end_ = 0;
    bool eof_ = false;
    bool error_ = false;
    bool had_end_ = false;
    uint64_t line_no_ = 0;
};

} // namespace q3v::platform
