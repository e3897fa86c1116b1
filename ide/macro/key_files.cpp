// Old key files: a 32-byte header whose fourth byte is the version, then records of three
// little-endian 16-bit words (key, modifiers, old command number).
#include "ide/macro/key_files.h"

#include "ide/editor/tag_jump.h"
#include "ide/macro/command_table.h"
#include "ide/macro/shortcut_store.h"
#include "ide/util/command_ids.h"
#include "platform/install_layout.h"
#include "platform/open_file.h"
#include "ui/core/frame_command_ids.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace q3v::ide::macro {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kRecordSize = 6;

struct OldCommand {
    uint16_t old_number;
    uint32_t command;
};

// Version 0.
constexpr OldCommand kMapA[] = {
    {100, kIdFileNew}, {105, kIdFileOpen}, {115, kIdInsertFile}, {120, kIdFileClose}, {125, kIdFileSave},
    {130, kIdFileSaveAs}, {135, kIdRenameSourceFile}, {155, kIdFilePrint}, {175, kIdAppExit}, {200, kIdUndo},
    {210, kIdCut}, {215, kIdCopy}, {220, kIdImageCopy}, {225, kCmdPaste}, {230, kIdDelete}, {235, kIdFind},
    {240, kIdFindUp}, {245, kIdFindDown}, {250, kIdReplace}, {255, kIdGlobalSearch}, {300, kCmdRaiseLevel},
    {305, kCmdLowerLevel}, {310, kCmdLayerToggle}, {315, kIdExpandAllBelow}, {405, kCmdLineStart},
    {410, kIdGoToLineEnd}, {420, kIdMarkJump}, {430, kIdMarkJump}, {440, kIdGoToFirstLine},
    {445, kIdGoToIndexLine}, {460, kIdGoToLastLine}, {470, kIdGoToLine}, {480, kCmdTagJump},
    {600, kIdEditorSettings}, {602, kIdEditorSettings}, {705, ui::kIdWindowCascade},
    {710, ui::kIdWindowTileHorz}, {715, ui::kIdWindowTileVert}, {850, kIdAppAbout},
};

// Versions 2 and 3.
constexpr OldCommand kMapB[] = {
    {100, kIdFileNew}, {105, kIdFileOpen}, {110, kIdInsertFile}, {115, kIdFileClose}, {120, kIdFileSave},
    {125, kIdFileSaveAs}, {130, kIdRenameSourceFile}, {155, kIdFilePrint}, {190, kIdAppExit}, {200, kIdUndo},
    {210, kIdCut}, {215, kIdCopy}, {220, kIdImageCopy}, {225, kCmdPaste}, {230, kIdDelete}, {235, kIdFind},
    {240, kIdFindUp}, {245, kIdFindDown}, {250, kIdReplace}, {255, kIdGlobalSearch}, {260, kIdGroupByKeyword},
    {265, 30113}, {270, 30114}, {300, kCmdRaiseLevel}, {305, kCmdLowerLevel}, {325, kIdExpandAllBelow},
    {330, kIdExpandToLevel}, {405, kCmdLineStart}, {410, kIdGoToLineEnd}, {420, kIdMarkJump},
    {430, kIdGoToLine}, {440, kIdGoToFirstLine}, {445, kIdGoToIndexLine}, {450, kIdGoToLastLine},
    {455, kCmdTagJump}, {465, kCmdNextTagJump}, {640, kIdEditorSettings}, {641, kIdCustomise},
    {642, kIdCustomise}, {705, ui::kIdWindowCascade}, {710, ui::kIdWindowTileHorz},
    {715, ui::kIdWindowTileVert}, {815, kIdAppAbout}, {850, kIdEditorSettings}, {852, kIdEditorSettings},
    {854, kIdEditorSettings}, {856, kIdEditorSettings}, {858, kIdEditorSettings}, {2010, kIdOneWordRight},
    {2011, kIdOneWordLeft}, {2013, kIdDeleteWord}, {2014, kIdDeleteWordRight}, {2015, kIdDeleteLine},
    {2016, kIdDeleteToLineStart}, {2017, kIdDeleteToLineEnd}, {2019, kIdWordUp}, {2020, kIdWordDown},
    {2021, kIdWindowListDlg}, {2022, kIdGoToMatchingBracket}, {2023, kIdSelectToLineStart},
    {2024, kIdSelectToLineEnd},
};

struct Version {
    uint8_t version;
    size_t records;
    std::span<const OldCommand> map;
};
constexpr Version kVersions[] = {{0, 52, kMapA}, {2, 76, kMapB}, {3, 118, kMapB}};

