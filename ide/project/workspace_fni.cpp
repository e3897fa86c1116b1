// The function-information file (".fni") beside the workspace file, the time stamps of the
// scanned sources, and the check that drops the file when the workspace has moved.
#include "ide/document/encoding.h"
#include "ide/project/file_encoding.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "platform/locked_rewrite.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>

namespace q3v::ide {

namespace {

constexpr const char* kSrcHeader = "[SrcFileName]";
constexpr const char* kFncHeader = "[Function]";

bool ModificationTime(const std::string& path, int32_t& time) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    time = static_cast<int32_t>(st.st_mtime);
    return true;
}

// The lines of a text, each without its CR LF; `ended` tells whether the last one had a
// line end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        size_t stop = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(at, stop - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out.push_back(line);
        at = stop + 1;
    }
    return out;
}

} // namespace

void CWorkSpace::WriteFncInformationData() {
    if (filePath_.empty())
        return;
    std::string path = WithExtension(filePath_, ".fni");
    if (IsReadOnlyFile(path))
        return;
    std::vector<std::string> layers = host_.LayerIncludeFiles();
    std::unordered_set<std::string> layerSet(layers.begin(), layers.end());
    std::string out = std::string(kSrcHeader) + "\r\n";
    for (const auto& s : functionInfo_.Sources())
        out += s.path + "," + std::to_string(layerSet.count(s.path) ? 0 : s.time) + "\r\n";
    out += "\r\n" + std::string(kFncHeader) + "\r\n";
    for (const auto& r : functionInfo_.Functions()) {
        std::string name;
        SjisToUtf8(r.name, name);
        out += name + "," + (r.sourceFile ? *r.sourceFile : std::string()) + "," +
               std::to_string(r.line) + "\r\n";
    }
    out += "\r\n";
    platform::replace_file_locked(path, out);
    DelSrcFileInfoArray();
}

void CWorkSpace::ReadFncInformationData(const std::string& wsPath) {
    if (wsPath.empty() || !host_.HasMainWindow() || functionInfoInvalid_)
        return;
    std::string text;
    if (!ReadWholeFile(WithExtension(wsPath, ".fni"), text))
        return;
    if (!IsUtf8Text(text))
        text = Cp932ToUtf8(text);
    auto lines = Lines(text);
    size_t i = 0;
    if (lines.empty() || !EqualNoCase(lines[0], kSrcHeader))
        return;
    auto& sources = functionInfo_.Sources();
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        std::string_view l = lines[i];
        // The time is taken from the right, so a path may hold commas.
        size_t comma = l.rfind(',');
        std::string_view path = comma == std::string_view::npos ? std::string_view() : l.substr(0, comma);
        std::string_view time = comma == std::string_view::npos ? l : l.substr(comma + 1);
        sources.push_back({std::string(path),
                           static_cast<int32_t>(std::strtol(std::string(time).c_str(), nullptr, 10))});
    }
    if (i >= lines.size() || ++i >= lines.size() || !EqualNoCase(lines[i], kFncHeader)) {
        DelSrcFileInfoArray();
        return;
    }
    const std::string* previous = nullptr;
    for (++i; i < lines.size() && !lines[i].empty(); ++i) {
        std::string_view l = lines[i];
        size_t first = l.find(',');
        KeywordRecord r;
        std::string name(first == std::string_view::npos ? l : l.substr(0, first));
        bool unmapped = false;
        Utf8ToSjis(name, r.name, &unmapped);
        r.name = CutCp932(r.name, kKeywordNameMax);
        // The line number is taken from the right, so a file name may hold commas.
        std::string_view rest = first == std::string_view::npos ? std::string_view() : l.substr(first + 1);
        size_t last = rest.rfind(',');
        std::string_view file = last == std::string_view::npos ? rest : rest.substr(0, last);
        if (last != std::string_view::npos)
            r.line = static_cast<int32_t>(std::strtol(std::string(rest.substr(last + 1)).c_str(), nullptr, 10));
        if (!previous || !EqualNoCase(*previous, file))
            previous = sourceNameList_.emplace_back(std::make_unique<std::string>(file)).get();
        r.sourceFile = previous;
        functionInfo_.Functions().push_back(std::move(r));
    }
    if (i >= lines.size())
        DelSrcFileInfoArray(); // the file ended before its closing empty line
}

