/*
 * Keeps one check pointer in a file-level global for passes to call; without a check or a name,
 * nothing conflicts.
 */
#include "compiler/core/read_check.h"

namespace q3v::core {
namespace {

ReadCheck g_check = nullptr;

} // namespace

ReadCheck set_read_check(ReadCheck check) {
    ReadCheck old = g_check;
    g_check = check;
    return old;
}

const char* read_conflict(std::FILE* f, const char* name) {
    if (g_check == nullptr || name == nullptr) return nullptr;
    return g_check(f != nullptr ? fileno(f) : -1, name);
}

} // namespace q3v::core