// Commands every converted table has, with their built-in keys, when the file gave them none.
constexpr uint32_t kEditCommands[] = {kIdUndo, kIdCut, kIdCopy, kCmdPaste};

bool KeptKey(uint32_t key) {
    return (key >= 35 && key <= 40) || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') ||
           key == 106 || key == 107 || key == 109 || (key >= 111 && key <= 123);
}

uint32_t MapCommand(std::span<const OldCommand> map, uint16_t old_number) {
    for (const OldCommand& m : map)
        if (m.old_number == old_number)
            return m.command;
    return 0;
}

uint16_t Word(std::span<const uint8_t> bytes, size_t at) {
    // Bytes past the end of a short file read as zero.
    auto byte = [&](size_t i) { return i < bytes.size() ? bytes[i] : uint8_t{0}; };
    return static_cast<uint16_t>(byte(at) | (byte(at + 1) << 8));
}

void FixUp(ShortcutTable& table) {
    const size_t checked = std::min<size_t>(table.size(), 76);
    for (size_t i = 0; i < checked; ++i)
        for (size_t j = i + 1; j < checked; ++j)
            if (table[i].key1 != 0 && table[j].command == table[i].command)
                table[j] = {};
    CompactShortcuts(table);
    for (uint32_t command : kEditCommands)
        if (KeysOfCommand(table, command).empty()) {
            const DefaultKey& key = FindCommandRow(command)->key;
            table.push_back({command, key.key, 0, key.flags});
        }
    SortShortcuts(table);
}

} // namespace

std::string KeyFileFolder() {
    if (const char* dir = std::getenv("Q3V_WINDIR"); dir && *dir) {
        std::string folder = dir;
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    return platform::installed_folder("etc/q3v0");
}

std::optional<ShortcutTable> ConvertOldKeyFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    const Version* version = nullptr;
    for (const Version& v : kVersions)
        if (v.version == bytes[3])
            version = &v;
    if (!version || bytes.size() <= kHeaderSize)
        return std::nullopt;
    const std::span<const uint8_t> records = bytes.subspan(kHeaderSize);
    ShortcutTable table;
    bool have_settings = false, have_customise = false;
    for (size_t r = 0; r < version->records; ++r) {
        const size_t at = r * kRecordSize;
        const uint32_t key = Word(records, at) & 0xFF;
        const uint16_t modifiers = Word(records, at + 2);
        if (!KeptKey(key))
            continue;
        const uint32_t command = MapCommand(version->map, Word(records, at + 4));
        if (command == 0)
            continue;
        // The settings and customise commands keep the key of their first record only.
        bool& taken = command == kIdEditorSettings ? have_settings : have_customise;
        if (command == kIdEditorSettings || command == kIdCustomise) {
            if (taken)
                continue;
            taken = true;
        }
        uint8_t flags = 0;
        if (modifiers & ~1u) // old 2 is Ctrl
            flags |= kKeyCtrl;
        if (modifiers & ~2u) // old 1 is Shift
            flags |= kKeyShift;
        table.push_back({command, key, 0, flags});
    }
    FixUp(table);
    return table;
}

ShortcutTable ImportKeyFiles(const std::string& folder, CRegistry& reg, bool has_main_window,
                             const ShowKeyFileMessage& show) {
    const std::string newer = folder + "Quillo4.kdf";
    if (std::optional<std::vector<uint8_t>> bytes = platform::read_file(newer)) {
        if (bytes->size() < 4 || (*bytes)[3] != 4)
            return DefaultShortcuts();
        if (show)
            show(kMsgKeyFileRefused, newer);
    }
    if (std::optional<std::vector<uint8_t>> bytes = platform::read_file(folder + "Quillo.kdf")) {
        if (std::optional<ShortcutTable> table = ConvertOldKeyFile(*bytes)) {
            SaveShortcuts(reg, &*table, has_main_window);
            return *table;
        }
    }
    return DefaultShortcuts();
}

} // namespace q3v::ide::macro

namespace q3v::ide::macro {

ShortcutTable StartupShortcuts(CRegistry& reg, const std::string& folder, bool has_main_window,
                               const ShowKeyFileMessage& show) {
    if (std::optional<ShortcutTable> stored = LoadShortcuts(reg, has_main_window))
        return *stored;
    return ImportKeyFiles(folder, reg, has_main_window, show);
}

} // namespace q3v::ide::macro
