// What a build reads and writes: no output may be one of its inputs, and only the files a
// build of the project wrote are ever deleted as its outputs (rebuild, clean, option changes).
#include "ide/build/make_engine.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "platform/make_text.h"
#include "platform/run_files.h"

#include <unordered_set>

namespace q3v::ide {

namespace {

// A list of names, each once, in the order of first appearance.
class NameList {
  public:
    // Keeps a reference to the caller's vector, which must outlive this object. Names already in
    // it count as seen, so a list can be extended in several rounds without duplicates.
    explicit NameList(std::vector<std::string>& list) : list_(list) {
        seen_.insert(list.begin(), list.end());
    }
    // Empty names are dropped here, so callers can pass on a path that could not be made absolute.
    void Add(std::string name) {
        if (!name.empty() && seen_.insert(name).second)
            list_.push_back(std::move(name));
    }

  private:
    std::vector<std::string>& list_;
    std::unordered_set<std::string> seen_;
};

// Expects dir without a closing slash. /w/p/a.o lies below /w/p, while /w/p2/a.o does not, because
// the character after the prefix is 2 and not a slash. The folder itself is not below itself.
bool Below(const std::string& path, const std::string& dir) {
    return path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 &&
           path[dir.size()] == '/';
}

} // namespace

// The entry owns the record and its tools get a plain pointer to it. A record whose owner is
// another project path is replaced, and the pointer is set again on each call so that it does not
// stay on the replaced one.
platform::OutputRecord* CWorkSpace::BindOutputRecord(CPrjEntry* entry) {
    if (!entry || entry->data.GetFilePath().empty())
        return nullptr;
    if (!entry->outputRecord || entry->outputRecord->owner() != entry->data.GetFilePath())
        entry->outputRecord = std::make_unique<platform::OutputRecord>(entry->data.GetFilePath());
    entry->tools.SetOutputRecord(entry->outputRecord.get());
    return entry->outputRecord.get();
}

void CWorkSpace::CollectBuildFiles(const std::string& makefile, std::vector<std::string>& inputs,
                                   std::vector<std::string>& outputs) {
    if (!current_)
        return;
    CPrjData& d = current_->data;
    const std::string prjDir = d.GetProjectDir();
    NameList in(inputs), out(outputs);
    auto absolute = [&](const std::string& name) {
        // A name that cannot be made absolute becomes empty, and NameList then passes it over.
        return AbsolutePath(name, prjDir).value_or(std::string());
    };
    for (int kind : {kKindSource, kKindInclude}) {
        for (int i = 0; i < d.GetFileCount(kind, true); ++i) {
            const std::string* f = d.GetFileName(i, kind, true);
            if (!f)
                continue;
            in.Add(absolute(*f));
            // Only sources are searched for the files they include; the project's listed includes
            // are added by name alone.
            if (kind != kKindSource)
                continue;
            std::vector<std::string> includes;
            CollectFileIncludes(includes, *f, kKindSource);
            for (const std::string& inc : includes)
                in.Add(absolute(inc));
        }
    }
    for (int i = 0; i < d.GetRelatedFileCount(); ++i)
        if (const RelatedFileRecord* r = d.GetRelatedFile(i))
            in.Add(absolute(r->path));
    in.Add(d.GetDeviceFilePath());
    in.Add(d.GetFilePath());
    in.Add(GetWorkSpaceFilePath());

    // The makefile goes in before any other output, because BeginBuildOutputs looks for it at the
    // front of the list.
    out.Add(makefile);
    if (!makefile.empty())
        out.Add(CMakeEngine::LogPathFor(makefile));
    d.FillToolContext();
    std::vector<std::string> named;
    current_->tools.CollectBuildOutputs(&d.MutableToolContext(), {}, named);
    for (std::string& n : named)
        out.Add(std::move(n));
}

// True means the outputs can all be written without touching an input. A failure shows one
// message, naming the first output at fault, and stops there.
bool CWorkSpace::CheckBuildOutputs(const std::string& makefile) {
    // Dropped at the start, so a check that fails leaves no earlier result for BeginBuildOutputs
    // to pick up.
    checkedOutputs_.reset();
    std::vector<std::string> inputs, outputs;
    CollectBuildFiles(makefile, inputs, outputs);
    // The inputs must all be noted first, since each output is then compared with what has been
    // noted.
    platform::RunFiles run;
    for (const std::string& in : inputs)
        run.note_input(in);
    std::string dir = current_ ? current_->data.GetProjectDir() : std::string();
    // Below needs the folder without its closing slash; a lone slash is left as it is.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    for (const std::string& out : outputs) {
        // Rules name an output below the project folder relative to it: only that part must
        // stand in the makefile and the parameter files.
        const std::string_view named =
            Below(out, dir) ? std::string_view(out).substr(dir.size() + 1) : std::string_view(out);
        if (!platform::make_escape(named, platform::MakeText::name)) {
            host_.ShowMessageBox(msg::kE1711, 0, {out}, kMbIconError);
            return false;
        }
        if (auto input = run.note_output(out)) {
            host_.ShowMessageBox(msg::kF0132, 0, {out, *input}, kMbIconError);
            return false;
        }
    }
    // Entry and makefile are kept with the list so that BeginBuildOutputs can tell whether it
    // belongs to the same build.
    checkedOutputs_ = CheckedOutputs{current_, makefile, std::move(outputs)};
    return true;
}

std::vector<std::string> CWorkSpace::ToolsOutsideToolFolder() {
    if (!current_)
        return {};
    return current_->tools.ToolsOutside(host_.ProgramDir());
}

// Starts the record of this build's outputs and returns those lying outside the project folder.
// The result is empty too when there is no project to record for.
std::vector<std::string> CWorkSpace::BeginBuildOutputs() {
    std::vector<std::string> outside;
    platform::OutputRecord* record = BindOutputRecord(current_);
    if (!record)
        return outside;
    std::vector<std::string> inputs, outputs;
    auto makefile = AbsolutePath(current_->data.GetMakeFileName(), current_->data.GetProjectDir());
    // The build's start has just checked them, and nothing was written since.
    if (checkedOutputs_ && checkedOutputs_->entry == current_ &&
        checkedOutputs_->makefile == makefile.value_or(std::string()))
        outputs = std::move(checkedOutputs_->outputs);
    else
        CollectBuildFiles(makefile.value_or(std::string()), inputs, outputs);
    // The checked list serves one build only; the next one must check or collect again.
    checkedOutputs_.reset();
    if (makefile && !outputs.empty() && outputs.front() == *makefile)
        outputs.erase(outputs.begin()); // the makefile is the environment's, never cleaned
    record->begin(outputs);
    std::string dir = current_->data.GetProjectDir();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    for (const std::string& o : outputs)
        if (!Below(o, dir))
            outside.push_back(o);
    return outside;
}

void CWorkSpace::EndBuildOutputs() {
    if (platform::OutputRecord* record = BindOutputRecord(current_))
        record->end();
}

// The record is bound first so that the tools decide with the current project's record. Without a
// current project there is nothing to remove, which counts as success.
bool CWorkSpace::RemoveBuildOutput(const std::string& path) {
    BindOutputRecord(current_);
    return !current_ || current_->tools.RemoveOutput(path);
}

} // namespace q3v::ide
