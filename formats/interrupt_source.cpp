#include "formats/interrupt_source.h"

namespace q3v::formats {

NamedValue encode_interrupt_source(const InterruptSource& s) {
    NamedValue v;
    v.name = s.name;
    uint8_t high = uint8_t((s.request_bit & 7) | (s.mask_bit & 7) << 3 | uint8_t(s.kind) << 6);
    v.words = {s.vector, uint16_t(high << 8 | kInterruptFlagByte), s.request_address,
               s.mask_address};
    return v;
}

std::optional<InterruptSource> decode_interrupt_source(const NamedValue& v) {
    if ((v.words[1] & 0xFF) != kInterruptFlagByte) return std::nullopt;
    uint8_t high = uint8_t(v.words[1] >> 8);
    if ((high >> 6) > uint8_t(InterruptKind::Reset)) return std::nullopt;
    InterruptSource s;
    s.name = v.name;
    s.vector = v.words[0];
    s.kind = InterruptKind(high >> 6);
    s.request_bit = high & 7;
    s.mask_bit = (high >> 3) & 7;
    s.request_address = v.words[2];
    s.mask_address = v.words[3];
    return s;
}

std::vector<InterruptSource> interrupt_sources(const DeviceFile& dev) {
    std::vector<InterruptSource> out;
    for (const auto& v : dev.values) {
        auto s = decode_interrupt_source(v);
        if (!s) continue;
        bool replaced = false;
        for (auto& o : out)
            if (o.name == s->name) o = *s, replaced = true;
        if (!replaced) out.push_back(std::move(*s));
    }
    return out;
}

const char* interrupt_kind_name(InterruptKind k) {
    switch (k) {
    case InterruptKind::Maskable:
        return "maskable";
    case InterruptKind::NonMaskable:
        return "nmi";
    case InterruptKind::Reset:
        return "reset";
    }
    return "?";
}

} // namespace q3v::formats
