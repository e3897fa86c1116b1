/*
 * Defines the globals that the parts of the front end share during one pass, with two helpers:
 * read_name fetches a name through the vmsym slot, and internal_abort forwards to the core
 * routine.
 */
#include "compiler/front/front_state.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <algorithm>
#include <cstring>

namespace q3v::front {

core::CommData commdata{};
core::CommData* comw = nullptr;
int vmnode = -1, vmsym = -1, vmmac = -1, vmfunc = -1;
std::uint32_t rootWordPos = 0;
std::uint32_t mactblPos = 0;
std::uint32_t startNode = 0;
std::uint32_t s_char_int = core::kTyInt;
char nowFuncName[kNameMax] = {};
std::vector<std::uint32_t> fileScopeSnapshot;

std::uint32_t yyfilename = 0;
std::uint32_t yylineno = 0;

std::uint32_t funcAttr = 0;
std::uint32_t inFuncDef = 0;

std::uint32_t mactbl[core::kMacTableEntries] = {};
std::uint32_t macp = 0;
int macrsrv = -1;

void read_name(std::uint32_t pos, char (&buf)[kNameMax]) {
    buf[0] = '\0';
    if (pos == 0) return;
    std::uint32_t end = core::vgetpos(vmsym);
    if (pos >= end) return;
    // Positions count four-byte words; the product is formed in 64 bits so that a large distance
    // cannot wrap.
    std::uint64_t avail = static_cast<std::uint64_t>(end - pos) * 4;
    auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(avail, kNameMax));
    core::vget(vmsym, pos, buf, n);
    // A full read of 256 bytes gives up its last byte to the NUL; a read of 8 puts it at index 8.
    buf[std::min<std::uint32_t>(n, kNameMax - 1)] = '\0';
}

void internal_abort(const char* module, int line, const char* text) {
    core::internal_abort(module, line, text);
}

} // namespace q3v::front
