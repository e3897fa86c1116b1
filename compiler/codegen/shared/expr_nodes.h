// The expression nodes of one walk: each node of $12 loaded once into storage that stays put
// while a register tracker points at it; and the pointer types a walk makes for its operands.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace q3v::cg {

class NodeStore {
  public:
    // The node at a position of $12; null for 0.
    ENode* at(std::uint32_t pos);
    // A node of the walk's own, not read from $12 (zeroed).
    ENode* fresh() { return &nodes_.emplace_back(); }
    // Forgets the loaded nodes.
    void reset();
    // A mark in the order the nodes were loaded; the nodes loaded after it are forgotten, so
    // that they come fresh from $12 again (argument lists compiled more than once). They stay
    // in storage: a register tracker may still name them.
    std::size_t mark() const { return order_.size(); }
    void forget_since(std::size_t mark);

  private:
    std::deque<ENode> nodes_;
    std::unordered_map<std::uint32_t, ENode*> by_pos_;
    std::vector<std::uint32_t> order_;
};

// A new pointer type record to the type, appended to $11.
std::uint32_t pointer_type(std::uint32_t target);

} // namespace q3v::cg
