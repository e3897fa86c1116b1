// The project file (.prj): the main keys, the file sections and the build commands, moved
// between a loaded text and a project entry; and loading and saving a project whole.
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <cstdlib>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// Both names must match the keys' home in files already on disk: lookups are exact, so a changed
// spelling would make every key under it read as missing.
constexpr const char* kMain = "VorazorOvazeri";
constexpr const char* kTools = "Tools";
// The longest value, in bytes, that Cut lets through; a 5200-byte title is written as its first
// 5119 bytes.
constexpr size_t kMaxValue = 5119;

struct FileSection {
    int kind;
    const char* section;
    const char* key;
};
// SaveProject pairs row i with entry i of its kFileBits, so a row added or moved here needs the
// same change there.
constexpr FileSection kFileSections[] = {
    {kKindSource, "SrcFile", "Source"},
    {kKindInclude, "IncFile", "Include"},
    {kKindOther, "OtherFile", "Other"},
};

// Returns a pointer into the static table, so nobody frees it; an unknown kind gives null, which
// the callers test.
const FileSection* SectionOf(int kind) {
    for (const auto& s : kFileSections)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// Never reports a bad number: text without leading digits gives 0, and "12abc" gives 12.
uint32_t ParseUnsigned(const std::string& s) {
    return static_cast<uint32_t>(std::strtoul(s.c_str(), nullptr, 10));
}

std::string Cut(std::string_view v) {
    return std::string(v.substr(0, kMaxValue));
}

} // namespace

// Fills the main settings only; the file lists and build commands have their own readers. False
// comes from one place, a MakeFile value that AbsolutePath cannot resolve, and by then the path,
// title, series and device are already set in the entry.
bool CWorkSpace::ReadProjectFile(const CIniText& text, const std::string& prjPath,
                                 CPrjEntry& entry) {
    CPrjData& d = entry.data;
    d.SetFilePath(prjPath);
    std::string dir = FolderOf(prjPath);
    // The fallback title is what follows the folder in prjPath, which relies on FolderOf returning
    // a leading part of that same path.
    std::string title = CutAtLineEnd(IniGetString(text, kMain, "Title"));
    if (title.empty())
        title = prjPath.substr(dir.size());
    d.SetTitle(title);
    d.SetSeries(IniGetString(text, kMain, "Series"));
    std::string device = IniGetString(text, kMain, "Device");
    if (!device.empty())
        d.SetDevice(device); // a missing device file is shown, the project still loads
    // A stored name is taken relative to the project's folder. Without one the makefile sits
    // beside the project, so /p/a.prj gets /p/a.mak.
    std::string make = IniGetString(text, kTools, "MakeFile");
    auto makeAbs = make.empty() ? std::optional<std::string>(WithExtension(prjPath, ".mak"))
                                : AbsolutePath(make, dir);
    if (!makeAbs)
        return false;
    d.SetMakeFileName(*makeAbs);
    d.debugger = IniGetString(text, kTools, "Debugger");
    // Drops one trailing blank at most; a value ending in two keeps one.
    if (!d.debugger.empty() && d.debugger.back() == ' ')
        d.debugger.pop_back();
    d.debuggerOptions = IniGetString(text, kTools, "DebOption");
    // IniGet rather than IniGetString, so a missing key leaves debugMode as it was instead of
    // setting it to 0. Any non-zero number becomes 1.
    if (auto mode = IniGet(text, kMain, "DebugMode"))
        d.debugMode = std::strtol(mode->c_str(), nullptr, 10) != 0 ? 1 : 0;
    // Kept apart from the selected target; WriteProjectMain falls back on it, so saving early does
    // not lose the setting.
    std::string target = IniGetString(text, kMain, "Target");
    if (!target.empty())
        d.targetSetting = target;
    bool other = d.IsOtherFamily();
    d.debCpuReset = ParseUnsigned(IniGetString(text, kTools, "DebCpuReset", other ? "0" : "1"));
    d.debSymReset = ParseUnsigned(IniGetString(text, kTools, "DebSymReset", "1"));
    // Overrides what was just read: with a device set outside the other family, a stored
    // DebSymReset=0 still comes back as 1.
    if (!d.GetDevice().empty() && !other)
        d.debSymReset = 1;
    d.multiLoad = ParseUnsigned(IniGetString(text, kTools, "MuitiLoad", "0"));
    int count = static_cast<int>(ParseUnsigned(IniGetString(text, kTools, "LoadPrjNum", "0")));
    d.loadProjects.clear();
    for (int i = 0; i < count; ++i) {
        std::string v = IniGetString(text, kTools, "LoadPrj" + std::to_string(i));
        // A gap is skipped, not taken as the end, because LoadPrjNum sets the length: with a count
        // of 3 and no LoadPrj1, entries 0 and 2 are loaded.
        if (v.empty())
            continue;
        // A path that cannot be resolved is kept as written rather than dropped from the list.
        auto abs = AbsolutePath(v, dir);
        d.loadProjects.push_back(abs ? *abs : v);
    }
    return true;
}

