/*
 * Builds the text of hex records by appending to the caller's string, so one buffer can gather
 * many records. A data record is put together from count, address, data and checksum, and the sum
 * is taken over the same values that are written. The number helpers cut values to the digits
 * asked for and report nothing, so the caller has to keep counts and addresses in range. The
 * format itself comes from option letters, looked up in a small table.
 */
#include "asm/utilities/objconv/hex_records.h"

#include <array>
#include <cctype>
#include <cstring>

namespace q3v::objconv {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// "00" to "FF", two characters a byte: a data byte is one copy.
constexpr std::array<char, 512> make_pairs() {
    std::array<char, 512> t{};
    for (unsigned v = 0; v < 256; ++v) {
        t[2 * v] = kDigits[v >> 4];
        t[2 * v + 1] = kDigits[v & 0xF];
    }
    return t;
}
constexpr auto kPairs = make_pairs();

void hex2(std::string& out, unsigned v) {
    out.append(&kPairs[2 * (v & 0xFF)], 2);
}

// The data bytes of a record, written in one step.
void hex_bytes(std::string& out, std::span<const uint8_t> bytes) {
    const size_t at = out.size();
    out.resize(at + 2 * bytes.size());
    // Taken after the resize, which may move the text to new storage.
    char* p = out.data() + at;
    for (uint8_t b : bytes) {
        std::memcpy(p, &kPairs[2 * b], 2);
        p += 2;
    }
}

void hexn(std::string& out, uint32_t v, int digits) {
    for (int i = digits - 1; i >= 0; --i)
        out += kDigits[(v >> (4 * i)) & 0xF];
}

void crlf(std::string& out) {
    out += "\r\n";
}

// Sum of the values of the hexadecimal digits of a number written with `digits` digits.
unsigned digit_sum(uint32_t v, int digits) {
    unsigned s = 0;
    for (int i = 0; i < digits; ++i)
        s += (v >> (4 * i)) & 0xF;
    return s;
}

} // namespace

bool format_from_letters(std::string_view letters, HexFormat& out) {
    std::string u;
    for (size_t i = 0; i < letters.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(letters[i]);
        if (c >= 0x80) continue; // multi-byte characters are no format letters
        u += static_cast<char>(std::toupper(c));
    }
    static const struct {
        const char* letters;
        HexFormat format;
    } kTable[] = {{"I", HexFormat::Intel},
                  {"IE", HexFormat::IntelExt},
                  {"T", HexFormat::Tektronix},
                  {"M", HexFormat::S2},
                  {"ME", HexFormat::S3}};
    for (const auto& e : kTable)
        if (u == e.letters) {
            // Set only on a match, so a failed call leaves the caller's format as it was.
            out = e.format;
            return true;
        }
    return false;
}

void append_data_record(std::string& out, HexFormat f, uint32_t address,
                        std::span<const uint8_t> bytes) {
    const unsigned n = static_cast<unsigned>(bytes.size());
    switch (f) {
    case HexFormat::Intel:
    case HexFormat::IntelExt: {
        unsigned sum = n + ((address >> 8) & 0xFF) + (address & 0xFF);
        out += ':';
        hex2(out, n);
        hexn(out, address & 0xFFFF, 4);
        out += "00";
        hex_bytes(out, bytes);
        for (uint8_t b : bytes)
            sum += b;
        // Makes all bytes of the record add up to 0 modulo 256. For the byte FF at FFF0H the sum
        // is 01+FF+F0+FF = 2EFH, so the checksum is 11H.
        hex2(out, (0x100 - (sum & 0xFF)) & 0xFF);
        break;
    }
    case HexFormat::Tektronix: {
        // Counts the characters after '%': 2 for the length, 1 type, 2 checksum, 1 address width,
        // 6 address, and 2 a data byte. One byte gives 14, written 0E.
        unsigned length = 2 * n + 12;
        unsigned sum = digit_sum(length, 2) + 6 + 6 + digit_sum(address, 6);
        for (uint8_t b : bytes)
            sum += digit_sum(b, 2);
        out += '%';
        hex2(out, length);
        out += '6';
        hex2(out, sum & 0xFF);
        out += '6';
        hexn(out, address & 0xFFFFFF, 6);
        hex_bytes(out, bytes);
        break;
    }
    case HexFormat::S2:
    case HexFormat::S3: {
        const int address_bytes = f == HexFormat::S2 ? 3 : 4;
        // Covers the address, the data and the checksum byte itself: 2 bytes with a 3-byte address
        // give 6.
        unsigned count = n + address_bytes + 1;
        unsigned sum = count;
        for (int i = 0; i < address_bytes; ++i)
            sum += (address >> (8 * i)) & 0xFF;
        out += f == HexFormat::S2 ? "S2" : "S3";
        hex2(out, count);
        hexn(out, f == HexFormat::S2 ? address & 0xFFFFFF : address, 2 * address_bytes);
        hex_bytes(out, bytes);
        for (uint8_t b : bytes)
            sum += b;
        hex2(out, ~sum & 0xFF);
        break;
    }
    }
    crlf(out);
}

void append_segment_record(std::string& out, uint32_t address) {
    unsigned segment = (address >> 4) & 0xF000;
    out += ":02000002";
    hexn(out, segment, 4);
    // 252 is 0x100 less the two fixed 02 bytes, and the segment's high byte is 16 times the 64 KB
    // number. For F1234H that is 252 - 240 = 0CH.
    hex2(out, (252 - 16 * ((address >> 16) & 0xF)) & 0xFF);
    crlf(out);
}

void append_start_record(std::string& out) {
    out += ":0400000300000000F9";
    crlf(out);
}

void append_end_record(std::string& out, HexFormat f) {
    switch (f) {
    case HexFormat::Intel:
    case HexFormat::IntelExt:
        // Returns past the common CR LF below, since 0x1A has to be the last byte.
        out += ":00000001FF\r\n\x1A";
        return;
    case HexFormat::Tektronix:
        out += "%0C81A6000000";
        break;
    case HexFormat::S2:
        out += "S804000000FB";
        break;
    case HexFormat::S3:
        out += "S70500000000FA";
        break;
    }
    crlf(out);
}

} // namespace q3v::objconv
