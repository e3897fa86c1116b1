#include "ide/macro/macro_messages.h"

#include "ide/macro/messages.h"
#include "ui/core/string_table.h"

namespace q3v::ide::macro {

std::string FormatMacroMessage(int id, const std::vector<std::string>& args) {
    static const bool registered = (RegisterStrings(), true);
    (void)registered;
    auto text = ui::LoadString(id);
    if (!text) return {};
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text->size(); ++i) {
        char c = (*text)[i];
        if (c == '%' && i + 1 < text->size()) {
            char f = (*text)[i + 1];
            if (f == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
            if (f == 'd' || f == 's') {
                if (next < args.size()) out += args[next];
                ++next;
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace q3v::ide::macro
