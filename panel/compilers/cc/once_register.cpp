/*
 * Keeps a separate list of marked kinds for each section but the process one, so a kind can be
 * marked once in each of them and a mark in one does not affect the others.
 */
#include "panel/compilers/cc/once_register.h"

#include <algorithm>

namespace q3v::panel::cc {

std::vector<std::string>* OnceRegisters::RegisterOf(CodeSection section) {
    switch (section) {
    case SECT_DECL:
        return &m_decl;
    case SECT_DECLARE:
        return &m_declare;
    case SECT_INIT:
        return &m_init;
    case SECT_INIT0:
        return &m_init0;
    case SECT_PROC:
        break;
    }
    return nullptr;
}

bool OnceRegisters::MarkOnce(CodeSection section, std::string_view kind) {
    auto* reg = RegisterOf(section);
    if (!reg || std::find(reg->begin(), reg->end(), kind) != reg->end()) return false;
    reg->emplace_back(kind);
    return true;
}

} // namespace q3v::panel::cc
