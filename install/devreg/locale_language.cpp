/*
 * Goes by the first of three environment variables that holds text, so an empty LC_ALL passes the
 * choice on to LC_MESSAGES.
 */
#include "install/devreg/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace q3v::install {

bool LocaleIsJapanese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v)
            return std::string_view(v).starts_with("ja");
    }
    return false;
}

} // namespace q3v::install
