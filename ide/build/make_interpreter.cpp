// The makefile interpreter of the build engine: reading, comments, continuation lines,
// macros, conditionals, classification, the out-of-date test and command prefixes.
//
// Makefiles are UTF-8: no ASCII byte occurs inside a multi-byte character, so the searches
// for '#', '=', '$', ':', '(', ')', '\\' and blanks are plain byte searches and never match a
// part of a character.
#include "ide/build/make_engine.h"

#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// Turns makefile text into a list of classified lines and answers questions about single lines.
// PrepareMakefile and PrepareText take lines_ through the same steps, each rewriting what the one
// before left: read, strip comments, join continuation lines, expand macros, join again, classify.
// Expansion fills the macro table as it goes down the lines; conditionals are decided only
// afterwards, against the finished table. The out-of-date test and the parsers for prefixes and
// the program word change no engine state and take one line or command text at a time.
constexpr int kMaxExpansionDepth = 64;
// Nine digits at most keep the value within long long, so the std::stoll call in ParsePrefixes
// cannot throw.
constexpr size_t kMaxLimitDigits = 9;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool HasBlank(std::string_view s) {
    return s.find_first_of(" \t") != std::string_view::npos;
}

// Folds ASCII letters only and compares other bytes exactly, so the result does not depend on the
// locale.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// Callers look at whether the count is odd: an even run consists of paired backslashes and does
// not continue the line.
size_t TrailingBackslashes(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == '\\')
        ++n;
    return n;
}

// A name without an extension: no '.', or the last '.' lies before the last folder separator.
bool HasExtension(std::string_view name) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    // Both separators count: "out.d/prog" has its last dot at 3 and its separator at 5, so it has
    // no extension.
    size_t sep = name.find_last_of("/\\");
    return sep == std::string_view::npos || dot > sep;
}

} // namespace

// The macro containers must be emptied together: macroIndex_ holds positions in macros_, and a
// leftover index would make FindMacro read past the end.
void CMakeEngine::FreeLines() {
    lines_.clear();
    macros_.clear();
    macroIndex_.clear();
    longest_ = 0;
    lineIndex_ = 0;
    runCommands_ = false;
}

// Null means undefined, while a macro defined as empty gives a pointer to an empty string; IFDEF
// and DEFINED depend on the difference. The pointer goes into macros_, so a later definition can
// invalidate it.
const std::string* CMakeEngine::FindMacro(std::string_view name) const {
    auto it = macroIndex_.find(std::string(name));
    return it == macroIndex_.end() ? nullptr : &macros_[it->second].second;
}

// Returns false without a message when there is no makefile name or the file cannot be read; the
// message box is kept for errors in expansion or classification.
bool CMakeEngine::PrepareMakefile() {
    FreeLines();
    // Asked for only while empty, so a folder set earlier stays in force. IsTargetOutOfDate
    // resolves relative names against the same folder.
    if (projectDir_.empty())
        projectDir_ = workspace_.GetCurPrjDir();
    std::string name = workspace_.GetCurPrjMakeFileName();
    if (name.empty())
        return false;
    if (name.front() != '/' && !projectDir_.empty())
        name = projectDir_ + "/" + name;
    if (!ReadMakefile(name))
        return false;
    StripComments();
    JoinContinuationLines();
    bool ok = ExpandAllLines();
    if (ok) {
        // Expansion can bring a backslash to the end of a line: "a\$(E)" with E undefined becomes
        // "a\", which now continues on the next line.
        JoinContinuationLines();
        ok = ClassifyLines();
    }
    if (!ok)
        frame_.ShowMessage(buildmsg::kF0400, {});
    return ok;
}

bool CMakeEngine::PrepareText(std::string_view text) {
    FreeLines();
    ReadText(text);
    StripComments();
    JoinContinuationLines();
    if (!ExpandAllLines())
        return false;
    JoinContinuationLines();
    return ClassifyLines();
}

