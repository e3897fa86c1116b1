#include "ide/build/chains.h"

#include "ide/build/tool_dll.h"

#include <cstdlib>

namespace q3v::ide {

namespace {

// Walks a chain: `take` sees each block up to the limit; every block but the first is freed,
// also past the limit, so a long chain leaks nothing.
template <typename Block, typename Take> void Walk(Block& first, Take take) {
    size_t n = 0;
    Block* b = &first;
    while (b) {
        Block* next = b->next;
        if (n++ < QV_MAX_SOURCES)
            take(*b);
        if (b != &first)
            std::free(b);
        b = next;
    }
    first.next = nullptr;
}

} // namespace

std::vector<std::string> TakePathChain(QvPathBlock& first) {
    std::vector<std::string> out;
    Walk(first, [&](const QvPathBlock& b) {
        std::string t = FieldText(b.text);
        if (!t.empty())
            out.push_back(std::move(t));
    });
    return out;
}

std::vector<FileReport> TakeReportChain(QvFileReport& first) {
    std::vector<FileReport> out;
    Walk(first, [&](const QvFileReport& b) {
        std::string t = FieldText(b.path);
        if (!t.empty())
            out.push_back({std::move(t), b.inputType});
    });
    return out;
}

std::vector<std::string> TakeNameChain(QvNameBlock& first) {
    std::vector<std::string> out;
    Walk(first, [&](const QvNameBlock& b) {
        std::string t = FieldText(b.name);
        if (!t.empty())
            out.push_back(std::move(t));
    });
    return out;
}

} // namespace q3v::ide
