// The state of one programming sequence: its range, the frame filler and the chain marks.
#pragma once

#include "flash/common/exchange.h"
#include "flash/common/hex_context.h"
#include "flash/include/flashbridge.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace q3v::flash {

struct ProgramState {
    // The command's arguments.
    RangeBlock range{};
    HexContext* hex = nullptr;
    bool whole_flag = false;

    // The range of the running sequence.
    bool whole = false;
    uint32_t first = 0, last = 0;
    uint32_t start = 0, end = 0, total = 0;

    // The frame filler: 0xFF lead, image bytes from `image + data_at`, 0xFF trail.
    const uint8_t* image = nullptr;
    uint32_t image_start = 0;
    uint32_t lead = 0, data = 0, trail = 0;
    uint32_t data_at = 0;
    uint32_t acked = 0;
    std::vector<uint8_t> frame;
    bool frame_last = false;
    uint32_t frame_size = 0;

    // Percentage reports.
    uint32_t last_percent = 0, reports = 0;

    std::unique_ptr<Retries> retries;
    uint8_t command = 0;
    std::vector<uint8_t> command_data;

    // Chain marks.
    bool chain = false, blank_before_erase = false, single = false;
};

} // namespace q3v::flash
