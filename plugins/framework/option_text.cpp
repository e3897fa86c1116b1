#include "plugins/framework/option_text.h"

#include "plugins/framework/string_list.h"

#include <cctype>

namespace q3v::plugin {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

std::string_view BeforeComment(std::string_view line) {
    const size_t cut = line.find_first_of(";#");
    return cut == std::string_view::npos ? line : line.substr(0, cut);
}

} // namespace

int FindOptionInLine(std::string_view line, std::string_view option, std::string& argument) {
    const std::string_view part = BeforeComment(line);
    int found = -1;
    size_t p = 0;
    while (p < part.size()) {
        while (p < part.size() && IsSpace(part[p]))
            ++p;
        if (p >= part.size())
            break;
        const size_t start = p;
        std::string word;
        bool quoted = false;
        while (p < part.size() && (quoted || !IsSpace(part[p]))) {
            if (part[p] == '"')
                quoted = !quoted;
            else
                word += part[p];
            ++p;
        }
        if (StartsWithNoCase(word, option)) {
            found = static_cast<int>(start);
            argument = word.substr(option.size());
        }
    }
    return found;
}

std::string StripComment(std::string_view line) {
    std::string_view part = BeforeComment(line);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
        part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
        part.remove_suffix(1);
    return std::string(part);
}

std::string QuoteIfBlank(std::string_view name) {
    while (!name.empty() && name.front() == '"')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == '"')
        name.remove_suffix(1);
    if (name.find(' ') != std::string_view::npos)
        return "\"" + std::string(name) + "\"";
    return std::string(name);
}

std::string QuoteListItems(std::string_view text, char separator) {
    StringList items = SplitString(text, separator);
    for (auto& item : items)
        item = QuoteIfBlank(item);
    return JoinStringList(items, std::string_view(&separator, 1));
}

int LimitCommaList(std::string& text, int max_count, int max_length) {
    const StringList items = SplitString(text, ',');
    for (size_t i = 0; i < items.size(); ++i) {
        if (static_cast<int>(i) >= max_count)
            return 1;
        if (static_cast<int>(items[i].size()) > max_length) {
            text = items[i];
            return 2;
        }
    }
    const bool trailing = !text.empty() && text.back() == ',';
    text = JoinStringList(items, ",");
    if (trailing && static_cast<int>(items.size()) < max_count)
        text += ',';
    return 0;
}

} // namespace q3v::plugin
