// Board descriptions and palette catalogues from any bytes: the read either fails with a
// reason or gives a tree whose every node can be visited and whose root takes an attribute.
#include "panel/xml/xml_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using q3v::panel::xml::Node;

void visit(Node n, int depth) {
    if (depth > 10000) return;
    (void)n.is("BOARD");
    (void)n.attribute("value");
    const std::size_t count = n.child_count();
    for (std::size_t i = 0; i < count; ++i) {
        const Node c = n.child(i);
        if (!c) std::abort();
        visit(c, depth + 1);
    }
    if (n.child(count)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    q3v::panel::xml::Document d;
    const bool ok = d.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ok != bool(d.root())) std::abort();
    if (!ok && d.error().empty()) std::abort();
    if (ok) {
        visit(d.root(), 0);
        if (!d.root().set_attribute("value", "1") || d.root().attribute("value") != "1") std::abort();
    }
    return 0;
}
