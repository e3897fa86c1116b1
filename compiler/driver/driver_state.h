// The driver's run state shared by its files: the block, the analysed option values and the
// temporary files it owns.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/driver/passes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace q3v::driver {

// Thrown to end the run: the clean-up follows and "Program aborted." is printed.
struct DriverAbort {
    int exit_code = 2;
};

// The values that the command-line analyser stores for the driver's table.
struct OptionValues {
    const char* pmf = nullptr;
    const char* chip = nullptr;
    const char* obj = nullptr;
    const char* R = nullptr;
    const char* Q = nullptr;
    std::int16_t G = 0;
    const char* P = nullptr;
    const char* K = nullptr;
    const char* D[30] = {};
    const char* I[64] = {};
    const char* A = nullptr;
    const char* SA = nullptr;
    const char* E = nullptr;
    const char* SE = nullptr;
    const char* X = nullptr;
    std::int16_t LW = 0;
    std::int32_t LL = 0;
    std::int16_t LT = 0;
    std::int16_t LF = 0;
    std::int16_t W = 0;
    std::int16_t V = 0;
    const char* T = nullptr;
    const char* help = nullptr;
    const char* Z = nullptr;
    const char* Y = nullptr;
    std::int16_t LI = 0;
    const char* MF = nullptr;
    const char* input = nullptr;
};

// Letters given with -Q, -R and -Z that the cross-checks look at.
struct GivenLetters {
    bool Qc = false, Qm = false, Qr = false, Rk = false;
    bool Za = false, Zc = false, Zd = false, Zf = false, Zi = false, Zl = false, Zm = false,
         Zp = false, Zr = false;
    int kanji_letters = 0;
    std::uint8_t kanji = 0;
    std::string Z; // the -Z letters as given, for message 33
};

struct DriverState {
    core::CommData block{};
    PassTable passes;
    OptionValues opt;
    GivenLetters given;
    std::string q_letters;      // -Q letters in force
    bool q_default = false;     // -Q took its default letters
    bool base_reserved = false; // the reservation file exists
};

// Messages of the driver by index. A warning ('W') is counted and the run goes on; anything
// else prints, then throws DriverAbort. Index 0 and unknown indexes abort silently.
void c_abort(DriverState& d, int index, const char* a1 = "", const char* a2 = "");
// The text of a driver message (nullptr for an unknown index).
const char* driver_message_text(int index);

} // namespace q3v::driver
