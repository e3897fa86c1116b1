// Old key files: a 32-byte header whose fourth byte is the version, then records of three
// little-endian 16-bit words (key, modifiers, old command number).
#include "ide/macro/key_files.h"

#include "ide/macro/shortcut_store.h"
#include "platform/install_layout.h"
#include "platform/open_file.h"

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
    {100, 57600}, {105, 57601}, {115, 30002}, {120, 57602}, {125, 57603}, {130, 57604},
    {135, 32809}, {155, 57607}, {175, 57665}, {200, 57643}, {210, 57635}, {215, 57634},
    {220, 32103}, {225, 57637}, {230, 30106}, {235, 30108}, {240, 30109}, {245, 30110},
    {250, 30111}, {255, 30112}, {300, 30200}, {305, 30201}, {310, 30202}, {315, 30203},
    {405, 30301}, {410, 30302}, {420, 30303}, {430, 30303}, {440, 30305}, {445, 30306},
    {460, 30308}, {470, 30304}, {480, 30309}, {600, 30800}, {602, 30800}, {705, 57650},
    {710, 57651}, {715, 57652}, {850, 57664},
};

// Versions 2 and 3.
constexpr OldCommand kMapB[] = {
    {100, 57600},  {105, 57601},  {110, 30002},  {115, 57602},  {120, 57603},  {125, 57604},
    {130, 32809},  {155, 57607},  {190, 57665},  {200, 57643},  {210, 57635},  {215, 57634},
    {220, 32103},  {225, 57637},  {230, 30106},  {235, 30108},  {240, 30109},  {245, 30110},
    {250, 30111},  {255, 30112},  {260, 30107},  {265, 30113},  {270, 30114},  {300, 30200},
    {305, 30201},  {325, 30203},  {330, 30204},  {405, 30301},  {410, 30302},  {420, 30303},
    {430, 30304},  {440, 30305},  {445, 30306},  {450, 30308},  {455, 30309},  {465, 30310},
    {640, 30800},  {641, 30804},  {642, 30804},  {705, 57650},  {710, 57651},  {715, 57652},
    {815, 57664},  {850, 30800},  {852, 30800},  {854, 30800},  {856, 30800},  {858, 30800},
    {2010, 30311}, {2011, 30312}, {2013, 30115}, {2014, 32853}, {2015, 30116}, {2016, 30117},
    {2017, 30118}, {2019, 30119}, {2020, 30120}, {2021, 30402}, {2022, 30313}, {2023, 32854},
    {2024, 32855},
};

struct Version {
    uint8_t version;
    size_t records;
    std::span<const OldCommand> map;
};
constexpr Version kVersions[] = {{0, 52, kMapA}, {2, 76, kMapB}, {3, 118, kMapB}};

// Commands every converted table has, with their usual keys, when the file gave them none.
constexpr SHORTCUTREC kEditKeys[] = {
    {57643, 'Z', 0, kKeyCtrl}, {57635, 'X', 0, kKeyCtrl}, {57634, 'C', 0, kKeyCtrl}, {57637, 'V', 0, kKeyCtrl}};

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
    for (const SHORTCUTREC& key : kEditKeys)
        if (KeysOfCommand(table, key.command).empty())
            table.push_back(key);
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
        bool& taken = command == 30800 ? have_settings : have_customise;
        if (command == 30800 || command == 30804) {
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