bool CMakeEngine::ReadMakefile(const std::string& path) {
    struct stat st;
    // The check comes before the open because opening a FIFO could block the UI thread, and a
    // directory would read as empty text. stat follows links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadText(text);
}

// Physical lines are kept whole; a CR before the line feed is dropped.
bool CMakeEngine::ReadText(std::string_view text) {
    lines_.clear();
    size_t pos = 0;
    // Text after the last line feed still counts as a line, but a line feed at the very end adds
    // no empty one.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back({std::string(line), 0});
        longest_ = std::max(longest_, static_cast<int>(line.size()) + 1);
        pos = next;
    }
    return true;
}

void CMakeEngine::StripComments() {
    std::vector<MakeLine> kept;
    kept.reserve(lines_.size());
    for (MakeLine& l : lines_) {
        std::string& t = l.text;
        // In a line that starts with a blank, a '#' is a comment only as the first other
        // character; further on it belongs to the command and is kept. Lines of nothing but blanks
        // are dropped.
        if (!t.empty() && IsBlank(t.front())) {
            size_t first = t.find_first_not_of(" \t");
            if (first == std::string::npos || t[first] == '#')
                continue;
        } else if (size_t hash = t.find('#'); hash != std::string::npos) {
            if (hash == 0)
                continue;
            // Cutting before the join means a backslash inside a comment continues nothing. Blanks
            // before the '#' stay: "A=1 # x" gives A the value "1 " with its trailing blank.
            t.resize(hash);
        }
        kept.push_back(std::move(l));
    }
    lines_ = std::move(kept);
}

void CMakeEngine::JoinContinuationLines() {
    std::vector<MakeLine> joined;
    joined.reserve(lines_.size());
    for (size_t i = 0; i < lines_.size();) {
        MakeLine line = std::move(lines_[i++]);
        // Tested again after each append, so a line can run over many others. Only the last
        // backslash of an odd run is removed, and the next line is added with its leading blanks.
        // At the end of the text the backslash is simply dropped.
        while (TrailingBackslashes(line.text) % 2 == 1) {
            line.text.pop_back();
            if (i >= lines_.size())
                break;
            line.text += lines_[i++].text;
        }
        longest_ = std::max(longest_, static_cast<int>(line.text.size()) + 1);
        joined.push_back(std::move(line));
    }
    lines_ = std::move(joined);
}

bool CMakeEngine::ExpandAllLines() {
    for (MakeLine& l : lines_) {
        const std::string& t = l.text;
        if (t.empty())
            continue;
        // Commands and directives are kept out because they may hold '=' without defining
        // anything, as in !IF "$(X)" == "1". Definition lines are stored, not expanded, and since
        // the conditionals are not evaluated yet, definitions in each branch are taken.
        if (!IsBlank(t.front()) && t.front() != '!' && t.find('=') != std::string::npos) {
            if (!DefineMacroLine(t))
                return false;
        } else if (t.find('$') != std::string::npos) {
            if (!ExpandMacros(l.text))
                return false;
        }
    }
    return true;
}

