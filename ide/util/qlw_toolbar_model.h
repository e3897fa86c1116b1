// The customisable tool bar without its window: the default list, the current command list
// in bar order, the commands shown as combo boxes, the image records of program and plug-in
// icons, the load of a bar from section "ToolBar", the insertion hit test and the tool-tip
// texts. The window (ide/util/windows/qlw_toolbar.h) keeps its buttons in step with it.
#pragma once

#include "ui/core/draw_surface.h"
#include "ide/util/command_ids.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CRegistry;

namespace q3v::ide::util {

inline constexpr unsigned kIdSkippedCommand = 268;
inline constexpr unsigned kFirstPluginCommand = 35000;
inline constexpr unsigned kLastPluginCommand = 35499;
inline constexpr int kMaxBarButtons = 64;
// Image numbers of the command catalogue with a meaning of their own.
inline constexpr unsigned kImageNone = 0;
inline constexpr unsigned kImageCombo = 1;
inline constexpr unsigned kImageDropDown = 441;
// Combo styles: a drop-down with an edit field, and a drop-down list.
inline constexpr unsigned kComboStyleDropDown = 0x2;
inline constexpr unsigned kComboStyleDropDownList = 0x3;

// The external tools' commands, tool 0 to 9 (32995 is the registration command).
std::span<const unsigned> ExToolCommands();
// The tool's number for an external-tool command, -1 for any other command.
int ExToolIndex(unsigned command);

// The command catalogue as the bars ask it: a command's button image number, none for a
// command it does not know.
class ButtonCatalogue {
public:
    virtual ~ButtonCatalogue() = default;
    virtual std::optional<unsigned> ButtonImage(unsigned command) const = 0;
};
// The commands of the two default sets and the frame's own buttons.
const ButtonCatalogue& DefaultButtonCatalogue();
// The tool tip of a default-set button, null for a command shown with its own text.
const char* DefaultButtonTip(unsigned command);

// One slot of the bar as the window builds it.
struct ToolbarSlot {
    enum Kind { separator, button, combo } kind = separator;
    unsigned command = 0; // 0 for a plain separator
    unsigned image = 0;   // image number (buttons)
    bool dropDown = false;
    friend bool operator==(const ToolbarSlot&, const ToolbarSlot&) = default;
};

struct ToolbarComboEntry {
    unsigned command;
    unsigned style;
};

// A program's or plug-in's icon in the bar's image list.
struct ToolbarImageRecord {
    std::string path; // compared without case
    int kind = 0;     // icon index in the file; 0 for program icons
    int imageIndex = -1;
};

class CQlwToolbarModel {
public:
    void SetDefaultButtons(std::span<const uint32_t> ids);
    // The default list; the customisation page shows a bar's defaults from it.
    const std::vector<uint32_t>& GetDefaultButtons() const { return defaults_; }
    void AddComboEntry(unsigned command, unsigned style);
    const std::vector<ToolbarComboEntry>& ComboEntries() const { return combo_entries_; }
    // The style of the command's combo entry, none when it has none.
    std::optional<unsigned> ComboStyle(unsigned command) const;

    // Inserts the slot of one command at `position` (clamped to the end): 0 a separator, 268
    // nothing, a known command with an image a button, a combo command with an entry a
    // placeholder; anything else is left out. The slot made, none when nothing went in.
    std::optional<ToolbarSlot> InsertButton(int position, unsigned command,
                                            const ButtonCatalogue& catalogue);
    // Appends a button with its own image (plug-in, external tool, Debug, Edit).
    void AppendButton(unsigned command, unsigned image);
    void InsertButtonSlot(int position, const ToolbarSlot& slot);
    bool RemoveSlot(int index);
    void RemoveAllButtons();
    // RemoveAllButtons, then the default list.
    void ApplyDefaultButtons(const ButtonCatalogue& catalogue);
    // The bar from "<prefix>Cnt" and "<prefix>0".. ("StdBtn", "BldBtn"): a missing or zero
    // count gives the defaults, at most 64 are read, a missing value is a separator. True
    // when the stored list was used. `value` reads a number of section "ToolBar".
    using ValueReader = std::function<uint32_t(const std::string& name, uint32_t fallback)>;
    bool LoadButtons(const ValueReader& value, std::string_view prefix, const ButtonCatalogue& catalogue);
    // The reader of "ToolBar" below the registry accessor.
    static ValueReader RegistryReader(const CRegistry& registry);

    const std::vector<ToolbarSlot>& Slots() const { return slots_; }
    // The command of every slot in bar order, 0 for a separator.
    std::vector<unsigned> CommandIds() const;
    int ButtonCount() const { return static_cast<int>(slots_.size()); }
    int CommandToIndex(unsigned command) const;
    bool HasCommand(unsigned command) const { return CommandToIndex(command) >= 0; }
    bool HasSearchCombo() const { return HasCommand(kIdSearchCombo); }
    bool HasBuildModeCombo() const { return HasCommand(kIdBuildModeCombo); }
    bool HasProjectCombo() const { return HasCommand(kIdProjectCombo); }

    // Image records.
    void AddImageRecord(std::string path, int kind, int imageIndex);
    void FreeImageRecords() { images_.clear(); }
    // The image index of the record with that path (without case) and kind, -1 when none.
    int GetToolDllBtnBmpIdx(const char* path, int kind) const;

private:
    std::vector<uint32_t> defaults_;
    std::vector<ToolbarComboEntry> combo_entries_;
    std::vector<ToolbarSlot> slots_;
    std::vector<ToolbarImageRecord> images_;
};

// The insertion hit test on the buttons' rectangles (bar client coordinates, in bar order).
// A button containing the point: its index, or with `insertion` the next one when the point
// is right of its middle (the last button keeps its own). Else with `insertion` the count when
// the point is right of the last examined button, within its height and within `barWidth`;
// otherwise -1.
int HitTestButton(std::span<const ui::Rect> buttons, int x, int y, bool insertion, int barWidth);

// What the tool tips read.
struct ToolTipSources {
    std::function<std::string()> recentFile0;   // entry 0 of the recent-file list
    std::function<std::string()> currentFolder; // the current folder
    std::function<bool()> recording;            // key operations are being recorded
    std::function<std::string(unsigned)> pluginMenuText;
    // The tip registered for external tool n, none when the frame's list lacks it.
    std::function<std::optional<std::string>(int)> exToolTip;
};
// The tip of a command handled by the bar itself; none for the others (the action's text).
std::optional<std::string> ToolTipText(unsigned command, const ToolTipSources& sources);
// "ﾌｧｲﾙの履歴" tip: the path relative to the folder, cut to 50 characters and "...".
std::string FileHistoryTip(const std::string& path, const std::string& folder);
// A plug-in command's menu text up to its first "(" without any "&".
std::string PluginTip(const std::string& menuText);

} // namespace q3v::ide::util
