// The entries of the layer list: every title of a document as a tree that mirrors the
// layers, each entry carrying the title's line number (closed layers counted).
#pragma once

#include "ide/editor/line_node.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

struct LayerListEntry {
    int parent = -1; // index of the parent entry, -1 at the top
    std::string text;
    int line = 0;
};

// The most bytes of a title's text an entry shows (a double-byte character cut by the
// limit is kept whole).
inline constexpr size_t kLayerListTextLimit = 1000;

// Walks the lines from `first` (closed layers included, at most kMaxWalk). `prefix` (may be
// empty) gives the text put before a level-1 title's. The walk ends at a title whose level
// has no parent entry. `lineText` reads a line's text.
std::vector<LayerListEntry> BuildLayerList(
    LINENODE* first, const std::function<std::string(LINENODE*)>& lineText,
    const std::function<std::string(LINENODE*)>& prefix);

// The line number after the last ": (" of an entry's text, 0 when there is none.
int LayerListLineNumber(std::string_view text);

} // namespace q3v::ide
