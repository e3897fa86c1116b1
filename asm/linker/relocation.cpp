// Relocation: the value each kind of relocation record produces, and its range checks.
#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

size_t relocation_width(uint16_t type) {
    switch (type & 0xF) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 8:
        return 4;
    case 10:
        return 5;
    case 11:
        return 6;
    default:
        return 0;
    }
}

const char* relocation_name(uint16_t type) {
    bool one = (type & 0xF) == 1;
    switch (type & 0x1F0) {
    case 0x010:
        return one ? "byte" : "word";
    case 0x020:
        return one ? "disp8" : "disp16";
    case 0x030:
        return "$addr16";
    case 0x040:
    case 0x050:
    case 0x0F0:
        return "!addr16";
    case 0x060:
        return "addr11";
    case 0x070:
        return "addr5";
    case 0x080:
        return "byte";
    case 0x090:
        return "high";
    case 0x0A0:
        return "low";
    case 0x0B0:
        return "saddr";
    case 0x0C0:
        return "saddrp";
    case 0x0D0:
    case 0x0E0:
        return "saddr.bit";
    case 0x110:
        return "datapos";
    case 0x120:
        return "bitpos";
    case 0x140:
        return "banknum";
    default:
        return "";
    }
}

int bank_of(uint32_t address, const RelocContext& ctx) {
    if (address < ctx.bank_start || (address > ctx.bank_end && address < 0x10000)) return -1;
    return int((address >> 16) & 0xF);
}

RelocResult compute_relocation(uint16_t type, uint32_t p, uint32_t s, uint32_t a,
                               const RelocContext& ctx) {
    RelocResult r;
    const uint16_t width = type & 0xF;
    const uint32_t sum = s + a;
    const uint32_t low16 = sum & 0xFFFF;
    auto out_of_range = [&] { r.messages.push_back(304); };
    uint32_t v = 0;
    switch (type & 0x1F0) {
    case 0x010:
        v = low16;
        break;
    case 0x020:
        v = low16;
        if (width == 1) {
            if (v > 0xFF) out_of_range();
            v &= 0xFF;
        }
        break;
    case 0x030: {
        uint32_t t = low16;
        if (t > ctx.upper_limit) {
            out_of_range();
            t = ctx.upper_limit;
        }
        if (width == 1) {
            uint32_t d = (t - p - 1) & 0xFFFF;
            if (d >= 0x80 && d < 0xFF80) out_of_range();
            v = d & 0xFF;
        } else {
            v = (t - p - 2) & 0xFFFF;
        }
        break;
    }
    case 0x040:
        v = low16;
        if (v > ctx.upper_limit) {
            out_of_range();
            v = ctx.upper_limit;
        }
        break;
    case 0x050:
        v = low16;
        break;
    case 0x060: {
        if (low16 < 0x0800 || low16 > 0x0FFF) out_of_range();
        uint32_t e = sum & 0x7FF;
        v = (((e >> 8) & 7) << 4) | ((e & 0xFF) << 8);
        break;
    }
    case 0x070:
        v = low16;
        if (v & 1) {
            r.messages.push_back(305);
            v &= ~1u;
        }
        if (!((v >= 0x40 && v <= 0x7F) || (v >= 0x8040 && v <= 0x807F))) out_of_range();
        v &= 0x3E;
        break;
    case 0x080:
        if (low16 > 0xFF) out_of_range();
        v = ~sum & 0xFF;
        break;
    case 0x090:
        v = (sum >> 8) & 0xFF;
        break;
    case 0x0A0:
        v = sum & 0xFF;
        break;
    case 0x0B0:
        if (low16 < 0xFE20 || low16 > 0xFF1F) out_of_range();
        v = sum & 0xFF;
        break;
    case 0x0C0: {
        uint32_t x = low16;
        if (x & 1) {
            r.messages.push_back(305);
            x &= ~1u;
        }
        if (x < 0xFE20 || x > 0xFF1F) out_of_range();
        v = x & 0xFF;
        break;
    }
    case 0x0D0:
        if ((s & 0xFFFF) < 0xFE20 || (s & 0xFFFF) > 0xFF1F) out_of_range();
        v = ((s & 0xFF) << 8) | ((s >> 12) & 0xFFF0) | a;
        break;
    case 0x0E0: {
        uint32_t byte = (s & 0xFFFF) + (a & 0xFFFF);
        uint32_t bit = (s >> 16) + (a >> 16);
        if (bit > 7) {
            bit -= 8;
            byte += 1;
        }
        v = (bit << 16) | (byte & 0xFFFF);
        break;
    }
    case 0x0F0:
        v = low16;
        if (v & 1) {
            r.messages.push_back(305);
            v -= 1;
        }
        break;
    case 0x110:
        v = low16;
        break;
    case 0x120:
        v = (sum >> 16) & 0xFF;
        break;
    case 0x140:
        v = (sum >> 16) & 0xF;
        break;
    default:
        // No producer writes these kinds; the field keeps the plain sum.
        v = sum;
        break;
    }
    if (width == 1) {
        if ((type & 0x1F0) == 0x120) {
            if (v > 7) {
                out_of_range();
                v &= 7;
            }
        } else if (v > 0xFF) {
            out_of_range();
            v &= 0xFF;
        }
    } else if (width == 2 && v > 0xFFFF) {
        out_of_range();
        v &= 0xFFFF;
    }
    r.value = v;
    return r;
}

} // namespace q3v::link
