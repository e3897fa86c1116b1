/*
 * Follows the links between products, breadth-first through the child lists and in a single line
 * through first parents. The two local walks may come back to the row they started from:
 * LinksFormCycle takes that as the sign of a loop, while the two public walks erase it from their
 * answer.
 */
#include "install/toolinst/product_links.h"

#include <deque>

namespace q3v::toolinst {

namespace {

// Both bounds count, since the table can hold entries past `count`.
bool in_table(const std::vector<ProductEntry>& products, int count, int i) {
    return i >= 0 && i < count && size_t(i) < products.size();
}

// `row` itself is used as an index unchecked, so callers pass a row inside the table.
std::vector<int> descendants(const std::vector<ProductEntry>& products, int count, int row) {
    std::vector<int> out;
    // The start row is not marked, so that a loop leading back to it puts it in the result.
    std::vector<char> seen(size_t(count), 0);
    std::deque<int> queue{row};
    while (!queue.empty()) {
        const int r = queue.front();
        queue.pop_front();
        for (int c : products[size_t(r)].children) {
            if (!in_table(products, count, c) || seen[size_t(c)])
                continue;
            seen[size_t(c)] = 1;
            out.push_back(c);
            queue.push_back(c);
        }
    }
    return out;
}

std::vector<int> chain(const std::vector<ProductEntry>& products, int count, int row) {
    std::vector<int> out;
    std::vector<char> seen(size_t(count), 0);
    int r = row;
    // Ends at the first parent that is outside the table or already met. With 0 and 1 as each
    // other's parent, the walk from 0 gives {1, 0}.
    while (!products[size_t(r)].parents.empty()) {
        const int p = products[size_t(r)].parents.front();
        if (!in_table(products, count, p) || seen[size_t(p)])
            break;
        seen[size_t(p)] = 1;
        out.push_back(p);
        r = p;
    }
    return out;
}

} // namespace

bool LinksFormCycle(const std::vector<ProductEntry>& products, int count) {
    // Every row is tried as a start, because a walk that merely runs into a loop further on does
    // not return to its own row.
    for (int r = 0; r < count; ++r) {
        for (int d : descendants(products, count, r))
            if (d == r)
                return true;
        for (int a : chain(products, count, r))
            if (a == r)
                return true;
    }
    return false;
}

std::vector<int> Descendants(const InstallerControl& control, int row) {
    std::vector<int> out = descendants(control.products, control.product_count, row);
    std::erase(out, row);
    return out;
}

std::vector<int> FirstParentChain(const InstallerControl& control, int row) {
    std::vector<int> out = chain(control.products, control.product_count, row);
    std::erase(out, row);
    return out;
}

} // namespace q3v::toolinst
