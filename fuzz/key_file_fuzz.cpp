// Old key files: any bytes convert to a table of one-stroke keys of mapped commands, sorted
// and within the table's capacity, or are refused; nothing crashes.
#include "ide/macro/key_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide::macro;
    const std::optional<ShortcutTable> table = ConvertOldKeyFile(std::span<const uint8_t>(data, size));
    if (!table)
        return 0;
    if (static_cast<int>(table->size()) > ShortcutCapacity())
        std::abort();
    for (size_t i = 0; i < table->size(); ++i) {
        const SHORTCUTREC& e = (*table)[i];
        if (e.key1 == 0 || e.key1 > 0xFF || e.key2 != 0 || e.command == 0)
            std::abort();
        if (i > 0 && (*table)[i - 1].command > e.command)
            std::abort();
    }
    return 0;
}
