// The function-information file (".fin"): for devices with memory banks it records, per
// source file, the bank of its code (or the common area) and the functions it defines
// with their sizes. The front end reads it (mode 0) to learn which callees are banked;
// the output pass merges the unit just compiled back in and rewrites it (mode 2).
// The entries live in a temporary record file, so the two passes share one database.
#pragma once

#include "compiler/core/export.h"

#include <cstdint>

namespace q3v::core {

// Open modes.
inline constexpr int kFinParse = 0;   // read the text file into the record file
inline constexpr int kFinAttach = 1;  // re-attach a saved database, read only
inline constexpr int kFinRewrite = 2; // re-attach, add the current source, rewrite on close

// Entry kinds.
inline constexpr int kFinKindFile = 0;
inline constexpr int kFinKindFunc = 1;

// Maps: 0-15 a bank, then these.
inline constexpr int kFinMapB = 16;
inline constexpr int kFinMapCommon = 17;
inline constexpr int kFinMapUnknown = 18;
inline constexpr int kFinMapInherit = 31;
inline constexpr int kFinMaxBanks = 16;

// Attribute bits.
inline constexpr std::uint32_t kFinNonBanked = 0x20;
inline constexpr std::uint32_t kFinBanked = 0x40;
inline constexpr std::uint32_t kFinBankingBits = 0x60;
inline constexpr std::uint32_t kFinStatic = 0x80;
inline constexpr std::uint32_t kFinExtern = 0x100;
inline constexpr std::uint32_t kFinStorageBits = 0x180;
inline constexpr std::uint32_t kFinExplicit = 0x10000000;  // banking attribute was written
inline constexpr std::uint32_t kFinCurrent = 0x20000000;   // belongs to the current source
inline constexpr std::uint32_t kFinMixedMaps = 0x40000000; // file has functions of another map
inline constexpr std::uint32_t kFinNoFunc = 0x80000000;    // lookup of a function found nothing
inline constexpr std::uint32_t kFinNoFile = 0x80000031;    // lookup of a file found nothing

inline constexpr std::uint32_t kFinSizeUnknown = 0xffffffff;
inline constexpr std::uint32_t kFinEntryBytes = 30;
inline constexpr std::uint32_t kFinHeaderBytes = 20;
inline constexpr std::uint32_t kFinBuckets = 1011;
inline constexpr int kFinTmpNumber = 8; // "$08", the text being written

// mode 0 parses `name` (when it exists) into the fresh record file `slot`; modes 1 and 2
// re-attach the database saved there. Sets the current source file entry. Returns 0.
Q3V_CORE_API int open_func_file(const char* name, int mode, int slot);
// Mode 0 reports the described functions of the current source the front end did not
// meet; save keeps the database in the record file (not mode 1); mode 2 merges and
// rewrites the text file. Frees the working memory.
Q3V_CORE_API void close_func_file(int save);

// The attributes of the source file whose name is at `pos` of the symbol file (marking
// it seen), or kFinNoFile.
Q3V_CORE_API std::uint32_t get_file_attr_by_vmsym(std::uint32_t pos);
// The attributes of the function named at `pos` of the symbol file, or kFinNoFunc.
Q3V_CORE_API std::uint32_t get_func_attr_by_vmsym(std::uint32_t pos, std::uint32_t wanted);
// Finds or creates the function named at `pos` in the current source file, sets its
// storage class (kFinStatic or kFinExtern) and marks it seen. The entry in mode 2, else 0.
Q3V_CORE_API std::uint32_t add_func_entry(std::uint32_t pos, std::uint32_t storage);

Q3V_CORE_API void set_size(std::uint32_t entry, std::uint32_t size);
Q3V_CORE_API std::uint32_t get_size(std::uint32_t entry);
Q3V_CORE_API void set_file_version(std::uint32_t version);
// Creates an entry (a source file's bad map is reported and taken as common).
Q3V_CORE_API std::uint32_t make_entry(const char* name, int kind, int map, std::uint32_t size,
                                      int line);
// Links an entry in: a function into `file_entry`, or pending (0) until the next source file
// is linked, which takes the pending functions. Returns 0, or -1 when it was refused.
Q3V_CORE_API int add_entry(std::uint32_t entry, std::uint32_t file_entry);
Q3V_CORE_API std::uint32_t get_attr(std::uint32_t entry);
// The bits under mask are replaced; with mask 0 the bits are added.
Q3V_CORE_API void set_attr(std::uint32_t entry, std::uint32_t bits, std::uint32_t mask);
Q3V_CORE_API void clear_attr(std::uint32_t entry, std::uint32_t bits);
Q3V_CORE_API std::uint32_t get_flag(std::uint32_t entry);
Q3V_CORE_API void set_flag(std::uint32_t entry, std::uint32_t value);
// 16 for "B", 17 for "C" (any case), 18 otherwise.
Q3V_CORE_API int get_map_id_by_string(const char* word);

} // namespace q3v::core
