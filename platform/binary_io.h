// Little-endian field readers and writers for the tools' binary formats.
//
// Readers never read past the end: a short buffer sets the reader's failed flag and
// yields zeros, so a parser can read a whole record and check once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::platform {

class ByteReader {
  public:
    ByteReader() = default;
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t pos() const { return pos_; }
    size_t size() const { return data_.size(); }
    size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool failed() const { return failed_; }
    bool at_end() const { return pos_ >= data_.size(); }

    // Moves to an absolute offset; an offset past the end fails.
    bool seek(size_t off) {
        if (off > data_.size()) {
            failed_ = true;
            return false;
        }
        pos_ = off;
        return true;
    }
    bool skip(size_t n) { return n <= remaining() ? (pos_ += n, true) : (failed_ = true, false); }

    uint8_t u8() { return take(1) ? data_[pos_ - 1] : 0; }
    uint16_t u16() {
        if (!take(2)) return 0;
        const uint8_t* p = &data_[pos_ - 2];
        return uint16_t(p[0] | p[1] << 8);
    }
    uint32_t u24() {
        if (!take(3)) return 0;
        const uint8_t* p = &data_[pos_ - 3];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
    uint32_t u32() {
        if (!take(4)) return 0;
        const uint8_t* p = &data_[pos_ - 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int16_t i16() { return int16_t(u16()); }
    int32_t i32() { return int32_t(u32()); }

    // n raw bytes; empty on failure.
    std::span<const uint8_t> bytes(size_t n) {
        if (!take(n)) return {};
        return data_.subspan(pos_ - n, n);
    }
    // A fixed field of n bytes as text, cut at its first NUL.
    std::string fixed_text(size_t n) {
        auto b = bytes(n);
        size_t len = 0;
        while (len < b.size() && b[len] != 0)
            ++len;
        return std::string(reinterpret_cast<const char*>(b.data()), len);
    }
    // A NUL-terminated text; fails when no NUL is found before the end.
    std::string cstring() {
        size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != 0)
            ++pos_;
        if (pos_ >= data_.size()) {
            failed_ = true;
            pos_ = data_.size();
            return {};
        }
        std::string s(reinterpret_cast<const char*>(&data_[start]), pos_ - start);
        ++pos_;
        return s;
    }

  private:
    bool take(size_t n) {
        if (failed_ || n > remaining()) {
            failed_ = true;
            return false;
        }
        pos_ += n;
        return true;
    }

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Little-endian stores into a record being filled in place (ByteWriter::append).
inline void store_u16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void store_u32(uint8_t* p, uint32_t v) {
    store_u16(p, uint16_t(v));
    store_u16(p + 2, uint16_t(v >> 16));
}

// Fields go straight into storage that grows ahead of them: one room check and a few stores
// each, no zero-fill or size bookkeeping of the vector per field.
class ByteWriter {
  public:
    // The bytes written so far (the storage ahead of them is dropped first; writing more
    // afterwards is fine).
    std::vector<uint8_t>& data() {
        buf_.resize(len_);
        return buf_;
    }
    const std::vector<uint8_t>& data() const {
        buf_.resize(len_);
        return buf_;
    }
    size_t size() const { return len_; }
    // The bytes written so far, in place (no trimming).
    std::span<const uint8_t> written() const { return {buf_.data(), len_}; }
    // Back to no bytes written, the storage kept for the next ones.
    void clear() { len_ = 0; }
    // Storage for n bytes in all, taken at once.
    void reserve(size_t n) {
        if (n > buf_.size()) buf_.resize(n);
    }

    // n bytes at the end, counted as written, to fill in at once (store_u16 / store_u32):
    // a fixed record costs one room check. The pointer holds until the next write.
    uint8_t* append(size_t n) { return room(n); }

    void u8(uint8_t v) { *room(1) = v; }
    void u16(uint16_t v) { put<2>(v); }
    void u24(uint32_t v) { put<3>(v); }
    void u32(uint32_t v) { put<4>(v); }
    void bytes(std::span<const uint8_t> b) {
        if (!b.empty()) std::memcpy(room(b.size()), b.data(), b.size());
    }
    // Text padded with NULs (or cut) to exactly n bytes.
    void fixed_text(std::string_view s, size_t n) {
        size_t k = s.size() < n ? s.size() : n;
        uint8_t* p = room(n);
        if (k) std::memcpy(p, s.data(), k);
        std::memset(p + k, 0, n - k);
    }
    void cstring(std::string_view s) {
        uint8_t* p = room(s.size() + 1);
        if (!s.empty()) std::memcpy(p, s.data(), s.size());
        p[s.size()] = 0;
    }
    void zeros(size_t n) { std::memset(room(n), 0, n); }
    // Patches a field written earlier.
    void put_u16_at(size_t off, uint16_t v) {
        buf_[off] = uint8_t(v);
        buf_[off + 1] = uint8_t(v >> 8);
    }
    void put_u32_at(size_t off, uint32_t v) {
        put_u16_at(off, uint16_t(v));
        put_u16_at(off + 2, uint16_t(v >> 16));
    }

  private:
    // n bytes to write at the end, counted as written.
    uint8_t* room(size_t n) {
        if (buf_.size() - len_ < n) grow(n);
        uint8_t* p = buf_.data() + len_;
        len_ += n;
        return p;
    }
    [[gnu::noinline]] void grow(size_t n) {
        size_t want = buf_.size() * 2;
        if (want < buf_.capacity()) want = buf_.capacity();
        if (want < len_ + n) want = len_ + n;
        buf_.resize(want < 64 ? 64 : want);
    }
    // The low N bytes of v, least significant first.
    template <size_t N> void put(uint32_t v) {
        uint8_t* p = room(N);
        for (size_t i = 0; i < N; ++i)
            p[i] = uint8_t(v >> (8 * i));
    }
    // Storage: bytes [0, len_) are written, the rest is room ahead.
    mutable std::vector<uint8_t> buf_;
    size_t len_ = 0;
};

} // namespace q3v::platform
