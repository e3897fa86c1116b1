// The linker's option set as data: keys, defaults, the older stored format; and its words.
#include "plugins/linker/lk_option_set.h"

#include "plugins/framework/option_module.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/project_text.h"
#include "plugins/framework/stored_value.h"
#include "plugins/linker/res/strings.h"

#include <array>
#include <cstdlib>

namespace q3v::lkq3v0p {

namespace {

using plugin::KeyForm;
using plugin::OptionKey;
constexpr KeyForm kInt = KeyForm::integer, kList = KeyForm::list, kText = KeyForm::text;

// Slot i holds the default of option i + 1 in LinkOption, so the ninth value, kDefaultLines,
// belongs to kLL = 9. A new option needs its default at the matching place, or the options after
// it take their neighbours' values.
constexpr std::array<int, kOptionCount> kDefaults = {1, 0, 1, 1, 1, 0, 0, 0, kDefaultLines,
                                                     0, 1, 0, 0, 0};
constexpr int kDebugItems[] = {kG};

std::string g_security_id = "3A7C91E05B4D28F6C1A9";

// `needs` holds the LinkFact bits the key depends on, and 0 ties it to none. The keys of kGO, for
// instance, are written only for a module with kFactOnChipDebug.
constexpr OptionKey Int(int item, int key, unsigned needs = 0) {
    return {item, kInt, key, -1, needs != 0, false, needs};
}
constexpr OptionKey List(int item, int key) {
    return {item, kList, key};
}
constexpr OptionKey Text(int item, int key, unsigned needs = 0) {
    return {item, kText, key, -1, false, false, needs};
}

// The load module's path goes back with every save: the converters read it.
constexpr OptionKey kOfileKey{kOfile, kText, kKeyOFILE, -1, false, false, 0, true};

// Written in this order; read in the same order without the version.
constexpr OptionKey kWriteOrder[] = {
    Int(plugin::kVersionItem, kKeyVersion),
    List(kOList, kKeyO),
    Int(kG, kKeyG),
    Int(kE, kKeyE),
    List(kEList, kKeyEList),
    Int(kGO, kKeyGO, kFactOnChipDebug),
    Int(kGOSize, kKeyGOSize, kFactOnChipDebug),
    Text(kGOSizeValue, kKeyGOSizeValue, kFactOnChipDebug),
    Int(kGI, kKeyGI, kFactSecurityId),
    Text(kGIValue, kKeyGIValue, kFactSecurityId),
    Int(kP, kKeyP),
    List(kPList, kKeyPList),
    Int(kKM, kKeyKM),
    Int(kKD, kKeyKD),
    Int(kKP, kKeyKP),
    Int(kKL, kKeyKL),
    Int(kLF, kKeyLF),
    Int(kLL, kKeyLL),
    List(kBList, kKeyB),
    List(kIList, kKeyI),
    List(kDList, kKeyD),
    List(kTList, kKeyT),
    Int(kS, kKeyS),
    List(kSAreaList, kKeySArea),
    Int(kW, kKeyW),
    Text(kZB, kKeyZB, kFactFlashStart),
    List(kParameterfileList, kKeyParameterfile),
    List(kEtceteraList, kKeyEtcetera),
    Int(plugin::kSwitchItem, kKeyCommandFile),
    kOfileKey,
};

// Copies one section of the older format into a set. It keeps references only, so it must not
// outlive the set, file and module it was given. Its methods are const yet change the set, through
// that reference.
class OldReader {
public:
    OldReader(plugin::COptionSet& set, const plugin::ProjectText& file,
              const plugin::OptionModule& m)
        : set_(set), file_(file), m_(m) {}
    std::optional<std::string> Text(int key_id, const std::string& suffix = {}) const {
        return plugin::StoredText(file_.Get(set_.name(), m_.KeyName(key_id) + suffix));
    }
    // A missing key leaves the value the set already has: a section without "G" keeps G at its
    // default.
    void Integer(int item, int key_id) const {
        if (const auto v = plugin::StoredInteger(file_.Get(set_.name(), m_.KeyName(key_id))))
            set_.SetValue(item, *v);
    }
    // "flag,name": the flag before the first ',', the name after it; without ',' the whole
    // value is the flag.
    void FlagAndName(int item, int list, int key_id) const {
        const auto v = Text(key_id);
        if (!v)
            return;
        // Only the first ',' splits, so a name may hold further ones. "1,err.elk" gives flag 1 and
        // the name "err.elk"; a bare "1" sets the flag and leaves the list untouched.
        const size_t comma = v->find(',');
        set_.SetValue(item, std::atoi(v->substr(0, comma).c_str()));
        if (comma != std::string::npos)
            set_.PushItem(list, v->substr(comma + 1));
    }
    // Keys 1..10 joined with ','.
    void Numbered(int list, int key_id) const {
        // The items are pushed as one text because a list entry stands for the whole option value:
        // B1=a.lib and B2=b.lib become the single entry "a.lib,b.lib". Separate pushes would make
        // only the last one current. Reading stops at the first missing number, so B3 without B2
        // is not taken.
        std::string joined;
        for (int i = 1; i <= kMaxLibraries; ++i) {
            const auto v = Text(key_id, std::to_string(i));
            if (!v)
                break;
            joined += (i > 1 ? "," : "") + *v;
        }
        if (!joined.empty())
            set_.PushItem(list, joined);
    }
    void One(int list, int key_id) const {
        if (const auto v = Text(key_id))
            set_.PushItem(list, *v);
    }

private:
    plugin::COptionSet& set_;
    const plugin::ProjectText& file_;
    const plugin::OptionModule& m_;
};

void LoadOld(plugin::COptionSet& set, const plugin::ProjectText& file,
             const plugin::OptionModule& m) {
    // Options the older format is not asked for here, such as on-chip debug, the security ID and
    // the stack area, keep what the set held before the load.
    const OldReader r(set, file, m);
    r.Integer(kG, kKeyG);
    r.FlagAndName(kE, kEList, kKeyE);
    r.FlagAndName(kP, kPList, kKeyP);
    constexpr std::array<std::pair<int, int>, 6> kLists = {
        {{kKM, kKeyKM}, {kKD, kKeyKD}, {kKP, kKeyKP}, {kKL, kKeyKL}, {kLF, kKeyLF}, {kLL, kKeyLL}}};
    for (const auto& [item, key] : kLists)
        r.Integer(item, key);
    r.Numbered(kBList, kKeyB);
    r.Numbered(kIList, kKeyI);
    r.One(kDList, kKeyD);
    r.One(kTList, kKeyT);
    r.Integer(kS, kKeyS);
    r.Integer(kW, kKeyW);
    if (m.facts & kFactFlashStart)
        if (const auto v = r.Text(kKeyZB))
            set.PushItem(kZB, *v);
    // The older format kept one further-options text, under the key without index.
    r.One(kEtceteraList, kKeyEtcetera);
    if (const auto v = r.Text(kKeyOFILE))
        set.PushItem(kOfile, *v);
}

void AfterLoad(plugin::COptionSet& set, const plugin::ProjectText&, plugin::OptionModule&,
               int) {
    // An empty stored size or ID is replaced, since the words built from them need digits. An
    // empty kZB is left alone, because there it means that no flash start is given.
    std::string v;
    if (set.GetText(kGOSizeValue, v) && v.empty())
        set.PushItem(kGOSizeValue, "256");
    if (set.GetText(kGIValue, v) && v.empty())
        set.PushItem(kGIValue, g_security_id);
}

std::optional<std::string> TextDefault(int item, const plugin::OptionModule&) {
    // Asked when a set's strings go back to their defaults. The ID is read from g_security_id at
    // that moment, so a later SetDefaultSecurityId still counts although the schema is built only
    // once.
    switch (item) {
    case kZB:
        return std::string();
    case kGOSizeValue:
        return std::string("256");
    case kGIValue:
        return g_security_id;
    default:
        return std::nullopt; // the recorded load module stays
    }
}

plugin::OptionSchema MakeSchema() {
    // The initialisers are positional and must follow OptionSchema's member order. subspan(1)
    // leaves out the version and relies on it being the first row of kWriteOrder; with another row
    // in front, that key would be saved but not read back.
    plugin::OptionSchema s{kOptionCount, kListCount,  kLinkVersion,
                           kDefaults,    kDebugItems, std::span(kWriteOrder).subspan(1),
                           kWriteOrder,  {},          LoadOld,
                           nullptr};
    s.after_load = AfterLoad;
    s.text_count = kTextCount;
    s.text_default = TextDefault;
    return s;
}

bool StartsWithHexLetter(std::string_view s) {
    return !s.empty() && ((s[0] >= 'a' && s[0] <= 'f') || (s[0] >= 'A' && s[0] <= 'F'));
}

// A hexadecimal number as the linker reads it: a leading 0 before a letter, 'h' after.
std::string HexWord(std::string_view word, std::string_view digits) {
    // "A000" after "-zb" becomes "-zb0A000h", while "8000" becomes "-zb8000h". Only the first
    // digit decides about the 0.
    return std::string(word) + (StartsWithHexLetter(digits) ? "0" : "") + std::string(digits) +
           "h";
}

} // namespace

const plugin::OptionSchema& LinkSchema() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const plugin::OptionSchema schema = MakeSchema();
    return schema;
}

