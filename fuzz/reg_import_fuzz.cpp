// q3vreg import files: any bytes are either refused with the number of a line of the text
// and nothing taken, or read into keys below a root key whose values format into lines that
// read back to the same values.
#include "platform/registry_store.h"
#include "tools/q3vreg/reg_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace rs = q3v::platform::regstore;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const q3v::reg::ImportResult r = q3v::reg::parse_import(text);
    if (r.bad_line) {
        if (!r.keys.empty() || r.reason.empty()) std::abort();
        size_t lines = 1;
        for (char c : text) lines += c == '\n';
        if (r.bad_line > lines) std::abort();
        return 0;
    }
    for (const q3v::reg::ImportKey& k : r.keys) {
        if (k.key.empty() || rs::normal_key(k.key) != k.key) std::abort();
        for (const auto& v : k.values) {
            const auto back = rs::parse_value_line(rs::format_value_line(v));
            if (!back || back->name != v.name || back->type != v.type || back->data != v.data)
                std::abort();
        }
    }
    return 0;
}
