// Numbered messages of the assembler (table in messages.def).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::asm_ {

enum class Msg : uint16_t {
#define X(id, code, text) id,
#include "asm/assembler/messages.def"
#undef X
    Count
};

struct MessageDef {
    const char* code; // "E2201"
    const char* text; // may hold one "%s"
};

const MessageDef& message(Msg m);

// The text with the argument put in place of "%s".
std::string message_text(Msg m, std::string_view arg);

} // namespace q3v::asm_
