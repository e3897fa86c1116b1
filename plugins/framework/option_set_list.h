// COptionSetList: every option set of the project in memory, in the order they were stored,
// with an index by name.
//
// A set name is "<base> <mode>" (a build mode's project set) or "<base> <mode> <source>" (a
// source's own set), the source a full, normalised path. Two names match when base and mode
// are equal and the sources are the same file: the same (device, inode) when both exist,
// else the same text. Find, Store and Remove all use this one rule.
#pragma once

#include "plugins/framework/option_set.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace q3v::plugin {

struct SetName {
    std::string base;
    std::string mode;
    std::string source; // "" for a project set
};
// The words of a set name: base up to the first blank, mode up to the next, the rest.
SetName ParseSetName(std::string_view name);
std::string MakeSetName(std::string_view base, int mode, std::string_view source = {});

class COptionSetList {
public:
    COptionSetList() = default;
    COptionSetList(const COptionSetList& other);
    COptionSetList& operator=(const COptionSetList& other);
    ~COptionSetList();

    COptionSet* Find(std::string_view name);
    const COptionSet* Find(std::string_view name) const;
    // The matching set takes a copy of `set` (keeping its own name), else a copy is appended.
    void Store(const COptionSet& set);
    // Deletes the matching set's section and the set; false when there is none.
    bool Remove(std::string_view name, ProjectText& file);
    // Every set's save, in order; false when any could not be stored.
    bool SaveAll(ProjectText& file) const;
    // Drops every set of the mode named by the project-set name's second word and moves the
    // sets of later modes down by one, sections rewritten.
    bool RemoveMode(std::string_view project_set_name, ProjectText& file);
    // The names "<project set name> <source>" of the sources (full, normalised paths) that
    // have a set of their own; true when any has.
    bool FindSourceSets(std::string_view project_set_name, const std::vector<std::string>& sources,
                        std::vector<std::string>& out) const;
    void RemoveAll();
    size_t size() const { return sets_.size(); }
    const COptionSet& at(size_t i) const { return *sets_[i]; }

private:
    using InodeKey = std::tuple<std::string, std::string, dev_t, ino_t>;
    static std::string TextKey(const SetName& n);
    static std::optional<InodeKey> InodeKeyOf(const SetName& n);
    void Reindex();
    void Index(COptionSet* set);

    std::vector<std::unique_ptr<COptionSet>> sets_;
    std::unordered_map<std::string, COptionSet*> by_text_;
    std::map<InodeKey, COptionSet*> by_inode_;
};

} // namespace q3v::plugin
