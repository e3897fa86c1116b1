// The front end saq3v0 as the driver and the test harness see it: the pass entry, the close
// routine for the streams this library opened, and its in-file-operation flag.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#define Q3V_FRONT_API __attribute__((visibility("default")))

namespace q3v::front {

// The pass entry: 0 after a normal run, 1 after an abort.
Q3V_FRONT_API int sa(core::CommData* block);
// Closes a stream that this library opened (the driver's clean-up, owner mark 0x400).
Q3V_FRONT_API int safclose(std::FILE* stream);
// 1 while the pass is inside an operation on one of its reference-list streams.
Q3V_FRONT_API extern volatile std::uint32_t safileflag;

// For the test harness only: what the pass left in memory that the record files do not
// hold. Valid after sa returned, until the next call.
struct PassLeftovers {
    std::uint32_t mactbl_pos = 0;            // the macro index in "$13", 0 when not reserved
    std::uint32_t macro_count = 0;           // entries of the index in use
    int last_predefined = -1;                // index of the last predefined macro
    std::vector<std::uint32_t> file_symbols; // the table's symbols, reserved words left out
};
Q3V_FRONT_API PassLeftovers pass_leftovers();

// For the test harness only: in place of the parse, list what the lexer returns (Tokens:
// a line "code text file:line" per token) or the preprocessed text (Text: a line per source
// line, tokens joined by one blank, with marks where files begin, end and "#line" moves).
enum class Listing { None, Tokens, Text };
Q3V_FRONT_API void set_listing(Listing mode);
// For the test harness only: the parse prints each reduction as "line: lhs : rhs".
Q3V_FRONT_API void set_parse_trace(bool on);

} // namespace q3v::front
