// External tools: up to ten programs or documents of the user's own, each with parameters,
// a start folder and three display texts, kept in the registry key "ExTool" of the
// environment's settings. This holds the tool list with its storage and availability, the
// launch, and the logic of the registration and entry dialogs (ide/build/windows).
#pragma once

#include "ide/editor/editor_host.h"
#include "ide/util/messages.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CRegistry;

namespace q3v::ide {

// The commands of the ten positions are util::ExToolCommands() (ide/util/qlw_toolbar_model.h).
inline constexpr int kMaxExTools = 10;
inline constexpr unsigned kIdExToolRegister = 32995;
inline constexpr size_t kExToolPathMax = 260; // command, parameters and work folder, typed
inline constexpr size_t kExToolTextMax = 32;  // menu, status and tooltip texts, in bytes

inline constexpr int kMsgE1700 = 2200; // the tool could not be started
inline constexpr int kMsgE1708 = 2214; // another tool has the menu text
inline constexpr int kMsgE1719 = 2258; // the work folder is not a folder

struct ExToolEntry {
    std::string command, parameters, workFolder;
    std::string menuText, statusText, toolTipText;
    int32_t imageIndex = 0;
    bool operator==(const ExToolEntry&) const = default;
};

// Whether a tool's command can be started or opened as written: an existing file at that
// path, a relative one in the current folder (a bare name found only along PATH does not
// count).
bool ExToolCommandAvailable(const std::string& command);
// Where the command is found: as written, else a bare name along PATH; nullopt when not.
std::optional<std::string> FindToolOnSearchPath(const std::string& command);

class ExToolList {
  public:
    std::vector<ExToolEntry>& Tools() { return tools_; }
    const std::vector<ExToolEntry>& Tools() const { return tools_; }
    const ExToolEntry* At(int position) const;
    int32_t BarFlag() const { return barFlag_; }
    void SetBarFlag(int32_t on) { barFlag_ = on; }

    // Reads the list from "ExTool" of `reg` (the environment's settings): positions until
    // the first empty command; the image index is the position.
    void Load(const CRegistry& reg);
    // Deletes the values of all ten positions, writes the tools in order and the bar flag;
    // false when a write failed (the tools written before it stay).
    bool Save(CRegistry& reg) const;

    // At each rebuild of the external-tool bar: a registered tool is available when its
    // command is, the other positions are not.
    void UpdateAvailability();
    bool Available(int position) const;

  private:
    std::vector<ExToolEntry> tools_;
    std::array<bool, kMaxExTools> available_{};
    int32_t barFlag_ = 0;
};

// How a tool is started: a program directly from an argument vector in its folder, not
// waited for; anything else through the desktop's handler. Tests give a recording one.
class ExToolLauncher {
  public:
    virtual ~ExToolLauncher() = default;
    virtual bool Start(const std::vector<std::string>& argv, const std::string& folder) = 0;
    virtual bool Open(const std::string& file, const std::string& folder) = 0;
};
// Child processes (detached) and ui::ShellOpenFile.
ExToolLauncher& SystemExToolLauncher();

// Starts the tool at the position: an executable command (the program found as written or
// along PATH) with its parameters split into words, in its work folder; another file goes
// to the desktop. E1700 with the command when that fails.
void RunExTool(const ExToolList& list, int position, ExToolLauncher& launcher,
               MessageSink& messages);

// The working copy of the registration dialog: rows, the selected row and the rules of
// its buttons.
class ExToolDlgModel {
  public:
    explicit ExToolDlgModel(std::vector<ExToolEntry> rows);
    struct Buttons {
        bool add = false, edit = false, remove = false, removeAll = false, up = false, down = false;
        bool operator==(const Buttons&) const = default;
    };
    const std::vector<ExToolEntry>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    void Select(int row) {
        selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
    }
    Buttons ButtonState() const;
    // Inserted at the selected row (at the end without one) and selected.
    void Add(ExToolEntry entry);
    void Replace(int row, ExToolEntry entry);
    // The selected row removed; the row now at its place is selected, or the one before it.
    void Remove();
    void RemoveAll();
    // The selected row swapped with the next (the last one moves to the top) or with the
    // previous one (the first moves to the bottom); it stays selected.
    void MoveDown();
    void MoveUp();
    // The column's width in capital "M" characters: 1 when empty, else one more than the
    // longest menu text in bytes (of its CP932 form).
    int ColumnChars() const;

  private:
    std::vector<ExToolEntry> rows_;
    int selected_ = -1;
};

// The entry dialog's checks on OK: 0 when they pass, else the message shown and the field
// that gets the focus (kExToolFieldCommand ...).
enum class ExToolField { none, command, workFolder, menuText };
struct ExToolEntryCheck {
    int message = 0;
    ExToolField focus = ExToolField::none;
};
ExToolEntryCheck CheckExToolEntry(const ExToolEntry& entry, std::string_view openedMenuText,
                                  const std::vector<ExToolEntry>& rows);
// OK is enabled when the command and the menu text are not empty.
bool ExToolEntryComplete(const ExToolEntry& entry);
// A browsed program: the command becomes the path, the work folder its folder with its
// final '/', the three texts its name without extension cut to 32 CP932 bytes (whole
// characters); the parameters stay.
void ApplyBrowsedTool(ExToolEntry& entry, const std::string& path);

// A UTF-8 text cut to at most `max` bytes of its CP932 form, whole characters only.
std::string CutToCp932Bytes(const std::string& utf8, size_t max);
// Every "&" doubled, so that a label shows it literally.
std::string DoubleAmpersands(std::string_view text);
// The longest prefix that, followed by "...", fits `width` as `measure` gives it (at least
// one character), or the text itself when it fits. Characters stay whole.
std::string FitTextToWidth(const std::string& text, int width,
                           const std::function<int(const std::string&)>& measure);

} // namespace q3v::ide