void CWorkSpace::ChangeSrcFilePointerInFncInfomation(CPrjEntry* entry) {
    if (!entry || sourceNameList_.empty())
        return;
    std::unordered_map<std::string, const std::string*> own;
    const CPrjData& d = entry->data;
    for (int i = 0, n = d.GetFileCount(kKindSource, true); i < n; ++i)
        if (const std::string* name = d.GetFileName(i, kKindSource, true))
            own.emplace(LowerAscii(*name), name);
    std::unordered_map<const std::string*, const std::string*> moved;
    std::vector<std::unique_ptr<std::string>> claimed; // freed once nothing points at them
    for (auto it = sourceNameList_.begin(); it != sourceNameList_.end();) {
        auto found = own.find(LowerAscii(**it));
        if (found == own.end()) {
            ++it;
            continue;
        }
        moved.emplace(it->get(), found->second);
        claimed.push_back(std::move(*it));
        it = sourceNameList_.erase(it);
    }
    if (moved.empty())
        return;
    for (auto& r : functionInfo_.Functions())
        if (auto m = moved.find(r.sourceFile); m != moved.end())
            r.sourceFile = m->second;
}

void CWorkSpace::DeleteSrcFileNameList() {
    for (auto& name : sourceNameList_)
        functionInfo_.Functions().remove_if(
            [&](const KeywordRecord& r) { return r.sourceFile == name.get(); });
    sourceNameList_.clear();
}

void CWorkSpace::WorkSpaceMovingConfirmed(const std::string& wsPath) {
    CIniText text;
    if (wsPath.empty() || LoadIni(text, wsPath) != IniLoad::ok)
        return;
    std::string dir = FolderOf(wsPath);
    bool moved = false, compared = false;
    for (int i = 1; i <= kMaxSystems && !moved; ++i) {
        std::string sys = IniGetString(text, "System", "System" + std::to_string(i));
        if (sys.empty())
            break;
        for (int j = 1; j <= kMaxProjects; ++j) {
            std::string rel = IniGetString(text, sys, "Project" + std::to_string(j));
            if (rel.empty())
                break;
            auto abs = AbsolutePath(rel, dir);
            if (!abs)
                continue;
            CIniText prj;
            LoadIni(prj, *abs);
            // A project file without "Path" counts as lying where it was saved.
            std::string stored = IniGetString(prj, "VorazorOvazeri", "Path", FolderOf(*abs));
            auto slash = [](std::string s) {
                if (s.empty() || s.back() != '/')
                    s += '/';
                return s;
            };
            compared = true;
            if (!EqualNoCase(slash(FolderOf(*abs)), slash(stored))) {
                moved = true;
                break;
            }
        }
    }
    if (!moved && compared)
        return;
    std::string fni = WithExtension(wsPath, ".fni");
    struct stat st;
    if (::stat(fni.c_str(), &st) != 0)
        return;
    if (IsReadOnlyFile(fni) || std::remove(fni.c_str()) != 0)
        functionInfoInvalid_ = true;
}

int CWorkSpace::CheckTimeStampSrcFile(const std::string& path) {
    if (path.empty())
        return 0;
    int32_t time = 0;
    if (!ModificationTime(path, time))
        return 1;
    if (!host_.HasMainWindow())
        return 0;
    SourceFileRecord* r = functionInfo_.FindSource(path);
    return !r || r->time != time ? 1 : 0;
}

void CWorkSpace::UpdateTimeStampSrcFile(const std::string& path) {
    int32_t time = 0;
    if (!host_.HasMainWindow() || !ModificationTime(path, time))
        return;
    if (SourceFileRecord* r = functionInfo_.FindSource(path))
        r->time = time;
    else
        functionInfo_.Sources().push_back({path, time});
}

void CWorkSpace::AddSrcFileInFileInfoList(const std::string& path) {
    int32_t time = 0;
    if (!host_.HasMainWindow() || !ModificationTime(path, time) || functionInfo_.FindSource(path))
        return;
    functionInfo_.Sources().push_back({path, time});
}

void CWorkSpace::DelSrcFileInFileInfoList(const std::string& path) {
    if (host_.HasMainWindow())
        functionInfo_.RemoveSource(path);
}

void CWorkSpace::DelSrcFileInfoArray() {
    functionInfo_.Sources().clear();
}

} // namespace q3v::ide
