/*
 * Passes each file of a run to the platform's list of run files and turns a clash found there into
 * a Conflict, with the output first whichever file was noted second.
 */
#include "cmdline/conflict_check.h"

#include "platform/run_files.h"

namespace q3v::cmdline {

std::string conflict_text(std::string_view first, std::string_view second) {
    std::string t(first);
    t += "' and '";
    t += second;
    return t;
}

std::string Conflict::text() const {
    return conflict_text(output, input);
}

void start_run_files() {
    platform::forget_run_files();
}

std::optional<Conflict> check_input(std::string_view path) {
    if (auto output = platform::note_input(path)) return Conflict{*output, std::string(path)};
    return std::nullopt;
}

std::optional<Conflict> check_input(int fd, std::string_view name) {
    if (auto output = platform::note_input(fd, name)) return Conflict{*output, std::string(name)};
    return std::nullopt;
}

std::optional<Conflict> check_output(std::string_view path) {
    // Here the list answers with the input, so the pair is filled the opposite way from
    // check_input.
    if (auto input = platform::note_output(path)) return Conflict{std::string(path), *input};
    return std::nullopt;
}

} // namespace q3v::cmdline
