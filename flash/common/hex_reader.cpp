#include "flash/common/hex_reader.h"

#include "flash/common/prm_values.h"

#include <cstring>
#include <vector>

namespace q3v::flash {

namespace {

constexpr const char* kNotHex = "not a hex digit";
constexpr const char* kCutShort = "the file ends inside a record";
constexpr const char* kBadSum = "checksum does not match";

class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> f) : f_(f) {}
    bool at_end() const { return pos_ >= f_.size(); }
    uint8_t peek() const { return f_[pos_]; }
    void skip() { ++pos_; }
    uint32_t line() const { return line_; }
    // Why the last byte() failed.
    const char* why() const { return why_; }
    // One byte written as two hex digits.
    bool byte(uint8_t& out) {
        if (pos_ + 2 > f_.size()) return why_ = kCutShort, false;
        int hi = hex_digit(char(f_[pos_])), lo = hex_digit(char(f_[pos_ + 1]));
        if (hi < 0 || lo < 0) {
            // A record that stops at its line's end is cut short, not misspelt.
            const bool eol = f_[pos_] == '\r' || f_[pos_] == '\n' || f_[pos_ + 1] == '\r' || f_[pos_ + 1] == '\n';
            return why_ = eol ? "the record ends before its checksum" : kNotHex, false;
        }
        out = uint8_t(hi * 16 + lo);
        pos_ += 2;
        return true;
    }
    bool bytes(size_t n, std::vector<uint8_t>& out) {
        out.resize(n);
        for (size_t i = 0; i < n; ++i)
            if (!byte(out[i])) return false;
        return true;
    }
    void line_end() {
        if (!at_end() && peek() == '\r') skip();
        if (!at_end() && peek() == '\n') skip(), ++line_;
    }

  private:
    std::span<const uint8_t> f_;
    size_t pos_ = 0;
    uint32_t line_ = 1;
    const char* why_ = "";
};

class Image {
  public:
    Image(uint8_t* image, const HexDataVisitor& on_data) : image_(image), on_data_(on_data) {}
    // False when the data do not lie inside the image.
    bool put(uint64_t address, const std::vector<uint8_t>& data, size_t from) {
        size_t n = data.size() - from;
        if (n == 0) return true;
        if (address >= kImageSize || address + n > kImageSize) return false;
        std::memcpy(image_ + address, data.data() + from, n);
        if (!any_ || address < lowest_) lowest_ = uint32_t(address);
        if (!any_ || address + n - 1 > highest_) highest_ = uint32_t(address + n - 1);
        any_ = true;
        if (on_data_) on_data_(uint32_t(address), uint32_t(n));
        return true;
    }
    void finish(HexImageResult& r) const {
        if (!any_) return;
        r.start = lowest_ & ~0xFu;
        r.highest = highest_;
        r.size = (highest_ - r.start + 256) / 256 * 256;
    }

  private:
    uint8_t* image_;
    const HexDataVisitor& on_data_;
    bool any_ = false;
    uint32_t lowest_ = 0, highest_ = 0;
};

// A record's outcome: go on, the end record, or a failure (error 2 or 3) and its reason.
struct Step {
    enum Kind { more, end, fail2, fail3 } kind;
    const char* reason = "";
};
constexpr const char* kOutside = "data beyond the 2 MiB image";

Step intel(Cursor& c, Image& img, uint64_t& base) {
    uint8_t len, hi, lo, type;
    if (!c.byte(len) || !c.byte(hi) || !c.byte(lo) || !c.byte(type)) return {Step::fail2, c.why()};
    std::vector<uint8_t> data;
    uint8_t sum;
    if (!c.bytes(len, data) || !c.byte(sum)) return {Step::fail2, c.why()};
    uint8_t total = uint8_t(len + hi + lo + type + sum);
    for (uint8_t b : data) total = uint8_t(total + b);
    if (total != 0) return {Step::fail2, kBadSum};
    uint32_t value = data.size() >= 2 ? uint32_t(data[0]) << 8 | data[1] : 0;
    switch (type) {
    case 0x00:
        if (!img.put(base + (uint32_t(hi) << 8 | lo), data, 0)) return {Step::fail3, kOutside};
        return {Step::more};
    case 0x01: return {Step::end};
    case 0x02: base = uint64_t(value) * 16; return {Step::more};
    case 0x04: base = uint64_t(value) * 65536; return {Step::more};
    default: return {Step::more};
    }
}

Step motorola(Cursor& c, Image& img) {
    if (c.at_end()) return {Step::fail2, kCutShort};
    uint8_t kind = c.peek();
    c.skip();
    uint8_t count;
    std::vector<uint8_t> body;
    if (!c.byte(count) || !c.bytes(count, body)) return {Step::fail2, c.why()};
    if (count < 1) return {Step::fail2, "a record count of 0"};
    uint8_t total = count;
    for (uint8_t b : body) total = uint8_t(total + b);
    if (total != 0xFF) return {Step::fail2, kBadSum};
    body.pop_back(); // the checksum
    size_t width = kind == '1' ? 2 : kind == '2' ? 3 : kind == '3' ? 4 : 0;
    if (kind == '7' || kind == '8' || kind == '9') return {Step::end};
    if (width == 0) return {Step::more};
    if (body.size() < width) return {Step::fail2, "the record is shorter than its address"};
    uint64_t address = 0;
    for (size_t i = 0; i < width; ++i) address = address << 8 | body[i];
    if (!img.put(address, body, width)) return {Step::fail3, kOutside};
    return {Step::more};
}

} // namespace

HexImageResult parse_hex(std::span<const uint8_t> file, uint8_t* image, const std::atomic<bool>* stop,
                         const HexDataVisitor& on_data) {
    HexImageResult r;
    Cursor c(file);
    Image img(image, on_data);
    uint64_t base = 0;
    for (unsigned n = 0;; ++n) {
        if (stop && (n & 1023) == 0 && stop->load()) {
            r.stopped = true;
            return r;
        }
        if (c.at_end()) {
            r.error = 2;
            r.reason = "no end record";
            return r;
        }
        const uint32_t line = c.line();
        uint8_t mark = c.peek();
        c.skip();
        Step s = mark == ':'   ? intel(c, img, base)
                 : mark == 'S' ? motorola(c, img)
                               : Step{Step::fail2, "a record begins with neither ':' nor 'S'"};
        if (s.kind == Step::fail2 || s.kind == Step::fail3) {
            r.error = s.kind == Step::fail2 ? 2 : 3;
            r.line = line;
            r.reason = s.reason;
            return r;
        }
        c.line_end();
        if (s.kind == Step::end) break;
    }
    img.finish(r);
    return r;
}

std::string hex_failure_text(const HexImageResult& r) {
    if (r.line == 0) return r.reason;
    return "line " + std::to_string(r.line) + ": " + r.reason;
}

} // namespace q3v::flash
