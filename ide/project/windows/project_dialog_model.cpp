/*
 * Supplies the project dialogs with their data and list logic, without touching a widget. A series
 * record from LoadSeriesTable leads on to the rest: its deviceKey selects the devices in
 * LoadDeviceList, its key the input types in ReadInputTypes, which MakeRelatedFilter turns into a
 * file filter. Source names come from list files or folders, and SourceListEdit keeps an ordered
 * list of names together with the selected indexes, which its methods must change in step. Lookups
 * that find nothing answer with null, -1 or an empty result.
 */
#include "ide/project/windows/project_dialog_model.h"
#include "ide/util/ascii_case.h"

#include "ide/build/tool_host.h"
#include "ide/project/project_ini.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "ui/core/ini_text.h"
#include "ide/util/list_file_reader.h"
#include "platform/runtime_dir.h"
#include "platform/shared_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace q3v::ide {

namespace {


// The extension of a name in the " EXT " form, empty without one.
std::string ExtensionWord(const std::string& path) {
    // The blanks on both sides make a later find match whole words: "a.lst" gives " LST ", which
    // is in " LST CSV ", while " ST " is not. A name ending in a bare dot counts as having no
    // extension.
    std::string ext;
    if (!CFileUtil::GetExtension(path, ext) || ext.size() < 2) return {};
    return " " + UpperAscii(ext.substr(1)) + " ";
}

} // namespace

// ---- Project choosers ----

const CPrjEntry* FirstProjectOfGroup(const CWorkSpace& ws, const std::string& group) {
    // Entries without a systemName belong to no group and never match, not even an empty group
    // name.
    for (int i = 0; i < ws.GetProjectCount(); ++i)
        if (const CPrjEntry* e = ws.GetProject(i); e && e->systemName && *e->systemName == group)
            return e;
    return nullptr;
}

int GroupProjectCount(const CWorkSpace& ws, const std::string& group) {
    int n = 0;
    for (int i = 0; i < ws.GetProjectCount(); ++i)
        if (const CPrjEntry* e = ws.GetProject(i); e && e->systemName && *e->systemName == group)
            ++n;
    return n;
}

std::vector<ProjectChoice> ProjectChoices(const CWorkSpace& ws, bool filterByGroup,
                                          const std::string& group) {
    std::vector<ProjectChoice> out;
    for (int i = 0; i < ws.GetProjectCount(); ++i) {
        const CPrjEntry* e = ws.GetProject(i);
        if (!e) continue;
        ProjectChoice c;
        // This is the workspace's index, not the position in the result. If project 0 has no title
        // it is skipped, and the first choice carries index 1.
        c.index = i;
        c.group = e->systemName ? *e->systemName : std::string();
        c.title = e->data.GetStoredTitle();
        c.prjPath = e->data.GetFilePath();
        if (c.title.empty()) continue;
        // An empty group switches the filter off rather than selecting the projects without a
        // group.
        if (filterByGroup && !group.empty() && c.group != group) continue;
        out.push_back(std::move(c));
    }
    return out;
}

// Returns the position in choices, which can differ from the choice's index member.
int FindChoiceOfProject(const std::vector<ProjectChoice>& choices, const std::string& prjPath) {
    if (prjPath.empty()) return -1;
    for (size_t i = 0; i < choices.size(); ++i)
        if (CFileUtil::IsSamePath(choices[i].prjPath, prjPath)) return static_cast<int>(i);
    return -1;
}

// ---- Series and devices ----

std::vector<SeriesRecord> LoadSeriesTable(DeviceRegistry& registry) {
    std::vector<SeriesRecord> out;
    // Numbering starts at 1 and ends at the first missing or empty value, so a gap hides the
    // series after it.
    for (int n = 1;; ++n) {
        std::string key = registry.GetValue("Project", "Series" + std::to_string(n));
        if (key.empty()) break;
        SeriesRecord r;
        r.key = key;
        r.name = registry.GetValue(key, "Name");
        r.deviceKey = registry.GetValue(key, "Dev");
        out.push_back(std::move(r));
    }
    return out;
}

// The pointer refers into the caller's table and is valid only while that table is neither changed
// nor destroyed.
const SeriesRecord* FindSeriesByName(const std::vector<SeriesRecord>& table, const std::string& name) {
    for (const SeriesRecord& r : table)
        if (!name.empty() && r.name == name) return &r;
    return nullptr;
}

std::vector<std::string> LoadDeviceList(DeviceRegistry& registry, const std::string& deviceKey) {
    std::vector<std::string> out;
    if (deviceKey.empty()) return out;
    // The device names are the names of the values, not their texts. The value "dir", in any case,
    // is not a device.
    for (const DeviceRegistry::Value& v : registry.GetValues(deviceKey))
        if (!v.name.empty() && !EqualNoCase(v.name, "dir")) out.push_back(v.name);
    return out;
}

