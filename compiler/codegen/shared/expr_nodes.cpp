/*
 * Loads a node on first request and returns the same ENode afterwards, so changes made to it
 * during a walk stay visible until it is forgotten.
 */
#include "compiler/codegen/shared/expr_nodes.h"

#include "compiler/core/pass_records.h"

#include <cstring>

namespace q3v::cg {

ENode* NodeStore::at(std::uint32_t pos) {
    if (pos == 0) return nullptr;
    auto it = by_pos_.find(pos);
    if (it != by_pos_.end()) return it->second;
    const core::EnodeRec rec = core::enode_load(pos);
    ENode& n = nodes_.emplace_back();
    std::memcpy(n.w, rec.data(), sizeof n.w);
    by_pos_[pos] = &n;
    order_.push_back(pos);
    return &n;
}

// Destroys the nodes themselves, fresh() ones included, so no ENode pointer may be used
// afterwards.
void NodeStore::reset() {
    by_pos_.clear();
    nodes_.clear();
    order_.clear();
}

void NodeStore::forget_since(std::size_t mark) {
    // With five nodes loaded and a mark of 3, the last two lose their entries, newest first.
    while (order_.size() > mark) {
        by_pos_.erase(order_.back());
        order_.pop_back();
    }
}

std::uint32_t pointer_type(std::uint32_t target) {
    core::TypRec r;
    r.set_kind(core::kTyPointer);
    r.set_ref(target);
    const std::uint32_t pos = core::typget();
    core::typ_store(pos, r);
    return pos;
}

} // namespace q3v::cg
