// The normal memory model's side of the Model interface.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

// Holds no data of its own: what its methods work on lives in the generator's shared state or in
// the nodes passed in. Some methods take a node by number, others by pointer, so the two forms
// must not be mixed up.
class NormalModel final : public Model {
  public:
    void codegen(std::uint32_t first_node) override;
    std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                        std::uint32_t op3) override;
    void cg_cexp(std::uint32_t node, int sense, std::uint32_t label) override;
    int cg_st(std::uint32_t node, std::uint32_t retsym, int caseflag) override;
    void cg_ret(std::uint32_t node) override;
    void cg_cregload(std::uint32_t reg, ENode* node) override;
    void cg_bload(ENode* node) override;
    void claim_reg(std::uint32_t reg, ENode* node, bool byte) override;
    std::uint32_t typesize(std::uint32_t type) override;
};

} // namespace q3v::cg
