/*
 * Turns a program file into an Image, a flat list of physical address and byte pairs, and copies
 * that list into a Machine. The two parsers do not touch the machine: each collects into a local
 * Image and moves it to the caller once the whole input has been accepted. load_image then checks
 * the addresses against the device's map and stores the bytes. The entry point, if a hex file gave
 * one, stays in the Image for the caller to use.
 */
#include "tools/sim/loader.h"

#include <cstdio>

#include "formats/object_module.h"

namespace q3v::sim {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string hex32(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05XH", v);
    return buf;
}

} // namespace

// On failure out keeps its old contents and err holds the reason. Reading stops at the end record,
// so text after it is ignored.
bool parse_intel_hex(std::string_view text, Image& out, std::string& err) {
    Image img;
    uint32_t base = 0;
    bool ended = false;
    size_t pos = 0;
    int line = 0;
    while (pos < text.size() && !ended) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(pos, end - pos);
        ++line;
        pos = end;
        // CR LF, a lone CR and a lone LF each end one line, which keeps the line numbers in err
        // right for all three styles. Blank lines are counted too.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t'))
            l.remove_suffix(1);
        if (l.empty()) continue;
        auto fail = [&](const std::string& why) {
            err = "line " + std::to_string(line) + ": " + why;
            return false;
        };
        if (l[0] != ':') return fail("record does not start with ':'");
        // The shortest record is the colon plus five bytes: count, two address bytes, type and
        // checksum, 11 characters in all. The digits after the colon must pair up, so the loop
        // below can read l[i + 1] freely.
        if (l.size() < 11 || (l.size() - 1) % 2) return fail("bad record length");
        std::vector<uint8_t> b;
        for (size_t i = 1; i < l.size(); i += 2) {
            int h = hex_digit(l[i]), lo = hex_digit(l[i + 1]);
            if (h < 0 || lo < 0) return fail("bad hex digit");
            b.push_back(uint8_t(h << 4 | lo));
        }
        if (b.size() != size_t(b[0]) + 5) return fail("byte count does not match the record");
        // The checksum byte makes the whole record add up to 0 modulo 256. For the end record
        // :00000001FF the sum is 01H + FFH = 100H, which leaves 0 in eight bits.
        uint8_t sum = 0;
        for (uint8_t v : b)
            sum = uint8_t(sum + v);
        if (sum != 0) return fail("checksum mismatch");
        uint16_t offset = uint16_t(b[1] << 8 | b[2]);
        uint8_t type = b[3];
        const uint8_t* data = b.data() + 4;
        size_t n = b[0];
        switch (type) {
        case 0x00:
            // The offset wraps within 64K before base is added: with offset FFFFH the second byte
            // lands at base + 0, not in the next 64K.
            for (size_t i = 0; i < n; ++i)
                img.bytes.push_back({base + uint16_t(offset + i), data[i]});
            break;
        case 0x01:
            ended = true;
            break;
        case 0x02:
            if (n != 2) return fail("bad extended segment address record");
            // The segment counts in units of 16 bytes, so 1000H gives base 10000H. The base holds
            // for the data records that follow until another address record replaces it.
            base = uint32_t(data[0] << 8 | data[1]) << 4;
            break;
        case 0x04:
            if (n != 2) return fail("bad extended linear address record");
            base = uint32_t(data[0] << 8 | data[1]) << 16;
            break;
        case 0x03:
            if (n != 4) return fail("bad start segment address record");
            img.has_entry = true;
            img.entry = (uint32_t(data[0] << 8 | data[1]) << 4) + uint32_t(data[2] << 8 | data[3]);
            break;
        case 0x05:
            if (n != 4) return fail("bad start linear address record");
            img.has_entry = true;
            img.entry = uint32_t(data[0]) << 24 | uint32_t(data[1]) << 16 | uint32_t(data[2]) << 8 |
                        data[3];
            break;
        default:
            return fail("unknown record type");
        }
    }
    if (!ended) {
        err = "no end record";
        return false;
    }
    out = std::move(img);
    return true;
}

// Works on raw bytes only, and leaves has_entry false. The map is needed to tell whether the bank
// bits of a section mean anything.
bool parse_load_module(std::span<const uint8_t> file, const MemoryMap& map, Image& out,
                       std::string& err) {
    formats::ObjectModule m;
    if (auto e = formats::read_object(file, m)) {
        err = std::string(formats::object_fault_text(e.fault)) +
              (e.message.empty() ? "" : ": " + e.message);
        return false;
    }
    if (!m.linked()) {
        err = "not a load module (an object module needs linking first)";
        return false;
    }
    Image img;
    for (const auto& s : m.sections) {
        if (s.type() == formats::kSectionBit) continue;
        // Bits 8-11 are the bank only on a banked device; elsewhere they are the linker's
        // memory space.
        uint32_t bank = map.bank_count ? (s.flags & formats::kSectionBankMask) >> 8 : 0;
        uint32_t base = s.address;
        // A section of a bank in the window lies in that bank's physical copy.
        if (bank && base < 0x10000 && base >= map.bank_window_low && base <= map.bank_window_high)
            base += bank * 0x10000u;
        // The blocks' raw data lies back to back in s.data, while b.offset says where each block
        // goes relative to the section. consumed is the position in the raw data, so gaps between
        // blocks take up no bytes there.
        size_t consumed = 0;
        for (const auto& b : s.blocks) {
            if (consumed + b.length > s.data.size()) {
                err = "section " + s.name + ": blocks exceed its raw data";
                return false;
            }
            for (uint32_t i = 0; i < b.length; ++i)
                img.bytes.push_back({base + b.offset + i, s.data[consumed + i]});
            consumed += b.length;
        }
        // Without blocks the raw data is one run starting at the section's address.
        if (s.blocks.empty())
            for (size_t i = 0; i < s.data.size(); ++i)
                img.bytes.push_back({base + uint32_t(i), s.data[i]});
    }
    out = std::move(img);
    return true;
}

// Checks all addresses before storing the first byte, so a rejected image leaves memory as it was.
bool load_image(const Image& image, Machine& m, std::string& err) {
    auto& mem = m.physical();
    for (const auto& b : image.bytes) {
        if (b.address >= mem.size() || !m.map().contains(b.address)) {
            err = "byte at " + hex32(b.address) + " is outside the device's memory";
            return false;
        }
    }
    // Stores straight into physical memory, because Machine::write would stop the run at the first
    // ROM byte. If an address occurs twice, the later byte wins.
    for (const auto& b : image.bytes)
        mem[b.address] = b.value;
    return true;
}

} // namespace q3v::sim
