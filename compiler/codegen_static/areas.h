// The variable areas of a static-model function: the register variable DE (or D, E), the
// sixteen-byte common area, the eight-byte work area and the six-byte __flashf area.
#pragma once

#include <cstdint>

namespace q3v::cgs {

// Pair and half states of DE: free, held by a register variable, reserved for byte ones.
inline constexpr std::uint8_t kFree = 0;
inline constexpr std::uint8_t kHeld = 3;
inline constexpr std::uint8_t kByteReserved = 16;

struct Areas {
    std::uint8_t de = kFree, d = kFree, e = kFree;
    bool de_split = false;
    // DE was used by a register variable in this function (kept across blocks).
    bool deuse = false;
    // HL reserved for the whole function (__flashf).
    bool hl_reserved = false;
    std::uint8_t common[16] = {};
    std::uint8_t work[8] = {};
    // The work bytes holding parameters, restored into `work` by workreset.
    std::uint8_t realwork[8] = {};
    std::uint8_t flash[6] = {};
};
extern Areas areas;

// What an allocator needs to know of a variable.
struct Shape {
    std::uint32_t kind = 0, size = 0;
    bool temp_area = false; // storage flag 0x400
};
Shape shape_of(std::uint32_t sym);

// Empties DE and the areas; the top -SM bytes of the common area are free.
void area_reset(std::uint32_t sm_size);
void flash_hlrsvd();
void flash_hlreset();

// Results are location codes: 2 DE, 21 D, 20 E; 32 + common byte; 80 + work byte; 42-47 flash
// area; 0 when nothing fits, -1 when the variable cannot go there at all.
std::int32_t regvar(const Shape& v, bool param);
std::int32_t commonalloc(const Shape& v, bool param, std::uint32_t code);
std::int32_t workalloc(const Shape& v, std::uint32_t kinds, std::uint32_t code);
std::int32_t fargalloc(const Shape& v);
std::int32_t fregalloc(const Shape& v);
void workreset();
std::uint32_t getfreeworksize();
// Marks the work bytes of a placed parameter in the set workreset restores.
void mark_realwork(std::int32_t loc, std::uint32_t size);

// The options and function facts the allocators read.
struct AreaOptions {
    std::uint32_t sm_size = 0, zm = 0;
    bool commonuse = false;
};
extern AreaOptions area_options;

} // namespace q3v::cgs
