/*
 * Splits a line in one pass, with WordScanner deciding what each byte is and this loop gathering
 * the content bytes into words.
 */
#include "platform/command_words.h"

namespace q3v::platform {

std::vector<std::string> split_command_words(std::string_view line) {
    std::vector<std::string> words;
    WordScanner scanner;
    std::string word;
    // Kept apart from word.empty() so that a pair of quotes alone yields an empty word, while a
    // run of blanks yields none. The line a "" b"c d" gives a, an empty word, and bc d.
    bool in_word = false;
    for (char c : line) {
        switch (scanner.classify(c)) {
        case WordScanner::Kind::quote:
            in_word = true;
            break;
        case WordScanner::Kind::separator:
            if (in_word) words.push_back(std::move(word));
            word.clear();
            in_word = false;
            break;
        case WordScanner::Kind::content:
            word += c;
            in_word = true;
            break;
        }
    }
    if (in_word) words.push_back(std::move(word));
    return words;
}

} // namespace q3v::platform
