#include "compiler/codegen_static/areas.h"

#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen_static/static_model.h"

namespace q3v::cgs {

using namespace q3v::core;

Areas areas;
AreaOptions area_options;

namespace {

bool aggregate(std::uint32_t kind) {
    return kind == kTyStruct || kind == kTyUnion;
}

// The search of a block of `n` bytes in `flags`: first whose bytes are all free.
bool all_free(const std::uint8_t* flags, std::uint32_t at, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i)
        if (flags[at + i] != 0) return false;
    return true;
}

void take(std::uint8_t* flags, std::uint32_t at, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i)
        flags[at + i] = 1;
}

struct WorkStart {
    std::uint32_t start, offset, step;
};

// Where the parameter-save codes leave room in the work area. Code 232's condition (two
// free bytes at the top) leaves 6 and 7, so it starts there.
WorkStart work_start(std::uint32_t code) {
    static constexpr struct {
        std::uint32_t code;
        WorkStart w;
    } kTable[] = {{175, {5, 0, 1}}, {176, {0, 1, 2}}, {177, {2, 1, 2}},
                  {232, {6, 0, 1}}, {233, {4, 1, 2}}, {234, {6, 1, 2}}};
    for (const auto& r : kTable)
        if (r.code == code) return r.w;
    return {0, 0, 1};
}

} // namespace

Shape shape_of(std::uint32_t sym) {
    const SymRec s = sym_load(sym);
    Shape v;
    v.kind = cg::type_kind(s.type());
    v.size = v.kind == kTyEtc ? 0 : typesize(s.type());
    v.temp_area = (s.storage() & kStTempArea) != 0;
    return v;
}

void area_reset(std::uint32_t sm) {
    areas = Areas{};
    if (sm > 16) sm = 16;
    for (std::uint32_t i = 0; i < 16 - sm; ++i)
        areas.common[i] = 1;
}

void flash_hlrsvd() {
    areas.hl_reserved = true;
}

void flash_hlreset() {
    areas.hl_reserved = false;
}

std::int32_t regvar(const Shape& v, bool param) {
    if (aggregate(v.kind)) return 0;
    const std::uint32_t size = v.kind == kTyArray ? 2 : v.size;
    if (size == 2) {
        if (areas.de != kFree || areas.de_split) return 0;
        areas.de = kHeld;
        areas.deuse = true;
        return kDE;
    }
    if (size != 1) return 0;
    if (!areas.de_split) {
        if (areas.de != kFree) return 0;
        areas.de_split = true;
        areas.d = areas.e = kByteReserved;
    }
    std::uint8_t* first = param ? &areas.d : &areas.e;
    std::uint8_t* second = param ? &areas.e : &areas.d;
    const std::int32_t codes[2] = {param ? kD : kE, param ? kE : kD};
    if (*first == kByteReserved || *second == kByteReserved) areas.deuse = true;
    if (*first == kByteReserved) {
        *first = kHeld;
        return codes[0];
    }
    if (*second == kByteReserved) {
        *second = kHeld;
        return codes[1];
    }
    return 0;
}

std::int32_t commonalloc(const Shape& v, bool param, std::uint32_t code) {
    const AreaOptions& o = area_options;
    if (!o.commonuse && o.zm != 2) return 0;
    const std::uint32_t step = code == 182 || code == 183 || code == 233 || code == 234 ? 2 : 1;
    std::uint32_t n = v.size;
    if (aggregate(v.kind) && o.zm == 0) return 0;
    if (v.kind == kTyArray) {
        if (param)
            n = 2;
        else if (o.zm == 0)
            return 0;
    }
    if (n == 1) {
        for (std::int32_t i = 15; i >= 0; i -= static_cast<std::int32_t>(step))
            if (areas.common[i] == 0) {
                areas.common[i] = 1;
                return kCommon0 + i;
            }
        return 0;
    }
    if (n == 2) {
        for (std::int32_t i = 14; i >= 0; i -= 2)
            if (all_free(areas.common, i, 2)) {
                take(areas.common, i, 2);
                return kCommon0 + i;
            }
        return 0;
    }
    if (!(aggregate(v.kind) || v.kind == kTyArray) || n == 0 || n > o.sm_size) return 0;
    const std::uint32_t b = (n + 1) & ~1u;
    for (std::int32_t i = 16 - static_cast<std::int32_t>(b); i >= 0; i -= b)
        if (all_free(areas.common, i, n)) {
            take(areas.common, i, n);
            return kCommon0 + i;
        }
    return 0;
}

