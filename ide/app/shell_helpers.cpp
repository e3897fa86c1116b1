/*
 * Supplies helpers that keep no state of their own between calls; what lasts lives in the
 * registry, on disk or in the caller's buffers. The version check is a chain:
 * GetProgramFileVersion reads the program's record, IsNewerProgramVersion compares it with the
 * stored value through CompareVersionText, and RecordProgramVersion stores it. Recording has to
 * come after the check, or the two versions would already be equal. CompareNoCase serves both the
 * text parts of versions and the series names.
 */
#include "ide/app/shell_helpers.h"

#include "ide/app/message_box.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "platform/version_record.h"
#include "ui/core/document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <unistd.h>

namespace q3v::ide::app {

namespace {

constexpr size_t kExtSearchLimit = 257;
constexpr int kSeriesLimit = 512;

int CompareNoCase(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // The cast matters because tolower is undefined for negative values other than EOF, which
        // bytes above 0x7F can be in a plain char.
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// An empty part is no number, so the middle part of "1..2" is compared as text.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares digit runs by value: leading zeros dropped, then length, then digits.
int CompareNumbers(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // Without leading zeros the longer run is the larger number, so "10" beats "9" on length
    // alone. Nothing is converted to an integer, so long runs cannot overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Cuts the first part off `rest`: "5.21" returns "5" and leaves "21". A trailing dot leaves
// nothing, so "1." and "1" compare as equal.
std::string_view NextPart(std::string_view& rest) {
    const size_t dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    return part;
}

} // namespace

std::string GetCurrentFolder() {
    // A path that does not fit in the buffer with its terminator makes getcwd fail, which gives an
    // empty string.
    std::array<char, 4096> buffer{};
    return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

void ChangeFileExt(std::string& name, std::string_view extension) {
    // For a name of 302 characters the floor is 45, so indexes 301 down to 45 are examined,
    // exactly 257 of them.
    const size_t floor = name.size() > kExtSearchLimit ? name.size() - kExtSearchLimit : 0;
    for (size_t i = name.size(); i > floor; --i) {
        const char c = name[i - 1];
        // Stopping at the slash keeps a dot in a folder name from being taken for the extension.
        if (c == '/') break;
        if (c == '.') {
            name.resize(i - 1);
            break;
        }
    }
    name += extension;
}

const char* SkipBlanks(const char* text) {
    if (!text) return text;
    while (*text == ' ' || *text == '\t') ++text;
    return text;
}

bool RemoveFileChecked(const char* name, bool report) {
    // Returns before the message, so a null or empty name fails silently even with `report` set.
    if (!name || !*name) return false;
    if (std::remove(name) == 0) return true;
    if (report) ShowMessageBoxFmt(2238, name);
    return false;
}

// The order decides when several facts hold: a project view wins over an editor view, and the
// output window over a special view.
int GetActiveViewKind(const ActiveViewFacts& f) {
    if (!f.hasView) return 0;
    if (f.projectView) return 5;
    if (!f.editorView) return 0;
    if (f.outputWindow) return 2;
    return f.specialView ? 3 : 1;
}

std::string GetDocumentDisplayName(const ui::Document& doc, bool dispFull, const ui::Document* output) {
    if (dispFull) return doc.GetTitle();
    // The output document is recognised by its address, not its title, and only after `dispFull`
    // has been ruled out.
    if (&doc == output) return "OutPut";
    const std::string& path = doc.GetPathName();
    if (path.empty()) return doc.GetTitle();
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + doc.GetTitle();
}

std::string FindSeriesKeyByName(const std::string& name) {
    if (name.empty()) return {};
    using platform::RootKey;
    const std::string base = "Software\\KAV Tools\\KAVDEV\\";
    std::string found;
    // The numbering must have no gaps: a missing SeriesN ends the search, while an empty one is
    // skipped. The loop goes on after a match, which is why the last one wins.
    for (int n = 1; n <= kSeriesLimit; ++n) {
        const auto series = platform::registry_get(RootKey::local_machine, base + "Project", "Series" + std::to_string(n));
        if (!series) break;
        if (series->empty()) continue;
        const auto shown = platform::registry_get(RootKey::local_machine, base + *series, "Name");
        if (shown && CompareNoCase(*shown, name) == 0) found = *series;
    }
    return found;
}

int CompareVersionText(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        if (a.empty()) return -1;
        if (b.empty()) return 1;
        const std::string_view x = NextPart(a);
        const std::string_view y = NextPart(b);
        // One part that is not all digits makes the pair compare as text: "2b" against "10" gives
        // 1, because '2' sorts after '1'.
        const int c = AllDigits(x) && AllDigits(y) ? CompareNumbers(x, y) : CompareNoCase(x, y);
        if (c != 0) return c;
    }
    return 0;
}

std::optional<std::string> GetProgramFileVersion(const std::string& programPath) {
    const auto record = platform::read_version_record(programPath);
    if (!record) return std::nullopt;
    const auto it = record->find("FileVersion");
    if (it == record->end() || it->second.empty()) return std::nullopt;
    return it->second;
}

bool IsNewerProgramVersion(const CRegistry& app, const std::optional<std::string>& programVersion,
                           std::string& version) {
    // Set on every path, so the caller has the version text even when the answer is false.
    version = programVersion.value_or("");
    if (!programVersion) return true;
    if (!app.KeyExists("Quillo_Env")) return false;
    const std::string stored = app.GetString("System", "FileVersion", "");
    return stored.empty() || CompareVersionText(*programVersion, stored) > 0;
}

void RecordProgramVersion(CRegistry& app, const std::optional<std::string>& programVersion) {
    app.WriteString("System", "FileVersion", programVersion.value_or("").c_str());
}

// `position` is the byte written last and `ring` must hold kRingSize bytes. From 1998 the byte
// goes to 1999 and the mark to 0; from 1999 the byte goes to 0 and the mark to 1. The next push
// overwrites the mark.
int PushRingByte(int position, uint8_t byte, uint8_t* ring) {
    const int next = position >= kRingSize - 1 ? 0 : position + 1;
    ring[next] = byte;
    ring[next == kRingSize - 1 ? 0 : next + 1] = 0xFF;
    return next;
}

} // namespace q3v::ide::app
