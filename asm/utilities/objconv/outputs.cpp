#include "asm/utilities/objconv/outputs.h"

#include <cstdio>

#include "asm/utilities/objconv/messages.h"
#include "platform/cleanup.h"

namespace q3v::objconv {

OutputSet::~OutputSet() {
    // Left without finish(): nothing of the run may stay half-written.
    for (Entry& e : open_)
        e.file->abandon();
    for (Entry& e : done_)
        platform::cleanup_unregister(e.slot);
}

std::FILE* OutputSet::open(const std::string& path) {
    auto f = std::make_unique<platform::OutputFile>();
    if (platform::refuses_input(path, inputs_) || !f->open(path))
        reporter_.report(Msg::F4900, path.c_str());
    std::FILE* s = f->stream();
    open_.push_back({std::move(f), path, -1});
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
        if (!e.file->commit()) reporter_.report(Msg::F4901, path.c_str());
        // Until the run ends well a completed file goes with the others on an abort.
        if (!keep_) e.slot = platform::cleanup_register(path);
        done_.push_back(std::move(e));
        return;
    }
}

void OutputSet::abort() {
    for (Entry& e : open_)
        e.file->abandon();
    open_.clear();
    for (Entry& e : done_) {
        platform::cleanup_unregister(e.slot);
        if (!keep_) std::remove(e.path.c_str());
    }
    done_.clear();
}

void OutputSet::finish() {
    for (Entry& e : open_)
        e.file->abandon();
    open_.clear();
    for (Entry& e : done_)
        platform::cleanup_unregister(e.slot);
    done_.clear();
}

} // namespace q3v::objconv
