#include "install/devreg/setup_info.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "install/devreg/registration_names.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace q3v::install {

namespace {

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return "";
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

std::string ini_value(const std::string& file, std::string_view section, std::string_view key) {
    std::string v = platform::profile_get_string(file, section, key, "");
    if (v.size() > kSetupValueLength)
        v.resize(kSetupValueLength);
    return v;
}

std::string quoted_field(std::string_view value, int n) {
    std::string f = GetListField(value, n);
    if (f.size() >= 2)
        return f.substr(1, f.size() - 2);
    return "";
}

bool is_dev_folder(std::string_view name) {
    return EqualNoCase(name, "dev");
}

} // namespace

std::string GetListField(std::string_view value, int n) {
    size_t start = 0;
    for (int field = 0;; ++field) {
        size_t end = start;
        while (end < value.size() && value[end] != ',')
            end += platform::is_cp932_lead(static_cast<uint8_t>(value[end])) && end + 1 < value.size() ? 2 : 1;
        if (end > value.size())
            end = value.size();
        if (field == n) {
            std::string f = trim(value.substr(start, end - start));
            return f == "@" ? "" : f;
        }
        if (end >= value.size())
            return "";
        start = end + 1;
    }
}

int FieldNumber(std::string_view field) {
    std::string s(field);
    return static_cast<int>(std::strtol(s.c_str(), nullptr, 10));
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find(':') == std::string_view::npos;
}

bool IsRelativeBelow(std::string_view path) {
    if (path.empty())
        return false;
    size_t start = 0;
    while (true) {
        size_t sep = path.find_first_of("/\\", start);
        std::string_view part = path.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (!IsPlainName(part))
            return false;
        if (sep == std::string_view::npos)
            return true;
        start = sep + 1;
    }
}

std::string ReadNumberedKey(const std::string& file, std::string_view section, std::string_view name,
                            int n, size_t size) {
    std::string v = platform::profile_get_string(file, section, std::string(name) + std::to_string(n), "");
    if (size > 0 && v.size() > size - 1)
        v.resize(size - 1);
    return v;
}

void CSetupInfo::clear_ini() {
    series.clear();
    product_name.clear();
    group.clear();
    uninstaller.clear();
    parts.clear();
    dirs.clear();
    sections.clear();
    icons.clear();
    regist.clear();
    disks.clear();
    disk_count = 0;
    files.clear();
    problems_.clear();
}

bool CSetupInfo::ReadSetupIni(const std::string& file) {
    clear_ini();
    std::string name = ini_value(file, "ToolInfo", "Name");
    group = ini_value(file, "ToolInfo", "Group");
    if (name.empty() || group.empty()) {
        problems_.push_back("[ToolInfo] Name or Group is missing");
        return false;
    }
    series = GetListField(name, 0);
    product_name = GetListField(name, 1);
    uninstaller = ini_value(file, "ToolInfo", "UnInst");
    bool ok = true;
    auto refuse = [&](const std::string& what) {
        problems_.push_back(what);
        ok = false;
    };
    if (!IsPlainName(series) || !IsPlainName(product_name))
        refuse("[ToolInfo] Name: the series and the product must be plain names");
    if (!uninstaller.empty() && !IsRelativeBelow(uninstaller))
        refuse("[ToolInfo] UnInst: " + uninstaller);

    // Numbered keys up to a limit; the key past it is reported and not read.
    auto numbered = [&](std::string_view section, std::string_view key, unsigned limit,
                        const char* too_many, auto&& take) {
        for (int n = 0;; ++n) {
            std::string v = ReadNumberedKey(file, section, key, n);
            if (v.empty())
                return;
            if (static_cast<unsigned>(n) >= limit) {
                problems_.push_back(too_many);
                return;
            }
            take(v);
        }
    };
    numbered("Product", "Product", kMaxProducts, "Too Many Product in KAVSETUP.INI!", [&](const std::string& v) {
        SetupProduct p;
        p.name = GetListField(v, 0);
        p.kind = FieldNumber(GetListField(v, 3));
        std::string sel = GetListField(v, 6), exc = GetListField(v, 7);
        p.selected = sel.empty() ? 1 : FieldNumber(sel);
        p.exclusive = exc.empty() ? 0 : FieldNumber(exc);
        parts.push_back(p);
    });
    numbered("DirName", "Dir", kMaxDirs, "Too Many Dir in KAVSETUP.INI!", [&](const std::string& v) {
        SetupDir d{GetListField(v, 0), GetListField(v, 1)};
        if (!d.folder.empty() && !IsPlainName(d.folder))
            refuse("[DirName] folder: " + d.folder);
        dirs.push_back(d);
    });
    numbered("InfSect", "InfSect", kMaxInfSections, "Too Many InfSect in KAVSETUP.INI!", [&](const std::string& v) {
        SetupInfSection s{FieldNumber(GetListField(v, 0)), GetListField(v, 1), FieldNumber(GetListField(v, 3)),
                          GetListField(v, 4)};
        if (!s.subfolder.empty() && !IsPlainName(s.subfolder))
            refuse("[InfSect] subfolder: " + s.subfolder);
        if (s.part < 0 || static_cast<size_t>(s.part) >= parts.size())
            refuse("[InfSect] part index: " + v);
        if (s.folder < 0 || static_cast<size_t>(s.folder) >= std::max<size_t>(dirs.size(), 1))
            refuse("[InfSect] folder index: " + v);
        sections.push_back(s);
    });
    numbered("ICON", "Icon", kMaxIcons, "Too Many Icon in KAVSETUP.INI!", [&](const std::string& v) {
        SetupIcon i{FieldNumber(GetListField(v, 0)), GetListField(v, 1), FieldNumber(GetListField(v, 2)),
                    GetListField(v, 3)};
        if (!IsPlainName(i.name))
            refuse("[ICON] name: " + i.name);
        if (!IsRelativeBelow(i.file))
            refuse("[ICON] file: " + i.file);
        if (i.section < 0 || static_cast<size_t>(i.section) >= sections.size())
            refuse("[ICON] section index: " + v);
        icons.push_back(i);
    });
    for (int n = 0;; ++n) {
        std::string section = "Regist" + std::to_string(n);
        std::string head = ini_value(file, section, "Regist");
        if (head.empty())
            break;
        if (static_cast<unsigned>(n) >= kMaxRegistEntries) {
            problems_.push_back("Too Many Regist in KAVSETUP.INI!");
            break;
        }
        SetupRegistEntry e;
        e.part = FieldNumber(GetListField(head, 0));
        e.key = GetListField(head, 1);
        for (int k = 0;; ++k) {
            std::string key = "Key" + std::to_string(k);
            // A key that exists with an empty value still counts.
            if (platform::profile_get_string(file, section, key, "\x01") == "\x01")
                break;
            std::string v = ini_value(file, section, key);
            SetupRegistValue value{GetListField(v, 0), GetListField(v, 1)};
            if (EqualNoCase(value.name, "Dir"))
                e.dir = value.text;
            else
                e.values.push_back(value);
        }
        regist.push_back(std::move(e));
    }
    // A description without parts (one cut short, say) has nothing to install.
    if (parts.empty())
        refuse("[Product]: no Product0, nothing to install");
    return ok;
}

