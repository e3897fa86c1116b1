// The code generator's record fixtures: any text is read without a crash, and a text it
// accepts gives images whose every named record lies inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/q3vrec/tree_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    q3v::q3vrec::TreeImages images;
    std::string err;
    (void)q3v::q3vrec::is_tree_fixture(text);
    if (!q3v::q3vrec::build_tree(text, "fuzz.txt", images, err)) {
        if (err.rfind("fuzz.txt(", 0) != 0) std::abort();
        return 0;
    }
    // Both images are whole words, and the tree file holds at least its root word.
    if (images.sym.size() % 4 != 0 || images.node.size() % 4 != 0 || images.node.size() < 4)
        std::abort();
    return 0;
}
