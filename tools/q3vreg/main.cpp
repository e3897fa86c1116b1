// q3vreg: the registry store from the command line.
//
//   q3vreg list [KEY]                      subkeys ("NAME\") and values of a key (the roots)
//   q3vreg get KEY NAME                    one value ("@" names the default value)
//   q3vreg set [--dword|--hex] KEY NAME VALUE
//   q3vreg delete KEY [NAME]               a value, or the key with everything below it
//   q3vreg import FILE                     the export form; all or nothing
//   q3vreg export [KEY]                    the export form of a key or of every root
//
// KEY starts with its root key: HKEY_CURRENT_USER\Software\KAV Tools\Orvex. Exit codes:
// 0 done, 1 failed (not found, refused, bad input), 2 wrong usage.
#include "platform/open_file.h"
#include "platform/registry.h"
#include "platform/registry_store.h"
#include "tools/q3vreg/reg_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace q3v;
using platform::RootKey;

constexpr RootKey kRoots[] = {RootKey::classes_root, RootKey::current_user,
                              RootKey::local_machine, RootKey::users, RootKey::current_config};

int usage() {
    std::fputs("usage: q3vreg list [KEY] | get KEY NAME | set [--dword|--hex] KEY NAME VALUE |\n"
               "              delete KEY [NAME] | import FILE | export [KEY]\n"
               "KEY begins with its root key, e.g. HKEY_CURRENT_USER\\Software\\KAV Tools\n",
               stderr);
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "q3vreg: %s\n", message.c_str());
    return 1;
}

std::string value_name(const std::string& arg) {
    return arg == "@" ? std::string() : arg;
}

bool parse_key(const std::string& arg, RootKey& root, std::string& key) {
    return reg::split_full_key(arg, root, key);
}

// The value text of a line in the store's form, after "name=".
std::string shown(const platform::RegistryValue& v) {
    if (v.type == platform::ValueType::sz) return v.data;
    platform::RegistryValue named = v;
    named.name = "x";
    return platform::regstore::format_value_line(named).substr(2);
}

int cmd_list(const std::vector<std::string>& a) {
    if (a.size() > 1) return usage();
    if (a.empty()) {
        for (RootKey r : kRoots)
            std::printf("%s\\\n", std::string(platform::root_key_name(r)).c_str());
        return 0;
    }
    RootKey root;
    std::string key;
    if (!parse_key(a[0], root, key)) return fail("bad key: " + a[0]);
    const auto values = key.empty() ? std::optional<std::vector<platform::RegistryValue>>(
                                          std::vector<platform::RegistryValue>{})
                                    : platform::registry_values(root, key);
    if (!key.empty() && !platform::registry_key_exists(root, key))
        return fail("no such key: " + a[0]);
    for (const std::string& sub : platform::registry_subkeys(root, key))
        std::printf("%s\\\n", sub.c_str());
    if (values)
        for (const auto& v : *values)
            std::printf("%s\n", platform::regstore::format_value_line(v).c_str());
    return 0;
}

int cmd_get(const std::vector<std::string>& a) {
    if (a.size() != 2) return usage();
    RootKey root;
    std::string key;
    if (!parse_key(a[0], root, key) || key.empty()) return fail("bad key: " + a[0]);
    const auto v = platform::registry_get_value(root, key, value_name(a[1]));
    if (!v) return fail("no value " + a[1] + " in " + a[0]);
    std::printf("%s\n", shown(*v).c_str());
    return 0;
}

