// What the project's plug-ins' input extensions say about source files (filter, extension
// list, C, assembler and structured-assembler tests), per-source options and option names.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unistd.h>

namespace q3v::ide {

namespace {

constexpr size_t kMaxExtension = 63;

// The extension lists of an entry's loaded source plug-ins, in tool order.
struct SourceList {
    int tool;
    std::string list;
};
std::vector<SourceList> SourceLists(const CPrjEntry* entry) {
    std::vector<SourceList> out;
    if (!entry)
        return out;
    for (int i = 0; i < entry->tools.GetToolCount(); ++i) {
        const CToolDLL::Tool* t = entry->tools.GetTool(i);
        if (t->description.stage != 0)
            continue;
        std::string list(t->description.extensions,
                         strnlen(t->description.extensions, sizeof t->description.extensions));
        if (!list.empty())
            out.push_back({i, list});
    }
    return out;
}

// " C " for a.c; empty for a name without extension.
std::string ExtensionPattern(std::string_view file) {
    std::string_view ext = platform::split_path(file, false).ext;
    if (ext.size() < 2)
        return {};
    return " " + UpperAscii(ext.substr(1)) + " ";
}

std::string Padded(const std::string& list) {
    std::string p = " " + UpperAscii(list);
    if (p.back() != ' ')
        p += ' ';
    return p;
}

enum class SourceKind { c, assembler, structured };

bool IsSourceKind(const CPrjEntry* entry, std::string_view file, SourceKind kind,
                  bool otherFamily) {
    std::string pattern = ExtensionPattern(file);
    if (pattern.empty())
        return false;
    if (kind == SourceKind::structured && otherFamily)
        return false;
    for (const SourceList& s : SourceLists(entry)) {
        std::string list = Padded(s.list);
        if (list.find(pattern) == std::string::npos)
            continue;
        bool hit = false;
        switch (kind) {
        case SourceKind::c: hit = list.find(" C ") != std::string::npos; break;
        case SourceKind::assembler:
            hit = list.find(" ASM ") != std::string::npos ||
                  (otherFamily && list.find(" S ") != std::string::npos);
            break;
        case SourceKind::structured: hit = list.find(" S ") != std::string::npos; break;
        }
        if (hit)
            return true;
    }
    return false;
}

void ZeroedName(char (&buffer)[QV_PATH], std::string_view name) {
    std::memset(buffer, 0, sizeof buffer);
    if (!name.empty())
        std::memcpy(buffer, name.data(), std::min(name.size(), sizeof buffer - 1));
}

} // namespace

bool CWorkSpace::MakeSourceFilter(const CPrjEntry* entry, std::string& filter) const {
    filter.clear();
    std::string taken = " ", patterns;
    for (const SourceList& s : SourceLists(entry)) {
        std::istringstream words(s.list);
        std::string e;
        while (words >> e) {
            e.resize(std::min(e.size(), kMaxExtension));
            if (taken.find(" " + e + " ") != std::string::npos)
                continue;
            taken += e + " ";
            patterns += (patterns.empty() ? "*." : ";*.") + e;
        }
    }
    if (patterns.empty())
        return false;
    filter = "ｿｰｽ ﾌｧｲﾙ(" + patterns + ")|" + patterns + "||";
    return true;
}

bool CWorkSpace::GetProjectSourceFilter(std::string_view prjPath, std::string& filter) {
    filter.clear();
    return MakeSourceFilter(GetProject(FindProjectIndex(prjPath)), filter);
}

std::string CWorkSpace::MakeSourceExtList(const CPrjEntry* entry) const {
    std::vector<std::string> seen;
    std::string out;
    for (const SourceList& s : SourceLists(entry)) {
        std::string item = " " + s.list;
        if (std::find(seen.begin(), seen.end(), item) != seen.end())
            continue;
        seen.push_back(item);
        out += item;
    }
    if (!out.empty() && out.back() != ' ')
        out += ' ';
    return out;
}

std::string CWorkSpace::GetProjectSourceExtensions(std::string_view prjPath) const {
    return MakeSourceExtList(GetProject(FindProjectIndex(prjPath)));
}

bool CWorkSpace::IsSourceOfEntry(const CPrjEntry* entry, std::string_view file) const {
    return IsSourceKind(entry, file, SourceKind::c, IsCurPrjOtherFamily());
}
bool CWorkSpace::IsAsmSourceOfEntry(const CPrjEntry* entry, std::string_view file) const {
    return IsSourceKind(entry, file, SourceKind::assembler, IsCurPrjOtherFamily());
}
bool CWorkSpace::IsStructuredAsmSourceOfEntry(const CPrjEntry* entry,
                                              std::string_view file) const {
    return IsSourceKind(entry, file, SourceKind::structured, IsCurPrjOtherFamily());
}
bool CWorkSpace::IsSourceOfProject(std::string_view prjPath, std::string_view file) const {
    return IsSourceOfEntry(GetProject(FindProjectIndex(prjPath)), file);
}
bool CWorkSpace::IsAsmSourceOfProject(std::string_view prjPath, std::string_view file) const {
    return IsAsmSourceOfEntry(GetProject(FindProjectIndex(prjPath)), file);
}
bool CWorkSpace::IsStructuredAsmSourceOfProject(std::string_view prjPath,
                                                std::string_view file) const {
    return IsStructuredAsmSourceOfEntry(GetProject(FindProjectIndex(prjPath)), file);
}

bool CWorkSpace::CurPrjFileIsV5Source(std::string_view file) const {
    std::string pattern = ExtensionPattern(file);
    if (pattern.empty())
        return false;
    for (const SourceList& s : SourceLists(current_))
        if (Padded(s.list).find(pattern) != std::string::npos)
            return current_->tools.GetTool(s.tool)->description.version >= 0x500;
    return false;
}

std::string CWorkSpace::FindToolPathForExt(std::string_view ext) const {
    if (!current_ || ext.size() < 2)
        return {};
    std::string word = " " + std::string(ext.substr(1)) + " ";
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        if (!current_->tools.IsMakeTool(i))
            continue;
        const CToolDLL::Tool* t = current_->tools.GetTool(i);
        std::string list = " " + LowerAscii(t->description.extensions) + " ";
        if (list.find(word) != std::string::npos)
            return FolderOf(t->file);
    }
    return {};
}

