/*
 * Turns an option set into the assembler's words and, separately, replaces the "-f" word of an
 * option text by the contents of the file it names. BuildOptionText reads items and appends words
 * in a fixed order, with "-f" and the further options last. ExpandParameterFile works on finished
 * text and needs no set. The two share no state.
 */
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/rule_text.h"

#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/project_text.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::raq3v0p {

namespace {

using plugin::QuoteIfBlank;

// Trims blanks, tabs and LF, but not CR. A string of nothing else gives an empty one, which the
// caller uses to add no words.
std::string Trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string_view::npos)
        return std::string();
    // The length runs from the first to the last kept character: for " ab " these are 1 and 2, so
    // 2 characters.
    return std::string(s.substr(b, s.find_last_not_of(" \t\n") - b + 1));
}

} // namespace

int BuildOptionText(const plugin::COptionSet& set, std::string& text,
                    std::string_view separator) {
    const auto word = [&](const std::string& w) {
        text.append(w).append(separator);
    };
    const auto value = [&](int item) { return set.Current(item); };
    const auto flag = [&](int item) { return set.GetValue(item); };
    if (!value(kItemO).empty())
        word("-o" + QuoteIfBlank(value(kItemO)));
    if (flag(kItemG) == 0)
        word("-ng");
    if (flag(kItemGA) == 0)
        word("-nga");
    // "-e" stands alone when no path is given, whereas "-p" below is written just with a path.
    if (flag(kItemE) == 1)
        word("-e" + (value(kItemEPath).empty() ? std::string() : QuoteIfBlank(value(kItemEPath))));
    if (flag(kItemCommon) == 1)
        word("-common");
    // The listing switches and numbers count only while P is on; with it off, "-np" replaces the
    // whole group even if those items hold values.
    if (flag(kItemP) == 1) {
        if (!value(kItemPPath).empty())
            word("-p" + QuoteIfBlank(value(kItemPPath)));
        if (flag(kItemKA) == 0)
            word("-nka");
        if (flag(kItemKS) == 1)
            word("-ks");
        if (flag(kItemKX) == 1)
            word("-kx");
        if (flag(kItemLF) == 1)
            word("-lf");
        const std::pair<int, const char*> numbers[] = {
            {kItemLW, "-lw"}, {kItemLL, "-ll"}, {kItemLT, "-lt"}};
        // A number equal to its default gives no word: with a default of 132, 132 adds nothing and
        // 100 adds "-lw100".
        for (const auto& [item, option] : numbers)
            if (flag(item) != set.GetDefault(item))
                word(option + std::to_string(flag(item)));
        // A header with blanks is one word only in quotes.
        if (!value(kItemLH).empty())
            word("-lh" + QuoteIfBlank(value(kItemLH)));
    } else {
        word("-np");
    }
    // Quoted item by item, so that the commas still separate the folders.
    if (!value(kItemI).empty())
        word("-i" + plugin::QuoteListItems(value(kItemI), ','));
    if (!value(kItemT).empty())
        word("-t" + QuoteIfBlank(value(kItemT)));
    if (!value(kItemD).empty())
        word("-d" + value(kItemD));
    if (flag(kItemZ) == 1)
        word("-ze");
    else if (flag(kItemZ) == 2)
        word("-zn");
    // A set without a module is treated as the SELF series.
    const int series = set.module() ? set.module()->series_index : kSeriesSelf;
    // The value 1 adds no word; 0 and 2 give "-cs0" and "-csa".
    if (series == kSeriesCS) {
        if (flag(kItemCS) == 0)
            word("-cs0");
        else if (flag(kItemCS) == 2)
            word("-csa");
    } else if (series == kSeriesSelf && flag(kItemSelf) == 1) {
        word("-self");
    }
    if (!value(kItemParameterFile).empty())
        word("-f" + QuoteIfBlank(value(kItemParameterFile)));
    // Appended as entered and as one entry, even when it holds several options.
    if (!value(kItemEtcetera).empty())
        word(value(kItemEtcetera));
    return 1;
}

std::string ExpandParameterFile(const std::string& text, std::string_view project_dir) {
    std::string file_name;
    const int at = plugin::FindOptionInLine(text, "-f", file_name);
    if (at < 0)
        return text;
    const std::string path = plugin::MakeAbsolutePath(project_dir, file_name);
    struct stat st {};
    // A file that cannot be read leaves the text as it is, "-f" included; the rule composer
    // refuses the same case with a fault.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return text;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return text;
    const auto p = static_cast<size_t>(at);
    // Drops the one character before "-f" and puts a blank in its place. For "-ng -fopts.txt", p
    // is 4 and "-ng " is kept. The loop adds another blank before its first line, hence the two
    // blanks in the result.
    std::string out = p == 0 ? std::string() : text.substr(0, p - 1) + " ";
    for (std::string line; std::getline(in, line);) {
        // getline leaves the CR of a CR LF pair in the line; as a blank it is trimmed away with
        // the rest.
        for (char& c : line)
            if (c == '\r' || c == '\0')
                c = ' ';
        out += " " + plugin::StripComment(line);
    }
    out += " ";
    // The words after the file's name are options too (the further options among them).
    if (const std::string after =
            Trimmed(std::string_view(text).substr(plugin::QuotedWordEnd(text, p)));
        !after.empty())
        out += after + " ";
    return out;
}

} // namespace q3v::raq3v0p
