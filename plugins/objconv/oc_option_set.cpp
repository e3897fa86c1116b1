/*
 * Defines how the converter's options are stored, repaired after loading and turned into command
 * line words. The schema ties the key table, the defaults and the load hooks together for the
 * framework's option set, which holds the values. The facts worked out from series and device
 * choose the keys that apply, and the command line code tests the same facts, so an option the
 * device lacks yields no word.
 */
#include "plugins/objconv/oc_option_set.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/stored_value.h"
#include "plugins/objconv/res/strings.h"

#include <algorithm>
#include <array>

namespace q3v::ocq3v0p {

namespace {

using plugin::IntegerKey;
using plugin::ListKey;
using plugin::OptionKey;
using plugin::TextKey;

// In the order of OcOption: HEX file, sorting, symbols and filling are on, splitting and the error
// list are off, and the format is 1, Intel extended.
constexpr std::array<int, kOptionCount> kDefaults = {1, 1, 0, 1, 1, 0, 1};

// The keys as a set stands in the file; it is read in the same order, "Version" first.
constexpr OptionKey kWriteOrder[] = {
    IntegerKey(plugin::kVersionItem, kKeyVersion),
    ListKey(kOList, kKeyOList),
    IntegerKey(kHexFile, kKeyO),
    IntegerKey(kFill, kKeyUC),
    TextKey(kFillValue, kKeyUN),
    TextKey(kFillStart, kKeyUST),
    TextKey(kFillSize, kKeyUSZ),
    IntegerKey(kFormat, kKeyK, kFactHexFormat),
    IntegerKey(kSort, kKeyR),
    IntegerKey(kSplit, kKeyZF, kFactFlashSplit),
    IntegerKey(kSymbols, kKeyS),
    ListKey(kSList, kKeySList),
    IntegerKey(kErrorList, kKeyE),
    ListKey(kEList, kKeyEList),
    ListKey(kParameterfileList, kKeyParameterfile),
    ListKey(kEtceteraList, kKeyEtcetera),
    IntegerKey(plugin::kSwitchItem, kKeyCommandFile),
};

// Turns "1F,," into "1F". A lone "," stays as it is and is then dropped by the digit check in
// AfterLoad.
std::string WithoutTrailingCommas(std::string text) {
    while (text.size() > 1 && text.back() == ',')
        text.pop_back();
    return text;
}

// An older set kept a flag and its file in one value: "1,out/prog.hex".
void FlagAndName(plugin::COptionSet& set, const plugin::ProjectText& file,
                 const plugin::OptionModule& m, int flag, int list, int key) {
    // A missing key leaves flag and list untouched. The split is at the first comma, so a file
    // name may contain commas itself; a plain "0" sets the flag to 0 and the name to empty.
    const auto v = plugin::StoredText(file.Get(set.name(), m.KeyName(key)));
    if (!v) return;
    const size_t comma = v->find(',');
    if (const auto n = plugin::StoredInteger(v->substr(0, comma))) set.SetValue(flag, *n);
    set.SetItem(list, 0, comma == std::string::npos ? std::string() : v->substr(comma + 1));
}

void LoadOld(plugin::COptionSet& set, const plugin::ProjectText& file,
             const plugin::OptionModule& m) {
    const auto integer = [&](int item, int key) {
        if (const auto v = plugin::StoredInteger(file.Get(set.name(), m.KeyName(key))))
            set.SetValue(item, *v);
    };
    FlagAndName(set, file, m, kHexFile, kOList, kKeyO);
    // Tests the series itself, which is narrower than kFactHexFormat: that fact can also come from
    // the device.
    if (m.series_index == 10) integer(kFormat, kKeyK);
    integer(kSort, kKeyR);
    if (m.facts & kFactFlashSplit) integer(kSplit, kKeyZF);
    FlagAndName(set, file, m, kSymbols, kSList, kKeyS);
    FlagAndName(set, file, m, kErrorList, kEList, kKeyE);
    if (const auto v = plugin::StoredText(file.Get(set.name(), m.KeyName(kKeyEtcetera))))
        set.SetItem(kEtceteraList, 0, *v);
}

// True for an empty text too, so an unset start or size passes as valid and stays empty.
bool HexDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// The complement's numbers as the converter can take them: a stored value that is not
// hexadecimal (a project file edited by hand) is dropped, the fill value then "FF".
void AfterLoad(plugin::COptionSet& set, const plugin::ProjectText&, plugin::OptionModule&, int) {
    std::string t;
    for (int item : {kFillValue, kFillStart, kFillSize})
        if (set.GetText(item, t)) {
            t = WithoutTrailingCommas(t);
            set.PushItem(item, HexDigits(t) ? t : std::string());
        }
    // Has to follow the loop, which may just have emptied the value: "1G," becomes "1G", fails the
    // digit check, is stored empty and ends as "FF".
    if (set.GetText(kFillValue, t) && t.empty()) set.PushItem(kFillValue, "FF");
}

std::optional<std::string> TextDefault(int item, const plugin::OptionModule&) {
    return item == kFillValue ? std::string("FF") : std::string();
}

// A hexadecimal number as the converter reads it: a leading letter gets a "0", then "h".
std::string HexWord(const std::string& digits) {
    // "FF" gives "0FFh" and "1F" gives "1Fh"; without the "0" the word would read as a name. Empty
    // digits would give a bare "h", so callers test for empty or put in a value first.
    const char c = digits.empty() ? '0' : digits.front();
    const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return (letter ? "0" : "") + digits + "h";
}

bool IsDefaultFill(const std::string& value) {
    return value.empty() || value == "ff" || value == "FF" || value == "fF" || value == "Ff";
}

} // namespace

// kFactHexFormat is never set without kFactFlashSplit, and series 20 gets neither. MakeCommandLine
// relies on this when it tests the format inside the split branch.
unsigned OcFacts(int series_index, const plugin::DeviceFeatures& device) {
    unsigned facts = 0;
    if (series_index != 20) {
        facts |= kFactFlashSplit;
        if (series_index == 10 || plugin::HasLinkerOptionKind(device, 1)) facts |= kFactHexFormat;
    }
    return facts;
}

uint32_t FillLimit(const plugin::DeviceFeatures& device, uint32_t rom_end) {
    constexpr uint32_t kTop = 0xFFFFF;
    const auto& bank = device.first_bank();
    if (!bank || bank->n() == 0) return std::min(rom_end, kTop);
    // Widened to 64 bits before multiplying, so a large bank number can't wrap below the limit.
    // With n = 1 and a last end of 0xFFFF the result is 0x1FFFF.
    const uint64_t end = uint64_t(bank->n()) * 0x10000 + bank->last_end;
    return end > kTop ? kTop : static_cast<uint32_t>(end);
}

const plugin::OptionSchema& OcSchema() {
    static const plugin::OptionSchema schema = [] {
        // Both key lists come from kWriteOrder, one of them without the leading "Version" entry,
        // so a new key is added in one place. The initialisers are positional and must follow the
        // order of OptionSchema's fields.
        plugin::OptionSchema s{
            kOptionCount, kListCount, kOcVersion, kDefaults, {}, std::span(kWriteOrder).subspan(1),
            kWriteOrder,  {},         LoadOld,    nullptr};
        s.after_load = AfterLoad;
        // The number of OcText entries; it must grow with that enum.
        s.text_count = 3;
        s.text_default = TextDefault;
        return s;
    }();
    return schema;
}

bool FillStartWithoutSize(const plugin::COptionSet& set) {
    std::string start, size;
    return set.GetValue(kFill) == 1 && set.GetText(kFillStart, start) && !start.empty() &&
           (!set.GetText(kFillSize, size) || size.empty());
}

// Words appear mostly where a setting departs from the converter's own behaviour. With the
// defaults, no file names and both facts present, the result is just "-kie" and the separator. A
// set without a module counts as having no facts, so it gets neither "-zf" nor a format word.
int MakeCommandLine(const plugin::COptionSet& set, std::string& out, std::string_view separator) {
    const std::string sep(separator);
    const unsigned facts = set.module() ? set.module()->facts : 0;
    const auto word = [&](const std::string& w) { out += w + sep; };
    if (set.GetValue(kHexFile) == 1) {
        if (const std::string o = set.Current(kOList); !o.empty())
            word("-o" + plugin::QuoteIfBlank(o));
        if (set.GetValue(kFill) == 0) {
            word("-nu");
        } else if (set.GetValue(kFill) == 1) {
            std::string value, start, size;
            set.GetText(kFillValue, value);
            set.GetText(kFillStart, start);
            set.GetText(kFillSize, size);
            // Value "00", start "1000" and size "200" give "-u00h,1000h,200h". Size "A000" alone
            // gives "-u0FFh,0h,0A000h", and a start alone gives "-u0FFh" without a range.
            if (!(IsDefaultFill(value) && start.empty() && size.empty())) {
                // The converter takes a start only with a size; a size alone starts at 0.
                std::string u = "-u" + HexWord(value.empty() ? "FF" : value);
                if (!size.empty())
                    u += "," + (start.empty() ? std::string("0h") : HexWord(start)) + "," +
                         HexWord(size);
                word(u);
            }
        }
        if (set.GetValue(kSort) == 0) word("-nr");
        if (facts & kFactFlashSplit) {
            if (set.GetValue(kSplit) == 1) word("-zf");
            if (facts & kFactHexFormat) {
                static constexpr const char* kFormats[] = {"-ki", "-kie", "-kt", "-km", "-kme"};
                const int k = set.GetValue(kFormat);
                // The range check guards the table index; a stored format outside 0 to 4 adds no
                // word.
                if (k >= 0 && k <= 4) word(kFormats[k]);
            }
        }
    } else {
        // Without a HEX file the fill, sort, split and format words are left out as well, whatever
        // their settings.
        word("-no");
    }
    if (set.GetValue(kSymbols) == 1) {
        if (const std::string s = set.Current(kSList); !s.empty())
            word("-s" + plugin::QuoteIfBlank(s));
    } else {
        word("-ns");
    }
    if (set.GetValue(kErrorList) == 1) {
        const std::string e = set.Current(kEList);
        // Unlike "-o" and "-s", this word is written even without a name, because the list is off
        // unless "-e" is given.
        word("-e" + (e.empty() ? std::string() : plugin::QuoteIfBlank(e)));
    }
    if (const std::string f = set.Current(kParameterfileList); !f.empty())
        word("-f" + plugin::QuoteIfBlank(f));
    // Added without quotes, since the text may hold several words; quoting would join them into
    // one.
    if (const std::string etc = set.Current(kEtceteraList); !etc.empty()) word(etc);
    return 1;
}

} // namespace q3v::ocq3v0p
