/*
 * Builds the argument vector for an external editor and starts it as a detached process.
 * ExternalEditorVector looks for both placeholders in the unsplit pattern and settles for program
 * and path when one is missing; otherwise it splits the pattern and passes each word through
 * Substitute. The program stays first in the result, where StartExternalEditor checks for it.
 */
#include "ide/app/external_editor.h"

#include "platform/command_words.h"
#include "platform/process.h"

#include <cctype>

namespace q3v::ide::app {

namespace {

// The letter must be given in upper case, because only the text's character is raised before
// comparing.
bool HasPlaceholder(const std::string& text, char letter) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '$' && std::toupper(static_cast<unsigned char>(text[i + 1])) == letter) return true;
    return false;
}

// Scans the word once and does not rescan what it has put in, so a path that itself contains $L is
// kept. A $ before any other character is copied: "$$F" with /a gives "$/a".
std::string Substitute(const std::string& word, const std::string& path, const std::string& line) {
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '$' && i + 1 < word.size()) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i + 1])));
            if (c == 'F' || c == 'L') {
                out += c == 'F' ? path : line;
                ++i;
                continue;
            }
        }
        out += word[i];
    }
    return out;
}

} // namespace

std::vector<std::string> ExternalEditorVector(const std::string& program, const std::string& pattern,
                                              const std::string& path, int line) {
    std::vector<std::string> argv{program};
    if (path.empty()) return argv;
    if (!HasPlaceholder(pattern, 'F') || !HasPlaceholder(pattern, 'L')) {
        argv.push_back(path);
        return argv;
    }
    const std::string number = std::to_string(line <= 0 ? 1 : line);
    for (const std::string& word : platform::split_command_words(pattern))
        argv.push_back(Substitute(word, path, number));
    return argv;
}

bool StartExternalEditor(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    platform::ProcessOptions options;
    options.argv = argv;
    auto child = platform::ChildProcess::start(options);
    if (!child) return false;
    child->detach();
    return true;
}

} // namespace q3v::ide::app