// ---- Usages ----

std::string InputTypesKey(const std::string& seriesKey) {
    std::string key = seriesKey;
    // Only the ending is replaced: "ABOX" becomes "ABORVEX", and a key with another ending is used
    // as it is.
    if (key.size() >= 2 && key.compare(key.size() - 2, 2, "OX") == 0) key.replace(key.size() - 2, 2, "ORVEX");
    return key;
}

std::vector<InputTypeRecord> ReadInputTypes(DeviceRegistry& registry, const std::string& seriesKey) {
    std::vector<InputTypeRecord> out;
    if (seriesKey.empty()) return out;
    constexpr std::string_view kPrefix = "INP_TYPE";
    for (const DeviceRegistry::Value& v : registry.GetValues(InputTypesKey(seriesKey))) {
        if (v.name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        InputTypeRecord r;
        // "INP_TYPE12" gives 12; a name without digits after the prefix gives 0. Records stay in
        // the order the registry returns them, not sorted by number.
        r.number = static_cast<uint32_t>(std::strtoul(v.name.c_str() + kPrefix.size(), nullptr, 10));
        const std::string text = v.text.substr(0, 260);
        // The text has the form filter, usage and switches, separated by bars. "C (*.c)|Src|1,0"
        // gives filter "C (*.c)" and usage "Src"; the second bar is at 11, so position 12 sets
        // flag to 1 and position 14 leaves several false. The character between the two switches
        // is not checked. Without any bar the whole text is the filter.
        const size_t a = text.find('|');
        r.filter = text.substr(0, a);
        if (a != std::string::npos) {
            const size_t b = text.find('|', a + 1);
            r.usage = text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
            if (b != std::string::npos) {
                r.flag = b + 1 < text.size() && text[b + 1] == '1' ? 1 : 0;
                r.several = b + 3 < text.size() && text[b + 3] == '1';
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Each type adds its label and the pattern from its parentheses: "C (*.c)" alone gives "C
// (*.c)|*.c||". Without parentheses the pattern is "*.*", and a missing closing one takes the rest
// of the text. The extra bar ends the list, so no types give just "|".
std::string MakeRelatedFilter(const std::vector<InputTypeRecord>& types) {
    std::string filter;
    for (const InputTypeRecord& t : types) {
        filter += t.filter + "|";
        const size_t open = t.filter.find('(');
        const size_t close = open == std::string::npos ? open : t.filter.find(')', open + 1);
        if (open != std::string::npos)
            filter += t.filter.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        else
            filter += "*.*";
        filter += "|";
    }
    return filter + "|";
}

// ---- List files ----

bool IsSourceListFile(const std::string& path) {
    const std::string word = ExtensionWord(path);
    return !word.empty() && std::string(" LST CSV ").find(word) != std::string::npos;
}

std::vector<std::string> ReadSourceListFile(const std::string& path, bool& opened) {
    std::vector<std::string> names;
    std::vector<std::string> raw;
    // Lets the caller tell a file that could not be opened from one that holds no names, since
    // both return an empty list.
    opened = false;
    if (ExtensionWord(path) == " CSV ") {
        CListFileReader reader;
        if (!reader.Open(path)) return names;
        opened = true;
        while (reader.ReadList()) {
            std::string field;
            // Every field of every record is a name, so one row may list several files.
            for (int i = 0; reader.GetAt(i, field); ++i)
                if (!field.empty()) raw.push_back(field);
        }
    } else {
        std::ifstream in(CFileUtil::ResolvePath(path), std::ios::binary);
        if (!in) return names;
        opened = true;
        std::string line;
        while (std::getline(in, line)) {
            // The stream is binary, so the carriage return of a CR LF line end is still there and
            // would become part of the name.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) raw.push_back(line);
        }
    }
    for (const std::string& r : raw) {
        std::string full;
        // Names are resolved against the list file's own path. Those that cannot be resolved are
        // left out without a report.
        if (CFileUtil::GetAbsolutePath(full, path, r) && !full.empty()) names.push_back(full);
    }
    return names;
}

std::vector<std::string> FolderSourceFiles(const std::string& folder, const std::string& extensions) {
    std::vector<std::string> out;
    std::error_code ec;
    // The extensions need a blank before and after each one, as in " C ASM ": the search word
    // brings its own blanks, so a plain "C" would match nothing.
    const std::string exts = UpperAscii(extensions);
    // With the error code, a folder that cannot be opened yields no files instead of an exception.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string path = entry.path().string();
        const std::string word = ExtensionWord(path);
        if (!word.empty() && exts.find(word) != std::string::npos) out.push_back(path);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Source list editing ----

SourceListEdit::Buttons SourceListEdit::ButtonStates() const {
    Buttons b;
    if (items.empty()) return b;
    b.remove = b.removeAll = true;
    // Moving needs at least two items and exactly one selected. Several selected items can still
    // be removed, and removing all needs no selection.
    b.up = b.down = items.size() > 1;
    if (selected.empty()) b.up = b.down = b.remove = false;
    else if (selected.size() > 1) b.up = b.down = false;
    return b;
}

// An index outside the list leaves nothing selected.
void SourceListEdit::SelectOnly(int index) {
    selected.clear();
    if (index >= 0 && index < static_cast<int>(items.size())) selected.insert(index);
}

void SourceListEdit::Up() {
    if (selected.empty() || items.empty()) return;
    const int i = *selected.begin();
    // The first item wraps to the end: with a selected, a b c becomes b c a and the selection
    // follows to index 2.
    if (i == 0) {
        std::rotate(items.begin(), items.begin() + 1, items.end());
        SelectOnly(static_cast<int>(items.size()) - 1);
    } else {
        std::swap(items[i], items[i - 1]);
        SelectOnly(i - 1);
    }
}

void SourceListEdit::Down() {
    if (selected.empty() || items.empty()) return;
    const int i = *selected.begin();
    if (i == static_cast<int>(items.size()) - 1) {
        // Rotating through reverse iterators brings the last item to the front: a b c becomes c a
        // b.
        std::rotate(items.rbegin(), items.rbegin() + 1, items.rend());
        SelectOnly(0);
    } else {
        std::swap(items[i], items[i + 1]);
        SelectOnly(i + 1);
    }
}

// Returns whether any items are left. Without a selection nothing is removed.
bool SourceListEdit::Remove() {
    if (selected.empty()) return !items.empty();
    const int first = *selected.begin();
    // Erasing from the highest index down keeps the remaining selected indexes valid.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it < static_cast<int>(items.size())) items.erase(items.begin() + *it);
    selected.clear();
    if (items.empty()) return false;
    if (items.size() == 1) SelectOnly(0);
    else SelectOnly(std::min(first, static_cast<int>(items.size()) - 1));
    return true;
}

void SourceListEdit::RemoveAll() {
    items.clear();
    selected.clear();
}

void SourceListEdit::Insert(const std::vector<std::string>& names) {
    // New names go behind the first selected item, or to the front without a selection. Inserting
    // x y into a b with a selected gives a x y b, with x selected.
    int at = !items.empty() && !selected.empty() ? *selected.begin() + 1 : 0;
    const int start = at;
    bool any = false;
    for (const std::string& n : names) {
        if (n.empty()) continue;
        items.insert(items.begin() + std::min(at, static_cast<int>(items.size())), n);
        ++at;
        any = true;
    }
    if (any) SelectOnly(start);
}

// ---- Temporary project ----

std::string CreateTempProjectFile(const std::string& prjPath, const std::string& title,
                                  const std::string& seriesKey, const std::string& device) {
    std::string folder, name;
    CFileUtil::SplitPath(prjPath, &folder, &name);
    if (folder.empty()) return {};
    std::string temp;
    for (int n = 1; n < 1000 && temp.empty(); ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        // The name is appended directly, so folder has to end with its separator.
        const std::string candidate = folder + "TmpPrj" + number + ".prj";
        // Made exclusively: a name another run took meanwhile is passed over.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Only a taken name is worth another number; any other error gives up at once.
            if (errno == EEXIST) continue;
            return {};
        }
        ::close(fd);
        temp = candidate;
    }
    if (temp.empty()) return {};
    CIniText text;
    const std::string main = "VorazorOvazeri";
    IniSet(text, main, "Path", prjPath);
    IniSet(text, main, "Version", "5.00");
    IniSet(text, main, "Title", title);
    IniSet(text, main, "Series", seriesKey);
    IniSet(text, main, "Device", device);
    // The make file is named after the temporary project, TmpPrj001.mak for TmpPrj001.prj, while
    // Path above still points to the original one.
    IniSet(text, "Tools", "MakeFile", CFileUtil::ChangeExtension(temp, ".mak"));
    IniSet(text, main, "DebugMode", "0");
    if (!SaveIni(text, temp)) {
        // The file was already created empty to reserve its name, so a failed save has to remove
        // it.
        std::remove(temp.c_str());
        return {};
    }
    return temp;
}

bool IsDebuggerConnected() {
    const std::string dir = platform::runtime_dir_path();
    for (const char* name : {"PIP_QuibHwnd.mem", "PIP_DornHwnd.mem"})
        if (auto record = platform::read_window_record(dir, name))
            if (platform::window_record_alive(dir, *record)) return true;
    return false;
}

} // namespace q3v::ide