// The value is stored with its references unexpanded; they are resolved where the macro is used.
// After A=$(B) and then B=1, a later "$(A)" gives 1, although B was unknown when A was defined.
bool CMakeEngine::DefineMacroLine(std::string_view line) {
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view rawName = line.substr(0, eq);
    while (!rawName.empty() && IsBlank(rawName.back()))
        rawName.remove_suffix(1);
    if (rawName.empty() || HasBlank(rawName))
        return false;
    std::string name(rawName);
    // The name, unlike the value, is expanded at once, with the macros defined further up. A '$'
    // still left in it is refused.
    if (name.find('$') != std::string::npos) {
        if (!ExpandMacros(name) || name.find('$') != std::string::npos)
            return false;
    }
    std::string_view value = line.substr(eq + 1);
    while (!value.empty() && IsBlank(value.front()))
        value.remove_prefix(1);
    // Looks at the first '$' of the value only: if it opens a reference, that must be closed and
    // free of blanks. Other mistakes show up when the value is expanded.
    if (size_t d = value.find('$'); d != std::string_view::npos && d + 1 < value.size() &&
                                    value[d + 1] == '(') {
        size_t close = value.find(')', d);
        if (close == std::string_view::npos || HasBlank(value.substr(d, close - d)))
            return false;
    }
    // A new name gets the next position in macros_. A repeated one keeps its position and takes
    // the new value, so lines below the second definition see that value.
    auto [it, added] = macroIndex_.try_emplace(name, macros_.size());
    if (added)
        macros_.emplace_back(name, std::string(value));
    else
        macros_[it->second].second = std::string(value);
    return true;
}

// References are replaced in place and the scan goes on at the start of the inserted value.
// Each inserted value is remembered by the length of the text that follows it, which no
// later replacement (always at or after the scan position, inside every open value) changes;
// the number of values the scan position lies in is the expansion depth.
bool CMakeEngine::ExpandMacros(std::string& line, int) {
    std::vector<size_t> openTails; // length of the text after each open inserted value
    size_t pos = 0;
    while (pos < line.size()) {
        // A value is left once the scan reaches its end, which is the line length less its tail.
        // For "$(A).c" with A "x" the tail is 2; the line becomes "x.c", and the value closes at
        // position 3 - 2 = 1.
        while (!openTails.empty() && line.size() - openTails.back() <= pos)
            openTails.pop_back();
        char c = line[pos];
        // "^$" and "$$" both leave one literal '$' that the scan steps over, so "$$(B)" ends up as
        // "$(B)" and is not expanded.
        if (c == '^' && pos + 1 < line.size() && line[pos + 1] == '$') {
            line.erase(pos, 1);
            ++pos;
            continue;
        }
        if (c != '$') {
            ++pos;
            continue;
        }
        if (pos + 1 < line.size() && line[pos + 1] == '$') {
            line.erase(pos, 1);
            ++pos;
            continue;
        }
        if (pos + 1 >= line.size() || IsBlank(line[pos + 1]))
            return false;
        std::string name;
        size_t refLength;
        if (line[pos + 1] == '(') {
            size_t close = line.find(')', pos + 2);
            if (close == std::string::npos)
                return false;
            name = line.substr(pos + 2, close - pos - 2);
            if (HasBlank(name))
                return false;
            refLength = close + 1 - pos;
        } else {
            name = line.substr(pos + 1, 1);
            refLength = 2;
        }
        // Nested references such as "$($(X))" are refused, since the name ends at the first ')'
        // and still holds a '$'.
        if (name.find('$') != std::string::npos)
            return false;
        const std::string* value = FindMacro(name);
        size_t tail = line.size() - pos - refLength;
        // An undefined macro is replaced by nothing and is no error. pos stays where it is, so
        // references inside the inserted value are expanded next.
        line.replace(pos, refLength, value ? *value : std::string());
        // A value ending in '$' can form a reference with the text behind it: with A "$",
        // "$(A)(B)" becomes "$(B)", and replacing that uses up the 3 characters counted as A's
        // tail. Lowering the tail to 0 keeps the subtraction above from wrapping around.
        for (size_t& t : openTails)
            t = std::min(t, tail);
        if (value && !value->empty()) {
            openTails.push_back(tail);
            // Stops a macro that refers to itself: A=$(A) would insert the same text forever, and
            // the 65th open value ends it as a syntax error.
            if (static_cast<int>(openTails.size()) > kMaxExpansionDepth)
                return false;
        }
    }
    longest_ = std::max(longest_, static_cast<int>(line.size()) + 1);
    return true;
}

