#include "ui/core/clipboard.h"

#include "platform/codepage.h"
#include "ui/core/service_slot.h"

#include <cstdint>

namespace q3v::ui {

namespace {

ServiceSlot<Clipboard> g_clipboard;

constexpr std::string_view kMagic = "Q3VL";

void PutPart(std::string& out, std::string_view part) {
    const auto n = static_cast<uint32_t>(part.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    out.append(part);
}

// Takes one length-prefixed part off the front of `in`.
std::optional<std::string> TakePart(std::string_view& in) {
    if (in.size() < 4) return std::nullopt;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    in.remove_prefix(4);
    if (n > in.size()) return std::nullopt;
    std::string part(in.substr(0, n));
    in.remove_prefix(n);
    return part;
}

} // namespace

std::string EncodeLayered(std::string_view cp932, std::string_view side) {
    std::string out(kMagic);
    PutPart(out, cp932);
    PutPart(out, side);
    return out;
}

std::optional<LayeredParts> DecodeLayered(std::string_view block) {
    if (!block.starts_with(kMagic)) return std::nullopt;
    block.remove_prefix(kMagic.size());
    auto text = TakePart(block);
    if (!text) return std::nullopt;
    auto side = TakePart(block);
    if (!side || !block.empty()) return std::nullopt;
    return LayeredParts{std::move(*text), std::move(*side)};
}

ClipboardStatus MakeClipboardData(std::string_view cp932, std::string_view side, ClipboardData& out) {
    auto plain = platform::cp932_to_utf8(cp932);
    if (!plain) return ClipboardStatus::kNotConvertible;
    out.plain = std::move(*plain);
    out.layered = EncodeLayered(cp932, side);
    return ClipboardStatus::kOk;
}

ClipboardStatus ReadClipboardData(const ClipboardData& data, ClipboardText& out) {
    if (!data.plain || data.plain->empty()) return ClipboardStatus::kNoText;
    if (data.layered) {
        if (auto parts = DecodeLayered(*data.layered)) {
            const auto back = platform::cp932_to_utf8(parts->cp932);
            if (back && *back == *data.plain) {
                out = {std::move(parts->cp932), std::move(parts->side), true};
                return ClipboardStatus::kOk;
            }
        }
    }
    auto cp932 = platform::utf8_to_cp932(*data.plain);
    if (!cp932) return ClipboardStatus::kNotConvertible;
    out = {std::move(*cp932), {}, false};
    return ClipboardStatus::kOk;
}

ClipboardStatus MemoryClipboard::SetText(std::string_view cp932, std::string_view layered) {
    if (fail_open_) return ClipboardStatus::kCannotOpen;
    ClipboardData data;
    const ClipboardStatus s = MakeClipboardData(cp932, layered, data);
    if (s == ClipboardStatus::kOk) data_ = std::move(data);
    return s;
}

ClipboardStatus MemoryClipboard::SetTextAndPicture(std::string_view cp932,
                                                   std::string_view layered,
                                                   std::string_view png) {
    const ClipboardStatus s = SetText(cp932, layered);
    if (s == ClipboardStatus::kOk) data_.png = std::string(png);
    return s;
}

bool MemoryClipboard::GetPicture(std::string& png) {
    if (fail_open_ || !data_.png) return false;
    png = *data_.png;
    return true;
}

ClipboardStatus MemoryClipboard::GetText(ClipboardText& out) {
    if (fail_open_) return ClipboardStatus::kCannotOpen;
    return ReadClipboardData(data_, out);
}

Clipboard* SetClipboard(Clipboard* clipboard) {
    return g_clipboard.set(clipboard);
}

Clipboard* GetClipboard() {
    return g_clipboard.get();
}

} // namespace q3v::ui
