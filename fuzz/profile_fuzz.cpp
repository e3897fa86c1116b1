// Private-profile files: any bytes as a settings file are read section by section, key by
// key; a new key written into the first section leaves every other value as it was read.
#include "platform/profile.h"

#include "fuzz/scratch_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string& ScratchFile() {
    static const std::string path = q3v::fuzz::ScratchFolder() + "/settings.ini";
    return path;
}

using Values = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

Values ReadAll(const std::string& path) {
    using namespace q3v::platform;
    Values all;
    for (const std::string& s : profile_sections(path)) {
        auto values = profile_section_values(path, s);
        // A lookup finds the first spelling of a key (names compared without case).
        std::vector<std::string> seen;
        for (const auto& [key, value] : values) {
            std::string folded = key;
            for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (std::find(seen.begin(), seen.end(), folded) != seen.end()) continue;
            seen.push_back(folded);
            if (profile_get_string(path, s, key, "\x01") != value) std::abort();
        }
        all.emplace_back(s, std::move(values));
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::platform;
    const std::string& path = ScratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const Values before = ReadAll(path);
    if (!before.empty() && profile_section_name_ok(before[0].first)) {
        const std::string key = "FuzzNewKey";
        bool present = false;
        for (const auto& [k, v] : before[0].second) present = present || k == "fuzznewkey" || k == key;
        if (!present && profile_write_string(path, before[0].first, key, "1")) {
            Values after = ReadAll(path);
            // The new key is found, and everything else reads as before.
            if (profile_get_string(path, before[0].first, key, "") != "1") std::abort();
            for (auto& [s, values] : after)
                std::erase_if(values, [&](const auto& kv) { return kv.first == key; });
            if (after != before) std::abort();
        }
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return 0;
}