bool CMakeEngine::ClassifyLines() {
    active_ = true;
    branchTaken_ = false;
    directive_ = 6;
    // True until a dependency line is seen and again after each macro definition, because a
    // command needs a target above it. Directives and empty lines leave it unchanged.
    bool afterMacroOrStart = true;
    for (MakeLine& l : lines_) {
        const std::string& t = l.text;
        l.kind = 0;
        if (t.empty())
            continue;
        if (t.front() == '!') {
            if (!ProcessDirective(t))
                return false;
            continue;
        }
        // Lines of an untaken branch keep kind 0 and are not checked, so mistakes in them do not
        // fail the makefile.
        if (!active_)
            continue;
        if (IsBlank(t.front())) {
            if (afterMacroOrStart)
                return false;
            // Prefix errors stop the build before anything runs.
            long long limit;
            bool at;
            std::string_view command;
            size_t first = t.find_first_not_of(" \t");
            // Expansion can leave a command with blanks only, such as a tab before an undefined
            // macro; it has no prefixes to check but still gets kind 3.
            if (first != std::string::npos &&
                !ParsePrefixes(std::string_view(t).substr(first), &limit, &at, &command))
                return false;
            l.kind = 3;
        } else if (t.find('=') != std::string::npos) {
            l.kind = 1;
            afterMacroOrStart = true;
        } else {
            if (!CheckTargetLine(t))
                return false;
            l.kind = 2;
            afterMacroOrStart = false;
        }
    }
    return true;
}

// directive_ holds the last directive: 1 IF, 2 IFDEF, 3 IFNDEF, 4 ELSE, 5 ELSEIF, 6 outside a
// conditional. The opening words require 6, which rules out nesting, and ELSE and ELSEIF are
// refused after 4, so ELSE must be the last branch.
bool CMakeEngine::ProcessDirective(std::string_view line) {
    std::string_view rest = line.substr(1);
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]))
        ++end;
    std::string_view word = rest.substr(0, std::min<size_t>(end, 6));
    std::string_view cond = rest.substr(end);
    while (!cond.empty() && IsBlank(cond.front()))
        cond.remove_prefix(1);
    auto inBranch = [&] { return directive_ == 1 || directive_ == 2 || directive_ == 3 ||
                                 directive_ == 5; };
    bool active;
    if (EqualNoCase(word, "IF")) {
        if (directive_ != 6)
            return false;
        directive_ = 1;
        branchTaken_ = false;
        if (!EvaluateCondition(cond, &active))
            return false;
    } else if (EqualNoCase(word, "IFDEF") || EqualNoCase(word, "IFNDEF")) {
        if (directive_ != 6)
            return false;
        bool ndef = word.size() == 6;
        directive_ = ndef ? 3 : 2;
        branchTaken_ = false;
        std::string_view name = TrimView(cond);
        if (name.empty() || HasBlank(name) || name.find('=') != std::string_view::npos)
            return false;
        // The comparison with ndef flips the result: a defined macro makes IFDEF active (true !=
        // false) and IFNDEF inactive (true != true).
        active = (FindMacro(name) != nullptr) != ndef;
    } else if (EqualNoCase(word, "ELSE")) {
        if (!inBranch() || !TrimView(cond).empty())
            return false;
        directive_ = 4;
        active = !branchTaken_;
    } else if (EqualNoCase(word, "ELSEIF")) {
        if (!inBranch())
            return false;
        directive_ = 5;
        bool value = false;
        // Evaluated even when an earlier branch was taken, so a malformed condition is still
        // reported.
        if (!EvaluateCondition(cond, &value))
            return false;
        active = !branchTaken_ && value;
    } else if (EqualNoCase(word, "ENDIF")) {
        if (directive_ == 6)
            return false;
        directive_ = 6;
        branchTaken_ = false;
        active = true;
    } else {
        return false;
    }
    active_ = active;
    // Stays set for the rest of the conditional, so at most one branch is active. ENDIF leaves it
    // set as well, which is why each opening directive clears it.
    if (active_)
        branchTaken_ = true;
    return true;
}

