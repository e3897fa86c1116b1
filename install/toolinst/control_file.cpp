#include "install/toolinst/control_file.h"

#include <cstdint>
#include <cstdio>

#include "install/toolinst/medium_path.h"
#include "install/toolinst/product_links.h"
#include "platform/profile.h"

namespace q3v::toolinst {

namespace {

// The value as a profile read into a buffer of `size` bytes gives it.
std::string read(const std::string& file, std::string_view section, std::string_view key,
                 std::string_view fallback, size_t size) {
    std::string v = platform::profile_get_string(file, section, key, fallback);
    if (v.size() > size - 1)
        v.resize(size - 1);
    return v;
}

constexpr size_t kValueSize = 200;

// The leading decimal number (with a sign), 0 without one; saturated far beyond any limit.
std::int64_t leading_number(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    std::int64_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        n = std::min<std::int64_t>(n * 10 + (s[i] - '0'), std::int64_t(1) << 40);
    return negative ? -n : n;
}

// Every comma-separated token (an empty last one included) as a table index; an empty value
// names no product.
std::vector<std::int64_t> link_indexes(std::string_view value, int a, int i) {
    std::vector<std::int64_t> out;
    if (value.empty())
        return out;
    size_t start = 0;
    for (size_t k = 0; k <= value.size(); ++k) {
        if (k == value.size() || value[k] == ',') {
            out.push_back(a + (leading_number(value.substr(start, k - start)) - i));
            start = k + 1;
        }
    }
    return out;
}

bool store_links(const std::vector<std::int64_t>& indexes, std::vector<int>& links) {
    for (std::int64_t x : indexes) {
        if (x < 0 || x > kMaxLinkIndex)
            return false;
        links.push_back(int(x));
    }
    return true;
}

// The bytes a whole-section read needs: each line and its terminator, then one more.
size_t section_bytes(const std::vector<std::string>& lines) {
    size_t n = 1;
    for (const std::string& l : lines)
        n += l.size() + 1;
    return n;
}

int stop(int id, const std::string& suffix = "") {
    ShowMessage(id, ui::kMbOk | ui::kMbIconStop, "", suffix);
    return -1;
}

std::string section_name(const char* format, int w, int i = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, w, i);
    return buf;
}

} // namespace

std::string ComboText(const DeviceFilePackage& package) {
    return package.display_name + " " + package.note;
}

std::string GetLocalizedIniPath(const InstallerControl& control, std::string_view base,
                                std::string_view extension) {
    const std::string plain = MediumPath(control.program_folder, std::string(base) + std::string(extension));
    if (FileExists(plain))
        return plain;
    const std::string localized = MediumPath(
        control.program_folder,
        std::string(base) + (control.language == kEnglish ? "_E" : "_J") + std::string(extension));
    if (FileExists(localized))
        return localized;
    return "";
}

int ReadStartupKeys(InstallerControl& control) {
    control.control_file = GetLocalizedIniPath(control, "INSTALL", ".INI");
    if (control.control_file.empty())
        return -1;
    control.device_group = !read(control.control_file, "CD", "DEVFILEREG", "", 260).empty();
    control.preselect_first_package = !read(control.control_file, "CD", "TK", "", 260).empty();
    return 0;
}

std::string ReadLocalizedKey(const InstallerControl& control, const std::string& file,
                             std::string_view section, std::string_view key,
                             std::string_view fallback) {
    std::string v = read(file, section, key, "", kValueSize);
    if (!v.empty())
        return v;
    v = read(file, section, std::string(key) + (control.language == kEnglish ? "_eg" : "_jp"), "",
             kValueSize);
    return v.empty() ? std::string(fallback) : v;
}

std::string ReadNumberedKey(const std::string& file, std::string_view section, std::string_view key,
                            unsigned number, std::string_view fallback) {
    return read(file, section, std::string(key) + std::to_string(number), fallback, kValueSize);
}

