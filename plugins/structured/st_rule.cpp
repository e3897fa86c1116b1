/*
 * Composes the makefile rule that takes a structured-assembler source through the preprocessor and
 * then the assembler. CollectWords gathers the preprocessor's words and reads the user's parameter
 * file, FilesOf derives the generated source and the object from them, and MakeStRule puts both
 * commands together. StOutputFiles runs the same first two steps without touching the disk's
 * parameter files, so the names it answers agree with the rule.
 */
#include "plugins/structured/st_rule.h"

#include "plugins/framework/option_set_list.h"
#include "plugins/framework/goal_tools.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/rule_text.h"
#include "plugins/structured/st_options.h"

#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace q3v::stq3v0p {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The preprocessor's words without "-o" (the rule names the ".asm" itself): those before
// the "-f" word, the user's file's lines and those after it.
struct OptionWords {
    std::vector<std::string> before, file_lines, after;
    std::string user_output; // the last "-o" of the user's file
};

std::optional<OptionWords> CollectWords(const StRuleInput& in, std::string& failed) {
    plugin::COptionSet set(*in.set);
    // Emptied in a copy, so the caller's set keeps its "-o" for FilesOf to read.
    set.SetItem(kO, 0, std::string());
    std::string text;
    // A line break as separator keeps a word with blanks, such as -e"my err", in one piece for the
    // split.
    BuildStOptionText(set, text, "\n");
    plugin::ParameterFileSplit split = plugin::SplitAtParameterFile(text);
    OptionWords w;
    w.before = std::move(split.before);
    w.after = std::move(split.after);
    if (!split.named)
        return w;
    // A relative name is taken from the project folder, not from the folder the plug-in happens to
    // run in.
    const std::string path = plugin::MakeAbsolutePath(in.project_dir, split.file);
    auto lines = plugin::ReadTextLines(path);
    if (!lines) {
        failed = path.empty() ? split.file : path;
        return std::nullopt;
    }
    // Each hit overwrites the one before, which makes the last "-o" of the file the one that
    // counts. The search must precede the move of the lines below.
    for (const std::string& line : *lines)
        plugin::FindOptionInLine(line, "-o", w.user_output);
    w.file_lines = std::move(*lines);
    return w;
}

std::optional<StFiles> FilesOf(const StRuleInput& in, const OptionWords& w,
                               std::string& failed) {
    StFiles f;
    // The user's file wins over the set: "-ogen/g" in it sends the output there even if kO names
    // another place.
    const std::string spec = w.user_output.empty() ? in.set->Current(kO) : w.user_output;
    // in.own decides how a bare name is read: "out" gives out.asm for a source's own set, but
    // out/a.asm for a set shared by the mode, where a single file name would make all sources
    // write to the same file.
    f.asm_file = plugin::ResolveOutputPath(spec, in.project_dir,
                                           plugin::GetFileBaseName(in.source), ".asm", in.own);
    if (f.asm_file.empty())
        return std::nullopt;
    // The object follows the generated source and not the original: x.s1 gives x.rel. An
    // unreadable parameter file of the assembler ends up in `failed`.
    const auto object = plugin::AssemblerStepObjectPath(
        in.project, in.set->GetValue(kOutasmoptall) == 1, in.set->Current(kOutasmopt),
        f.asm_file, in.own, failed);
    if (!object || object->empty())
        return std::nullopt;
    f.object = *object;
    return f;
}

} // namespace

std::optional<std::string> AssemblerCommonOptions(const plugin::ProjectText& file,
                                                  std::string_view series_word, int mode) {
    // With the series word "Q3V0" and mode 0 this reads RA_OPT from the section "Options.RAQ3V0
    // 0".
    return file.Get(plugin::MakeSetName("Options.RA" + std::string(series_word), mode), "RA_OPT");
}

std::optional<StFiles> StOutputFiles(const StRuleInput& in, std::string& failed) {
    if (!in.set || !in.project.file)
        return std::nullopt;
    const auto words = CollectWords(in, failed);
    return words ? FilesOf(in, *words, failed) : std::nullopt;
}

