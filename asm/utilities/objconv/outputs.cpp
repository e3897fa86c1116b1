#include "asm/utilities/objconv/outputs.h"

#include <cstdio>

#include "asm/utilities/objconv/messages.h"
#include "cmdline/conflict_check.h"

namespace q3v::objconv {

OutputSet::~OutputSet() {
    // Left without finish(): nothing of the run may stay half-written.
    for (Entry& e : open_)
        e.file->abandon();
    for (Entry& e : done_)
        e.file->abandon();
}

std::FILE* OutputSet::open(const std::string& path) {
    if (auto c = cmdline::check_output(path)) reporter_.conflict(c->output, c->input);
    auto f = std::make_unique<platform::OutputFile>();
    if (!f->open(path)) reporter_.report(Msg::F4900, path.c_str());
    std::FILE* s = f->stream();
    open_.push_back({std::move(f), path});
    return s;
}

void OutputSet::commit(const std::string& path) {
    for (size_t i = 0; i < open_.size(); ++i) {
        if (open_[i].path != path) continue;
        Entry e = std::move(open_[i]);
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
        bool write_ok = std::fflush(e.file->stream()) == 0 && !std::ferror(e.file->stream());
        if (!write_ok) {
            e.file->abandon();
            reporter_.report(Msg::F4904, path.c_str());
        }
        done_.push_back(std::move(e));
        return;
    }
}

void OutputSet::abort() {
    for (Entry& e : open_)
        e.file->abandon();
    open_.clear();
    for (Entry& e : done_) {
        if (keep_)
            e.file->commit();
        else
            e.file->abandon();
    }
    done_.clear();
}

void OutputSet::finish() {
    for (Entry& e : open_)
        e.file->abandon();
    open_.clear();
    std::vector<std::string> placed;
    for (size_t i = 0; i < done_.size(); ++i) {
        if (done_[i].file->commit()) {
            placed.push_back(done_[i].path);
            continue;
        }
        const std::string failed = done_[i].path;
        if (!keep_)
            for (const std::string& p : placed)
                std::remove(p.c_str());
        done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        reporter_.report(Msg::F4901, failed.c_str());
    }
    done_.clear();
}

} // namespace q3v::objconv