bool CWorkSpace::CurPrjFileHasOwnOptions(std::string_view name) {
    if (!current_)
        return false;
    char request[QV_PATH];
    ZeroedName(request, name);
    QvToolContext* ctx = &current_->data.MutableToolContext();
    bool any = false;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i)
        if (current_->tools.GatewayCallAt(i, QV_HAS_FILE_OPTIONS, ctx, request, nullptr) == 1)
            any = true;
    return any;
}

bool CWorkSpace::CollectToolOptionNames(int tool, QvToolContext* context,
                                        std::vector<std::string>& names) {
    if (!context || !current_ || !SetupPrjDeviceInfo(current_))
        return false;
    QvPathBlock first{};
    int32_t r = current_->tools.GatewayCallAt(tool, QV_GET_FILE_INCLUDE_PATHS, context, nullptr,
                                              &first);
    if (first.text[0] != '\0')
        names.emplace_back(first.text, strnlen(first.text, sizeof first.text));
    int n = 1;
    for (QvPathBlock* block = first.next; block;) {
        QvPathBlock* next = block->next;
        // Only so many names are taken; the chain is still freed to its end.
        if (block->text[0] != '\0' && n++ < kMaxFileKeys)
            names.emplace_back(block->text, strnlen(block->text, sizeof block->text));
        std::free(block);
        block = next;
    }
    return r == 0;
}

int CWorkSpace::DeleteCurPrjFileOptions(std::string_view source) {
    if (!current_ || !SetupPrjDeviceInfo(current_))
        return 0;
    CPrjData& d = current_->data;
    d.FillToolContext();
    QvToolContext* ctx = &d.MutableToolContext();
    char request[QV_PATH];
    ZeroedName(request, source);
    auto setSource = [&](bool on) {
        ZeroedName(ctx->currentSource, on ? source : std::string_view());
        ctx->scope = on ? 1 : 0;
    };
    int result = 0;
    bool rescan = false;
    for (int i = 0; i < current_->tools.GetToolCount(); ++i) {
        std::vector<std::string> before, after;
        setSource(true);
        CollectToolOptionNames(i, ctx, before);
        setSource(false);
        if (current_->tools.GatewayCallAt(i, QV_DELETE_FILE_OPTIONS, ctx, request, nullptr) != 0)
            continue;
        result = SaveToolOptions(i, ctx) ? 1 : 0;
        setSource(true);
        CollectToolOptionNames(i, ctx, after);
        for (const std::string& a : after)
            if (std::find(before.begin(), before.end(), a) == before.end())
                rescan = true;
        makefileOutOfDate_ = true;
        char out[QV_PATH] = {};
        if (current_->tools.GatewayCallAt(i, QV_GET_OUTPUT_NAME, ctx, request, out) == 0 &&
            out[0] != '\0')
            if (auto abs = AbsolutePath(std::string_view(out, strnlen(out, sizeof out)),
                                        d.GetProjectDir())) {
                BindOutputRecord(current_);
                current_->tools.RemoveOutput(*abs);
            }
        setSource(false);
    }
    if (rescan)
        RescanCurPrjSourceIncludes(source);
    return result;
}

void CWorkSpace::RescanCurPrjSourceIncludes(std::string_view source) {
    ++includeRescans_;
    if (!source.empty())
        RescanFileIncludes(source);
    tree_->UpdateCurProjectIncludes();
}

} // namespace q3v::ide
