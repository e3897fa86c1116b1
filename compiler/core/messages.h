// Compiler messages by number (texts from the message file "ccq3v0.msg") and the abort
// of a pass. An abort is a PassAbort exception caught at the pass entry.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/export.h"
#include "compiler/core/msg_format.h"

#include <cstdint>
#include <exception>

namespace q3v::core {

inline constexpr int kMsgRecordSize = 128;
inline constexpr int kMsgTextMax = 119;
inline constexpr const char* kMsgFileName = "ccq3v0.msg";
inline constexpr int kMsgInternal = 101;  // internal error
inline constexpr int kMsgTooMany = 102;   // error limit reached
inline constexpr int kMsgCheckTool = 999; // numbered internal check
inline constexpr int kDefaultErrLimit = 30;

// Thrown by ccabort; the pass entry catches it, copies the block back and returns 1.
class Q3V_CORE_API PassAbort : public std::exception {
  public:
    const char* what() const noexcept override;
};

Q3V_CORE_API void msginit();
Q3V_CORE_API void msgshut();
// Prints and counts message `number`; srcpos is the position of the source name in the
// symbol file (0: none). Returns 0.
Q3V_CORE_API int error(int number, std::uint32_t srcpos, int line, MsgArg a1 = {}, MsgArg a2 = {},
                       MsgArg a3 = {});
Q3V_CORE_API int checkTool(int check, std::uint32_t srcpos, int line, const char* text);
Q3V_CORE_API int output_message(int number, int args, const char* t1, const char* t2, int line);
[[noreturn]] Q3V_CORE_API void ccabort();
Q3V_CORE_API CommData* setcomdata(CommData* block);
Q3V_CORE_API void* setjmpaddr(void* abort_point);
Q3V_CORE_API int setvmsym(int slot);
Q3V_CORE_API int setvmnode(int slot);
// Writes value in decimal right-aligned in width characters, blank filled, without a NUL.
// A value with more digits than width takes as many characters as it has digits.
Q3V_CORE_API char* uitoa(std::uint32_t value, char* buf, int width);

// Prints the internal-check line "[ file<line> text] " and raises message 101.
Q3V_CORE_API void internal_check(const char* file, int line, const char* text);
// The same, then aborts the pass.
[[noreturn]] Q3V_CORE_API void internal_abort(const char* file, int line, const char* text);

// The block registered by the running pass (never null: a default block before any).
Q3V_CORE_API CommData* current_block();
Q3V_CORE_API void* current_abort_point();
Q3V_CORE_API int current_vmsym();
Q3V_CORE_API int current_vmnode();

// Whether warning `number` is hidden at warning level `level`.
Q3V_CORE_API bool warning_hidden(int number, int level);

} // namespace q3v::core
