#include "plugins/framework/option_set_list.h"

#include "plugins/framework/project_text.h"

#include <algorithm>
#include <charconv>
#include <sys/stat.h>

namespace q3v::plugin {

namespace {

std::optional<long> Number(std::string_view word) {
    long v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return v;
}

} // namespace

SetName ParseSetName(std::string_view name) {
    SetName n;
    const size_t first = name.find(' ');
    n.base = std::string(name.substr(0, first));
    if (first == std::string_view::npos)
        return n;
    const size_t second = name.find(' ', first + 1);
    n.mode = std::string(name.substr(first + 1, second == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : second - first - 1));
    if (second != std::string_view::npos)
        n.source = std::string(name.substr(second + 1));
    return n;
}

std::string MakeSetName(std::string_view base, int mode, std::string_view source) {
    std::string name = std::string(base) + " " + std::to_string(mode);
    if (!source.empty())
        name += " " + std::string(source);
    return name;
}

COptionSetList::COptionSetList(const COptionSetList& other) {
    *this = other;
}

COptionSetList& COptionSetList::operator=(const COptionSetList& other) {
    if (this == &other)
        return *this;
    sets_.clear();
    for (const auto& s : other.sets_)
        sets_.push_back(std::make_unique<COptionSet>(*s));
    Reindex();
    return *this;
}

COptionSetList::~COptionSetList() = default;

std::string COptionSetList::TextKey(const SetName& n) {
    return n.base + '\n' + n.mode + '\n' + n.source;
}

std::optional<COptionSetList::InodeKey> COptionSetList::InodeKeyOf(const SetName& n) {
    struct stat st {};
    if (n.source.empty() || ::stat(n.source.c_str(), &st) != 0)
        return std::nullopt;
    return InodeKey{n.base, n.mode, st.st_dev, st.st_ino};
}

void COptionSetList::Index(COptionSet* set) {
    const SetName n = ParseSetName(set->name());
    by_text_.emplace(TextKey(n), set); // the first of equal names wins
    if (const auto k = InodeKeyOf(n))
        by_inode_.emplace(*k, set);
}

void COptionSetList::Reindex() {
    by_text_.clear();
    by_inode_.clear();
    for (const auto& s : sets_)
        Index(s.get());
}

const COptionSet* COptionSetList::Find(std::string_view name) const {
    const SetName n = ParseSetName(name);
    if (const auto k = InodeKeyOf(n)) {
        const auto it = by_inode_.find(*k);
        if (it != by_inode_.end())
            return it->second;
    }
    const auto it = by_text_.find(TextKey(n));
    return it == by_text_.end() ? nullptr : it->second;
}

COptionSet* COptionSetList::Find(std::string_view name) {
    return const_cast<COptionSet*>(std::as_const(*this).Find(name));
}

void COptionSetList::Store(const COptionSet& set) {
    if (COptionSet* found = Find(set.name())) {
        const std::string keep = found->name();
        *found = set;
        found->SetName(keep);
        return;
    }
    sets_.push_back(std::make_unique<COptionSet>(set));
    Index(sets_.back().get());
}

bool COptionSetList::Remove(std::string_view name, ProjectText& file) {
    COptionSet* found = Find(name);
    if (!found)
        return false;
    found->DeleteSection(file);
    std::erase_if(sets_, [&](const auto& s) { return s.get() == found; });
    Reindex();
    return true;
}

bool COptionSetList::SaveAll(ProjectText& file) const {
    bool ok = true;
    for (const auto& s : sets_)
        ok = s->Save(file) && ok;
    return ok;
}

bool COptionSetList::RemoveMode(std::string_view project_set_name, ProjectText& file) {
    const std::string m = ParseSetName(project_set_name).mode;
    const auto mn = Number(m);
    // Every affected section goes first, so a renamed set's new section can never be taken
    // for an old one of the same name.
    std::vector<std::unique_ptr<COptionSet>> kept;
    std::vector<COptionSet*> moved;
    for (auto& s : sets_) {
        const SetName n = ParseSetName(s->name());
        const auto k = Number(n.mode);
        if (n.mode == m || (mn && k && *k > *mn))
            s->DeleteSection(file);
        if (n.mode == m)
            continue;
        if (mn && k && *k > *mn) {
            // Only the mode word changes: the source keeps its text, blanks included.
            std::string renamed = s->name();
            renamed.replace(n.base.size() + 1, n.mode.size(), std::to_string(*k - 1));
            s->SetName(std::move(renamed));
            moved.push_back(s.get());
        }
        kept.push_back(std::move(s));
    }
    bool ok = true;
    for (COptionSet* s : moved)
        ok = s->Save(file) && ok;
    sets_ = std::move(kept);
    Reindex();
    return ok;
}

bool COptionSetList::FindSourceSets(std::string_view project_set_name,
                                    const std::vector<std::string>& sources,
                                    std::vector<std::string>& out) const {
    for (const auto& source : sources) {
        std::string candidate = std::string(project_set_name) + " " + source;
        if (Find(candidate))
            out.push_back(std::move(candidate));
    }
    return !out.empty();
}

void COptionSetList::RemoveAll() {
    sets_.clear();
    Reindex();
}

} // namespace q3v::plugin
