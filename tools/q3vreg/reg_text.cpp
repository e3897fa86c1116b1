#include "tools/q3vreg/reg_text.h"

#include "platform/registry_store.h"

namespace q3v::reg {

namespace rs = platform::regstore;

bool split_full_key(std::string_view full, platform::RootKey& root, std::string& key) {
    while (!full.empty() && full.back() == '\\')
        full.remove_suffix(1);
    const size_t sep = full.find('\\');
    const auto r = platform::root_key_from_name(full.substr(0, sep));
    if (!r) return false;
    root = *r;
    key.clear();
    if (sep == std::string_view::npos) return true;
    const auto k = rs::normal_key(full.substr(sep + 1));
    if (!k) return false;
    key = *k;
    return true;
}

ImportResult parse_import(std::string_view text) {
    ImportResult r;
    ImportKey* cur = nullptr;
    size_t pos = 0, number = 0;
    // A file saved by an editor that marks UTF-8 begins with the byte-order mark.
    if (text.starts_with(rs::kUtf8Bom)) pos = rs::kUtf8Bom.size();
    auto fail = [&](std::string reason) {
        r.bad_line = number;
        r.reason = std::move(reason);
        r.keys.clear();
        return r;
    };
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            if (line.back() != ']') return fail("a section line ends with ']'");
            ImportKey k;
            if (!split_full_key(line.substr(1, line.size() - 2), k.root, k.key) || k.key.empty())
                return fail("not a key below a root key");
            r.keys.push_back(std::move(k));
            cur = &r.keys.back();
            continue;
        }
        if (!cur) return fail("a value before the first section line");
        auto v = rs::parse_value_line(line);
        if (!v) return fail("not a value line (name=text, name=dword:8 hex digits, name=hex:bytes)");
        cur->values.push_back(std::move(*v));
    }
    return r;
}

std::string export_text(platform::RootKey root, std::string_view key) {
    const std::string root_name(platform::root_key_name(root));
    const std::string prefix = rs::fold(key);
    std::string out;
    for (const std::string& path : platform::registry_keys(root)) {
        const std::string f = rs::fold(path);
        if (!prefix.empty() && f != prefix &&
            !(f.size() > prefix.size() && f.starts_with(prefix) && f[prefix.size()] == '\\'))
            continue;
        out += "[" + root_name + "\\" + path + "]\n";
        if (const auto values = platform::registry_values(root, path))
            for (const auto& v : *values)
                out += rs::format_value_line(v) + "\n";
    }
    return out;
}

} // namespace q3v::reg
