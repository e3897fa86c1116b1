// The option words of a compiler run, in their fixed order, from the set's values.
#include "plugins/compiler/options/cc_command_line.h"

#include "plugins/compiler/options/cc_option_set.h"
#include "plugins/compiler/options/cc_text.h"

#include <initializer_list>
#include <span>
#include <utility>

namespace q3v::ccq3v0p {

namespace {

// One row of a word table: the value an option holds and the letters it gives. Codes are unique
// only within a table: 1068 is d1m for kSaddrglobal and s1 for kSaddrstatic, so a value must be
// looked up in its own option's table.
struct CodeLetters {
    int code;
    const char* letters;
};
using CodeTable = std::initializer_list<CodeLetters>;

// The letters of the code's row; `fallback` for a code in no row.
const char* Letters(CodeTable table, int code, const char* fallback) {
    for (const auto& row : table)
        if (row.code == code)
            return row.letters;
    return fallback;
}

// Codes 1065 and 1066 have no row, so with the fallback "" they add no letters.
constexpr CodeTable kSaddrGlobalWords = {{1062, "d1"}, {1063, "d2"}, {1064, "d4"}, {1067, "dm"},
                                    {1068, "d1m"}, {1069, "d2m"}, {1070, "d"}};
constexpr CodeTable kSaddrStaticWords = {{1068, "s1"}, {1069, "s2"}, {1070, "s4"}, {1073, "sm"},
                                    {1074, "s1m"}, {1075, "s2m"}, {1076, "s"}};
constexpr CodeTable kSaddrLocalWords = {{1075, "k1"}, {1076, "k2"}, {1077, "k4"}, {1080, "km"},
                                   {1081, "k1m"}, {1082, "k2m"}, {1083, "k"}};
constexpr CodeTable kMaxOptimizeWords = {{1103, "-qx1"}, {1104, "-qx2"}, {1105, "-qx3"}};
constexpr CodeTable kCharUnexpandWords = {{1110, "c1"}, {1111, "c2"}};
constexpr CodeTable kUseSaddrWords = {{1116, "r1"}, {1117, "r2"}};
constexpr CodeTable kLibraryCallWords = {{1128, "l1"}, {1129, "l2"}, {1130, "l3"}, {1131, "l4"}};
constexpr CodeTable kAggressiveWords = {{1138, "w1"}, {1139, "w2"}};
constexpr CodeTable kExtStaticWords = {{1115, "m1"}, {1116, "m2"}};
constexpr CodeTable kKanjiWords = {{1211, "e"}, {1212, "n"}};
// 1158 and 1159 share a word; MakeCommandLine tells them apart by adding -li for 1159.
constexpr CodeTable kAsmSourceWords = {{1157, "-a"}, {1158, "-sa"}, {1159, "-sa"}};
constexpr CodeTable kErrorListWords = {{1173, "-e"}, {1174, "-se"}};

// The optimisation letters that are the compiler's own default.
constexpr const char* kDefaultOptimize = "c1vjl1w1";
// The preprocess-list letters that are the compiler's own default.
constexpr const char* kDefaultPreprocess = "fln";

// Switches that add one letter each, in their order.
struct FlagLetter {
    int option;
    const char* letter;
};
// The order here is the order of the letters, and the result is compared as text with
// kDefaultPreprocess. With n before l the default switches would give fnl and be written out as
// -kfnl.
constexpr FlagLetter kPreprocessLetters[] = {{kPrenocomment, "c"}, {kPredefine, "d"},
                                             {kPreifdef, "f"},     {kPreinclude, "i"},
                                             {kPreline, "l"},      {kPrenumber, "n"}};
constexpr FlagLetter kLanguageLetters[] = {
    {kFlashobj, "f"},       {kUseprologue, "d"}, {kAnsi, "a"},        {kTreatinttochar, "i"},
    {kTreatlongtoint, "l"}, {kCpraspras, "p"},   {kCommentnest, "c"}, {kIntunexpand, "b"}};
// Numbers written only when they differ from the option's default.
struct NumberWord {
    int option;
    int normal;
    const char* word;
};
constexpr NumberWord kListNumbers[] = {{kColumns, 132, "-lw"}, {kLines, 66, "-ll"},
                                       {kTablength, 8, "-lt"}};

// Gives the helpers read access to one option set and appends finished words to the caller's
// string. It holds references and a view, so the set, the string and the separator text must
// outlive it.
class Words {
public:
    Words(const plugin::COptionSet& set, std::string& out, std::string_view sep)
        : set_(set), out_(out), sep_(sep) {}