std::int32_t workalloc(const Shape& v, std::uint32_t k, std::uint32_t code) {
    const AreaOptions& o = area_options;
    const WorkStart w = work_start(code);
    if (o.zm == 0) return 0;
    if ((k & 6) && !o.commonuse && !v.temp_area) return 0;
    std::uint32_t n = v.size;
    if (v.kind == kTyArray && (k & 3)) n = 2;
    const std::uint32_t limit = k & 8 ? 6 : 8;
    if (n == 1) {
        for (std::uint32_t i = w.start + w.offset; i < limit; i += w.step)
            if (areas.work[i] == 0) {
                areas.work[i] = 1;
                return kWork0 + static_cast<std::int32_t>(i);
            }
        return 0;
    }
    if (n == 2) {
        for (std::uint32_t i = w.start; i + 1 < limit; i += 2)
            if (all_free(areas.work, i, 2)) {
                take(areas.work, i, 2);
                return kWork0 + static_cast<std::int32_t>(i);
            }
        return 0;
    }
    if (!(aggregate(v.kind) || v.kind == kTyArray) || n == 0 || n > limit) return 0;
    const std::uint32_t b = (n + 1) & ~1u;
    for (std::uint32_t i = 0; i + b <= limit; i += b)
        if (all_free(areas.work, i, n)) {
            take(areas.work, i, n);
            return kWork0 + static_cast<std::int32_t>(i);
        }
    return 0;
}

std::int32_t fargalloc(const Shape& v) {
    if (v.kind == kTyLong || v.kind == kTyUlong || aggregate(v.kind)) return -1;
    const std::uint32_t n = v.kind == kTyArray ? 2 : v.size;
    if (n == 1 && areas.flash[5] == 0) {
        areas.flash[5] = 1;
        return 47;
    }
    if (n == 2 && all_free(areas.flash, 4, 2)) {
        take(areas.flash, 4, 2);
        return 46;
    }
    return 0;
}

std::int32_t fregalloc(const Shape& v) {
    if (v.kind == kTyLong || v.kind == kTyUlong || aggregate(v.kind) || v.kind == kTyArray)
        return -1;
    if (v.size == 1) {
        for (std::int32_t i = 5; i >= 0; --i)
            if (areas.flash[i] == 0) {
                areas.flash[i] = 1;
                return kFlash0 + i;
            }
        return 0;
    }
    for (std::int32_t i = 4; i >= 0; i -= 2)
        if (all_free(areas.flash, i, 2)) {
            take(areas.flash, i, 2);
            return kFlash0 + i;
        }
    return 0;
}

void workreset() {
    for (int i = 0; i < 8; ++i)
        areas.work[i] = areas.realwork[i];
}

std::uint32_t getfreeworksize() {
    std::uint32_t n = 0;
    for (int i = 7; i >= 0 && areas.work[i] == 0; --i)
        ++n;
    return n;
}

void mark_realwork(std::int32_t loc, std::uint32_t size) {
    if (loc < kWork0 || loc >= kWork0 + 8) return;
    for (std::uint32_t i = 0; i < size && loc - kWork0 + i < 8; ++i)
        areas.realwork[loc - kWork0 + i] = 1;
}

} // namespace q3v::cgs
