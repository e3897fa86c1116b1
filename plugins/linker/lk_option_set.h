// CLinkOptionSet: the linker's options of one build mode. The set is the framework's option
// set driven by the linker's schema (items, keys, defaults, the older stored format); this
// class adds the linker's own operations on it, so a set the plug-in's list holds can be
// taken as one.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/string_list.h"

#include <string>
#include <string_view>

namespace q3v::lkq3v0p {

// Whole-number options.
enum LinkOption : int {
    kG = 1, // debug information
    kE,     // error list file
    kP,     // link list file
    kKM,    // map list
    kKD,    // directive file image
    kKP,    // public symbols
    kKL,    // local symbols
    kLF,    // form feed at the end
    kLL,    // lines per page
    kS,     // stack symbols
    kW,     // warning level
    kGO,    // on-chip debug
    kGOSize, // on-chip debug size given
    kGI,    // security ID
};
inline constexpr int kOptionCount = 14;

// String options; 104 holds the load module's path the rule recorded.
enum LinkString : int { kZB = 101, kGOSizeValue, kGIValue, kOfile };
inline constexpr int kTextCount = 4;

// History lists.
enum LinkList : int {
    kOList = 201,
    kEList,
    kPList,
    kBList,
    kIList,
    kDList,
    kTList,
    kSAreaList,
    kParameterfileList,
    kEtceteraList,
};
inline constexpr int kListCount = 10;

inline constexpr int kLinkVersion = 200;
inline constexpr int kDefaultLines = 66;
inline constexpr int kMaxLibraries = 10;

// Project facts the keys and words depend on (OptionModule::facts).
enum LinkFact : unsigned {
    kFactOnChipDebug = 1, // series index 0 and a device with on-chip debugging
    kFactSecurityId = 2,  // series index 0 and a device with a security ID
    kFactFlashStart = 4,  // every series index but 20
};

const plugin::OptionSchema& LinkSchema();
// The security ID a new or reset set gets.
void SetDefaultSecurityId(std::string id);
const std::string& DefaultSecurityId();

class CLinkOptionSet : public plugin::COptionSet {
public:
    CLinkOptionSet(plugin::OptionModule* module, std::string key, int debug)
        : COptionSet(module, std::move(key), debug) {}
    explicit CLinkOptionSet(const plugin::COptionSet& set) : COptionSet(set) {}

    const std::string& key() const { return name(); }
    // Defaults (option 1 from the debug flag), every list's current value emptied, the
    // strings back to theirs; 1.
    int ResetToDefaults(int debug) {
        Reset(debug);
        return 1;
    }
    int GetString(int n, std::string& out) const { return GetText(n, out); }
    int SetString(int n, std::string text) { return PushItem(n, std::move(text)); }
    int GetHistoryEntry(int n, int i, std::string& out) const { return GetItem(n, i, out); }
    int GetHistory(int n, plugin::StringList& out) const { return CopyItems(n, out); }
    int SetHistoryEntry(int n, int i, std::string text) { return SetItem(n, i, std::move(text)); }

    // Appends the option words, each followed by the separator. `c_source` takes in the
    // compiler set's start-up object and standard libraries (`startup`, `libraries`).
    int MakeOptionText(std::string& text, std::string_view separator, bool c_source = false,
                       std::string_view startup = {},
                       const plugin::StringList& libraries = {}) const;
};

} // namespace q3v::lkq3v0p
