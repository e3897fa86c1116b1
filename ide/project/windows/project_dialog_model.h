// What the project dialogs decide, without a window: the project lines of the choosers and
// the project a chosen line stands for, the series and device lists of the device
// registration, the usages (input types) of the related-file dialog and its filter, the
// names a list file holds, the editing of a source list, the temporary project file of
// the settings sheet and whether a debugger is connected.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace q3v::ide {

class CWorkSpace;
class DeviceRegistry;
struct CPrjEntry;

// ---- Project choosers ----

// One project as the choosers list it. The line's own index in the workspace travels with
// the line, so two projects that show the same text stay apart.
struct ProjectChoice {
    int index = -1;
    std::string group;
    std::string title;
    std::string prjPath;
    std::string Line() const { return group + " - " + title; }
};

// Every project of the workspace that has a title, in workspace order; with
// `filterByGroup`, only those whose group equals `group` (case-sensitive).
std::vector<ProjectChoice> ProjectChoices(const CWorkSpace& ws, bool filterByGroup = false,
                                          const std::string& group = {});
// The position in `choices` of the project of that file (the current project's line);
// -1 when it is not listed.
int FindChoiceOfProject(const std::vector<ProjectChoice>& choices, const std::string& prjPath);

// ---- Project groups ----

// The first project of a group (case-sensitive name), none when the group has no project.
const CPrjEntry* FirstProjectOfGroup(const CWorkSpace& ws, const std::string& group);
int GroupProjectCount(const CWorkSpace& ws, const std::string& group);

// ---- Series and devices of the device registration ----

struct SeriesRecord {
    std::string key;       // the registration key of the series
    std::string name;      // its display name ("Name")
    std::string deviceKey; // the key that lists its devices ("Dev")
};

// The series named by "Series1", "Series2" ... of the key "Project", up to the first
// missing one.
std::vector<SeriesRecord> LoadSeriesTable(DeviceRegistry& registry);
const SeriesRecord* FindSeriesByName(const std::vector<SeriesRecord>& table, const std::string& name);
// The device names of a device key in their order, without the folder value "Dir" (any
// case).
std::vector<std::string> LoadDeviceList(DeviceRegistry& registry, const std::string& deviceKey);

// ---- Usages of project-related files ----

struct InputTypeRecord {
    std::string filter; // the first field: the text the file-type list shows
    std::string usage;  // the second field
    uint32_t flag = 0;  // 1 when the third field is "1"
    bool several = false;
    uint32_t number = 0; // the digits after "INP_TYPE"
};

// The key the usages of a series are read from: a key ending in "OX" ends in "ORVEX".
std::string InputTypesKey(const std::string& seriesKey);
// The values "INP_TYPE<n>" of that key in registry order.
std::vector<InputTypeRecord> ReadInputTypes(DeviceRegistry& registry, const std::string& seriesKey);
// The file-dialog filter: per usage its text and its patterns (the text between its first
// parentheses, or "*.*" when it has none, so every text keeps its own patterns), closed by
// "|".
std::string MakeRelatedFilter(const std::vector<InputTypeRecord>& types);

// ---- List files of the add-source dialog ----

// True for a name whose extension is LST or CSV (any case).
bool IsSourceListFile(const std::string& path);
// The names a list file holds, each made absolute against the list file's folder (names
// that cannot be resolved are dropped): a .csv file gives every non-empty field of every
// line, any other list every non-empty line. `opened` false when the file cannot be read.
std::vector<std::string> ReadSourceListFile(const std::string& path, bool& opened);
// The files of a folder whose extension is one of `extensions` (the " C ASM " form; any
// case); sub-folders are not searched. Sorted by name.
std::vector<std::string> FolderSourceFiles(const std::string& folder, const std::string& extensions);

// ---- The source list of the settings sheet (and of the wizard's source step) ----

// A list of texts with a selection; the editing of its buttons.
struct SourceListEdit {
    std::vector<std::string> items;
    std::set<int> selected;

    struct Buttons {
        bool up = false, down = false, remove = false, removeAll = false;
        bool operator==(const Buttons&) const = default;
    };
    Buttons ButtonStates() const;
    void SelectOnly(int index);
    // The first selected item one place up (down); the first item goes to the end (the
    // last to the top) and the item at its new place is selected.
    void Up();
    void Down();
    // Removes the selected items; what is selected afterwards. False when the list is
    // empty afterwards (the Add button then takes the focus).
    bool Remove();
    void RemoveAll();
    // Inserts `names` after the first selected item (at the top without a selection) in
    // their order and selects the first of them; empty names are skipped.
    void Insert(const std::vector<std::string>& names);
};

// ---- The settings sheet's temporary project ----

// Creates, exclusively, the first free "TmpPrjNNN.prj" (001 to 999) in the folder of
// `prjPath` and writes into it the real path, the version, title, series, device, the
// makefile name and the debug mode. Empty when no name is free or it cannot be written.
std::string CreateTempProjectFile(const std::string& prjPath, const std::string& title,
                                  const std::string& seriesKey, const std::string& device);

// A debugger publishes its window record; it is connected while the record's owner lives.
bool IsDebuggerConnected();

} // namespace q3v::ide
