// Walks along the product links. Links name table positions; a position outside the products
// is passed over, and every walk keeps a visited set.
#pragma once

#include <vector>

#include "install/toolinst/control_file.h"

namespace q3v::toolinst {

// True when one of the first `count` products is its own descendant along the child lists,
// or its own ancestor along first parents.
bool LinksFormCycle(const std::vector<ProductEntry>& products, int count);
// The descendants of `row`, breadth-first along the child lists, each once, `row` left out.
std::vector<int> Descendants(const InstallerControl& control, int row);
// The first parent, its first parent, and so on, each once.
std::vector<int> FirstParentChain(const InstallerControl& control, int row);

} // namespace q3v::toolinst
