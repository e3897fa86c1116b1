// Packets from the bus: any bytes decode or are refused, a decoded message encodes back to
// the same packet, and its payload read as a hand-over or a window record stays in bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/shared_record.h"

namespace p = q3v::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view packet(reinterpret_cast<const char*>(data), size);
    auto message = p::decode_bus_message(packet);
    if (!message) {
        if (size >= p::kBusHeaderSize && size - p::kBusHeaderSize <= p::kBusMaxPayload) std::abort();
        return 0;
    }
    if (p::encode_bus_message(*message) != packet) std::abort();
    if (auto file = p::decode_hand_over(message->payload)) {
        if (file->path.size() + 4 > message->payload.size()) std::abort();
        auto again = p::decode_hand_over(p::encode_hand_over(*file));
        if (!again || again->line != file->line || again->path != file->path) std::abort();
    }
    if (auto record = p::decode_window_record(message->payload)) {
        if (record->path.size() > p::kWindowRecordPathSize) std::abort();
    }
    return 0;
}