// Run ReadProjectFile first: without a file path in the entry this returns silently and reads
// nothing. Files are added to what the entry already holds, and missing may be null when the
// caller wants no report.
void CWorkSpace::ReadFileSection(const CIniText& text, CPrjEntry& entry, int kind,
                                 std::vector<std::string>* missing) {
    const FileSection* s = SectionOf(kind);
    if (!s || entry.data.GetFilePath().empty())
        return;
    // Governs reporting only, for sources as well as includes; files are added to the entry either
    // way.
    bool check = host_.GetInt("Quillo_Env", "CheckIncFileExist", 1) != 0;
    IniIndex index(text);
    for (int n = 1; n <= kMaxFileKeys; ++n) {
        std::string v = index.GetString(s->section, s->key + std::to_string(n));
        // The first absent or empty key ends the list: with Source1 and Source3 but no Source2,
        // only Source1 is read.
        if (v.empty())
            break;
        if (kind == kKindOther) {
            entry.data.AddOtherFile(v);
            continue;
        }
        bool exists = true;
        const std::string* stored = entry.data.AddFile(v, kind, nullptr, &exists);
        // The name reported is the one the entry stored, not the text read from the file; nothing
        // is reported when AddFile returns null.
        if (stored && !exists && check && missing)
            missing->push_back(*stored);
    }
}

// Unlike the file lists, both command lists are replaced, so reading twice does not double them.
// Each ends at its first gap or at kMaxBuildCommands.
void CWorkSpace::ReadBuildCmdSection(const CIniText& text, CPrjEntry& entry) {
    for (auto [key, list] : {std::pair{"Before", &entry.data.beforeCommands},
                             std::pair{"After", &entry.data.afterCommands}}) {
        list->clear();
        for (int n = 1; n <= kMaxBuildCommands; ++n) {
            std::string v = IniGetString(text, "BuildBefore-AfterCmd", key + std::to_string(n));
            if (v.empty())
                break;
            list->push_back(v.substr(0, 5118));
        }
    }
}

// Changes the text in memory only; SaveProject does the writing. Keys are set one by one rather
// than the sections rebuilt, so other keys in them survive.
bool CWorkSpace::WriteProjectMain(CIniText& text, const CPrjEntry& entry) {
    const CPrjData& d = entry.data;
    std::string dir = FolderOf(d.GetFilePath());
    // ReadProjectFile does not read this key back; it resolves names against the path it is given,
    // so a project moved to another folder still finds its files.
    IniSet(text, kMain, "Path", Cut(dir));
    IniSet(text, kMain, "Version", "5.00");
    IniSet(text, kMain, "Title", Cut(CutAtLineEnd(d.GetTitle())));
    IniSet(text, kMain, "Series", Cut(d.GetSeries()));
    IniSet(text, kMain, "Device", Cut(d.GetDevice()));
    IniSet(text, kTools, "MakeFile", Cut(RelativePath(d.GetMakeFileName(), dir)));
    IniSet(text, kTools, "Debugger", Cut(d.debugger));
    IniSet(text, kTools, "DebOption", Cut(d.debuggerOptions));
    // With plug-in build modes present, a DebugMode line already in the text stays untouched.
    if (d.pluginBuildModes == 0)
        IniSet(text, kMain, "DebugMode", std::to_string(d.debugMode));
    // The selected target, else the setting read (the plug-ins may not have reported yet).
    std::string target = d.GetCurrentTarget();
    if (target.empty())
        target = d.targetSetting;
    // With no target known from either source, the Target key in the text keeps its old value.
    if (!target.empty())
        IniSet(text, kMain, "Target", Cut(target));
    IniSet(text, kTools, "DebCpuReset", std::to_string(d.debCpuReset));
    IniSet(text, kTools, "DebSymReset", std::to_string(d.debSymReset));
    IniSet(text, kTools, "MuitiLoad", std::to_string(d.multiLoad));
    // Every old key goes, also those past the first 20, so no stale entry outlives the list.
    for (int i = 0; i < 20 || IniGet(text, kTools, "LoadPrj" + std::to_string(i)); ++i)
        IniRemoveKey(text, kTools, "LoadPrj" + std::to_string(i));
    // The reader trusts this count, so it has to agree with the keys written next, numbered from
    // 0.
    IniSet(text, kTools, "LoadPrjNum", std::to_string(d.loadProjects.size()));
    for (size_t i = 0; i < d.loadProjects.size(); ++i)
        IniSet(text, kTools, "LoadPrj" + std::to_string(i), Cut(RelativePath(d.loadProjects[i], dir)));
    return true;
}

