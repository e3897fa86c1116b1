/*
 * Keeps a tool bar's contents as a list of slots and works out its hit tests and tip texts without
 * a window. LoadButtons reads a count and numbered values through a reader function and sends each
 * command through InsertButton, where the catalogue's image number decides between button, combo
 * and nothing; without a count the default list takes the same way. SetDefaultButtons and
 * AddComboEntry therefore have to come before a load, since combo commands without an entry are
 * left out. The hit test and the tip functions keep no state.
 */
#include "ide/util/qlw_toolbar_model.h"
#include "ide/util/ascii_case.h"

#include "ide/util/app_util.h"
#include "ide/util/registry_keys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace q3v::ide::util {

namespace {

// The place in the array is the tool number, so the order matters: 32994 is tool 0 and 32996 is
// tool 1, because 32995 is skipped.
constexpr std::array kExToolCommands = {32994u, 32996u, 32997u, 32998u, 32999u,
                                        33000u, 33001u, 33002u, 33003u, 33004u};

// Buttons a bar may carry until the customisation's own catalogue lists every command: an
// ordinary command's picture is its own bitmap (numbered as the command).
struct CatalogueRow {
    unsigned command;
    unsigned image;
    const char* tip; // null: the command's own text
};
// The lookups below take the first row with a matching command, and the image column also steers
// InsertButton: kImageCombo asks for a combo entry, kImageDropDown sets the drop-down flag.
constexpr CatalogueRow kCatalogue[] = {
    {kIdFirstRecentFile, kImageDropDown, "ﾌｧｲﾙの履歴"},
    {57600, 57600, "新規作成"}, {57601, 57601, "開く"}, {57602, 57602, nullptr},
    {57603, 57603, "保存"}, {57608, 57608, "ﾀﾞｲﾚｸﾄ印刷"}, {57609, 57609, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {57635, 57635, "切り取り"}, {57634, 57634, "ｺﾋﾟ-"}, {57637, 57637, "貼り付け"},
    {57643, 57643, nullptr}, {57644, 57644, nullptr},
    {30112, 30112, "ｸﾞﾛｰﾊﾞﾙ検索"}, {30108, 30108, nullptr}, {30109, 30109, nullptr},
    {30110, 30110, nullptr}, {30111, 30111, nullptr}, {30128, 30128, nullptr},
    {kIdSearchCombo, kImageCombo, nullptr}, {kIdBuildModeCombo, kImageCombo, nullptr},
    {kIdProjectCombo, kImageCombo, nullptr},
    {30200, 30200, "ひとつ上げる"}, {30201, 30201, "ひとつ下げる"},
    {30207, 30207, "下位をひとつ開く"}, {30208, 30208, "下位をひとつたたむ"},
    {32883, 32883, "ﾌﾟﾛｼﾞｪｸﾄ･ｳｨﾝﾄﾞｳを表示"}, {32933, 32933, "ｱｳﾄﾌﾟｯﾄ･ｳｨﾝﾄﾞｳを表示"},
    {57667, 57667, "Orvexのﾍﾙﾌﾟ"}, {57664, 57664, nullptr},
    {32966, 32966, "ｺﾝﾊﾟｲﾙ"}, {32967, 32967, "ﾋﾞﾙﾄﾞ"}, {32968, 32968, "ﾘﾋﾞﾙﾄﾞ"},
    {32965, 32965, "ﾋﾞﾙﾄﾞ->ﾃﾞｨﾊﾞｸﾞ"}, {32969, 32969, "ﾋﾞﾙﾄﾞの中止"},
    {33005, 33005, "ﾃﾞﾊﾞｲｽﾌｧｲﾙｲﾝｽﾄｰﾗ"}, {30500, 30500, nullptr}, {30501, 30501, nullptr},
    {30400, 30400, nullptr}, {32903, 32903, nullptr},
    {57650, 57650, nullptr}, {57651, 57651, nullptr}, {57652, 57652, nullptr}, {57649, 57649, nullptr},
};

class DefaultCatalogue : public ButtonCatalogue {
public:
    std::optional<unsigned> ButtonImage(unsigned command) const override {
        for (const CatalogueRow& row : kCatalogue)
            if (row.command == command) return row.image;
        return std::nullopt;
    }
};


constexpr size_t kTipLimit = 50;

} // namespace

std::span<const unsigned> ExToolCommands() { return kExToolCommands; }

int ExToolIndex(unsigned command) {
    for (size_t i = 0; i < kExToolCommands.size(); ++i)
        if (kExToolCommands[i] == command) return static_cast<int>(i);
    return -1;
}

const char* DefaultButtonTip(unsigned command) {
    for (const CatalogueRow& row : kCatalogue)
        if (row.command == command) return row.tip;
    return nullptr;
}

const ButtonCatalogue& DefaultButtonCatalogue() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const DefaultCatalogue catalogue;
    return catalogue;
}

