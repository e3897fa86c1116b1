#include "asm/assembler/messages.h"

namespace q3v::asm_ {

namespace {
const MessageDef kMessages[] = {
#define X(id, code, text) {code, text},
#include "asm/assembler/messages.def"
#undef X
};
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == static_cast<size_t>(Msg::Count));
} // namespace

const MessageDef& message(Msg m) {
    return kMessages[static_cast<size_t>(m)];
}

std::string message_text(Msg m, std::string_view arg) {
    std::string_view t = message(m).text;
    std::string out;
    size_t p = t.find("%s");
    if (p == std::string_view::npos) return std::string(t);
    out.append(t.substr(0, p));
    out.append(arg);
    out.append(t.substr(p + 2));
    return out;
}

} // namespace q3v::asm_