bool CMakeEngine::EvaluateCondition(std::string_view condition, bool* result) {
    std::string_view c = TrimView(condition);
    // Both comparison operators contain '=', so its presence selects this form. Splitting "Debug"
    // == "Release" at the quotes gives three pieces: Debug, the operator with its blanks, and
    // Release.
    if (c.find('=') != std::string_view::npos) {
        std::vector<std::string_view> pieces;
        size_t pos = 0;
        while (pos <= c.size()) {
            size_t q = c.find('"', pos);
            size_t end = q == std::string_view::npos ? c.size() : q;
            if (end > pos)
                pieces.push_back(c.substr(pos, end - pos));
            if (q == std::string_view::npos)
                break;
            pos = q + 1;
        }
        if (pieces.size() != 3)
            return false;
        std::string_view op = TrimView(pieces[1]);
        // The operands are compared byte by byte, so case and blanks inside the quotes count.
        // Macros in them were already replaced by their values.
        if (op == "==")
            *result = pieces[0] == pieces[2];
        else if (op == "!=")
            *result = pieces[0] != pieces[2];
        else
            return false;
        return true;
    }
    // The other form is DEFINED(name), with the word in capitals, unlike the directive words, and
    // nothing after the closing parenthesis.
    size_t open = c.find('(');
    if (open == std::string_view::npos || TrimView(c.substr(0, open)) != "DEFINED")
        return false;
    size_t close = c.find(')', open);
    if (close == std::string_view::npos || !TrimView(c.substr(close + 1)).empty())
        return false;
    *result = FindMacro(TrimView(c.substr(open + 1, close - open - 1))) != nullptr;
    return true;
}

bool CMakeEngine::CheckTargetLine(std::string_view line) {
    size_t end = std::string_view::npos;
    // A colon followed by a blank is the surest separator: in "C:\a.obj: b.c" this skips the drive
    // colon at 1 and finds the one at 8.
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == ':' && IsBlank(line[i + 1])) {
            end = i;
            break;
        }
    if (end == std::string_view::npos) {
        // Without such a colon the first one separates, as in "a.obj:b.c", unless it sits at index
        // 1 like a drive letter's; then the search starts behind it. If none follows, as in
        // "C:\a.obj", the line is refused below.
        if (line.size() < 2 || line[1] != ':') {
            end = line.find(':');
            if (end == std::string_view::npos)
                return false;
        } else {
            end = line.find(':', 2);
            if (end == std::string_view::npos)
                end = 1;
        }
    }
    if (end == 1)
        return false;
    std::string_view target = line.substr(0, end);
    while (!target.empty() && IsBlank(target.back()))
        target.remove_suffix(1);
    return !target.empty();
}

namespace {

// The next word of a dependency line: blanks, tabs and colons before it are skipped; a word
// in double quotes runs to the next quote; a blank or tab after a backslash belongs to the
// word (the backslash dropped, as make reads "sum\ one.c"); a colon ending a word is not
// part of it.
std::string NextWord(std::string_view line, size_t& pos) {
    // pos moves past the word, so repeated calls walk the line; an empty result tells the caller
    // that the line is used up.
    while (pos < line.size() && (IsBlank(line[pos]) || line[pos] == ':'))
        ++pos;
    if (pos >= line.size())
        return {};
    if (line[pos] == '"') {
        size_t close = line.find('"', pos + 1);
        size_t end = close == std::string_view::npos ? line.size() : close;
        std::string w(line.substr(pos + 1, end - pos - 1));
        pos = close == std::string_view::npos ? line.size() : close + 1;
        return w;
    }
    std::string w;
    size_t end = pos;
    for (; end < line.size() && !IsBlank(line[end]); ++end) {
        if (line[end] == '\\' && end + 1 < line.size() && IsBlank(line[end + 1]))
            ++end;
        w += line[end];
    }
    pos = end;
    if (!w.empty() && w.back() == ':')
        w.pop_back();
    return w;
}

} // namespace

