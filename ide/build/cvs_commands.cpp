/*
 * Turns a command template and a target file into an argument vector, a folder and a line to show,
 * and passes them to the build engine. LoadCvsHistory, NextCvsHistory and SaveCvsHistory form the
 * cycle of remembered lines around a dialog, with the default lines for an empty history.
 * GetCvsTargetFile, CvsCommandEnabled and ConfirmSaveActive decide beforehand whether there is a
 * file to work on and whether the command may go on. No state is kept here; it lives in the
 * registry, the engine and the host objects.
 */
#include "ide/build/cvs_commands.h"
#include "ide/util/ascii_case.h"

#include "ide/build/make_engine.h"
#include "ide/util/registry_keys.h"
#include "platform/command_words.h"

#include <strings.h>

namespace q3v::ide {

namespace {

// Positions count from 0: "log" and 2 give "log2".
std::string ValueName(std::string_view word, int position) {
    return std::string(word) + std::to_string(position);
}

// Replaces the first `mark` in the first word holding it; false when none does.
bool ReplaceFirst(std::vector<std::string>& words, std::string_view mark, std::string_view text) {
    for (std::string& w : words) {
        size_t at = w.find(mark);
        if (at != std::string::npos) {
            w.replace(at, mark.size(), text);
            return true;
        }
    }
    return false;
}

void ReplaceFirst(std::string& line, std::string_view mark, std::string_view text) {
    size_t at = line.find(mark);
    if (at != std::string::npos) line.replace(at, mark.size(), text);
}

} // namespace

std::vector<std::string> LoadCvsHistory(const CRegistry& registry, std::string_view word) {
    std::vector<std::string> lines;
    if (word.empty()) return lines;
    // Reads all ten positions and does not stop at a gap, since an empty value may stand before
    // filled ones.
    for (int i = 0; i < kCvsHistorySize; ++i) {
        std::string line = registry.GetString(kCvsHistoryKey, ValueName(word, i).c_str(), "");
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void SaveCvsHistory(CRegistry& registry, std::string_view word,
                    const std::vector<std::string>& lines) {
    if (word.empty()) return;
    for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kCvsHistorySize); ++i)
        registry.WriteString(kCvsHistoryKey, ValueName(word, static_cast<int>(i)).c_str(),
                             lines[i].c_str());
}

std::vector<std::string> NextCvsHistory(const std::string& typed,
                                        const std::vector<std::string>& listed) {
    std::vector<std::string> next{typed};
    for (const std::string& line : listed) {
        // The typed line already counts, so of ten listed lines at most nine are kept. It stays
        // first even when it is empty.
        if (next.size() >= static_cast<size_t>(kCvsHistorySize)) break;
        if (!line.empty() && !EqualNoCase(line, typed)) next.push_back(line);
    }
    return next;
}

std::string CvsDefaultLine(std::string_view word, bool hasTarget) {
    std::string line = "cvs.exe " + std::string(word) + " ";
    if (hasTarget) line += "\"%f\"";
    return line;
}

std::string CvsCommitDefaultLine(bool hasTarget) {
    std::string line = "cvs.exe commit -m \"%m\" ";
    if (hasTarget) line += "\"%f\"";
    return line;
}

CvsCommand ExpandCvsLine(std::string_view line, std::string_view target,
                         const std::string* message) {
    CvsCommand c;
    c.argv = platform::split_command_words(line);
    c.echo = std::string(line);
    if (message) {
        ReplaceFirst(c.argv, "%m", *message);
        ReplaceFirst(c.echo, "%m", *message);
    }
    ReplaceFirst(c.argv, "%f", target);
    // The shown line is filled separately from the words, so it keeps the template's quotes and
    // the ".exe".
    ReplaceFirst(c.echo, "%f", target);
    if (!c.argv.empty()) {
        std::string& program = c.argv.front();
        // The length test leaves a word that is only ".exe" alone, so the program name cannot
        // become empty.
        if (program.size() > 4 && ::strcasecmp(program.c_str() + program.size() - 4, ".exe") == 0)
            program.resize(program.size() - 4);
    }
    size_t slash = target.rfind('/');
    // "/w/a.c" gives "/w". For "/a.c" the slash is at 0 and one character is kept, so the folder
    // is "/" and not empty.
    if (slash != std::string_view::npos)
        c.folder = std::string(target.substr(0, slash == 0 ? 1 : slash));
    return c;
}

std::string GetCvsTargetFile(const CvsActiveView& view) {
    switch (view.kind) {
    case CvsActiveView::kEditor:
        return view.editorFile;
    case CvsActiveView::kProject:
        if (view.filesPageActive && view.nodeSelected && !view.nodeIsProject) return view.nodePath;
        return {};
    case CvsActiveView::kNone:
        break;
    }
    return {};
}

bool CvsCommandEnabled(const std::string& target, bool menusOff, bool building) {
    return !target.empty() && !menusOff && !building;
}

bool ConfirmSaveActive(CvsSaveCheckHost& host) {
    if (!host.ActiveViewIsEditor()) return true;
    if (!host.ActiveEditorFound()) return false;
    if (!host.ActiveModified()) return true;
    // A modified document without a name ends the command before any question is asked.
    if (host.ActiveUntitled()) return false;
    switch (host.AskSaveChanges(host.ActiveFileName())) {
    case kAnswerCancel:
        return false;
    case kAnswerNo:
        return true;
    // Any answer other than Cancel and No saves; only the result 2 stops the command.
    default:
        return host.SaveActive() != 2;
    }
}

bool ExecuteCvs(CMakeEngine& engine, BuildFrame& frame, const CvsCommand& command) {
    // Tested before the output window is touched, so a refused command leaves the running one's
    // output as it is.
    if (command.argv.empty() || engine.IsBuilding() || engine.IsCommandRunning()) return false;
    frame.OpenOutputWindow();
    return engine.RunSingleCommand(command.echo, command.argv, command.folder);
}

} // namespace q3v::ide