    int Value(int option) const { return set_.GetValue(option); }
    // Exactly 1 counts as on; a value of 2 does not.
    bool On(int option) const { return Value(option) == 1; }
    std::string Current(int list) const { return set_.Current(list); }
    // The separator follows the last word too, and the word is taken as it is, without quoting.
    void Add(std::string_view word) {
        out_ += word;
        out_ += sep_;
    }
    void Flags(std::span<const FlagLetter> table, std::string& letters) const {
        for (const auto& f : table)
            if (On(f.option))
                letters += f.letter;
    }

private:
    const plugin::COptionSet& set_;
    std::string& out_;
    std::string_view sep_;
};

// A macro list is one word; one that holds a blank is quoted whole, so the blank cannot
// split it into an input name ("-d\"X=a b\"").
std::string MacroWord(const char* option, const std::string& entry) {
    return option + QuotePathIfBlank(entry);
}

// Joins up to five parts in a fixed order: global, static, local, b, c. With the static model on,
// the codes 1063, 1069 and 1075 give d2, s2 and k1, so MakeCommandLine writes -rd2s2k1. An empty
// result means no -r word.
std::string SaddrLetters(const Words& w) {
    std::string letters = Letters(kSaddrGlobalWords, w.Value(kSaddrglobal), "");
    letters += Letters(kSaddrStaticWords, w.Value(kSaddrstatic), "");
    if (w.On(kStaticmodelchk))
        letters += Letters(kSaddrLocalWords, w.Value(kSaddrlocal), "");
    if (w.On(kBitfieldmsb))
        letters += "b";
    if (w.On(kPacstructchk))
        letters += "c";
    return letters;
}

// The parts must keep this order, since MakeCommandLine compares the whole text with
// kDefaultOptimize: c1, v, j, l1 and w1 must join to exactly c1vjl1w1 for the word to be left out.
std::string OptimizeLetters(const Words& w) {
    std::string letters;
    if (w.On(kCharunexpandchk))
        letters += Letters(kCharUnexpandWords, w.Value(kCharunexpand), "c1");
    if (w.On(kUnsignedchar))
        letters += "u";
    if (w.On(kUsesaddrchk))
        letters += Letters(kUseSaddrWords, w.Value(kUsesaddr), "r2");
    if (w.On(kAutoallocationchk))
        letters += "v";
    if (w.On(kJumpoptimize))
        letters += "j";
    // Any value but 0 counts here, unlike the checks made with On: a value of 2 still adds the
    // library letters, with l1 for an unlisted code.
    if (w.Value(kLibrarycallchk) != 0)
        letters += Letters(kLibraryCallWords, w.Value(kLibrarycall), "l1");
    if (w.On(kUsinghlb) && w.On(kStaticmodelchk))
        letters += "e";
    if (w.On(kUsinghlbit))
        letters += "h";
    // An unlisted code adds nothing, where the tables above fall back to a real entry.
    if (w.On(kAggressivechk))
        letters += Letters(kAggressiveWords, w.Value(kAggressive), "");
    return letters;
}

std::string LanguageLetters(const Words& w) {
    std::string letters;
    // These letters need the static model without floating point, the same condition under which
    // MakeCommandLine writes -sm. An unlisted code such as 7 gives m1.
    if (w.On(kStaticmodelchk) && !w.On(kFloatingpoint) && w.On(kExtstaticchk))
        letters += Letters(kExtStaticWords, w.Value(kExtstatic), "m1");
    if (w.On(kAutopascal) && !w.On(kStaticmodelchk))
        letters += "r";
    w.Flags(kLanguageLetters, letters);
    letters += Letters(kKanjiWords, w.Value(kKanjicode), "");
    return letters;
}

// A path word: the option and the quoted path; an empty path gives the option alone.
std::string PathWord(std::string_view option, const std::string& path) {
    return std::string(option) + QuotePathIfBlank(path);
}

} // namespace

int MakeCommandLine(const plugin::COptionSet& set, std::string& out, std::string_view separator,
                    bool banked, const plugin::COptionSet* funccall_set) {
    Words w(set, out, separator);
    if (const std::string d = w.Current(kDefine); !d.empty())
        w.Add(MacroWord("-d", d));
    if (const std::string u = w.Current(kUndefine); !u.empty())
        w.Add(MacroWord("-u", u));
    // Each folder gets its own -i word: inc,my inc becomes -iinc and -i"my inc".
    for (const std::string& folder : SplitQuoted(w.Current(kInclude), ','))
        w.Add(PathWord("-i", folder));
    if (w.On(kStaticmodelchk) && !w.On(kFloatingpoint))
        w.Add("-sm" + std::to_string(w.Value(kStaticmodel)));
    if (const std::string r = SaddrLetters(w); !r.empty())
        w.Add("-r" + r);
    // Choosing maximum optimisation replaces the single letters altogether; they are not even
    // collected.
    if (w.On(kMaxoptimizechk)) {
        w.Add(Letters(kMaxOptimizeWords, w.Value(kMaxoptimize), "-qx2"));
    } else if (const std::string q = OptimizeLetters(w); q.empty()) {
        // Leaving the word out would mean the compiler's default letters, so having no letters at
        // all must be said with -nq.
        w.Add("-nq");
    } else if (q != kDefaultOptimize) {
        w.Add("-q" + q);
    }
    // Three outcomes: -ng when the check is off, -g1 for code 1154, and no word for other codes.
    if (!w.On(kOutdebugchk))
        w.Add("-ng");
    else if (w.Value(kOutdebug) == 1154)
        w.Add("-g1");
    if (const std::string o = w.Current(kOutobjectcmb); !o.empty())
        w.Add(PathWord("-o", o));
    if (w.On(kOutasmsrcchk)) {
        std::string word = PathWord(Letters(kAsmSourceWords, w.Value(kOutasmsrc), "-a"),
                                    w.Current(kOutasmsrccmb));
        // Joined to the same word, so -sa"out dir/m.asm" -li goes in as one Add with one separator
        // after it.
        if (w.Value(kOutasmsrc) == 1159)
            word += " -li";
        w.Add(word);
    }
    if (w.On(kOuterrlistchk))
        w.Add(PathWord(Letters(kErrorListWords, w.Value(kOuterrlist), "-e"), w.Current(kOuterrlistcmb)));
    if (w.On(kXreference))
        w.Add(PathWord("-x", w.Current(kXreferencecmb)));
    // The letter switches count only together with -p; without it they are not read.
    if (w.On(kPreprocess)) {
        w.Add(PathWord("-p", w.Current(kPreprocesscmb)));
        std::string k;
        w.Flags(kPreprocessLetters, k);
        // "-k" without letters would mean the compiler's default letters, the opposite of
        // "none chosen".
        if (k.empty())
            w.Add("-nk");
        else if (k != kDefaultPreprocess)
            w.Add("-k" + k);
    }
    if (w.On(kFormfeed))
        w.Add("-lf");
    for (const auto& n : kListNumbers)
        if (w.Value(n.option) != n.normal)
            w.Add(n.word + std::to_string(w.Value(n.option)));
    if (const std::string z = LanguageLetters(w); !z.empty())
        w.Add("-z" + z);
    if (w.On(kVerbose))
        w.Add("-v");
    if (w.Value(kWarninglevel) != 1)
        w.Add("-w" + std::to_string(w.Value(kWarninglevel)));
    if (const std::string t = w.Current(kTmpFile); !t.empty())
        w.Add(PathWord("-t", t));
    if (const std::string f = w.Current(kParameterfile); !f.empty())
        w.Add(PathWord("-f", f));
    // Function information needs a device with banks, kAutopascal at exactly 0, and no static
    // model unless floating point is on, which cancels the static model in the -sm test above as
    // well.
    const bool functions = banked && w.Value(kAutopascal) == 0 &&
                           (!w.On(kStaticmodelchk) || w.On(kFloatingpoint));
    // The name is read from funccall_set and not through w, so it can belong to another set than
    // the rest of the options.
    if (functions && funccall_set)
        if (const std::string fin = funccall_set->Current(kFunccall); !fin.empty())
            w.Add(PathWord("-mf", fin));
    // Added last and unquoted, because the text may hold several words: -zp -w2 with warning level
    // 0 gives -w0 -zp -w2.
    if (const std::string other = w.Current(kOther); !other.empty())
        w.Add(other);
    return 1;
}

int CCOptionSet::MakeCommandLine(std::string& out, std::string_view separator,
                                 const plugin::COptionSet* funccall_set) const {
    // The namespace has to be spelled out: inside the member function the plain name finds the
    // member and hides the free function. Whether the device has banks is read from the facts at
    // each call.
    return ccq3v0p::MakeCommandLine(*this, out, separator, GetCCFacts().banked, funccall_set);
}

} // namespace q3v::ccq3v0p
