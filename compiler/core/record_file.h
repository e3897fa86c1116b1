// Temporary record files of the compiler passes and the temporary-file table.
// A record file is addressed by 1-based positions of 4-byte words; it lives in a memory
// buffer that grows in 32 KB steps and continues on a disk file when memory runs out.
#pragma once

#include "compiler/core/common_block.h"
#include "compiler/core/export.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace q3v::core {

inline constexpr int kSlotCount = 28;
inline constexpr int kTmpTableSize = 100;

// States of the temporary-file table; the bits 0x1f00 name the owner of a stream.
inline constexpr std::uint32_t kTmpNone = 0;
inline constexpr std::uint32_t kTmpHandleOpen = 1;
inline constexpr std::uint32_t kTmpKept = 2;
inline constexpr std::uint32_t kTmpStreamOpen = 3;
inline constexpr std::uint32_t kTmpStreamClosed = 4;
inline constexpr std::uint32_t kTmpStateMask = 0xff;
inline constexpr std::uint32_t kOwnerMask = 0x1f00;
inline constexpr std::uint32_t kOwnerCore = 0x100;
inline constexpr std::uint32_t kOwnerFront = 0x400;
inline constexpr std::uint32_t kOwnerXref = 0x800;
inline constexpr std::uint32_t kOwnerXref2 = 0x1000;

struct TmpFileEntry {
    std::uint32_t state;
    int handle; // file descriptor, -1 when none
    std::FILE* stream;
};

Q3V_CORE_API extern TmpFileEntry tmpfiletbl[kTmpTableSize];
// 1 while a file call of this library runs; the driver's interrupt handler waits for it.
Q3V_CORE_API extern volatile std::uint32_t commfileflag;

Q3V_CORE_API void vinit();
Q3V_CORE_API int vcreate(const char* name, std::uint32_t kb);
Q3V_CORE_API int vopen(const char* name);
Q3V_CORE_API void vclose(int slot, int keep);
Q3V_CORE_API std::uint32_t v_alloc(int slot, std::uint32_t bytes);
Q3V_CORE_API void vput(int slot, std::uint32_t pos, const void* data, std::uint32_t bytes);
Q3V_CORE_API void vget(int slot, std::uint32_t pos, void* buf, std::uint32_t bytes);
Q3V_CORE_API std::uint32_t vwrite(int slot, const void* data, std::uint32_t bytes);
Q3V_CORE_API std::uint32_t vread(int slot, void* buf, std::uint32_t bytes);
Q3V_CORE_API std::uint32_t vgetpos(int slot);
Q3V_CORE_API void vsetpos(int slot, std::uint32_t pos);
Q3V_CORE_API void vrelease(int slot, std::uint32_t pos);
Q3V_CORE_API void vrewind(int slot);
// Reports a temporary-file error (kind 0 create on close, 1 open/create, 2-4 seek/read,
// 5 write) from errno as a compiler message naming the file, and aborts the pass.
[[noreturn]] Q3V_CORE_API void vferror(int kind, const char* name = nullptr);
Q3V_CORE_API void settmpfmode(int number, std::uint32_t state, std::FILE* stream);
Q3V_CORE_API int comfclose(std::FILE* stream);

// Limit on the bytes of all memory buffers together (default: no limit). Allocations past
// it fail as if memory ran out, so the disk paths can be exercised. Returns the old limit.
Q3V_CORE_API std::size_t vsetmemlimit(std::size_t bytes);

// Whether a slot is open, and whether its records reach into a disk file (for tests and
// the driver's diagnostics).
Q3V_CORE_API bool vslot_open(int slot);
Q3V_CORE_API bool vslot_on_disk(int slot);

// Called by vclose just before a record file is given up without being kept, while it can
// still be read; a test harness shows with it what a pass left in the files it discards.
// Returns the observer it replaces; nullptr: none.
using DropObserver = void (*)(int slot, const char* name);
Q3V_CORE_API DropObserver vset_drop_observer(DropObserver observer);

// Closer of a stream by the owner bits of its table entry; nullptr: fclose.
using StreamCloser = int (*)(std::FILE*);
using CloserForOwner = StreamCloser (*)(std::uint32_t owner_bits);

// Clean-up of every end: frees all slots (resident ones too), closes the handles and
// streams of table entries 10-99 and deletes '<tmp_dir><tmp_base>.$NN' of every entry in use.
Q3V_CORE_API void tmpfile_cleanup(const CommData& block, CloserForOwner closer = nullptr);

} // namespace q3v::core