std::string CSetupInfo::GetSectionDestination(const std::string& section,
                                              const std::string& destination_folder) {
    for (const SetupInfSection& s : sections) {
        if (s.section != section || s.part < 0 || static_cast<size_t>(s.part) >= parts.size())
            continue;
        SetupProduct& part = parts[static_cast<size_t>(s.part)];
        if (part.selected != 1)
            continue;
        const std::string folder_name =
            s.folder >= 0 && static_cast<size_t>(s.folder) < dirs.size() ? dirs[static_cast<size_t>(s.folder)].folder : "";
        if (is_dev_folder(folder_name) && (part.kind == 3 || part.kind == 4)) {
            part.destination = destination_folder;
            return destination_folder;
        }
        std::string dest = device_root;
        if (s.folder != 0)
            dest = platform::join_path(dest, folder_name);
        if (!s.subfolder.empty())
            dest = platform::join_path(dest, s.subfolder);
        if (part.destination.empty())
            part.destination = dest;
        return dest;
    }
    return "";
}

int64_t CSetupInfo::ReadSetupInf(const std::string& file, const std::string& destination_folder) {
    files.clear();
    disks.assign(kMaxSourceDisks, SourceDisk{});
    disk_count = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems_.push_back("cannot open " + file + ": " + std::strerror(errno));
        return -1;
    }
    auto fail = [&](const std::string& what) -> int64_t {
        problems_.push_back("SETUP.INF: " + what);
        files.clear();
        return -1;
    };
    std::string line, section, destination;
    int64_t total = 0;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (line.empty())
            continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            section = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            destination = GetSectionDestination(section, destination_folder);
            continue;
        }
        if (section == "Source Media Descriptions") {
            std::string f0 = GetListField(line, 0);
            int number = FieldNumber(f0.empty() ? f0 : f0.substr(1));
            if (number < 1 || number > static_cast<int>(kMaxSourceDisks))
                return fail("disk number out of range: " + line);
            SourceDisk d{quoted_field(line, 1), quoted_field(line, 2), quoted_field(line, 3)};
            if (d.tag_file == "_mstest.exe")
                d.tag_file = "_mstest.ex_";
            if ((!d.tag_file.empty() && !IsRelativeBelow(d.tag_file)) ||
                (!d.folder.empty() && !IsRelativeBelow(d.folder)))
                return fail("disk folder or tag file leads out of the medium: " + line);
            disks[static_cast<size_t>(number - 1)] = d;
            disk_count = std::max(disk_count, static_cast<unsigned>(number));
            continue;
        }
        if (section == "Default File Settings" || destination.empty())
            continue;
        CopyFileEntry e;
        e.disk = FieldNumber(GetListField(line, 0)) - 1;
        e.section = section;
        e.source = GetListField(line, 1);
        e.install_name = GetListField(line, 11);
        e.size = std::strtoll(GetListField(line, 15).c_str(), nullptr, 10);
        e.destination = destination;
        if (e.size <= 0)
            return fail("file without a size: " + line);
        if (e.disk < 0 || e.disk >= static_cast<int>(kMaxSourceDisks))
            return fail("disk number out of range: " + line);
        if (!IsRelativeBelow(e.source))
            return fail("source name leads out of the disk: " + e.source);
        std::string last(platform::split_path(e.source).name);
        if (e.install_name == e.source || e.install_name == last)
            e.install_name.clear();
        if (!e.install_name.empty() && !IsPlainName(e.install_name))
            return fail("install name is not one name: " + e.install_name);
        total += (e.size + 32767) / 32768 * 32768;
        files.push_back(std::move(e));
    }
    return total;
}

std::string CSetupInfo::GetDefaultDeviceFolder(platform::RootKey root) const {
    if (auto dir = platform::registry_get(root, SeriesDeviceKey(series), kDirValue))
        return SlashPath(*dir);
    return platform::join_path(device_root, "DEV");
}

std::string CSetupInfo::progress_text() const {
    std::lock_guard lock(progress_mutex_);
    return progress_text_;
}

void CSetupInfo::set_progress_text(std::string text) {
    std::lock_guard lock(progress_mutex_);
    progress_text_ = std::move(text);
}

} // namespace q3v::install
