#include "ide/project/function_info.h"

#include "ide/project/project_paths.h"

#include <algorithm>
#include <unordered_map>

namespace q3v::ide {

SourceFileRecord* CFunctionInfo::FindSource(std::string_view path) {
    for (auto& s : sources_)
        if (EqualNoCase(s.path, path))
            return &s;
    return nullptr;
}

void CFunctionInfo::RemoveSource(std::string_view path) {
    auto it = std::find_if(sources_.begin(), sources_.end(),
                           [&](const SourceFileRecord& s) { return EqualNoCase(s.path, path); });
    if (it != sources_.end())
        sources_.erase(it);
}

void CFunctionInfo::RemoveFncInfoOfSrcFile(std::string_view path) {
    functions_.remove_if([&](const KeywordRecord& r) {
        return r.sourceFile && EqualNoCase(*r.sourceFile, path);
    });
}

void CFunctionInfo::ForgetName(const std::string* name) {
    const std::string* copy = nullptr;
    for (auto& r : functions_)
        if (r.sourceFile == name) {
            if (!copy)
                copy = ownNames_.emplace_back(std::make_unique<std::string>(*name)).get();
            r.sourceFile = copy;
        }
}

void CFunctionInfo::ForgetNames(const std::unordered_set<const std::string*>& names) {
    if (names.empty() || functions_.empty())
        return;
    std::unordered_map<const std::string*, const std::string*> copies;
    for (auto& r : functions_) {
        if (!r.sourceFile || !names.count(r.sourceFile))
            continue;
        auto [it, fresh] = copies.emplace(r.sourceFile, nullptr);
        if (fresh)
            it->second = ownNames_.emplace_back(std::make_unique<std::string>(*r.sourceFile)).get();
        r.sourceFile = it->second;
    }
}

void CFunctionInfo::Clear() {
    sources_.clear();
    functions_.clear();
    ownNames_.clear();
}

} // namespace q3v::ide
