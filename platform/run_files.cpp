/*
 * Finds out whether a run would write over a file it also reads. Two maps, one for inputs and one
 * for outputs, go from file identity to the name first noted. Each note call adds to its own map
 * and then looks in the other, so the later call returns the clash. The free functions pass on to
 * one object for the whole process. The maps are not locked, so an object serves one thread at a
 * time.
 */
#include "platform/run_files.h"

#include "platform/paths.h"

namespace q3v::platform {

namespace {

std::optional<FileId> identity(std::string_view path) {
    // Device names are left out, so several uses of one device do not count as a clash.
    if (path.empty() || device_kind(path) != Device::none) return std::nullopt;
    return file_id(path);
}

RunFiles g_run;

} // namespace

std::optional<std::string> RunFiles::find(const Noted& list, const FileId& id) {
    const auto it = list.find(id);
    if (it == list.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> RunFiles::noted_input(const std::optional<FileId>& id,
                                                 std::string_view name) {
    if (!id) return std::nullopt;
    inputs_.try_emplace(*id, std::string(name));
    return find(outputs_, *id);
}

std::optional<std::string> RunFiles::note_input(std::string_view path) {
    std::optional<FileId> id = identity(path);
    // The tools open some names with a case-insensitive fallback.
    if (!id && !path.empty() && device_kind(path) == Device::none)
        if (auto found = find_nocase(path)) id = file_id(*found);
    // The name is kept as the caller spelled it, even when the fallback found the file under
    // another spelling.
    return noted_input(id, path);
}

std::optional<std::string> RunFiles::note_input(int fd, std::string_view name) {
    return noted_input(file_id(fd), name);
}

std::optional<std::string> RunFiles::note_output(std::string_view path) {
    const std::optional<FileId> id = identity(path);
    // Without an identity nothing is stored, so an output noted before its file exists is not
    // found by a later input.
    if (!id) return std::nullopt;
    outputs_.try_emplace(*id, std::string(path));
    return find(inputs_, *id);
}

std::optional<std::string> RunFiles::input_at(std::string_view path) const {
    const std::optional<FileId> id = identity(path);
    return id ? find(inputs_, *id) : std::nullopt;
}

void RunFiles::clear() {
    inputs_.clear();
    outputs_.clear();
}

std::optional<std::string> note_input(std::string_view path) { return g_run.note_input(path); }

std::optional<std::string> note_input(int fd, std::string_view name) {
    return g_run.note_input(fd, name);
}

std::optional<std::string> note_output(std::string_view path) { return g_run.note_output(path); }

std::optional<std::string> input_at(std::string_view path) { return g_run.input_at(path); }

void forget_run_files() { g_run.clear(); }

} // namespace q3v::platform
