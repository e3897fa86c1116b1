/*
 * Moves fixed-size records between a caller's buffer and the symbol or node file, through one get,
 * put and ref function per record family, all generated by one macro. The slot is asked for on
 * each call and not kept here, so the slots must be registered before the first use.
 */
#include "compiler/core/record_access.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <cstring>

namespace q3v::core {
namespace {

enum class File { Symbol, Node };

int slot_of(File f) {
    return f == File::Symbol ? current_vmsym() : current_vmnode();
}

} // namespace

// One family per line: name, record file, record size.
#define Q3V_CORE_RECORD_FAMILY(f, file, size)                                                      \
    std::uint32_t f##get() {                                                                       \
        return v_alloc(slot_of(file), size);                                                       \
    }                                                                                              \
    void f##put(std::uint32_t pos, const void* rec) {                                              \
        vput(slot_of(file), pos, rec, size);                                                       \
    }                                                                                              \
    void f##ref(std::uint32_t pos, void* rec) {                                                    \
        vget(slot_of(file), pos, rec, size);                                                       \
    }
// The family alone fixes the byte count: enodeput reads 44 bytes from rec and enoderef fills 44,
// so the caller's buffer must be at least that large.
Q3V_CORE_RECORD_FAMILY(enode, File::Node, kEnodeSize)
Q3V_CORE_RECORD_FAMILY(snode, File::Node, kSnodeSize)
Q3V_CORE_RECORD_FAMILY(sym, File::Symbol, kSymSize)
Q3V_CORE_RECORD_FAMILY(typ, File::Symbol, kTypSize)
Q3V_CORE_RECORD_FAMILY(vect, File::Symbol, kVectSize)
Q3V_CORE_RECORD_FAMILY(para, File::Symbol, kParaSize)
Q3V_CORE_RECORD_FAMILY(mem, File::Symbol, kMemSize)
Q3V_CORE_RECORD_FAMILY(init, File::Symbol, kInitSize)
Q3V_CORE_RECORD_FAMILY(sec, File::Symbol, kSecSize)
#undef Q3V_CORE_RECORD_FAMILY

std::uint32_t vmstrdup(const char* text) {
    // A null text is stored as an empty one: it still takes one byte, the NUL, and gets a
    // position.
    if (text == nullptr) text = "";
    return vwrite(current_vmsym(), text, static_cast<std::uint32_t>(std::strlen(text) + 1));
}

} // namespace q3v::core
