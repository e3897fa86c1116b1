// COptionSet: one option set of a plug-in (a build mode's project set, or one source's set in
// one build mode), named like its project-file section, driven by the plug-in's schema.
#pragma once

#include "plugins/framework/option_module.h"
#include "plugins/framework/string_list.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::plugin {

class ProjectText;

class COptionSet {
public:
    // An empty set (change sets): no flags set, histories and text empty.
    explicit COptionSet(OptionModule* module = nullptr);
    // A set with the defaults of a build mode whose debug value is `debug`.
    COptionSet(OptionModule* module, std::string name, int debug);
    virtual ~COptionSet();
    COptionSet(const COptionSet&) = default;
    COptionSet& operator=(const COptionSet&) = default;
    void CopyFrom(const COptionSet& other) { *this = other; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int version() const { return version_; }
    const OptionModule* module() const { return module_; }

    // Flags 1..n: the flag; histories: their entry count; else 0.
    int GetValue(int item) const;
    // Histories with 0..4: drops the entries from that index on; flags: any value; 1 or 0.
    int SetValue(int item, int value);
    int GetItem(int item, int index, std::string& out) const;
    int SetItem(int item, int index, std::string text);
    int PushItem(int item, std::string text);
    int CopyItems(int item, StringList& out) const;
    int GetDefault(int item) const;
    int GetText(int item, std::string& out) const;
    // The entry 0 of a history ("" when empty).
    std::string Current(int item) const;
    void Reset(int debug);

    // Reads the set's section; false when it holds no "Version" (the set does not exist).
    bool Load(const ProjectText& file);
    // Replaces the set's section; false when a value cannot be stored.
    bool Save(ProjectText& file) const;
    void DeleteSection(ProjectText& file) const;

    // The change from `stored` to this (edited) set; the caller owns it.
    std::unique_ptr<COptionSet> MakeChangeSet(const COptionSet& stored) const;
    int HasChanges() const;
    // Applies a change set to this (a source's) set, flags taken from the working copy. 0, or
    // the limit bits of the comma lists whose limit stopped the merge.
    int ApplyChangeSet(const COptionSet& change, const COptionSet& working);

private:
    void LoadKeys(const ProjectText& file, int stored_version);
    // The name holds a source after base and mode.
    bool InSourceSet() const;
    bool IsFlag(int item) const;
    bool IsHistory(int item) const;
    std::string* Text(int item);
    const std::string* Text(int item) const;
    StringList* History(int item);
    const StringList* History(int item) const;
    friend struct OptionSetAccess;

    OptionModule* module_;
    std::string name_;
    int version_ = 0;
    std::vector<int> flags_;
    std::vector<std::string> texts_;
    std::vector<StringList> histories_;
};

} // namespace q3v::plugin
