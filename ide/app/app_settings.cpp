// The settings block's load and save: one table of the plain values, then the values with
// rules of their own (corrections, the candidate words, the project window's texts).
#include "ide/app/app_settings.h"

#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <cstdio>

namespace q3v::ide::app {

namespace {

constexpr const char* kEnv = kEnvSettingsSection;
// Limits the completion candidates to Keyword_Paste0 to Keyword_Paste63, and also caps the C
// keywords that LoadKeywordSettings seeds.
constexpr int kMaxCandidates = 64;
// Used as it stands by both load and save and never passed to a formatting call. Filling in the
// "%d" would lose the rectangles already stored.
constexpr const char* kProjectWindowSize = "ProjectWindowSize%d";
constexpr const char* kProjectWindowOff = "ProjectWindowOff";

// A number value: its field, and the literal default a load passes instead of the field's
// current value (none: -1 is never a literal here).
struct NumberValue {
    const char* section;
    const char* name;
    // A pointer to member, so one table can serve the load, the save and the lookup by name on
    // whichever block is passed in.
    int AppSettings::*field;
    bool literal = false;
    int literalDefault = 0;
};

// The text counterpart of NumberValue. literalDefault is a bare pointer, so it has to point at
// something that lasts as long as the table, as the string literals below do.
struct TextValue {
    const char* section;
    const char* name;
    std::string AppSettings::*field;
    bool literal = false;
    const char* literalDefault = "";
};

// #n makes the field's name the registry name as well, so renaming a field also renames its stored
// value and old settings are no longer found.
#define NUM(s, n) NumberValue{s, #n, &AppSettings::n}
#define LIT(s, n, d) NumberValue{s, #n, &AppSettings::n, true, d}
#define TXT(s, n) TextValue{s, #n, &AppSettings::n}
#define TXL(s, n, d) TextValue{s, #n, &AppSettings::n, true, d}

// A row here is enough to have a number loaded, saved and found by name. With NUM a missing value
// keeps the field, so a Tab of 8 stays 8; with LIT it is reset, so a missing Size becomes 100
// whatever the field held.
const NumberValue kNumbers[] = {
    NUM(kEnv, BuckUpFile), NUM(kEnv, HScroll), NUM(kEnv, VScroll), NUM(kEnv, VFastScroll),
    NUM(kEnv, FlatToolbar), NUM(kEnv, FrameMaxSize), NUM(kEnv, RecWndQLW),
    NUM(kEnv, RecWndSrch), NUM(kEnv, RecWndRep), NUM(kEnv, RecWndFnc),
    NUM(kEnv, RecWndCompare), NUM(kEnv, RecWndVisual), NUM(kEnv, Beep),
    NUM(kEnv, SaveUndoClr), NUM(kEnv, CrEof), NUM(kEnv, CaretTop),
    NUM(kEnv, SrchFinishTopEnd), NUM(kEnv, SrchReverse), NUM(kEnv, ReplaceReverse),
    NUM(kEnv, DelTopOfUnderLine), NUM(kEnv, SrchTopOfStruct), NUM(kEnv, SrchBeep),
    NUM(kEnv, SrchMessage), NUM(kEnv, AutoIndent), NUM(kEnv, UnderLine),
    NUM(kEnv, ScrolCaret), NUM(kEnv, DblSel), NUM(kEnv, NotLowDel), NUM(kEnv, Direct),
    NUM(kEnv, ResetSel), NUM(kEnv, CloseLow), NUM(kEnv, TagStrSel), NUM(kEnv, SpcTabDel),
    NUM(kEnv, TabSpcQLW), NUM(kEnv, IndentSpcQLW), NUM(kEnv, DispTabSpac),
    NUM(kEnv, SearchStrQLW), NUM(kEnv, UseBackupPath), NUM(kEnv, UseOpenCloseParth),
    NUM(kEnv, CyaretNotMove), NUM(kEnv, HalfScroll), NUM(kEnv, ComparativeFile),
    NUM(kEnv, DispFull), NUM(kEnv, Tab), NUM(kEnv, Indent), NUM(kEnv, EditMaxSize),
    NUM(kEnv, FileKanshi), NUM(kEnv, ImgSave), NUM(kEnv, SaveTime), NUM(kEnv, AutoSave),
    NUM(kEnv, Wheel), NUM(kEnv, ReadNewFile), NUM(kEnv, LayerOptionUpdate),
    NUM(kEnv, ReadLayerOn), NUM(kEnv, LayerAllOn), NUM(kEnv, InTellisence),
    NUM(kEnv, InTellisenceChar), NUM(kEnv, ItsDispFncList), NUM(kEnv, PasteReserveWord),
    NUM(kEnv, RecentFileLine), NUM(kEnv, RecentWorkspaceLine), NUM(kEnv, RecentFile),
    NUM(kEnv, RecentWorkspace), NUM(kEnv, DisableObjectResize), NUM(kEnv, ObjPaste),
    NUM(kEnv, ChgTabToSpace), NUM(kEnv, LayerIndent), NUM(kEnv, NoReplaceLayer),
    LIT(kEnv, OpenLogFile, 0), LIT(kEnv, BatchBuildErrStop, 0), LIT(kEnv, BuildErrStop, 0),
    LIT(kEnv, DispMessageStopBuild, 1), LIT(kEnv, OpenLastWorkSpace, 1),
    LIT(kEnv, CheckIncFileExist, 1), LIT(kEnv, RestoreEachWorkspace, 0),
    LIT(kEnv, UseExEditor, 0),
    LIT("DefFont", Size, 100),
    LIT(kVssSettingsSection, CheckinOnClose, 1),
    LIT("Position", OutputWnd, 0), LIT("Position", PrjWnd, 0),
};

// Works as the number table does: a missing TXT value keeps the field's text, a missing TXL value
// puts the literal in its place.
const TextValue kTexts[] = {
    TXL(kEnv, BkFileExt_QLW, ".bkl"), TXL(kEnv, BkFileExt_TEXT, ".bak"),
    TXT(kEnv, TopChainAri), TXT(kEnv, TopChainNai), TXT(kEnv, Help1), TXT(kEnv, Help2),
    TXT(kEnv, Help3), TXT(kEnv, UserExt1), TXT(kEnv, UserExt2), TXT(kEnv, UserExt3),
    TXT(kEnv, UserExt4), TXT(kEnv, BackupDir), TXT(kEnv, PathOpenCloseDir),
    TXT(kEnv, MacroDir), TXT(kEnv, PasteReserveFileName), TXL(kEnv, ExEditor, ""),
    TXL(kEnv, TagJumpFormat, ""),
    TXL("DefFont", FaceName, "ＭＳ ゴシック"),
    TXL(kVssSettingsSection, VssPath, ""), TXL(kVssSettingsSection, VssSrcsafeIniPath, ""),
};

#undef NUM
#undef LIT
#undef TXT
#undef TXL

// Points into TextColours rather than AppSettings. These rows are read by LoadTextColours and have
// no part in SaveSettings.
struct ColourValue {
    const char* name;
    uint32_t TextColours::*field;
};

const ColourValue kColours[] = {
    {"CharColor", &TextColours::CharColor},       {"BkColor", &TextColours::BkColor},
    {"UnderlineColor", &TextColours::UnderlineColor}, {"CrlfColor", &TextColours::CrlfColor},
    {"ReadOnlyColor", &TextColours::ReadOnlyColor}, {"ErrColor", &TextColours::ErrColor},
    {"WarningColor", &TextColours::WarningColor},
};

std::string CandidateName(int i) {
    return "Keyword_Paste" + std::to_string(i);
}

// Up to five leading digits as a 16-bit number.
uint16_t ReadCoordinate(std::string_view field) {
    // Wider than the result because five digits reach 99999; the cast keeps the low 16 bits, so
    // "70000" gives 4464.
    uint32_t v = 0;
    // Stops at the first character that is not a digit: "12a" gives 12, while an empty field or
    // "-5" gives 0.
    for (size_t i = 0; i < field.size() && i < 5 && field[i] >= '0' && field[i] <= '9'; ++i)
        v = v * 10 + uint32_t(field[i] - '0');
    return uint16_t(v);
}

void ReadProjectWindowRect(std::string_view text, ProjectWindowRect& rect) {
    // Nothing stored leaves the rectangle as the caller had it.
    if (text.empty()) return;
    std::string_view fields[4];
    for (int i = 0; i < 3; ++i) {
        const size_t semi = text.find(';');
        fields[i] = text.substr(0, semi);
        // Without a further ';' the rest becomes empty and the remaining fields read as 0:
        // "10;500" gives top 10, bottom 500, left 0, right 0.
        text = semi == std::string_view::npos ? std::string_view{} : text.substr(semi + 1);
    }
    fields[3] = text;
    // The order top, bottom, left, right must match the text SaveSettings builds.
    rect.top = ReadCoordinate(fields[0]);
    rect.bottom = ReadCoordinate(fields[1]);
    rect.left = ReadCoordinate(fields[2]);
    rect.right = ReadCoordinate(fields[3]);
}

void ReadCandidateWords(const CRegistry& reg, AppSettings& s) {
    s.candidateWords.clear();
    const std::string first = reg.GetString(kEnv, "Keyword_Paste0", "");
    // PasteReserveWord must already be loaded here. The seeded words live in memory only until the
    // next save; with the switch off and no first word, the loop below ends at once and the list
    // stays empty.
    if (s.PasteReserveWord && first.empty()) {
        for (const std::string& w : DefaultPreprocessorWords()) {
            if (w.empty() || int(s.candidateWords.size()) >= kMaxCandidates) break;
            s.candidateWords.push_back(w);
        }
        return;
    }
    for (int i = 0; i < kMaxCandidates; ++i) {
        std::string w = i == 0 ? first : reg.GetString(kEnv, CandidateName(i).c_str(), "");
        // The first gap ends the list: with values 0, 1 and 3 stored, only two words are read.
        if (w.empty()) break;
        s.candidateWords.push_back(std::move(w));
    }
}

// Some values out of range go back to a default and others are clamped: a DblSel of 7 becomes 0,
// but a Wheel of 40 becomes 16. Stored numbers are unsigned, so 0xFFFFFFFF arrives here as -1,
// which is what the tests below zero catch.
void Correct(AppSettings& s) {
    if (s.DblSel < 0 || s.DblSel > 2) s.DblSel = 0;
    if (s.RecentFileLine < 0 || s.RecentFileLine > 4) s.RecentFileLine = 1;
    if (s.RecentWorkspaceLine < 0 || s.RecentWorkspaceLine > 4) s.RecentWorkspaceLine = 1;
    // A negative count becomes 1, whereas 0 becomes 5.
    if (s.InTellisenceChar < 0) s.InTellisenceChar = 1;
    if (s.InTellisenceChar == 0) s.InTellisenceChar = 5;
    if (s.InTellisenceChar > 30) s.InTellisenceChar = 30;
    if (s.SaveTime == 0) s.SaveTime = 10;
    if (s.Wheel > 16) s.Wheel = 16;
}

} // namespace

// Built at the first call and kept until the program ends, so callers may hold the reference. The
// order is the order of the seeded list: "#define" becomes candidate 0.
const std::vector<std::string>& DefaultPreprocessorWords() {
    static const std::vector<std::string> words = {
        "#define", "#ifdef", "#elseif", "#else", "#endif", "#elif", "#if", "#ifndef",
        "#include", "#undef", "#line", "#error", "#pragma", "#asm", "#endasm"};
    return words;
}

// The order decides the stored names: the 33 words become Keyword_C0 ("__asm") to Keyword_C32
// ("while").
const std::vector<std::string>& DefaultCKeywords() {
    static const std::vector<std::string> words = {
        "__asm", "auto", "break", "case", "char", "const", "continue", "default", "do",
        "double", "else", "enum", "extern", "float", "for", "goto", "if", "int", "long",
        "register", "return", "short", "signed", "sizeof", "static", "struct", "switch",
        "typedef", "union", "unsigned", "void", "volatile", "while"};
    return words;
}

AppSettings DefaultSettings(int systemWheelLines, uint32_t systemWindowColour) {
    AppSettings s;
    // The Wheel row has no literal default, so a block made here and then loaded keeps this value
    // when none is stored.
    s.Wheel = systemWheelLines > 0 ? systemWheelLines : 3;
    s.colours.BkColor = systemWindowColour;
    return s;
}

void LoadSettings(const CRegistry& reg, AppSettings& s) {
    for (const NumberValue& v : kNumbers) {
        // The trip through uint32_t and back keeps negative numbers: -1 goes out as 0xFFFFFFFF and
        // returns as -1.
        const uint32_t fallback = uint32_t(v.literal ? v.literalDefault : s.*v.field);
        s.*v.field = int(reg.GetDword(v.section, v.name, fallback));
    }
    for (const TextValue& v : kTexts)
        s.*v.field = reg.GetString(v.section, v.name,
                                   v.literal ? v.literalDefault : (s.*v.field).c_str());
    // Must follow the number loop, whose raw values it corrects. The store keeps the uncorrected
    // numbers until the next save.
    Correct(s);
    ReadCandidateWords(reg, s);
    ReadProjectWindowRect(reg.GetString(kEnv, kProjectWindowSize, ""), s.projectWindowRect);
    // Only the exact text "OFF" clears the flag; "ON", a missing value or other text leaves it as
    // it was.
    if (reg.GetString(kEnv, kProjectWindowOff, "") == "OFF") s.showProjectWindowAtStart = false;
}

// Collects every change in one batch, whose commit gives the result. Rows are written whether they
// changed or not, so after a successful save the defaults of a load no longer apply to them.
bool SaveSettings(const CRegistry& reg, const AppSettings& s) {
    platform::RegistryBatch batch(reg.root());
    const std::string base = reg.base_path();
    for (const NumberValue& v : kNumbers)
        batch.set_dword(base + v.section, v.name, uint32_t(s.*v.field));
    for (const TextValue& v : kTexts) batch.set(base + v.section, v.name, s.*v.field);
    const std::string env = base + kEnv;
    // Clears the old list first. If five words shrank to two, values 2 to 4 would otherwise remain
    // and the next load would read them as part of the list.
    for (int i = 0; i < kMaxCandidates; ++i) batch.delete_value(env, CandidateName(i));
    for (int i = 0; i < int(s.candidateWords.size()) && i < kMaxCandidates; ++i) {
        // An empty word leaves a gap, and the next load stops there, so words after it are not
        // read back.
        if (s.candidateWords[i].empty())
            batch.delete_value(env, CandidateName(i));
        else
            batch.set(env, CandidateName(i), s.candidateWords[i]);
    }
    const ProjectWindowRect& r = s.projectWindowRect;
    batch.set(env, kProjectWindowSize,
              std::to_string(r.top) + ";" + std::to_string(r.bottom) + ";" +
                  std::to_string(r.left) + ";" + std::to_string(r.right));
    // Written from projectWindowOpen, not from the flag a load sets. Unless the frame sets it
    // before the save, the default false stores "OFF".
    batch.set(env, kProjectWindowOff, s.projectWindowOpen ? "ON" : "OFF");
    return batch.commit();
}

void LoadTextColours(const CRegistry& reg, TextColours& colours) {
    // The current colour is the fallback, so a system window colour already in BkColor survives
    // when none is stored.
    for (const ColourValue& c : kColours)
        colours.*c.field = reg.GetDword(kEnv, c.name, colours.*c.field);
}

int RegistrySettingsReader::GetInt(std::string_view section, std::string_view key, int fallback) {
    // A string_view need not end in a null character, so the names are copied into strings that
    // last until the call returns.
    return int(registry_.GetDword(std::string(section).c_str(), std::string(key).c_str(), uint32_t(fallback)));
}

std::string RegistrySettingsReader::GetString(std::string_view section, std::string_view key,
                                              std::string_view fallback) {
    return registry_.GetString(std::string(section).c_str(), std::string(key).c_str(),
                               std::string(fallback).c_str());
}

void LoadLayerRules(const CRegistry& reg, LayerRules& rules) {
    RegistrySettingsReader reader(reg);
    // Replaces the whole set; what the caller had in `rules` does not serve as a fallback.
    rules = LayerRules::Read(reader);
}

void WriteLayerRuleValues(CRegistry& reg, const LayerRules& rules) {
    // Written one by one, outside the batch of SaveSettings, and no result is passed back to the
    // caller.
    for (const LayerRuleKey& k : LayerRuleKeys())
        reg.WriteDword(kLayerRuleSection, k.name, rules.*k.rule ? 1u : 0u);
}

void LoadKeywordSettings(CRegistry& reg, KeywordSettings& k) {
    static const struct {
        const char* name;
        int KeywordSettings::*field;
    } kSwitches[] = {
        {"Keyword_C", &KeywordSettings::Keyword_C},
        {"Keyword_Com", &KeywordSettings::Keyword_Com},
        {"Keyword_Rtos", &KeywordSettings::Keyword_Rtos},
        {"Keyword_Sfr", &KeywordSettings::Keyword_Sfr},
        {"Keyword_User", &KeywordSettings::Keyword_User},
    };
    static const struct {
        const char* name;
        uint32_t KeywordSettings::*field;
    } kKeywordColours[] = {
        {"CKeywordColor", &KeywordSettings::CKeywordColor},
        {"StrKeywordColor", &KeywordSettings::StrKeywordColor},
        {"ComKeywordColor", &KeywordSettings::ComKeywordColor},
        {"RtosKeywordColor", &KeywordSettings::RtosKeywordColor},
        {"RegKeywordColor", &KeywordSettings::RegKeywordColor},
    };
    for (const auto& s : kSwitches)
        k.*s.field = int(reg.GetDword("Keyword", s.name, uint32_t(k.*s.field)));
    for (const auto& c : kKeywordColours) k.*c.field = reg.GetDword("Keyword", c.name, k.*c.field);
    // Seeding needs the switch on and Keyword_C0 missing or empty. Emptying that one value
    // therefore brings the built-in words back at the next load, over the names they use.
    if (!k.Keyword_C || !reg.GetString("Keyword", "Keyword_C0", "").empty()) return;
    platform::RegistryBatch batch(reg.root());
    int index = 0;
    for (const std::string& w : DefaultCKeywords()) {
        if (index >= kMaxCandidates) break;
        if (w.empty()) continue;
        // The index moves on only when a word is written, so the stored names have no gaps.
        batch.set(reg.base_path() + "Keyword", "Keyword_C" + std::to_string(index++), w);
    }
    // The result is not passed on; while Keyword_C0 stays empty, the next load tries again.
    batch.commit();
}

// Both names must match exactly, including case. The pointer leads into the caller's block and is
// good only as long as that block; a value written through it does not pass through Correct.
int* FindNumberSetting(AppSettings& s, std::string_view section, std::string_view name) {
    for (const NumberValue& v : kNumbers)
        if (section == v.section && name == v.name) return &(s.*v.field);
    return nullptr;
}

// Searches the text table only, so the candidate words and the project window's texts give null.
std::string* FindTextSetting(AppSettings& s, std::string_view section, std::string_view name) {
    for (const TextValue& v : kTexts)
        if (section == v.section && name == v.name) return &(s.*v.field);
    return nullptr;
}

} // namespace q3v::ide::app
