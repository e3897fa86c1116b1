// The built-in menu layouts: one row per menu, in catalogue order.
#include "ide/macro/default_menus.h"

#include "ide/macro/command_catalog.h"

#include <algorithm>
#include <vector>

namespace q3v::ide::macro {
namespace {

constexpr uint32_t S = kSeparatorId;

const std::vector<uint32_t> kDefaultMenus[kMenuTableCount] = {
    // File
    {57600, 57601, 30002, 57602, S, 33006, 32955, 32957, 32959, S, 57603, 57604, S, 32809, 32934, S,
     57609, 57607, S, kIdFirstRecentFile, S, 33051, S, 57665},
    // Edit
    {57643, 57644, S, 57635, 57634, 32103, 57637, 57639, S, 30106, 30116, S, 32861, S, 30107, 32852, S,
     32901, S, 57856, 57857, 57872},
    // Search
    {30108, 30111, 30304, 30303, S, 30301, 30302, 30305, 30308, 30306, 32904, S, 32919, 30313, S, 30112,
     30128, 32932, S, 30309, 30314, 30310},
    // Layer
    {30200, 30201, S, 30202, 30203, S, 32886, 32887, 30204, 30205, S, 30206, S, 32881},
    // View
    {30400, 30316, S, 59392, 32971, 32973, 32975, 59393, S, 32883, 32933, S, 32860, 32890, 32891},
    // Project
    {32976, 33036, 33037, S, 33075, 33076, 33077, 33078, 33079, S, 32963, S, 32964, 33097, 33093, 33092},
    // Build
    {32965, 33071, 32966, 32967, 32969, 32968, 32990, 33101, S, 33088, 33065, S, 32989, 32970, 33074, S,
     32991, 32992, 33102},
    // Tool
    {33064, S, 32995, kToolSubmenuId, S, 32903, 33005, S, 30800, 30801, 30804, S, 30500, 30501, 30502,
     30503, 30504, S, 30505, kMacroSubmenuId},
    // Window
    {57650, 57651, 57652, S, 57653, 32926, S, 30402},
    // Help
    {57667, 33013, 33014, 31003, S, 33015, 33016, 33017, S, 31000, 31001, 31002, S, 57664},
};

} // namespace

std::span<const uint32_t> DefaultMenuEntries(int menu) {
    if (menu < 0 || menu >= kMenuTableCount)
        return {};
    return kDefaultMenus[menu];
}

void SetDefaultLayout(int menu, MenuLayout& layout) {
    layout.fill(0);
    const std::span<const uint32_t> entries = DefaultMenuEntries(menu);
    std::copy(entries.begin(), entries.end(), layout.begin());
}

} // namespace q3v::ide::macro