int cmd_set(std::vector<std::string> a) {
    platform::ValueType type = platform::ValueType::sz;
    if (!a.empty() && (a[0] == "--dword" || a[0] == "--hex")) {
        type = a[0] == "--dword" ? platform::ValueType::dword : platform::ValueType::binary;
        a.erase(a.begin());
    }
    if (a.size() != 3) return usage();
    RootKey root;
    std::string key;
    if (!parse_key(a[0], root, key) || key.empty()) return fail("bad key: " + a[0]);
    platform::RegistryValue v{value_name(a[1]), type, a[2]};
    if (type != platform::ValueType::sz) {
        // The number in decimal or 0x hex, the bytes as pairs separated by commas.
        std::string line = "x=";
        if (type == platform::ValueType::dword) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(a[2].c_str(), &end, 0);
            if (a[2].empty() || *end || a[2][0] == '-' || n > 0xFFFFFFFFull)
                return fail("not a 32-bit number: " + a[2]);
            char buf[32];
            std::snprintf(buf, sizeof buf, "dword:%08llx", n);
            line += buf;
        } else {
            line += "hex:" + a[2];
        }
        const auto parsed = platform::regstore::parse_value_line(line);
        if (!parsed) return fail("not hex bytes (like 0a,ff): " + a[2]);
        v.data = parsed->data;
    }
    if (!platform::registry_set_value(root, key, v))
        return fail("cannot write " + platform::registry_dir(root));
    return 0;
}

int cmd_delete(const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2) return usage();
    RootKey root;
    std::string key;
    if (!parse_key(a[0], root, key) || key.empty()) return fail("bad key: " + a[0]);
    if (a.size() == 2) {
        if (!platform::registry_get_value(root, key, value_name(a[1])))
            return fail("no value " + a[1] + " in " + a[0]);
        if (!platform::registry_delete_value(root, key, value_name(a[1])))
            return fail("cannot write " + platform::registry_dir(root));
        return 0;
    }
    if (!platform::registry_key_exists(root, key)) return fail("no such key: " + a[0]);
    if (!platform::registry_delete_key(root, key))
        return fail("cannot write " + platform::registry_dir(root));
    return 0;
}

int cmd_import(const std::vector<std::string>& a) {
    if (a.size() != 1) return usage();
    std::string text;
    if (!platform::read_file_into(a[0], text)) return fail("cannot read " + a[0]);
    const reg::ImportResult r = reg::parse_import(text);
    if (r.bad_line)
        return fail(a[0] + ":" + std::to_string(r.bad_line) + ": " + r.reason +
                    "; nothing imported");
    // One batch per root, all committed together: nothing is written when one root's store
    // cannot be.
    std::vector<platform::RegistryBatch> batches;
    for (RootKey root : kRoots) {
        platform::RegistryBatch& batch = batches.emplace_back(root);
        for (const reg::ImportKey& k : r.keys) {
            if (k.root != root) continue;
            batch.create_key(k.key);
            for (const auto& v : k.values)
                batch.set(k.key, v);
        }
    }
    std::vector<platform::RegistryBatch*> all;
    std::string folders;
    for (size_t i = 0; i < batches.size(); ++i) {
        if (!batches[i].size()) continue;
        all.push_back(&batches[i]);
        const std::string dir = platform::registry_dir(kRoots[i]);
        if (folders.find(dir) == std::string::npos) folders += (folders.empty() ? "" : " or ") + dir;
    }
    if (!platform::RegistryBatch::commit_all(all))
        return fail("cannot write " + folders + "; nothing imported");
    return 0;
}

int cmd_export(const std::vector<std::string>& a) {
    if (a.size() > 1) return usage();
    std::string out = "; q3v0 registry export\n";
    if (a.empty()) {
        for (RootKey r : kRoots)
            out += reg::export_text(r, "");
    } else {
        RootKey root;
        std::string key;
        if (!parse_key(a[0], root, key)) return fail("bad key: " + a[0]);
        if (!key.empty() && !platform::registry_key_exists(root, key))
            return fail("no such key: " + a[0]);
        out += reg::export_text(root, key);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string verb = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (verb == "list") return cmd_list(args);
    if (verb == "get") return cmd_get(args);
    if (verb == "set") return cmd_set(args);
    if (verb == "delete") return cmd_delete(args);
    if (verb == "import") return cmd_import(args);
    if (verb == "export") return cmd_export(args);
    return usage();
}