// The keys of a file section, numbered by the file's position in its list.
static std::vector<std::pair<std::string, std::string>> FileSectionKeys(const CPrjData& d,
                                                                       const FileSection& s) {
    // Numbers start at 1, as ReadFileSection counts: the first source file becomes Source1, its
    // name relative to the project's folder.
    std::vector<std::pair<std::string, std::string>> keys;
    std::string dir = FolderOf(d.GetFilePath());
    int count = s.kind == kKindOther ? d.GetOtherFileCount() : d.GetFileCount(s.kind, false);
    for (int i = 0; i < count; ++i) {
        const std::string* name =
            s.kind == kKindOther ? d.GetOtherFile(i) : d.GetFileName(i, s.kind, false);
        if (name)
            keys.emplace_back(s.key + std::to_string(i + 1), RelativePath(*name, dir));
    }
    return keys;
}

// Shared by WriteBuildCmdSection and SaveProject, so both number the commands alike, from 1.
static std::vector<std::pair<std::string, std::string>> BuildCmdKeys(const CPrjData& d) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (size_t i = 0; i < d.beforeCommands.size(); ++i)
        keys.emplace_back("Before" + std::to_string(i + 1), d.beforeCommands[i]);
    for (size_t i = 0; i < d.afterCommands.size(); ++i)
        keys.emplace_back("After" + std::to_string(i + 1), d.afterCommands[i]);
    return keys;
}

bool CWorkSpace::WriteFileSection(CIniText& text, const CPrjEntry& entry, int kind) {
    const FileSection* s = SectionOf(kind);
    if (!s)
        return false;
    // Removed first because keys are only added below: if a list shrank from five files to three,
    // the old fourth and fifth keys would be read back.
    IniRemoveSection(text, s->section);
    for (const auto& [key, value] : FileSectionKeys(entry.data, *s))
        IniSet(text, s->section, key, value);
    return true;
}

bool CWorkSpace::WriteBuildCmdSection(CIniText& text, const CPrjEntry& entry) {
    IniRemoveSection(text, "BuildBefore-AfterCmd");
    for (const auto& [key, value] : BuildCmdKeys(entry.data))
        IniSet(text, "BuildBefore-AfterCmd", key, value);
    return true;
}

// Starts from the file as it is on disk, so sections outside the mask, and those of other owners,
// are carried over. A missing file loads as an empty text and is created; only a failed load stops
// the save.
bool CWorkSpace::SaveProject(CPrjEntry* entry, uint32_t sections) {
    static constexpr uint32_t kFileBits[] = {kSaveSources, kSaveIncludes, kSaveOthers};
    bool ok = false;
    CIniText text;
    if (entry && LoadIni(text, entry->data.GetFilePath()) != IniLoad::failed &&
        (!(sections & kSaveMainKeys) || WriteProjectMain(text, *entry))) {
        // The file sections go to the end, as written key by key they would; built as text
        // they cost one pass however many files a project holds.
        std::string tail;
        for (size_t i = 0; i < std::size(kFileSections); ++i) {
            if (!(sections & kFileBits[i]))
                continue;
            const FileSection& s = kFileSections[i];
            // Done even when the list is now empty: SectionText then gives no text, so the section
            // disappears from the file.
            IniRemoveSection(text, s.section);
            tail += SectionText(s.section, FileSectionKeys(entry->data, s));
        }
        if (sections & kSaveBuildCommands) {
            IniRemoveSection(text, "BuildBefore-AfterCmd");
            tail += SectionText("BuildBefore-AfterCmd", BuildCmdKeys(entry->data));
        }
        ok = SaveIniWithTail(text, entry->data.GetFilePath(), tail);
        // Set only after a successful write, and only for the current project.
        if (ok && entry == current_)
            makefileOutOfDate_ = true;
    }
    // Reports every failure, a null entry included (with an empty path), so callers need no
    // message of their own.
    if (!ok)
        host_.ShowMessageBox(msg::kF0113Save, 0, {entry ? entry->data.GetFilePath() : std::string()},
                             kMbIconError);
    return ok;
}

// With no current project this returns false without a message, unlike SaveProject given a null
// entry.
bool CWorkSpace::SaveCurProject(uint32_t sections) {
    return current_ && SaveProject(current_, sections);
}

} // namespace q3v::ide
