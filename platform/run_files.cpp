#include "platform/run_files.h"

#include "platform/open_file.h"
#include "platform/paths.h"

#include <vector>

namespace q3v::platform {

namespace {

struct Noted {
    FileId id;
    std::string name; // as the tool named it, for the message
};

// Inputs may be many (a large link), outputs a handful: noting an input walks the outputs,
// noting an output walks the inputs, so a run's checks stay linear. An input noted twice is
// kept twice; the first name is the one a message shows.
std::vector<Noted> g_inputs;
std::vector<Noted> g_outputs;

std::optional<FileId> identity(std::string_view path) {
    if (path.empty() || device_kind(path) != Device::none) return std::nullopt;
    return file_id(path);
}

std::optional<std::string> find(const std::vector<Noted>& list, const FileId& id) {
    for (const Noted& n : list)
        if (n.id == id) return n.name;
    return std::nullopt;
}

std::optional<std::string> noted_input(const std::optional<FileId>& id, std::string_view name) {
    if (!id) return std::nullopt;
    g_inputs.push_back({*id, std::string(name)});
    return find(g_outputs, *id);
}

} // namespace

std::optional<std::string> note_input(std::string_view path) {
    std::optional<FileId> id = identity(path);
    // The tools open some names with a case-insensitive fallback.
    if (!id && !path.empty() && device_kind(path) == Device::none)
        if (auto found = find_nocase(path)) id = file_id(*found);
    return noted_input(id, path);
}

std::optional<std::string> note_input(int fd, std::string_view name) {
    return noted_input(file_id(fd), name);
}

std::optional<std::string> note_output(std::string_view path) {
    const std::optional<FileId> id = identity(path);
    if (!id) return std::nullopt;
    if (!find(g_outputs, *id)) g_outputs.push_back({*id, std::string(path)});
    return find(g_inputs, *id);
}

std::optional<std::string> input_at(std::string_view path) {
    const std::optional<FileId> id = identity(path);
    return id ? find(g_inputs, *id) : std::nullopt;
}

void forget_run_files() {
    g_inputs.clear();
    g_outputs.clear();
}

} // namespace q3v::platform