int ReadProducts(InstallerControl& control, const std::string& file) {
    control.products.assign(1, ProductEntry{});
    control.product_count = 0;
    control.base = read(file, "CD", "BASE", "", 250);
    if (control.base.empty())
        return stop(kMsgNoBase);
    if (control.device_group)
        control.registrar = read(file, "CD", "DEVFILEREG", "DEVFILEREG.EXE", 260);
    control.product_column_size = read(file, "CD", "ProductColumnSize", "300", 50);
    control.tool_root = read(file, "CD", "ToolRoot", "Program Files", 50);

    const std::vector<std::string> lines = platform::profile_section_lines(file, "Package");
    if (section_bytes(lines) > kMaxSectionBytes)
        return stop(kMsgPackageSectionTooLong);
    control.products.clear();
    int a = 0;
    int result = 0;
    for (const std::string& line : lines) {
        if (line[0] == ';')
            continue;
        const int w = int(leading_number(line));
        const std::string package = section_name("Package%d", w);
        std::string setup_folder, menu, package_default;
        for (int i = 0;; ++i) {
            if (i == 0) {
                const std::string path = read(file, package, "Path", "", kValueSize);
                menu = read(file, package, "Menu", "0", kValueSize);
                package_default = read(file, package, "Default", "", kValueSize);
                if (path.empty()) {
                    result = stop(kMsgNoPath);
                    break;
                }
                setup_folder = MediumPath(control.program_folder, path);
            }
            const std::string section = section_name("Product%d_%d", w, i);
            ProductEntry e;
            e.name = ReadLocalizedKey(control, file, section, "Product", "");
            if (e.name.empty())
                break;
            const std::string size = ReadLocalizedKey(control, file, section, "FileSize", "");
            if (size.empty()) {
                result = stop(kMsgNoFileSize);
                break;
            }
            if (a >= kMaxProducts) {
                result = stop(kMsgTooManyProducts);
                break;
            }
            e.package = w;
            const std::int64_t bytes = leading_number(size);
            e.size_text = std::to_string(bytes > 0 ? std::uint64_t(bytes) / 1000 : 0);
            e.selected = package_default == "0"
                             ? "0"
                             : ReadLocalizedKey(control, file, section, "DefaultFlag", "1");
            if (!store_links(link_indexes(ReadLocalizedKey(control, file, section, "PProduct", ""), a, i),
                             e.parents) ||
                !store_links(link_indexes(ReadLocalizedKey(control, file, section, "SubProduct", ""), a, i),
                             e.children)) {
                result = stop(kMsgLinkBeyondLimit);
                break;
            }
            for (unsigned n = 0;; ++n) {
                const std::string text = ReadNumberedKey(file, section, "Explain", n, "");
                if (text.empty())
                    break;
                e.explanation += text + "\r\n";
            }
            if (i == 0) {
                e.setup_folder = setup_folder;
                e.menu = menu;
            }
            control.products.push_back(std::move(e));
            ++a;
        }
        if (result != 0)
            break;
    }
    if (result == 0 && LinksFormCycle(control.products, a))
        result = stop(kMsgLinkCycle);
    control.product_count = a;
    control.products.push_back(ProductEntry{});
    return result;
}

int ReadDeviceFilePackages(InstallerControl& control, const std::string& file) {
    control.packages.clear();
    control.devices.clear();
    const std::vector<std::string> lines = platform::profile_section_lines(file, "DF");
    if (section_bytes(lines) > kMaxSectionBytes)
        return stop(kMsgDfSectionTooLong);
    for (const std::string& line : lines) {
        if (line[0] == ';')
            continue;
        DeviceFilePackage p;
        const size_t semi = line.find(';');
        std::string folder = line.substr(0, semi);
        while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\t'))
            folder.pop_back();
        if (semi != std::string::npos)
            p.note = line.substr(semi + 1);
        std::string name;
        if (control.language == kEnglish) {
            const std::string v = MediumPath(control.program_folder, folder + "\\__VSETUP.INI");
            name = read(v, "ToolInfo", "Name", "", 260);
            if (!name.empty())
                p.description_file = v;
        }
        if (p.description_file.empty()) {
            p.description_file = MediumPath(control.program_folder, folder + "\\KAVSETUP.INI");
            name = read(p.description_file, "ToolInfo", "Name", "", 260);
            if (name.empty())
                return stop(kMsgDfNoFile);
        }
        const size_t comma = name.find(',');
        if (comma == std::string::npos)
            return stop(kMsgDfIllegalName, name);
        p.display_name = name.substr(comma + 1);
        const int number = int(control.packages.size());
        const std::string& d = p.description_file;
        // The devices join the search list with their package, never without it.
        std::vector<DeviceEntry> devices;
        for (int n = 0; !read(d, section_name("Regist%d", n), "Regist", "", kValueSize).empty(); ++n) {
            const std::string section = section_name("Regist%d", n);
            for (unsigned k = 1;; ++k) {
                const std::string key = ReadNumberedKey(d, section, "Key", k, "");
                if (key.empty())
                    break;
                const size_t c = key.find(',');
                if (c == std::string::npos)
                    return stop(kMsgDfIllegalKey, key);
                const std::string device = key.substr(0, c);
                bool met = false;
                for (const std::string& known : p.device_names)
                    met = met || known == device;
                if (met)
                    continue;
                p.device_names.push_back(device);
                devices.push_back({device, number});
            }
        }
        p.device_list_text = " ";
        for (size_t i = 0; i < p.device_names.size(); ++i) {
            std::string field = p.device_names[i];
            if (field.size() < 14)
                field.resize(14, ' ');
            p.device_list_text += field;
            if (i % 4 == 3)
                p.device_list_text += "\r\n ";
        }
        control.packages.push_back(std::move(p));
        control.devices.insert(control.devices.end(), devices.begin(), devices.end());
    }
    return 0;
}

int ReadInstallIni(InstallerControl& control) {
    const std::string& file = control.control_file;
    if (file.empty()) {
        control.products.assign(1, ProductEntry{});
        control.product_count = 0;
        return -1;
    }
    if (ReadProducts(control, file) != 0)
        return -1;
    if (control.device_group && ReadDeviceFilePackages(control, file) != 0)
        return -1;
    return 0;
}

} // namespace q3v::toolinst
