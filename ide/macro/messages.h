// The string ids this library shows (its texts are in res/strings.cpp).
#pragma once

namespace q3v::ide::macro {

inline constexpr int kMsgKeyFileRefused = 2410; // a key file of a form we cannot read; %s its path

// Adds this library's message texts to the environment's string table (once is enough).
void RegisterStrings();

} // namespace q3v::ide::macro
