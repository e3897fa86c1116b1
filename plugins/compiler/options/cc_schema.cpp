// The compiler's option set as data: keys, defaults, the older stored formats, the values
// that are spread over several keys, and the checks made while reading.
#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_startup.h"
#include "plugins/compiler/res/strings.h"
#include "plugins/framework/option_module.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/stored_value.h"
#include "ui/core/prompt.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace q3v::ccq3v0p {

namespace {

using plugin::KeyForm;
using plugin::OptionKey;
// Rows marked kDerived occur in kWriteOrder alone: their text is worked out by DerivedValue during
// a write. kInt and kList rows stand for a number or a list that the set itself holds.
constexpr KeyForm kInt = KeyForm::integer, kList = KeyForm::list, kDerived = KeyForm::derived;

// The defaults of options 1-65; 29 and 64 follow SetCCFacts.
constexpr std::array<int, kOptionCount> kBaseDefaults = {
    0,    0,    0,    1115, 0,    0,    0,    0,    1066, 1072, // 1-10
    1079, 0,    0,    0,    1104, 1,    1110, 0,    0,    1117, // 11-20
    1,    1,    1,    1128, 0,    0,    1,    1138, 1,    1153, // 21-30
    0,    1157, 1,    0,    1173, 0,    0,    0,    0,    1,    // 31-40
    0,    1,    1,    0,    132,  66,   8,    0,    0,    0,    // 41-50
    0,    0,    0,    1210, 0,    1,    1,    1,    1,    1305, // 51-60
    1,    0,    0,    0,    0,                                  // 61-65
};
// Indexed by option number minus one. AfterLoad falls back on these values when it drops a stored
// one, so SetCCFacts has to run before sets are read if options 29 and 64 are to follow the facts
// in force.
std::array<int, kOptionCount> g_defaults = kBaseDefaults;
constexpr int kDebugItems[] = {kOutdebugchk};

// DerivedValue takes the library folder and has_sdr0 from here, so two writes of an unchanged set
// can give different start-up and library names when the facts changed in between.
CCFacts g_facts;
// The warnings already shown for the loaded project: "-ZO", "-ZR", "-QW3"/"-QW5", then one
// for each ranged number (kRanged) and the two pairs that exclude each other.
enum WarnMark : size_t { kWarnZo, kWarnZr, kWarnQw, kWarnNumbers, kWarnZd = kWarnNumbers + 4, kWarnSm,
                         kWarnCount };
// One array serves all sets of the project, so the same refused option in ten source sets brings
// up one prompt, not ten.
std::array<bool, kWarnCount> g_warned{};

// The numbers the option pages accept only within a range (the Others page refuses the
// rest): a stored value outside it would stop the compiler at its command line. The lines
// per page are not among them: the Debug Output page itself shows and stores a stored
// number above its range as the range's end.
struct Ranged {
    int option;
    int low, high;
    // With false in each row, a stored Columns of 0 is out of range, while the other three take 0
    // because their low end is 0.
    bool zero_too; // 0 is taken below the range
    // The number is joined straight on to this word, so Columns=200 is reported as "-LW200".
    const char* word;
};
// The row index picks the warning mark: kWarnNumbers is 3, so Tablength at index 2 uses mark 5.
// The enum reserves exactly four marks; a fifth row needs that 4 raised, or it would share the
// mark of kWarnZd.
constexpr Ranged kRanged[] = {
    {kStaticmodel, 0, 16, false, "-SM"},
    {kColumns, 72, 132, false, "-LW"},
    {kTablength, 0, 8, false, "-LT"},
    {kWarninglevel, 0, 2, false, "-W"},
};

// The fields after the key keep the defaults of OptionKey; the Funccall rows are written out in
// full because they set those fields.
constexpr OptionKey Int(int item, int key) {
    return {item, kInt, key};
}
constexpr OptionKey List(int item, int key) {
    return {item, kList, key};
}

// The first version whose keys are the present names.
constexpr int kNamesVersion = 320;
// The first version whose saddr codes are the present ones.
constexpr int kSaddrVersion = 370;
// This must not be lower than kSaddrVersion while the present codes are written: a set marked 360
// would go through kBefore370 at its next read, and a valid Saddrglobal of 1065 would turn into
// 1070.
constexpr int kWriteVersion = 370;

// Reading follows the option numbers; CommandFile and the saddr checks are taken after.
constexpr OptionKey kReadOrder[] = {
    Int(kStaticmodelchk, kKeyStaticmodelchk), Int(kStaticmodel, kKeyStaticmodel),
    Int(kExtstaticchk, kKeyExtstaticchk), Int(kExtstatic, kKeyExtstatic),
    Int(kAutopascal, kKeyAutopascal), Int(kFlashobj, kKeyFlashobj),
    Int(kUseprologue, kKeyUseprologue), Int(kSaddrglobal, kKeySaddrglobal),
    Int(kSaddrstatic, kKeySaddrstatic), Int(kSaddrlocal, kKeySaddrlocal),
    Int(kBitfieldmsb, kKeyBitfieldmsb), Int(kPacstructchk, kKeyPacstructchk),
    Int(kMaxoptimizechk, kKeyMaxoptimizechk), Int(kMaxoptimize, kKeyMaxoptimize),
    Int(kCharunexpandchk, kKeyCharunexpandchk), Int(kCharunexpand, kKeyCharunexpand),
    Int(kUnsignedchar, kKeyUnsignedchar), Int(kUsesaddrchk, kKeyUsesaddrchk),
    Int(kUsesaddr, kKeyUsesaddr), Int(kAutoallocationchk, kKeyAutoallocationchk),
    Int(kJumpoptimize, kKeyJumpoptimize), Int(kLibrarycallchk, kKeyLibrarycallchk),
    Int(kLibrarycall, kKeyLibrarycall), Int(kUsinghlb, kKeyUsinghlb),
    Int(kUsinghlbit, kKeyUsinghlbit), Int(kAggressivechk, kKeyAggressivechk),
    Int(kAggressive, kKeyAggressive), Int(kOutdebugchk, kKeyOutdebugchk),
    Int(kOutdebug, kKeyOutdebug), Int(kOutasmsrcchk, kKeyOutasmsrcchk),
    Int(kOutasmsrc, kKeyOutasmsrc), Int(kOutasmoptall, kKeyOutasmoptall),
    Int(kOuterrlistchk, kKeyOuterrlistchk), Int(kOuterrlist, kKeyOuterrlist),
    Int(kXreference, kKeyXreference), Int(kPreprocess, kKeyPreprocess),
    Int(kPrenocomment, kKeyPrenocomment), Int(kPredefine, kKeyPredefine),
    Int(kPreifdef, kKeyPreifdef), Int(kPreinclude, kKeyPreinclude),
    Int(kPreline, kKeyPreline), Int(kPrenumber, kKeyPrenumber),
    Int(kFormfeed, kKeyFormfeed), Int(kColumns, kKeyColumns), Int(kLines, kKeyLines),
    Int(kTablength, kKeyTablength), Int(kAnsi, kKeyAnsi),
    Int(kTreatinttochar, kKeyTreatinttochar), Int(kTreatlongtoint, kKeyTreatlongtoint),
    Int(kCpraspras, kKeyCpraspras), Int(kCommentnest, kKeyCommentnest),
    Int(kIntunexpand, kKeyIntunexpand), Int(kKanjicode, kKeyKanjicode),
    Int(kVerbose, kKeyVerbose), Int(kWarninglevel, kKeyWarninglevel),
    Int(kStartupchk, kKeyStartupchk), Int(kFixation, kKeyFixation),
    Int(kObjectsel, kKeyObjectsel), Int(kLibrarychk, kKeyLibrarychk),
    Int(kFloatingpoint, kKeyFloatingpoint), Int(kMuleDivu, kKeyMuleDivu),
    Int(kMuldivunit, kKeyMuldivunit),
    List(kDefine, kKeyDefine), List(kUndefine, kKeyUndefine), List(kInclude, kKeyInclude),
    List(kOutobjectcmb, kKeyOutobjectcmb), List(kOutasmsrccmb, kKeyOutasmsrccmb),
    List(kOutasmopt, kKeyOutasmopt), List(kOuterrlistcmb, kKeyOuterrlistcmb),
    List(kXreferencecmb, kKeyXreferencecmb), List(kPreprocesscmb, kKeyPreprocesscmb),
    List(kTmpFile, kKeyTmpFile), List(kParameterfile, kKeyParameterfile),
    List(kOther, kKeyOther), {kFunccall, kList, kKeyFunccall, -1, false, true},
};

// Pseudo items of the derived keys that are no option of their own.
constexpr int kSaddrglobalCheck = -10, kSaddrstaticCheck = -11, kSaddrlocalCheck = -12;
// The three numbers must descend without a gap, since DerivedValue gets the array index by
// subtraction: kLibraryName3 gives -21 - -23 = 2.
constexpr int kLibraryName1 = -21, kLibraryName2 = -22, kLibraryName3 = -23;

// Unlike kReadOrder, this table has the version, the parameter-file switch and the derived keys.
// Objectsel is read as a plain number but written as a derived one, so that the stored code agrees
// with Flashobj. An option that is to survive a save and a load needs a row in both tables.
constexpr OptionKey kWriteOrder[] = {
    Int(plugin::kVersionItem, kKeyVersion),
    List(kDefine, kKeyDefine), List(kUndefine, kKeyUndefine), List(kInclude, kKeyInclude),
    Int(kStaticmodelchk, kKeyStaticmodelchk), Int(kStaticmodel, kKeyStaticmodel),
    Int(kAutopascal, kKeyAutopascal), Int(kFlashobj, kKeyFlashobj),
    Int(kExtstaticchk, kKeyExtstaticchk), Int(kExtstatic, kKeyExtstatic),
    Int(kUseprologue, kKeyUseprologue),
    {kSaddrglobalCheck, kDerived, kKeySaddrglobalchk}, Int(kSaddrglobal, kKeySaddrglobal),
    {kSaddrstaticCheck, kDerived, kKeySaddrstaticchk}, Int(kSaddrstatic, kKeySaddrstatic),
    {kSaddrlocalCheck, kDerived, kKeySaddrlocalchk}, Int(kSaddrlocal, kKeySaddrlocal),
    Int(kBitfieldmsb, kKeyBitfieldmsb), Int(kPacstructchk, kKeyPacstructchk),
    Int(kMaxoptimizechk, kKeyMaxoptimizechk), Int(kMaxoptimize, kKeyMaxoptimize),
    Int(kCharunexpandchk, kKeyCharunexpandchk), Int(kCharunexpand, kKeyCharunexpand),
    Int(kUnsignedchar, kKeyUnsignedchar), Int(kUsesaddrchk, kKeyUsesaddrchk),
    Int(kUsesaddr, kKeyUsesaddr), Int(kAutoallocationchk, kKeyAutoallocationchk),
    Int(kJumpoptimize, kKeyJumpoptimize), Int(kLibrarycallchk, kKeyLibrarycallchk),
    Int(kLibrarycall, kKeyLibrarycall), Int(kUsinghlb, kKeyUsinghlb),
    Int(kUsinghlbit, kKeyUsinghlbit), Int(kAggressivechk, kKeyAggressivechk),
    Int(kAggressive, kKeyAggressive), Int(kOutdebugchk, kKeyOutdebugchk),
    Int(kOutdebug, kKeyOutdebug),
    List(kOutobjectcmb, kKeyOutobjectcmb), List(kOutasmsrccmb, kKeyOutasmsrccmb),
    Int(kOutasmsrcchk, kKeyOutasmsrcchk), Int(kOutasmsrc, kKeyOutasmsrc),
    Int(kOutasmoptall, kKeyOutasmoptall), List(kOutasmopt, kKeyOutasmopt),
    List(kOuterrlistcmb, kKeyOuterrlistcmb), Int(kOuterrlistchk, kKeyOuterrlistchk),
    Int(kOuterrlist, kKeyOuterrlist), List(kXreferencecmb, kKeyXreferencecmb),
    Int(kXreference, kKeyXreference), List(kPreprocesscmb, kKeyPreprocesscmb),
    Int(kPreprocess, kKeyPreprocess), Int(kPrenocomment, kKeyPrenocomment),
    Int(kPredefine, kKeyPredefine), Int(kPreifdef, kKeyPreifdef),
    Int(kPreinclude, kKeyPreinclude), Int(kPreline, kKeyPreline),
    Int(kPrenumber, kKeyPrenumber), Int(kFormfeed, kKeyFormfeed), Int(kColumns, kKeyColumns),
    Int(kLines, kKeyLines), Int(kTablength, kKeyTablength), Int(kAnsi, kKeyAnsi),
    Int(kTreatinttochar, kKeyTreatinttochar), Int(kTreatlongtoint, kKeyTreatlongtoint),
    Int(kCpraspras, kKeyCpraspras), Int(kCommentnest, kKeyCommentnest),
    Int(kIntunexpand, kKeyIntunexpand), Int(kKanjicode, kKeyKanjicode),
    Int(kVerbose, kKeyVerbose),
    Int(plugin::kSwitchItem, kKeyCommandFile), Int(kWarninglevel, kKeyWarninglevel),
    List(kTmpFile, kKeyTmpFile), List(kParameterfile, kKeyParameterfile),
    {kFunccall, kList, kKeyFunccall, -1, false, true}, List(kOther, kKeyOther),
    Int(kStartupchk, kKeyStartupchk), Int(kFixation, kKeyFixation),
    {kObjectsel, kDerived, kKeyObjectsel}, Int(kLibrarychk, kKeyLibrarychk),
    Int(kFloatingpoint, kKeyFloatingpoint), Int(kMuleDivu, kKeyMuleDivu),
    Int(kMuldivunit, kKeyMuldivunit),
    {kStartupText, kDerived, kKeyStartup}, {kLibraryName1, kDerived, kKeyLibrary1},
    {kLibraryName2, kDerived, kKeyLibrary2}, {kLibraryName3, kDerived, kKeyLibrary3},
};

// Include folders compare without case; a merge past a limit leaves the list as it was.
constexpr plugin::CommaListRule kCommaLists[] = {
    {kDefine, false, kMaxMacros, kDefineLimit, true, false, true},
    {kUndefine, false, kMaxMacros, kUndefineLimit, true, false, true},
    {kInclude, false, kMaxIncludeFolders, kIncludeLimit, true, true, true},
};

// Names the keys had before version 320.
struct OldName {
    int key_id;
    int old_key_id;
};
// A key without a row here kept its name across version 320. In a version 300 section Preprocess
// is therefore looked up as Preprocesschk, while Columns is looked up as Columns.
constexpr OldName kOldNames[] = {
    {kKeyAutopascal, kKeyAutopascalchk},       {kKeyFlashobj, kKeyFlashobjchk},
    {kKeyBitfieldmsb, kKeyBitfieldmsbchk},     {kKeyUnsignedchar, kKeyUnsignedcharchk},
    {kKeyUsinghlb, kKeyUsinghlbchk},           {kKeyUsinghlbit, kKeyUsinghlbitchk},
    {kKeyXreference, kKeyXreferencechk},       {kKeyPreprocess, kKeyPreprocesschk},
    {kKeyPrenocomment, kKeyPrenocommentchk},   {kKeyPredefine, kKeyPredefinechk},
    {kKeyPreifdef, kKeyPreifdefchk},           {kKeyPreinclude, kKeyPreincludechk},
    {kKeyPreline, kKeyPrelinechk},             {kKeyPrenumber, kKeyPrenumberchk},
    {kKeyFormfeed, kKeyFormfeedchk},           {kKeyAnsi, kKeyAnsichk},
    {kKeyTreatinttochar, kKeyTreatinttocharchk}, {kKeyTreatlongtoint, kKeyTreatlongtointchk},
    {kKeyCpraspras, kKeyCpraspraschk},         {kKeyCommentnest, kKeyCommentnestchk},
    {kKeyIntunexpand, kKeyIntunexpandchk},     {kKeyVerbose, kKeyVerbosechk},
    {kKeyOldinterface, kKeyOldinterfacechk},
};
// Lists that had other keys before version 320 (read after the keys).
constexpr int kOldFormLists[] = {kKeyDefine, kKeyUndefine, kKeyInclude, kKeyTmpFile, kKeyOther};

// Gives the key under which a section of the given version holds an option, or -1 for a list that
// the ordinary pass has to leave alone because ReadOldList fetches it afterwards.
int StoredKey(const OptionKey& key, int version) {
    if (version >= kNamesVersion)
        return key.key_id;
    // Without this, a version 300 section containing Define0 would be read as if it had the
    // present list form, and its numbered entries would then be joined in on top.
    for (const int id : kOldFormLists)
        if (id == key.key_id)
            return -1;
    for (const auto& n : kOldNames)
        if (n.key_id == key.key_id)
            return n.old_key_id;
    return key.key_id;
}

// A code conversion: `from` becomes `to`; `other` (when not 0) takes every other code.
struct Conversion {
    int from, to;
};
struct CodeConversion {
    int option;
    int key_id;
    // The list's backing array lives as long as the tables below because they are initialised in
    // place at namespace scope. A CodeConversion built inside a function and returned from it
    // would refer to an array that is gone.
    std::initializer_list<Conversion> pairs;
    int other;
};
// Each table is applied once, in full, before the next one. A Saddrglobal of 1058 becomes 1063
// here, and 1060, having no pair, becomes 1070. None of the saddr results is a `from` code of
// kBefore370, so the second table leaves them as they are; new pairs must keep that true.
const CodeConversion kBefore320[] = {
    {kSaddrglobal, kKeySaddrglobal, {{1057, 1062}, {1058, 1063}, {1059, 1064}}, 1070},
    {kSaddrstatic, kKeySaddrstatic, {{1063, 1068}, {1064, 1069}, {1065, 1070}}, 1076},
    {kSaddrlocal, kKeySaddrlocal, {{1069, 1075}, {1070, 1076}, {1071, 1077}}, 1083},
    {kCharunexpand, kKeyCharunexpand, {{1110, 1111}}, 1110},
    {kUsesaddr, kKeyUsesaddr, {{1115, 1116}}, 1117},
    {kLibrarycall, kKeyLibrarycall, {{1123, 1129}, {1124, 1130}, {1125, 1131}}, 1128},
    {kAggressive, kKeyAggressive, {{1129, 1139}, {1130, 1140}, {1133, 1143}, {1134, 1144}}, 1138},
    {kOuterrlist, kKeyOuterrlist, {{1163, 1174}}, 1173},
    {kKanjicode, kKeyKanjicode, {{1213, 1211}, {1214, 1212}}, 1210},
};
// With `other` at 0, codes without a pair pass through unchanged. AfterLoad's later check of the
// choice codes then replaces those it does not know, such as 1099, by the default.
const CodeConversion kBefore370[] = {
    {kSaddrglobal, kKeySaddrglobal, {{1065, 1070}}, 0},
    {kSaddrstatic, kKeySaddrstatic, {{1071, 1076}}, 0},
    {kSaddrlocal, kKeySaddrlocal, {{1078, 1083}}, 0},
};

// A saddr option is stored as a check and a choice; the check off means "none".
struct Saddr {
    int option;
    int check_key;
    // The code that means no choice was made. DerivedValue compares with the same three numbers
    // when it writes the checks, so a change here has to be made there too.
    int none;
};
constexpr Saddr kSaddr[] = {{kSaddrglobal, kKeySaddrglobalchk, 1066},
                            {kSaddrstatic, kKeySaddrstaticchk, 1072},
                            {kSaddrlocal, kKeySaddrlocalchk, 1079}};

struct OldList {
    int list;
    int key_id;
    // The count is also the limit of the search: numbered keys above it are not looked at.
    int count; // numbered keys 1..count; 0: one key without a number
};
// This must name the same lists as kOldFormLists: one that is only there would be skipped by the
// ordinary pass and then not be read at all.
constexpr OldList kOldLists[] = {{kDefine, kKeyDefine, kMaxMacros},
                                 {kUndefine, kKeyUndefine, kMaxMacros},
                                 {kInclude, kKeyInclude, kMaxIncludeFolders},
                                 {kTmpFile, kKeyTmpFile, 0},
                                 {kOther, kKeyOther, 0}};

// Bundles the set, the file and the module for the length of one AfterLoad call. It holds
// references, so it must not outlive them, and its const methods do change the set.
class Reader {
public:
    Reader(plugin::COptionSet& set, const plugin::ProjectText& file, plugin::OptionModule& m)
        : set_(set), file_(file), m_(m) {}

