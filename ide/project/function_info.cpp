/*
 * Keeps function records in a list and finds those of one source through a hash index of list
 * iterators. FunctionsOf builds the index when it is not valid, AddFunction extends it, and
 * RemoveFncInfoOfSrcFile uses it to erase without a full pass. This works because list iterators
 * survive the insertion and removal of other records. Records only point at their source names, so
 * ForgetName or ForgetNames must run before such a string is freed.
 */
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
    if (indexValid_) {
        // Only that source's records: the index names them.
        auto it = bySource_.find(LowerAscii(path));
        if (it == bySource_.end())
            return;
        // A name changed in place since the index was made: the whole list is looked at.
        bool same = std::all_of(it->second.begin(), it->second.end(),
                                [&](auto r) { return EqualNoCase(*r->sourceFile, path); });
        if (same) {
            for (auto r : it->second)
                functions_.erase(r);
            // The iterators in this entry now point at erased records, so the entry must go too.
            bySource_.erase(it);
            return;
        }
        indexValid_ = false;
    }
    // The slow path looks at the whole list and keeps records that have no source name.
    functions_.remove_if([&](const KeywordRecord& r) {
        return r.sourceFile && EqualNoCase(*r.sourceFile, path);
    });
}

void CFunctionInfo::AddFunction(KeywordRecord record) {
    functions_.push_back(std::move(record));
    auto last = std::prev(functions_.cend());
    // Without a valid index nothing is added here; the next FunctionsOf call picks the record up
    // when it rebuilds.
    if (indexValid_ && last->sourceFile)
        bySource_[LowerAscii(*last->sourceFile)].push_back(last);
}

std::vector<const KeywordRecord*> CFunctionInfo::FunctionsOf(std::string_view path) const {
    if (!indexValid_) {
        bySource_.clear();
        for (auto r = functions_.cbegin(); r != functions_.cend(); ++r)
            if (r->sourceFile)
                bySource_[LowerAscii(*r->sourceFile)].push_back(r);
        indexValid_ = true;
    }
    auto it = bySource_.find(LowerAscii(path));
    if (it == bySource_.end())
        return {};
    // The pointers lead into the list itself and hold only until their records are removed.
    std::vector<const KeywordRecord*> out;
    out.reserve(it->second.size());
    // A name changed in place since the index was made no longer counts under its old key.
    for (auto r : it->second)
        if (EqualNoCase(*r->sourceFile, path))
            out.push_back(&*r);
    return out;
}

void CFunctionInfo::ForgetName(const std::string* name) {
    const std::string* copy = nullptr;
    for (auto& r : functions_)
        if (r.sourceFile == name) {
            // The copy is made at the first match and shared by the later ones, so an unused name
            // costs no string. Its text is the same, so the index keys still fit.
            if (!copy)
                copy = ownNames_.emplace_back(std::make_unique<std::string>(*name)).get();
            r.sourceFile = copy;
        }
}

void CFunctionInfo::ForgetNames(const std::unordered_set<const std::string*>& names) {
    if (names.empty() || functions_.empty())
        return;
    // Maps each old name to its one copy, so a single pass serves the whole set: five records
    // using two of the names get two copies.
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
    bySource_.clear();
    indexValid_ = false;
    // The names go last, after the records that may point at them.
    ownNames_.clear();
}

} // namespace q3v::ide
