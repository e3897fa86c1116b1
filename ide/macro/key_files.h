// The old key files in the Windows folder: "Quillo.kdf" is converted into a shortcut table;
// "Quillo4.kdf" has a record form nobody knows how to convert, so it is refused with a
// message and the next source is tried.
#pragma once

#include "ide/macro/messages.h"
#include "ide/macro/shortcut_table.h"
#include "ide/util/registry_keys.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace q3v::ide::macro {

// $Q3V_WINDIR, else PREFIX/etc/q3v0/; ends with '/'.
std::string KeyFileFolder();

// The table of a "Quillo.kdf" image (header and records); nullopt when the file is refused
// (short header, unknown version) or holds no record bytes.
std::optional<ShortcutTable> ConvertOldKeyFile(std::span<const uint8_t> bytes);

// Shows a message by its string id with one text argument.
using ShowKeyFileMessage = std::function<void(int id, const std::string& arg)>;

// The table from the key files of `folder`, else the 48 defaults. A converted file is saved
// to the store; the defaults are not.
ShortcutTable ImportKeyFiles(const std::string& folder, CRegistry& reg, bool has_main_window,
                             const ShowKeyFileMessage& show);

} // namespace q3v::ide::macro

namespace q3v::ide::macro {
// The table at start-up: the store, else the key files, else the defaults.
ShortcutTable StartupShortcuts(CRegistry& reg, const std::string& folder, bool has_main_window,
                               const ShowKeyFileMessage& show);
} // namespace q3v::ide::macro