    // An empty result lets the caller tell a key without a usable number from a stored 0, which
    // matters where the fallback is 1, as for CommandFile.
    std::optional<int> Integer(int key_id) const {
        return plugin::StoredInteger(file_.Get(set_.name(), m_.KeyName(key_id)));
    }
    // The suffix forms the numbered keys of the old lists: Define with "2" gives Define2.
    std::optional<std::string> Text(int key_id, const std::string& suffix = {}) const {
        return plugin::StoredText(file_.Get(set_.name(), m_.KeyName(key_id) + suffix));
    }
    // Expects the ordinary pass to have put the stored code into the set already. The key is
    // looked up by its present name, which works because no converted option has a row in
    // kOldNames.
    void Convert(const CodeConversion& c) const {
        // Charunexpand shows the need: its default 1110 is also an old code that maps to 1111, so
        // without this test a version 300 section lacking the key would end up with 1111.
        if (!Integer(c.key_id))
            return; // a default is already a present code
        const int v = set_.GetValue(c.option);
        for (const auto& p : c.pairs)
            if (p.from == v) {
                set_.SetValue(c.option, p.to);
                // Leaving at the first match keeps the `other` code below from overwriting it:
                // 1058 would become 1063 and then 1070.
                return;
            }
        if (c.other)
            set_.SetValue(c.option, c.other);
    }
    // Joins the old entries with commas and stores them as one entry, so Define1=A and Define2=B=1
    // become the single current entry "A,B=1".
    void ReadOldList(const OldList& l) const {
        std::string joined;
        if (l.count == 0) {
            if (const auto v = Text(l.key_id))
                joined = *v;
        }
        for (int i = 1; i <= l.count; ++i) {
            const auto v = Text(l.key_id, std::to_string(i));
            // The first missing number ends the list: with Define1, Define2 and Define4 stored,
            // the fourth is not read.
            if (!v)
                break;
            joined += (i > 1 ? "," : "") + *v;
        }
        // Storing an empty text would give the list an entry; skipped, a list with nothing stored
        // keeps its count of 0.
        if (!joined.empty())
            set_.SetItem(l.list, 0, joined);
    }
    void Warn(size_t mark, const std::string& word) const {
        // Without a text source nothing can be shown, and the mark stays unset, so the warning can
        // still appear at a later read.
        if (g_warned[mark] || !m_.text)
            return;
        // Set before the prompt opens, so that a read started while it is on screen does not ask
        // again.
        g_warned[mark] = true;
        m_.text->Prompt(kMsgIgnoredOption, {word}, ui::kMbOk | ui::kMbIconExclamation);
    }

private:
    plugin::COptionSet& set_;
    const plugin::ProjectText& file_;
    plugin::OptionModule& m_;
};

// Runs after the plain keys are in the set and brings them to the present form. The order matters:
// old lists and codes are converted first, so the exclusions and ranges below see present codes,
// and the saddr checks come last, so a check that is off overrides whatever code was converted or
// defaulted before.
void AfterLoad(plugin::COptionSet& set, const plugin::ProjectText& file, plugin::OptionModule& m,
               int version) {
    const Reader r(set, file, m);
    if (version < kNamesVersion) {
        for (const auto& l : kOldLists)
            r.ReadOldList(l);
        for (const auto& c : kBefore320)
            r.Convert(c);
    }
    if (version < kSaddrVersion)
        for (const auto& c : kBefore370)
            r.Convert(c);
    // The parameter-file switch is one for the whole plug-in; every set read carries it.
    const int command_file = r.Integer(kKeyCommandFile).value_or(1);
    set.SetValue(kCommandFile, command_file);
    // The set read last decides: a section without the key puts the switch back to 1 even if an
    // earlier one had set it to 0.
    m.switch_value = command_file;

    const int old_interface =
        r.Integer(version < kNamesVersion ? kKeyOldinterfacechk : kKeyOldinterface).value_or(0);
    // Oldinterface has no row in the read or write order, so this is where its key is consulted.
    // The option is cleared whatever was stored, and a stored 1 brings the warning.
    set.SetValue(kOldinterface, 0);
    if (old_interface == 1)
        r.Warn(kWarnZo, "-ZO");
    if (set.GetValue(kAutopascal) == 1 && set.GetValue(kStaticmodelchk) == 1) {
        r.Warn(kWarnZr, "-ZR");
        set.SetValue(kAutopascal, 0);
    }
    // Taken after the conversions, so the version 300 codes 1130 and 1134 are caught here as well,
    // as 1140 and 1144.
    const int aggressive = set.GetValue(kAggressive);
    if (aggressive == 1140 || aggressive == 1144) {
        r.Warn(kWarnQw, aggressive == 1140 ? "-QW3" : "-QW5");
        set.SetValue(kAggressive, 1138);
    }
    // A number out of its range is ignored as the pages would refuse it: its default.
    for (size_t i = 0; i < std::size(kRanged); ++i) {
        const Ranged& n = kRanged[i];
        const int v = set.GetValue(n.option);
        // Both ends are allowed: Columns passes at 72 and 132 and fails at 71 and 133.
        if ((v >= n.low && v <= n.high) || (n.zero_too && v == 0))
            continue;
        // Each option has one mark, so after a warning for Columns=200 a second set with
        // Columns=40 is corrected without a prompt.
        r.Warn(kWarnNumbers + i, n.word + std::to_string(v));
        set.SetValue(n.option, g_defaults[static_cast<size_t>(n.option - 1)]);
    }
    // The Memory Model page lets only one of -zf and -zd be checked; the flash object stays.
    if (set.GetValue(kFlashobj) == 1 && set.GetValue(kUseprologue) == 1) {
        r.Warn(kWarnZd, "-ZD");
        // Flashobj is the one to keep because AlignedObjectsel and the "e" in the library names
        // follow from it.
        set.SetValue(kUseprologue, 0);
    }
    // The floating-point library has no static-model form: the command line leaves -sm out.
    if (set.GetValue(kStaticmodelchk) == 1 && set.GetValue(kFloatingpoint) == 1)
        r.Warn(kWarnSm, "-SM");
    // A code an older version does not explain is taken as not given.
    if (version < kSaddrVersion)
        for (int option = 1; option <= kOptionCount; ++option)
            if (HasChoices(option) && !IsChoiceCode(option, set.GetValue(option)))
                set.SetValue(option, g_defaults[static_cast<size_t>(option - 1)]);
    for (const auto& s : kSaddr) {
        // With no check stored, the default choice decides. The three defaults are the none codes,
        // so a section with Saddrglobal=1064 and no Saddrglobalchk reads as 1066.
        const int check = r.Integer(s.check_key).value_or(g_defaults[s.option - 1] == s.none ? 0 : 1);
        if (check == 0)
            set.SetValue(s.option, s.none);
    }
}

// Gives the text of the keys that no single option holds. Items without a case, and names whose
// check option is off, give an empty text.
std::string DerivedValue(const plugin::COptionSet& set, const OptionKey& key,
                         const plugin::OptionModule&) {
    switch (key.item) {
    case kSaddrglobalCheck:
        // The reverse of the last loop in AfterLoad: 1066 is written with check 0, and any other
        // code with check 1, so the pair reads back as the same choice.
        return set.GetValue(kSaddrglobal) == 1066 ? "0" : "1";
    case kSaddrstaticCheck:
        return set.GetValue(kSaddrstatic) == 1072 ? "0" : "1";
    case kSaddrlocalCheck:
        return set.GetValue(kSaddrlocal) == 1079 ? "0" : "1";
    case kObjectsel:
        return std::to_string(AlignedObjectsel(set));
    case kStartupText:
        return set.GetValue(kStartupchk) == 1 ? StartupObjectName(set, g_facts.library_folder)
                                              : std::string();
    case kLibraryName1:
    case kLibraryName2:
    case kLibraryName3:
        // The subtraction turns the descending items -21, -22 and -23 into the indexes 0, 1 and 2.
        return set.GetValue(kLibrarychk) == 1
                   ? LibraryNames(set, g_facts.has_sdr0)[static_cast<size_t>(kLibraryName1 - key.item)]
                   : std::string();
    default:
        return std::string();
    }
}

const plugin::OptionSchema kSchema{
    kOptionCount, kListCount,  kWriteVersion, g_defaults,   kDebugItems, kReadOrder,
    kWriteOrder,  kCommaLists, nullptr,       nullptr,      StoredKey,   AfterLoad,
    DerivedValue,
};

} // namespace