void CQlwToolbarModel::SetDefaultButtons(std::span<const uint32_t> ids) { defaults_.assign(ids.begin(), ids.end()); }

void CQlwToolbarModel::AddComboEntry(unsigned command, unsigned style) { combo_entries_.push_back({command, style}); }

std::optional<unsigned> CQlwToolbarModel::ComboStyle(unsigned command) const {
    for (const ToolbarComboEntry& e : combo_entries_)
        if (e.command == command) return e.style;
    return std::nullopt;
}

void CQlwToolbarModel::InsertButtonSlot(int position, const ToolbarSlot& slot) {
    // LoadButtons and ApplyDefaultButtons count positions on even when a command is dropped, so a
    // position may lie past the end. After 57600, 268 and 44444 the command 57601 comes with
    // position 3 into a bar of one slot and goes to 1.
    const auto at = static_cast<size_t>(std::clamp(position, 0, ButtonCount()));
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), slot);
}

std::optional<ToolbarSlot> CQlwToolbarModel::InsertButton(int position, unsigned command,
                                                          const ButtonCatalogue& catalogue) {
    ToolbarSlot slot;
    // Command 0 is settled before the catalogue is asked; the slot's initial values already
    // describe a separator.
    if (command == 0) {
        InsertButtonSlot(position, slot);
        return slot;
    }
    if (command == kIdSkippedCommand) return std::nullopt;
    const std::optional<unsigned> image = catalogue.ButtonImage(command);
    if (!image || *image == kImageNone) return std::nullopt;
    slot.command = command;
    if (*image == kImageCombo) {
        if (!ComboStyle(command)) return std::nullopt;
        slot.kind = ToolbarSlot::combo;
    } else {
        slot.kind = ToolbarSlot::button;
        slot.image = *image;
        slot.dropDown = *image == kImageDropDown;
    }
    InsertButtonSlot(position, slot);
    return slot;
}

void CQlwToolbarModel::AppendButton(unsigned command, unsigned image) {
    slots_.push_back({ToolbarSlot::button, command, image, false});
}

bool CQlwToolbarModel::RemoveSlot(int index) {
    if (index < 0 || index >= ButtonCount()) return false;
    slots_.erase(slots_.begin() + index);
    return true;
}

void CQlwToolbarModel::RemoveAllButtons() { slots_.clear(); }

void CQlwToolbarModel::ApplyDefaultButtons(const ButtonCatalogue& catalogue) {
    RemoveAllButtons();
    for (size_t i = 0; i < defaults_.size(); ++i) InsertButton(static_cast<int>(i), defaults_[i], catalogue);
}

CQlwToolbarModel::ValueReader CQlwToolbarModel::RegistryReader(const CRegistry& registry) {
    // The reader refers to the registry object, which must outlive it.
    return [&registry](const std::string& name, uint32_t fallback) {
        return registry.GetDword("ToolBar", name.c_str(), fallback);
    };
}

bool CQlwToolbarModel::LoadButtons(const ValueReader& value, std::string_view prefix, const ButtonCatalogue& catalogue) {
    const std::string base(prefix);
    const uint32_t count = value(base + "Cnt", 0);
    // The fallback 0 makes a missing count and a stored 0 the same case.
    if (count == 0) {
        ApplyDefaultButtons(catalogue);
        return false;
    }
    RemoveAllButtons();
    // The limit counts values read, not slots made, so dropped commands use up places among the
    // 64.
    for (uint32_t n = 0; n < count && n < kMaxBarButtons; ++n) {
        char digits[16];
        FormatUInt(digits, n);
        const uint32_t command = value(base + digits, 0);
        InsertButton(static_cast<int>(n), command, catalogue);
    }
    return true;
}

