// The frame bookkeeping of the function being defined that the declaration levels and the
// address operator share: a register variable whose address is taken moves to the frame.
#pragma once

#include <cstdint>

namespace q3v::front {

struct FrameSizes {
    std::uint32_t reg_in_frame = 0; // register-area bytes already counted in the frame
    std::uint32_t local = 0;        // frame bytes of the current nesting
    std::uint32_t max_local = 0;    // their maximum over the function
    bool in_initialiser = false;    // a declaration's initialiser is being read
};
extern FrameSizes frame;

// Starts a function (and a unit): all sizes 0.
void frame_reset();

// A register variable of `size` bytes at the current level moved back to the frame: it takes
// register bytes that the frame already holds, else the level and the function grow.
void frame_take_register(std::uint32_t size);

} // namespace q3v::front
