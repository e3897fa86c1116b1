#include "plugins/framework/parameter_files.h"

#include "plugins/framework/option_plugin.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"

#include <algorithm>
#include <cstring>

namespace q3v::plugin {

std::string ParameterFileIndex::NameOf(const QvToolContext& ctx, std::string_view source,
                                       std::string_view extension) {
    const int n = ctx.sources ? std::min(ctx.sourceCount, QV_MAX_SOURCES) : 0;
    const std::string dir = Field(ctx.projectDir);
    const FileStamp project = StampOf(ProjectFileOf(ctx));
    // A makefile's worth of calls comes with the same table: the names are compared only
    // when the table or the project file that lists them is not what it was.
    const bool same_table =
        project.exists && project == project_ && project_dir_ == dir &&
        table_.size() == static_cast<size_t>(n) &&
        (n == 0 || std::memcmp(table_.data(), ctx.sources, sizeof(const char*) * n) == 0);
    if (!same_table) {
        bool same = project_dir_ == dir && names_.size() == static_cast<size_t>(n);
        for (int i = 0; same && i < n; ++i)
            same = std::strcmp(names_[static_cast<size_t>(i)].c_str(),
                               ctx.sources[i] ? ctx.sources[i] : "") == 0;
        if (!same) {
            names_.clear();
            by_extension_.clear();
            project_dir_ = dir;
            for (int i = 0; i < n; ++i)
                names_.emplace_back(ctx.sources[i] ? ctx.sources[i] : "");
        }
        table_.assign(ctx.sources, ctx.sources + n);
        project_ = project;
    }
    const std::string ext(extension);
    auto it = by_extension_.find(ext);
    if (it == by_extension_.end()) {
        Files files;
        files.writers = ParameterFileWriters(SourcesOf(ctx), ext);
        const StringList names = ParameterFileNames(dir, files.writers, ext);
        for (size_t i = 0; i < files.writers.size(); ++i)
            files.by_source.emplace(files.writers[i], names[i]);
        it = by_extension_.emplace(ext, std::move(files)).first;
    }
    const auto found = it->second.by_source.find(MakeAbsolutePath(dir, source));
    if (found != it->second.by_source.end())
        return found->second;
    return UniqueParameterFileName(dir, it->second.writers, source, ext);
}

StringList ParameterFileIndex::NamesFor(const QvToolContext& ctx, const void* in,
                                        std::initializer_list<std::string_view> extensions) {
    StringList names;
    const char* source = static_cast<const char*>(in);
    if (!source || !*source)
        return names;
    for (std::string_view ext : extensions)
        names.push_back(NameOf(ctx, source, ext));
    return names;
}

} // namespace q3v::plugin
