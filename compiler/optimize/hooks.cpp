#include "compiler/optimize/hooks.h"

#include "compiler/optimize/window.h"

namespace q3v::po {

void optscan() {
    break_window();
    read_to_function_end();
}

void optregval() {
    read_to_function_end();
}

std::uint32_t chkhset() {
    read_to_function_end();
    return 0;
}

void sethset(std::uint32_t, std::uint32_t) {
    read_to_function_end();
}

void optrtlib() {
    read_to_function_end();
}

void optprologue(const core::CommData&, std::uint32_t) {}

void optcy() {
    read_to_function_end();
}

std::uint32_t full_save_mask(const core::CommData& b) {
    std::uint32_t c = (b.code_bits & 0x200) != 0 ? 0xFF : 0x1FF;
    if (b.mem_model == 2 && b.mem_mode != 0) c |= 0x300;
    return c;
}

// Until the register-use scan exists every interrupt function saves what a function with a
// call saves: too much is slower, too little would corrupt the interrupted code.
std::uint32_t intsavemask(const core::CommData& b, std::uint32_t) {
    return full_save_mask(b);
}

} // namespace q3v::po
