// The assembler's option words from one option set, and option data files (".ora"): one
// set's keys under the plug-in's section name, readable by any project of the same series.
#pragma once

#include "plugins/framework/option_data.h"

#include "plugins/framework/option_set.h"

#include <string>
#include <string_view>

namespace q3v::raq3v0p {

// Items of an assembler option set.
enum AsmItem : int {
    kItemG = 1, kItemGA = 2, kItemE = 3, kItemP = 4, kItemKA = 5, kItemKS = 6, kItemKX = 7,
    kItemLF = 8, kItemLW = 9, kItemLL = 10, kItemLT = 11, kItemZ = 12, kItemCS = 13,
    kItemCommon = 14, kItemSelf = 15,
    kItemRaOpt = 101,
    kItemO = 201, kItemEPath = 202, kItemPPath = 203, kItemLH = 204, kItemI = 205, kItemT = 206,
    kItemD = 207, kItemParameterFile = 208, kItemEtcetera = 209,
};

// The series index the CS and SELF items belong to (0: SELF, 10: CS, 20: neither).
inline constexpr int kSeriesSelf = 0;
inline constexpr int kSeriesCS = 10;

// Appends the set's option words to `text` (not cleared), each followed by `separator`; the
// series is the set's module's. Names are quoted when they hold a blank. Answers 1.
int BuildOptionText(const plugin::COptionSet& set, std::string& text,
                    std::string_view separator);

// The text of an "-f" option: the words before it, the lines of the parameter file it names
// (comments cut, blanks trimmed, each after one blank) and the words after it, so that one
// line holds every option. The text unchanged when it names no file or the file cannot be
// read.
std::string ExpandParameterFile(const std::string& text, std::string_view project_dir);

using plugin::ReadOptionData;
using plugin::SaveOptionData;

} // namespace q3v::raq3v0p
