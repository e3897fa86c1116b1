// The keyword list: the ".kwd" files beside the current project's related files.
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

namespace q3v::ide {

// Rebuilds keywords_ from nothing: the list is cleared before the test for a current project, so
// it ends empty without one. Related files of a keyword input type are read under their path with
// ".kwd" as extension, if a main window exists.
void CWorkSpace::ReadKeywordFile(const std::string& path) {
    if (!host_.HasMainWindow())
        return;
    ide::ReadKeywordFile(path, keywords_);
}

void CWorkSpace::LoadKeywordFile() {
    keywords_.clear();
    if (!current_)
        return;
    const CPrjData& d = current_->data;
    for (int i = 0; i < d.GetRelatedFileCount(); ++i) {
        const RelatedFileRecord* r = d.GetRelatedFile(i);
        if (r && !r->path.empty() && IsKeywordInputType(static_cast<int>(r->typeIndex)))
            ReadKeywordFile(WithExtension(r->path, ".kwd"));
    }
}

} // namespace q3v::ide
