// Stored mark values: any bytes load as one mark whose escaped name and file write back and
// read again unchanged (ASCII ones byte for byte), whose line number has at most nine digits, and whose text expands
// its tabs into at most 5120 bytes; a store of such values loads at most 20 marks.
#include "ide/tools/mark_list.h"
#include "ide/tools/testing/memory_mark_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::ide;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const MARKJUMPREC m = CMarkList::ParseValue(bytes);
    if (m.lineNumber < 0 || m.lineNumber > 999999999) std::abort();
    // The escaping is exact; texts outside ASCII also pass the store's character conversion,
    // which need not give back bytes that were no text to begin with.
    const MARKJUMPREC back = CMarkList::ParseValue(CMarkList::FormatValue(m));
    auto ascii = [](const std::string& t) {
        for (char c : t)
            if (uint8_t(c) >= 0x80) return false;
        return true;
    };
    if (back.lineNumber != m.lineNumber) std::abort();
    if (ascii(m.name) && back.name != m.name) std::abort();
    if (ascii(m.file) && back.file != m.file) std::abort();
    std::string text = m.text;
    CMarkList::ReplaceTab_Space(text, size ? 1 + data[0] % 16 : 4);
    if (text.size() > size_t(kMarkTextBytes)) std::abort();

    // The same bytes as a store: values split at newlines.
    testing::MemoryMarkStore store;
    int n = 1;
    size_t from = 0;
    for (size_t i = 0; i <= bytes.size() && n <= 40; ++i)
        if (i == bytes.size() || bytes[i] == '\n') {
            store.values[n++] = bytes.substr(from, i - from);
            from = i + 1;
        }
    MarkHost host;
    CMarkList list(store, host);
    list.ReadFile_MarkJumpList();
    if (list.Count() > kMaxMarks) std::abort();
    list.Record_Clear_MarkJumpList();
    if (list.Count() != 0) std::abort();
    return 0;
}
