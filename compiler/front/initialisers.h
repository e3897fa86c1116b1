// Initialisers: the tree of 416 nodes that the grammar builds (act42 wraps an element or a
// braced list, act43 chains the elements of a list) is matched against the declared type by
// act48, which completes an array left without a size and hangs the tree on the symbol.
#pragma once

#include <cstdint>

namespace q3v::front {

// The shape of an initialiser: its element expressions through all nesting, the elements of
// the outer list (1 without braces), the deepest brace nesting (0 without braces), whether
// every element may be computed before run time, and whether one names an automatic object.
struct InitShape {
    std::uint32_t leaves = 0;
    std::uint32_t top = 0;
    int depth = -1;
    bool constant = true;
    bool automatic = false;
    bool failed = false;       // an element is an error: its message came first
    bool string_first = false; // the first leaf is a string literal
    std::uint32_t string_length = 0;
};

// Counts the shape of the initialiser (a 416 node), folding its elements in place; 759 for
// braces nested deeper than 15.
InitShape initShape(std::uint32_t init);
// Matches the shape against the symbol's type, completing an array without a size.
void initCheck(std::uint32_t sym, const InitShape& shape);

// Type counts used by the match.
std::uint32_t memberCount(std::uint32_t members);
std::uint32_t arrayElems(std::uint32_t type);
std::uint32_t typeDepth(std::uint32_t type);

// Forgets the list that act43 appended to last (a new pass).
void initialisers_reset();

} // namespace q3v::front