// Works out the code without touching the set. With Flashobj on, 1305 and 1306 both give 1307;
// with it off, a leftover 1307 gives 1305 and 1306 stays.
int AlignedObjectsel(const plugin::COptionSet& set) {
    const int v = set.GetValue(kObjectsel);
    if (set.GetValue(kFlashobj) == 1)
        return 1307;
    return v == 1307 ? 1305 : v;
}

const plugin::OptionSchema& CCSchema() {
    return kSchema;
}

// Call it before the project's sets are read: a set that was read earlier keeps the values it took
// from the former defaults.
void SetCCFacts(const CCFacts& facts, int first_debug) {
    g_facts = facts;
    // Starting again from the base values keeps a 1 set for earlier facts from lingering in
    // options 29 and 64.
    g_defaults = kBaseDefaults;
    g_defaults[kOutdebugchk - 1] = first_debug ? 1 : 0;
    g_defaults[kMuldivunit - 1] = facts.has_sdr0 ? 1 : 0;
    ClearCCWarnings();
}

// The reference is to the shared object, so a later SetCCFacts shows through it; copy what has to
// stay fixed.
const CCFacts& GetCCFacts() {
    return g_facts;
}

void ClearCCWarnings() {
    g_warned = {};
}

} // namespace q3v::ccq3v0p
