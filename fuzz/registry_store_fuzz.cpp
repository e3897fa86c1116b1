// The registry store's text form: any file parses, and what it writes back parses to the
// same store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/registry_store.h"

namespace rs = q3v::platform::regstore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rs::Store store = rs::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = rs::format(store);
    if (rs::format(rs::parse(text)) != text) std::abort();
    return 0;
}
