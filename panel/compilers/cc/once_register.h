// Texts written once per run: one register of kind names per section that has such texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panel/compilers/cc/code_section.h"

namespace q3v::panel::cc {

class OnceRegisters {
  public:
    // True the first time `kind` is marked in the section's register, false afterwards. The
    // process section keeps no register: every line writes its process text, so it is false.
    bool MarkOnce(CodeSection section, std::string_view kind);

  private:
    std::vector<std::string>* RegisterOf(CodeSection section);

    std::vector<std::string> m_decl, m_declare, m_init, m_init0;
};

} // namespace q3v::panel::cc
