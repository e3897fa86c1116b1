// The parameter files of a context's sources, worked out once for the source list: a makefile
// asks every plug-in for every source's rule with the same list, and each name depends on
// the sources before it (rule_text.h, UniqueParameterFileName). The list is taken as unchanged
// without comparing its names while the context's table holds the same entries (the same
// strings at the same places) and the project file is as it was: the environment changes its
// list by adding and removing entries, so a changed list shows in the table or, where a new
// entry took the memory of a removed one, in the project file it saves with the new list.
#pragma once

#include "plugins/framework/file_stamp.h"
#include "plugins/framework/string_list.h"
#include "plugins/gateway/gateway.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::plugin {

class ParameterFileIndex {
public:
    // The parameter file (full path) with that extension of the source, a name as the
    // context gives it.
    std::string NameOf(const QvToolContext& ctx, std::string_view source,
                       std::string_view extension);
    // The parameter files with those extensions of the source code 12 names in `in`; none
    // when it names no source.
    StringList NamesFor(const QvToolContext& ctx, const void* in,
                        std::initializer_list<std::string_view> extensions);

private:
    struct Files {
        StringList writers;
        std::unordered_map<std::string, std::string> by_source; // by full source path
    };
    std::vector<std::string> names_; // the list as the context gave it
    std::vector<const char*> table_; // the context's table when the names were last compared
    FileStamp project_;              // the project file then
    std::string project_dir_;
    std::unordered_map<std::string, Files> by_extension_;
};

} // namespace q3v::plugin
