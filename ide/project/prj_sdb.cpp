// The dependency file (.sdb) beside the project file: the include links and scan times of
// the project's sources and includes, so they need not be scanned again.
#include "ide/project/project_ini.h"
#include "ide/project/prj_data.h"
#include "ide/project/project_paths.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::ide {

namespace {

constexpr int kMaxLinks = 2048;

std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

} // namespace

bool CPrjData::WriteSdbInfo() const {
    CIniText text;
    std::string whole = SectionText("SdbInfo", {{"Ver", "5"}});
    std::string dir = GetProjectDir();
    for (const FileList* list : {&sourceFiles_, &includeFiles_})
        for (const auto& e : *list) {
            std::string section = RelativePath(e->name, dir);
            std::vector<std::pair<std::string, std::string>> keys{{"T", Hex(e->scanTime)}};
            for (size_t i = 0; i < e->includes.size(); ++i)
                if (e->includes[i])
                    keys.emplace_back(std::to_string(i + 1), RelativePath(*e->includes[i], dir));
            whole += SectionText(section, keys);
        }
    return SaveIniWithTail(text, WithExtension(filePath_, ".sdb"), whole);
}

void CPrjData::ReadSdbInfo() {
    CIniText text;
    if (LoadIni(text, WithExtension(filePath_, ".sdb")) != IniLoad::ok)
        return;
    auto ver = IniGet(text, "SdbInfo", "Ver");
    if (!ver || ver->empty())
        return;
    int version = std::atoi(ver->substr(0, 4).c_str());
    if (version < 3)
        return;
    std::string dir = GetProjectDir();
    IniIndex index(text);
    // Files before version 5 name a file of the project's own folder by its bare name and
    // every other file by its absolute path.
    auto sectionOf = [&](const std::string& name) {
        if (version >= 5)
            return RelativePath(name, dir);
        if (FolderOf(name) == dir)
            return name.substr(dir.size());
        return name;
    };
    for (int kind : {kKindSource, kKindInclude}) {
        int count = GetFileCount(kind, true);
        for (int i = 0; i < count; ++i) {
            const std::string* name = GetFileName(i, kind, true);
            PrjFileEntry* entry = name ? FindFileEntry(*name, kind, true) : nullptr;
            if (!entry)
                continue;
            std::string section = sectionOf(*name);
            std::string t = index.GetString(section, "T");
            if (!t.empty())
                entry->scanTime = static_cast<uint32_t>(std::strtoul(t.c_str(), nullptr, 16));
            for (int n = 1; n <= kMaxLinks; ++n) {
                std::string v = index.GetString(section, std::to_string(n));
                if (v.empty())
                    break;
                auto abs = AbsolutePath(v, dir);
                const std::string* inc = abs ? FindFileName(*abs, kKindInclude, true) : nullptr;
                if (!inc)
                    continue; // a link to a file the project does not list makes none
                AddIncludeTo(name, inc, kind);
                AddReferrerTo(inc, name, kKindInclude);
            }
        }
    }
}

} // namespace q3v::ide