// Modification times are compared at the file system's full resolution.
bool CMakeEngine::IsTargetOutOfDate(std::string_view line) const {
    // Names starting with '/' are used as they are, others are taken from the project folder. With
    // no folder set, they are relative to the process's current one.
    auto statOf = [this](std::string_view name, struct stat* st) {
        std::string path(name);
        if (!path.empty() && path.front() != '/' && !projectDir_.empty())
            path = projectDir_ + "/" + path;
        return ::stat(path.c_str(), st) == 0;
    };
    size_t pos = 0;
    std::string target = NextWord(line, pos);
    // A target without an extension, such as "all", is treated as a mere name rather than a file,
    // so its commands run each time. A target file that does not exist is out of date too.
    if (target.empty() || !HasExtension(target))
        return true;
    struct stat ts;
    if (!statOf(target, &ts))
        return true;
    for (;;) {
        std::string dep = NextWord(line, pos);
        // All dependencies were read and none was newer, so the target is current; this also holds
        // for an existing target with no dependencies.
        if (dep.empty())
            return false;
        if (!HasExtension(dep))
            return true;
        struct stat ds;
        // A dependency that cannot be found is passed over and does not make the target out of
        // date by itself.
        if (!statOf(dep, &ds))
            continue;
        // Only a strictly newer dependency counts; equal times leave the target current.
        if (ds.st_mtim.tv_sec > ts.st_mtim.tv_sec ||
            (ds.st_mtim.tv_sec == ts.st_mtim.tv_sec && ds.st_mtim.tv_nsec > ts.st_mtim.tv_nsec))
            return true;
    }
}

// Prefixes may come in either order with blanks between them: "-2 @cl x.c" gives limit 2, at true
// and command "cl x.c", while "-cl" gives limit 0. command points into text, so text must outlive
// it, and it is set only on success.
bool CMakeEngine::ParsePrefixes(std::string_view text, long long* limit, bool* at,
                                std::string_view* command) {
    *limit = -1;
    *at = false;
    bool dash = false;
    size_t pos = 0;
    while (pos < text.size()) {
        char c = text[pos];
        if (IsBlank(c)) {
            ++pos;
            continue;
        }
        if (c == '-') {
            if (dash)
                return false;
            dash = true;
            size_t digits = pos + 1;
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
                ++digits;
            size_t count = digits - pos - 1;
            if (count > kMaxLimitDigits)
                return false;
            if (count > 0) {
                // The number must be followed by a blank or the end of the text, so "-2cl" is
                // refused rather than split into a limit and a program.
                if (digits < text.size() && !IsBlank(text[digits]))
                    return false;
                *limit = std::stoll(std::string(text.substr(pos + 1, count)));
            } else {
                *limit = 0;
            }
            pos = digits;
            continue;
        }
        if (c == '@') {
            if (*at)
                return false;
            *at = true;
            ++pos;
            continue;
        }
        // A digit group after a blank belongs to no prefix.
        if (dash && c >= '0' && c <= '9' && pos > 0 && IsBlank(text[pos - 1]))
            return false;
        break;
    }
    *command = text.substr(pos);
    return true;
}

std::string CMakeEngine::ProgramWord(std::string_view command) {
    // Quotes let the program path contain blanks and are not part of the result. With a missing
    // closing quote or nothing between the quotes, the whole command is returned unchanged.
    if (!command.empty() && command.front() == '"') {
        size_t close = command.find('"', 1);
        if (close == std::string_view::npos || close == 1)
            return std::string(command);
        return std::string(command.substr(1, close - 1));
    }
    size_t end = command.find(' ');
    if (end == std::string_view::npos)
        end = command.find('\t');
    return std::string(command.substr(0, end));
}

} // namespace q3v::ide