StRule MakeStRule(const StRuleInput& in, std::string_view deps) {
    StRule r;
    if (!in.set || !in.project.file) {
        r.fault = RuleFault::unreadable_file;
        return r;
    }
    // r.name serves as the `failed` slot of both helpers, so a fault already carries the name of
    // the unreadable file.
    const auto words = CollectWords(in, r.name);
    const auto files = words ? FilesOf(in, *words, r.name) : std::nullopt;
    if (!files) {
        r.fault = RuleFault::unreadable_file;
        return r;
    }
    r.files = *files;
    const OptionWords& w = *words;
    const std::string source =
        plugin::RuleNameOrPath(plugin::MakeAbsolutePath(in.project_dir, in.source), in.project_dir);
    const std::string asm_name = plugin::RuleNameOrPath(r.files.asm_file, in.project_dir);
    const std::string object = plugin::RuleNameOrPath(r.files.object, in.project_dir);
    // These names stand in the rule line itself, where '#' starts a make comment and a line break
    // ends the line. Later checks of the source and the generated source can therefore leave out
    // the line breaks.
    for (const std::string* name : {&object, &source, &asm_name})
        if (plugin::HasAnyOf(*name, "\r\n#")) {
            r.fault = RuleFault::bad_name;
            r.name = *name;
            return r;
        }
    // Records the first offending word as the fault; callers must return r at once when it answers
    // false.
    const auto check = [&](const std::string& word, std::string_view forbidden) {
        if (!plugin::HasAnyOf(word, forbidden))
            return true;
        r.fault = RuleFault::bad_name;
        r.name = word;
        return false;
    };

    // Both tools find the project's device by the chip and the device folder.
    const std::string chip = plugin::ChipOption(in.device_path);
    const std::string device = "-y" + plugin::DeviceFolderFrom(in.device_path, in.project_dir);
    std::vector<std::string> st_own{chip, device};
    st_own.insert(st_own.end(), w.before.begin(), w.before.end());
    // The last "-o" counts: the generated source is the one the names above give, whatever
    // the user's file or further options say.
    std::vector<std::string> st_last = w.after;
    // For a user's "-ogen/g" and the source a.s the command ends with "-ogen/g/a.asm", the very
    // name the assembler step reads.
    st_last.push_back("-o" + asm_name);

    // The assembler step: the assembler's own project options when they apply, then this
    // set's, then the object and the generated source.
    std::vector<std::string> ra_own{chip, device};
    // These words come ahead of the set's own, so that the more specific options follow the
    // project-wide ones.
    if (in.set->GetValue(kOutasmoptall) == 1 && in.project.file) {
        if (const auto ra_opt = AssemblerCommonOptions(*in.project.file,
                                                       in.project.series_word, in.project.mode)) {
            std::string v = *ra_opt;
            // A stored "-ng " becomes "-ng"; a value of nothing but blanks adds no word at all.
            while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
                v.pop_back();
            if (!v.empty())
                ra_own.push_back(v);
        }
    }
    // The generated source keeps the $INCLUDE lines of the source, so the assembler looks
    // for those files in the folders the preprocessor was given.
    if (const std::string folders = in.set->Current(kI); !folders.empty())
        ra_own.push_back("-i" + plugin::QuoteListItems(folders, ','));
    if (const std::string own = in.set->Current(kOutasmopt); !own.empty())
        ra_own.push_back(own);
    // Placed after the free options, so an "-o" among them doesn't have the last word: "-oown" is
    // followed by "-oown/a.rel".
    ra_own.push_back("-o" + object);

    std::string st_command, ra_command;
    if (in.parameter_file) {
        std::string pst_text;
        const std::vector<std::string>* lists[] = {&st_own, &w.file_lines, &st_last};
        for (const std::vector<std::string>* list : lists)
            for (const std::string& line : *list) {
                // The user's own lines are exempt, recognised by the address of their list,
                // because they may rightly hold comments. In any other word ';' or '#' would cut
                // off the rest of the line.
                if (list != &w.file_lines && !check(line, ";#\r\n"))
                    return r;
                pst_text.append(line).append(kCrLf);
            }
        std::string pra_text;
        for (const std::string& line : ra_own) {
            if (!check(line, ";#\r\n"))
                return r;
            pra_text.append(line).append(kCrLf);
        }
        // Checked before either file is written, so a bad name leaves the existing parameter files
        // untouched.
        if (!check(source, ";#") || !check(asm_name, ";#"))
            return r;
        pst_text.append(source).append(kCrLf);
        pra_text.append(asm_name).append(kCrLf);
        // Drops the folder: "/p/x.pst" gives "x.pst". Without a slash find_last_of answers npos,
        // and adding 1 wraps to 0, which keeps the whole name.
        const std::string pst = in.pst.substr(in.pst.find_last_of('/') + 1);
        const std::string pra = in.pra.substr(in.pra.find_last_of('/') + 1);
        if (!check(pst, ";#\r\n") || !check(pra, ";#\r\n"))
            return r;
        // The ".pst" is written first; if the ".pra" then fails, the new ".pst" stays on disk.
        for (const auto& [path, text] : {std::pair{&in.pst, &pst_text}, std::pair{&in.pra, &pra_text}})
            if (!plugin::WriteWholeFile(*path, *text)) {
                r.fault = RuleFault::cannot_write;
                r.name = *path;
                return r;
            }
        // Make would expand a single '$' in a file name, so it is doubled, while "$(ST)" is left
        // for make to expand. The text inside the parameter files isn't doubled, as make never
        // reads it.
        st_command = "$(ST) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(pst));
        ra_command = "$(RA) -f" + plugin::DoubleDollars(plugin::QuoteIfBlank(pra));
    } else {
        // With the switch off the options stand on the command line, and files left from an
        // earlier rule would no longer match them.
        plugin::RemoveStaleFile(in.pst);
        plugin::RemoveStaleFile(in.pra);
        st_command = "$(ST)";
        for (const std::string& word : st_own)
            st_command += " " + plugin::DoubleDollars(word);
        // A command line has no place for comments: "; mine" vanishes entirely, and "-ze" is
        // passed on.
        for (const std::string& line : w.file_lines)
            if (const std::string kept = plugin::StripComment(line); !kept.empty())
                st_command += " " + plugin::DoubleDollars(kept);
        for (const std::string& word : st_last)
            st_command += " " + plugin::DoubleDollars(word);
        st_command += " " + plugin::DoubleDollars(source);
        ra_command = "$(RA)";
        for (const std::string& word : ra_own)
            ra_command += " " + plugin::DoubleDollars(word);
        ra_command += " " + plugin::DoubleDollars(asm_name);
        // One check of the joined commands covers all words, since a line break anywhere would
        // split the rule's line.
        if (!check(st_command, "\r\n") || !check(ra_command, "\r\n"))
            return r;
    }
    // Gives, for example, "a.rel : a.s $(D)" and two lines that begin with the tab make requires.
    // The last command has no line end, and `deps` goes in unchanged so that its macro still
    // expands.
    r.text = plugin::MakeRuleName(object) + " : " + plugin::MakeRuleName(source) + " " +
             std::string(deps) + std::string(kCrLf) + "\t" + st_command + std::string(kCrLf) +
             "\t" + ra_command;
    return r;
}

} // namespace q3v::stq3v0p
