/*
 * Composes the makefile rule of one source from its option set and, when the options name one with
 * "-f", the user's parameter file. CollectWords splits the words around "-f" and reads that file,
 * and ObjectOf picks the object from the result. Both public functions go through this pair, so
 * AsmObjectPath answers the same object the rule builds. MakeAsmRule then checks the names, puts
 * the words into the ".pra" file or onto the command line, and joins the rule's two lines. Faults
 * come back in the result.
 */
#include "plugins/framework/raq3v0p/asm_rule.h"

#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/rule_text.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace q3v::raq3v0p {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The lines of a text file; nullopt for a missing file, a folder or a binary file.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return std::nullopt;
    const std::string text(std::istreambuf_iterator<char>(f), {});
    if (f.bad() || text.find('\0') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> lines;
    // Splits at LF and drops one CR before it: "a\r\n\nb" gives "a", "" and "b". A final LF opens
    // no further line, and an empty file gives an empty list, which is not a failure.
    for (size_t p = 0; p < text.size();) {
        size_t e = text.find('\n', p);
        e = e == std::string::npos ? text.size() : e;
        std::string line = text.substr(p, e - p);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        p = e + 1;
    }
    return lines;
}

// The option words of the set (each a list entry) with the user's parameter file taken in:
// the words before the "-f" word, the file's lines (as they stand, or with comments cut and
// blanks trimmed) and the words after it.
struct OptionWords {
    std::vector<std::string> own_before, file_lines, own_after;
    bool has_file = false;
    std::string object_spec; // the last "-o" of the file
};

std::optional<OptionWords> CollectWords(const AsmRuleInput& in, std::string& failed) {
    // A copy, because the caller's set is const and the object item has to be emptied.
    plugin::COptionSet set(*in.set);
    set.SetItem(kItemO, 0, std::string()); // the rule names the object itself
    std::string text;
    // The "\n" separator keeps an entry with blanks in one piece: further options "-kx -lf" stay
    // one list entry and later one line of the parameter file.
    BuildOptionText(set, text, "\n");
    plugin::ParameterFileSplit split = plugin::SplitAtParameterFile(text);
    OptionWords w;
    w.own_before = std::move(split.before);
    w.own_after = std::move(split.after);
    if (!split.named)
        return w;
    const std::string path = plugin::MakeAbsolutePath(in.project_dir, split.file);
    auto lines = ReadLines(path);
    if (!lines) {
        // With no path to show, the name as the option gives it is reported.
        failed = path.empty() ? split.file : path;
        return std::nullopt;
    }
    w.has_file = true;
    for (const std::string& line : *lines)
        plugin::FindOptionInLine(line, "-o", w.object_spec);
    w.file_lines = std::move(*lines);
    return w;
}

// A "-o" in the user's file wins over the set's own item; with neither, x.asm gives x.rel.
// `in.set` must not be null here, which both callers check first.
std::string ObjectOf(const AsmRuleInput& in, const OptionWords& w) {
    const std::string spec = w.has_file && !w.object_spec.empty() ? w.object_spec
                                                                  : in.set->Current(kItemO);
    const std::string base = plugin::GetFileBaseName(in.source);
    return plugin::OutputFile(spec, in.project_dir, base, ".rel", in.own);
}

} // namespace

std::optional<std::string> AsmObjectPath(const AsmRuleInput& in, std::string& failed) {
    // Without a set `failed` stays untouched, unlike the case of an unreadable file.
    if (!in.set)
        return std::nullopt;
    const auto words = CollectWords(in, failed);
    if (!words)
        return std::nullopt;
    return ObjectOf(in, *words);
}

AsmRule MakeAsmRule(const AsmRuleInput& in, std::string_view deps) {
    AsmRule r;
    // A null set ends in the same fault as an unreadable file, but with an empty name.
    const auto words = in.set ? CollectWords(in, r.name) : std::nullopt;
    if (!words) {
        r.fault = RuleFault::unreadable_file;
        return r;
    }
    const OptionWords& w = *words;
    r.object = ObjectOf(in, w);
    const std::string source =
        plugin::RuleNameOrPath(plugin::MakeAbsolutePath(in.project_dir, in.source), in.project_dir);
    const std::string object = plugin::RuleNameOrPath(r.object, in.project_dir);
    // The rule's first line is read up to a '#' and ends at a line break.
    for (const std::string* name : {&object, &source})
        if (plugin::HasAnyOf(*name, "\r\n#")) {
            // The object is tested first, so "a#b.asm" is reported by its object's name.
            // `r.object` is already filled at this point, so callers have to look at `fault`.
            r.fault = RuleFault::bad_name;
            r.name = *name;
            return r;
        }

    // Every word but the user's own lines; the object first unless the user's file names it.
    std::vector<std::string> own{plugin::ChipOption(in.device_path),
                                 "-y" + plugin::DeviceFolderFrom(in.device_path, in.project_dir)};
    // Leaving the word out keeps the user's "-o" the one that counts.
    if (w.object_spec.empty())
        own.push_back("-o" + object);
    own.insert(own.end(), w.own_before.begin(), w.own_before.end());
    const auto check = [&](const std::string& word, std::string_view forbidden) {
        if (!plugin::HasAnyOf(word, forbidden))
            return true;
        r.fault = RuleFault::bad_name;
        r.name = word;
        return false;
    };

    std::string command;
    if (in.parameter_file) {
        // The tools' reader takes ';' and '#' as the start of a comment.
        std::string text;
        const std::vector<std::string>* lists[] = {&own, &w.file_lines, &w.own_after};
        for (const std::vector<std::string>* list : lists)
            for (const std::string& line : *list) {
                // The user's lines are exempt, since their comments are meant to be read as
                // comments; in a composed word a ';' would cut off the rest.
                if (list != &w.file_lines && !check(line, ";#\r\n"))
                    return r;
                text.append(line).append(kCrLf);
            }
        // Line breaks and '#' were refused above, so ';' is what this adds. It matters when the
        // user's file names the object; otherwise "-oa;b.rel" has already failed.
        if (!check(source, ";#"))
            return r;
        text.append(source).append(kCrLf);
        const std::string pra = in.pra.substr(in.pra.find_last_of('/') + 1);
        if (!check(pra, ";#\r\n"))
            return r;
        // Written after the last check, so a refused name leaves no new file behind.
        if (!plugin::WriteWholeFile(in.pra, text)) {
            r.fault = RuleFault::cannot_write;
            r.name = in.pra;
            return r;
        }
        command = "$(RA) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(pra));
    } else {
        plugin::RemoveStaleFile(in.pra);
        command = "$(RA)";
        for (const std::string& word : own)
            command += " " + plugin::DoubleDollars(word);
        // Comments must go because the words share one line here: "-ks ; symbols" becomes "-ks",
        // and a line holding just a comment adds nothing.
        for (const std::string& line : w.file_lines)
            if (const std::string kept = plugin::StripComment(line); !kept.empty())
                command += " " + plugin::DoubleDollars(kept);
        for (const std::string& word : w.own_after)
            command += " " + plugin::DoubleDollars(word);
        command += " " + plugin::DoubleDollars(source);
        if (!check(command, "\r\n"))
            return r;
    }
    // The tab marks the second line as the command. With empty `deps` a blank remains after the
    // source's name.
    r.text = plugin::MakeRuleName(object) + " : " + plugin::MakeRuleName(source) + " " +
             std::string(deps) + std::string(kCrLf) + "\t" + command;
    return r;
}

} // namespace q3v::raq3v0p
