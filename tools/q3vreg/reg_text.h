// The import and export text of q3vreg: the store's own form, with the root key leading
// each section line ("[HKEY_CURRENT_USER\Software\KAV Tools\Orvex\Quillo_Env]"), so that an
// export imports back unchanged.
#pragma once

#include "platform/registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::reg {

struct ImportKey {
    platform::RootKey root;
    std::string key; // below the root
    std::vector<platform::RegistryValue> values;
};

struct ImportResult {
    std::vector<ImportKey> keys;
    size_t bad_line = 0; // 1-based number of the first line that does not parse; 0: none
    std::string reason;
};

ImportResult parse_import(std::string_view text);

// A full key name "ROOT\path" split; false when the root is unknown or the path is bad.
bool split_full_key(std::string_view full, platform::RootKey& root, std::string& key);

// The export text of a key and everything below it (an empty key below a root: the root).
std::string export_text(platform::RootKey root, std::string_view key);

} // namespace q3v::reg