void SetDefaultSecurityId(std::string id) {
    g_security_id = std::move(id);
}

const std::string& DefaultSecurityId() {
    // The reference follows later calls of SetDefaultSecurityId; copy the text to keep the present
    // ID.
    return g_security_id;
}

int CLinkOptionSet::MakeOptionText(std::string& text, std::string_view separator, bool c_source,
                                   std::string_view startup,
                                   const plugin::StringList& libraries) const {
    // A set without a module has no facts, so the on-chip debug, security ID and flash start words
    // are left out whatever their values.
    const unsigned facts = module() ? module()->facts : 0;
    const auto add = [&](std::string word) {
        text += word;
        text += separator;
    };
    // The current value, not the history: after a reset it is empty and the option gives no word,
    // even though earlier entries are still stored.
    const auto head = [&](int list) { return Current(list); };
    const auto quoted = [](const std::string& s) { return plugin::QuoteIfBlank(s); };

    if (const std::string o = head(kOList); !o.empty())
        add("-o" + quoted(o));
    // Values that match the linker's default give no word, so an untouched set with debug
    // information yields an empty text.
    if (GetValue(kG) == 0)
        add("-ng");
    if (GetValue(kE) == 1) {
        const std::string e = head(kEList);
        add(e.empty() ? std::string("-e") : "-e" + quoted(e));
    }
    if ((facts & kFactOnChipDebug) && GetValue(kGO) == 1) {
        // The stored size counts only while kGOSize is 1. With 1024 stored and kGOSize 0 the word
        // is still "-go256".
        std::string size = "256";
        if (GetValue(kGOSize) == 1)
            GetText(kGOSizeValue, size);
        add("-go" + size);
    }
    if ((facts & kFactSecurityId) && GetValue(kGI) == 1) {
        std::string id;
        GetText(kGIValue, id);
        add(HexWord("-gi", id));
    }
    // Everything down to the lines per page depends on the link list file. With kP off, "-np"
    // stands alone and settings such as kKP = 1 stay stored but give no word.
    if (GetValue(kP) == 1) {
        if (const std::string p = head(kPList); !p.empty())
            add("-p" + quoted(p));
        if (GetValue(kKM) == 0)
            add("-nkm");
        if (GetValue(kKD) == 0)
            add("-nkd");
        if (GetValue(kKP) == 1)
            add("-kp");
        if (GetValue(kKL) == 1)
            add("-kl");
        if (GetValue(kLF) == 1)
            add("-lf");
        if (GetValue(kLL) != kDefaultLines)
            add("-ll" + std::to_string(GetValue(kLL)));
    } else {
        add("-np");
    }
    int count = 0;
    // The empty test comes before count++, so blank items do not use up the limit of ten. Of
    // eleven names the last is dropped.
    for (const std::string& item : plugin::SplitString(head(kBList), ','))
        if (!item.empty() && count++ < kMaxLibraries)
            add("-b" + quoted(item));
    if (c_source)
        for (const std::string& lib : libraries) {
            // The first empty or "@NoEntry" name ends the list, and names after it are ignored.
            // These libraries follow the user's own and do not count towards kMaxLibraries.
            if (lib.empty() || lib == "@NoEntry")
                break;
            add("-b" + lib);
        }
    // One "-i" carries the whole list, so blanks are quoted item by item: "lib a,lib" gives -i"lib
    // a",lib.
    if (const std::string i = head(kIList); !i.empty())
        add("-i" + plugin::QuoteListItems(i, ','));
    if (const std::string d = head(kDList); !d.empty())
        add("-d" + quoted(d));
    if (const std::string t = head(kTList); !t.empty())
        add("-t" + quoted(t));
    // A start-up object brings in "-s" even with kS at 0; without a stack area the word is just
    // "-s".
    const bool startup_given = c_source && !startup.empty() && startup != "@NoEntry";
    if (GetValue(kS) == 1 || startup_given)
        add("-s" + head(kSAreaList));
    if (GetValue(kW) != 1)
        add("-w" + std::to_string(GetValue(kW)));
    std::string zb;
    if ((facts & kFactFlashStart) && GetText(kZB, zb) && !zb.empty())
        add(HexWord("-zb", zb));
    if (const std::string f = head(kParameterfileList); !f.empty())
        add("-f" + quoted(f));
    // Added without quotes because the text may hold several words, as in "-j -a".
    if (const std::string etc = head(kEtceteraList); !etc.empty())
        add(etc);
    return 1;
}

} // namespace q3v::lkq3v0p
