// The main frame's function information: the scanned source files with their time stamps
// and the functions found in them. The scanner fills it; the workspace keeps it in the
// function-information file (".fni") between sessions.
#pragma once

#include "ide/project/keyword_file.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace q3v::ide {

struct SourceFileRecord {
    std::string path;
    int32_t time = 0; // modification time at the last scan
};

class CFunctionInfo {
  public:
    std::vector<SourceFileRecord>& Sources() { return sources_; }
    const std::vector<SourceFileRecord>& Sources() const { return sources_; }
    // Function records in scan order; those of one file are consecutive. Each names its
    // source through a pointer to a name string that a project entry or this object owns.
    // Whoever takes the list to change it drops the index by source below.
    std::list<KeywordRecord>& Functions() {
        indexValid_ = false;
        return functions_;
    }
    const std::list<KeywordRecord>& Functions() const { return functions_; }
    // Appends one record, keeping the index by source.
    void AddFunction(KeywordRecord record);
    // The records of one source (without regard to case) in list order, through an index
    // made on the first question after the list was taken to be changed.
    std::vector<const KeywordRecord*> FunctionsOf(std::string_view path) const;

    SourceFileRecord* FindSource(std::string_view path);
    void RemoveSource(std::string_view path);
    // Drops the function records of one source (compared without regard to case).
    void RemoveFncInfoOfSrcFile(std::string_view path);
    // A name string is about to be freed: records that point at it get a copy of their own.
    void ForgetName(const std::string* name);
    void ForgetNames(const std::unordered_set<const std::string*>& names);
    void Clear();

  private:
    std::vector<SourceFileRecord> sources_;
    std::list<KeywordRecord> functions_;
    std::list<std::unique_ptr<std::string>> ownNames_;
    // Lower-case source path -> its records, in list order.
    mutable std::unordered_map<std::string, std::vector<std::list<KeywordRecord>::const_iterator>>
        bySource_;
    mutable bool indexValid_ = false;
};

} // namespace q3v::ide
