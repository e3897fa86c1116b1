// CCOptionSet: the compiler's options of one build mode, or of one source in one build mode.
// The set is the framework's option set driven by the compiler's schema (items, keys,
// defaults, the older stored formats); this class adds the compiler's own operations on it.
// It holds nothing beyond the framework's set but the four start-up and library texts and
// the build mode's debug value, so a set the plug-in's list holds can be taken as one.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"
#include "plugins/framework/string_list.h"
#include "plugins/gateway/gateway.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace q3v::plugin {
class ProjectText;
struct OptionModule;
} // namespace q3v::plugin

namespace q3v::ccq3v0p {

// Whole-number options, by number.
enum CCOption : int {
    kStaticmodelchk = 1,
    kStaticmodel,
    kExtstaticchk,
    kExtstatic,
    kOldinterface, // never set; its stored key is only warned about
    kAutopascal,
    kFlashobj,
    kUseprologue,
    kSaddrglobal,
    kSaddrstatic,
    kSaddrlocal,
    kBitfieldmsb,
    kPacstructchk,
    kMaxoptimizechk,
    kMaxoptimize,
    kCharunexpandchk,
    kCharunexpand,
    kUnsignedchar,
    kUsesaddrchk,
    kUsesaddr,
    kAutoallocationchk,
    kJumpoptimize,
    kLibrarycallchk,
    kLibrarycall,
    kUsinghlb,
    kUsinghlbit,
    kAggressivechk,
    kAggressive,
    kOutdebugchk,
    kOutdebug,
    kOutasmsrcchk,
    kOutasmsrc,
    kOutasmoptall,
    kOuterrlistchk,
    kOuterrlist,
    kXreference,
    kPreprocess,
    kPrenocomment,
    kPredefine,
    kPreifdef,
    kPreinclude,
    kPreline,
    kPrenumber,
    kFormfeed,
    kColumns,
    kLines,
    kTablength,
    kAnsi,
    kTreatinttochar,
    kTreatlongtoint,
    kCpraspras,
    kCommentnest,
    kIntunexpand,
    kKanjicode,
    kVerbose,
    kCommandFile,
    kWarninglevel,
    kStartupchk,
    kFixation,
    kObjectsel,
    kLibrarychk,
    kFloatingpoint,
    kMuleDivu,
    kMuldivunit,
    kUnused65, // no key; always 0
};
inline constexpr int kOptionCount = 65;
static_assert(kUnused65 == kOptionCount);

// The start-up object and library texts (never stored).
enum CCString : int { kStartupText = 101, kLibrary1Text, kLibrary2Text, kLibrary3Text };

// History lists: up to five entries, the first the current value.
enum CCList : int {
    kDefine = 201,
    kUndefine,
    kInclude,
    kOutobjectcmb,
    kOutasmsrccmb,
    kOutasmopt,
    kOuterrlistcmb,
    kXreferencecmb,
    kPreprocesscmb,
    kTmpFile,
    kParameterfile,
    kOther,
    kFunccall, // project sets only
};
inline constexpr int kListCount = 13;
static_assert(kFunccall == plugin::kFirstHistory + kListCount - 1);

// Limits of the comma lists (entries).
inline constexpr int kMaxIncludeFolders = 64;
inline constexpr int kMaxMacros = 30;
// Bits ApplyDifference answers when a comma list would pass its limit.
enum DifferenceLimit : int { kIncludeLimit = 1, kDefineLimit = 2, kUndefineLimit = 4 };

// What the option model knows about the project beyond the sets (set at the plug-in's
// start, before the first set is built).
struct CCFacts {
    std::string library_folder{}; // start-up objects and libraries; "" gives bare names
    bool has_sdr0 = false;      // the device has the multiplier/divider register
    bool banked = false;        // the device describes memory banks
};

// The compiler's schema on the framework's engine. Its defaults table follows the facts and
// the debug value given to SetCCFacts.
const plugin::OptionSchema& CCSchema();
// Sets the facts and fills the shared defaults (option 29 from `first_debug`, option 64 from
// the device); clears the three once-per-project warning marks.
void SetCCFacts(const CCFacts& facts, int first_debug = 1);
const CCFacts& GetCCFacts();
// Clears the marks that keep each reading warning to once per loaded project.
void ClearCCWarnings();

// The choice table: a page control (radio button id, or the combo position of options 9-11)
// for a stored code and back; a value not in the option's row gives the row's fallback pair,
// an option without a row 0.
int ControlToCode(int option, int control);
int CodeToControl(int option, int code);
// True when the option has a row in the choice table and the code is one of its pairs.
bool IsChoiceCode(int option, int code);
// True when the option's values are the codes of a choice-table row.
bool HasChoices(int option);

class CCOptionSet : public plugin::COptionSet {
public:
    // A set with the defaults of a build mode whose debug value is `debug`.
    CCOptionSet(plugin::OptionModule* module, std::string key, int debug);
    // The compiler's view of a set the plug-in's list holds.
    CCOptionSet(const plugin::COptionSet& set, int debug);

    int debug() const { return debug_; }
    const std::string& key() const { return name(); }

    // Options: back to the default (1). Lists: the last entry dropped and an empty one put
    // first (0). Else 0.
    int ResetValue(int number);
    int GetString(int number, std::string& text) const;
    // Strings 101-104 and lists 201-213 (trailing commas dropped, one character kept); 1, or 0
    // for another number.
    int SetCurrent(int number, std::string text);
    int GetEntry(int number, int index, std::string& text) const {
        return GetItem(number, index, text);
    }
    int SetEntry(int number, int index, std::string text) {
        return SetItem(number, index, std::move(text));
    }
    int CopyList(int number, plugin::StringList& list) const { return CopyItems(number, list); }
    // Defaults, option 29 from the set's debug value; an empty entry first in every list that
    // holds entries (an empty one already there moves up).
    void ResetToDefaults();
    void CopyFrom(const CCOptionSet& other) { *this = other; }

    // Reads the set's section: 0 (the set unchanged) when it holds no "Version", else 1.
    int Read(const plugin::ProjectText& file);
    // Replaces the set's section (Objectsel brought in line with Flashobj first); false when
    // a value cannot be stored.
    bool Write(plugin::ProjectText& file);

    // Appends the option words, each followed by the separator; 1.
    int MakeCommandLine(std::string& out, std::string_view separator,
                        const plugin::COptionSet* funccall_set) const;
    // Appends the start-up object's path / sets a library name (1-3; else text unchanged).
    void GetStartupObject(std::string& text) const;
    void GetLibraryName(std::string& text, int which) const;

    // The difference from `old` to this (edited) set.
    std::unique_ptr<CCOptionSet> MakeDifference(const CCOptionSet& old) const;
    int HasDifference() const;
    // Applies a difference to this (a source's) set, options taken from the edited set; the
    // DifferenceLimit bits of the lists left unchanged.
    int ApplyDifference(const CCOptionSet& difference, const CCOptionSet& edited);

    // The current Include entry's folders in a chain from `first` (further blocks calloc'ed);
    // -1 when there is none or a folder does not fit a block, else 0.
    int GetIncludeFolderChain(QvPathBlock* first) const;

private:
    int debug_;
    std::array<std::string, 4> strings_;
};

} // namespace q3v::ccq3v0p