std::vector<unsigned> CQlwToolbarModel::CommandIds() const {
    std::vector<unsigned> ids;
    ids.reserve(slots_.size());
    for (const ToolbarSlot& s : slots_) ids.push_back(s.command);
    return ids;
}

int CQlwToolbarModel::CommandToIndex(unsigned command) const {
    // Separators carry command 0, so without this line a search for 0 would return the first
    // separator.
    if (command == 0) return -1;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].command == command) return static_cast<int>(i);
    return -1;
}

void CQlwToolbarModel::AddImageRecord(std::string path, int kind, int imageIndex) {
    images_.push_back({std::move(path), kind, imageIndex});
}

int CQlwToolbarModel::GetToolDllBtnBmpIdx(const char* path, int kind) const {
    if (!path) return -1;
    for (const ToolbarImageRecord& r : images_)
        if (r.kind == kind && EqualNoCase(r.path, path)) return r.imageIndex;
    return -1;
}

int HitTestButton(std::span<const ui::Rect> buttons, int x, int y, bool insertion, int barWidth) {
    const size_t count = std::min<size_t>(buttons.size(), kMaxBarButtons);
    for (size_t i = 0; i < count; ++i) {
        const ui::Rect& r = buttons[i];
        // Left and top belong to the button, right and bottom do not, so x = 24 between buttons
        // 0..24 and 24..48 hits only the second.
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        if (!insertion) return static_cast<int>(i);
        // For a button from 0 to 24 the middle is 12: x = 12 still gives its own index, x = 13 the
        // next.
        const bool rightHalf = x > r.left + (r.right - r.left) / 2;
        return rightHalf && i + 1 < count ? static_cast<int>(i + 1) : static_cast<int>(i);
    }
    if (!insertion || count == 0) return -1;
    const ui::Rect& last = buttons[count - 1];
    if (x >= last.right && y >= last.top && y <= last.bottom && x >= 0 && x < barWidth)
        return static_cast<int>(count);
    return -1;
}

std::string FileHistoryTip(const std::string& path, const std::string& folder) {
    std::string base = folder;
    // The closing slash keeps folder /home/u from matching /home/user/a.c.
    if (!base.empty() && base.back() != '/') base += '/';
    // A path no longer than the folder text stays whole, so the result is not cut to nothing.
    std::string text = !base.empty() && path.size() > base.size() && path.compare(0, base.size(), base) == 0
                           ? path.substr(base.size())
                           : path;
    // Fifty-one characters or more become 53 with the dots; exactly 50 stay as they are.
    if (text.size() > kTipLimit) text = text.substr(0, kTipLimit) + "...";
    return text;
}

std::string PluginTip(const std::string& menuText) {
    std::string text;
    for (char c : menuText) {
        // The cut falls right at the bracket, so "&Open (x64)" keeps its blank and gives "Open ".
        if (c == '(') break;
        if (c != '&') text += c;
    }
    return text;
}

// The sources may be left empty; each is tested first because calling an empty std::function
// throws. A missing recent-file or plug-in source gives an empty tip, while a missing exToolTip
// gives none.
std::optional<std::string> ToolTipText(unsigned command, const ToolTipSources& sources) {
    if (command == kIdFirstRecentFile) {
        const std::string recent = sources.recentFile0 ? sources.recentFile0() : std::string();
        return FileHistoryTip(recent, sources.currentFolder ? sources.currentFolder() : std::string());
    }
    if (command == kIdMacroRecord)
        return std::string(sources.recording && sources.recording() ? "記録終了" : "ｷｰ操作の記録");
    if (command >= kFirstPluginCommand && command <= kLastPluginCommand)
        return PluginTip(sources.pluginMenuText ? sources.pluginMenuText(command) : std::string());
    if (const int tool = ExToolIndex(command); tool >= 0 && sources.exToolTip) return sources.exToolTip(tool);
    return std::nullopt;
}

} // namespace q3v::ide::util
