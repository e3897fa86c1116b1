// The plug-in manager's queries: the plug-in for an extension, a description or a program,
// and the menu entries that mark the OS plug-in and the link-directive generator.
#include "ide/build/tool_dll.h"
#include "ide/util/ascii_case.h"

#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// -1 is the wildcard: Matches(-1, 2) holds, Matches(1, 2) does not.
bool Matches(int wanted, int64_t value) {
    return wanted == -1 || wanted == value;
}

// A program word without ".exe", looked up on PATH when it names no folder.
std::string ProgramFile(std::string_view program) {
    std::string p(program);
    // The suffix is compared without case, so "ccq3v0.EXE" becomes "ccq3v0". A word that is
    // nothing but ".exe" is kept, since cutting it would leave no name.
    if (p.size() > 4 && ::strcasecmp(p.c_str() + p.size() - 4, ".exe") == 0)
        p.resize(p.size() - 4);
    if (p.empty() || p.find('/') != std::string::npos)
        return p;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // The last entry has no colon after it; emptying the rest then ends the loop.
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty PATH entry is passed over, not taken as the current folder as a shell would.
        if (dir.empty())
            continue;
        std::string file = platform::join_path(dir, p);
        struct stat st;
        // A folder of the same name does not end the search. The execute permission is not looked
        // at.
        if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return file;
    }
    return p;
}

// Equal text, or two names of one existing file.
bool SameFile(const std::string& a, const std::string& b) {
    // An empty name equals nothing, not even another empty one, so a plug-in without a program
    // path cannot match an empty query.
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    // stat follows symbolic links, so a link and its target agree in device and inode, as do
    // "bin/cc" and "bin/../bin/cc". Names with different texts match only if both files exist.
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool IsOsSettingText(const QvMenuEntry& e) {
    std::string text = FieldText(e.text);
    return text == kOsSettingText || text == kOsSettingTextBare;
}

} // namespace

// A word of a blank-separated extension list, both in lower case; a leading dot dropped.
bool HasExtensionWord(std::string_view list, std::string_view extension) {
    // One dot only is dropped; a lone "." leaves nothing and matches no list.
    if (!extension.empty() && extension.front() == '.')
        extension.remove_prefix(1);
    if (extension.empty())
        return false;
    // Blanks around both texts make this a whole-word search: " c s " contains " c " but not " cc
    // ".
    std::string l = " " + LowerAscii(list) + " ";
    return l.find(" " + LowerAscii(extension) + " ") != std::string::npos;
}

// Gives the first index at or after start that meets every condition, or -1. A caller can walk
// through all matches by starting again at the found index plus one. A negative start counts as 0.
int CToolDLL::FindTool(int start, std::string_view extension, int buildTool, int stage,
                       int group, int goal) const {
    for (int i = start < 0 ? 0 : start; i < GetToolCount(); ++i) {
        const Tool& t = tools_[static_cast<size_t>(i)];
        const QvToolDescription& d = t.description;
        if (!Matches(buildTool, d.buildTool) || !Matches(stage, d.stage) ||
            !Matches(group, d.makeGroup) || !Matches(goal, d.goalProducer))
            continue;
        // An empty extension switches this test off, so plug-ins can be looked up by their
        // description alone.
        if (!extension.empty() && !HasExtensionWord(t.extensions, extension))
            continue;
        return i;
    }
    return -1;
}

// Returns 0 when no plug-in runs the program, 2 when the first match has description.one equal to
// 1, otherwise 1. The stage is set to 2 on no match, a value a found plug-in may have too, so only
// the result tells the cases apart.
int CToolDLL::FindToolByProgram(std::string_view program, int* stage) const {
    std::string file = ProgramFile(program);
    for (const Tool& t : tools_) {
        if (!SameFile(ProgramFile(t.exePath), file))
            continue;
        if (stage)
            *stage = t.description.stage;
        return t.description.one == 1 ? 2 : 1;
    }
    if (stage)
        *stage = 2;
    return 0;
}

// Lists each program path once, in plug-in order. Plug-ins whose initialisation failed, and
// programs named without a folder, are left out because they have no place to compare.
std::vector<std::string> CToolDLL::ToolsOutside(const std::string& folder) const {
    std::vector<std::string> out;
    for (const Tool& t : tools_) {
        const std::string& exe = t.exePath;
        const size_t slash = exe.find_last_of('/');
        if (slash == std::string::npos || t.initFailed)
            continue;
        // A program directly under the root would otherwise yield an empty folder: "/cc" gives
        // "/", "/opt/bin/cc" gives "/opt/bin".
        const std::string dir = slash == 0 ? std::string("/") : exe.substr(0, slash);
        // The comparison is by file identity, so a folder reached through a symbolic link still
        // counts as the same one.
        if (SameFile(dir, folder))
            continue;
        if (std::find(out.begin(), out.end(), exe) == out.end())
            out.push_back(exe);
    }
    return out;
}

bool CToolDLL::IsBuildTool(int i) const {
    const Tool* t = GetTool(i);
    return t && t->description.buildTool == 1;
}

bool CToolDLL::IsSourceTool(int i) const {
    const Tool* t = GetTool(i);
    return t && t->description.stage == 0;
}

bool CToolDLL::IsMakeTool(int i) const {
    const Tool* t = GetTool(i);
    return IsBuildTool(i) && (t->description.makeGroup == 1 || t->description.makeGroup == 2);
}

bool CToolDLL::IsV5BuildTool(int i) const {
    return IsMakeTool(i) && (GetTool(i)->description.version >> 8) >= 5;
}

// The text comes from the plug-in's own extensions member, the same one FindTool searches, and not
// from the description's field.
std::string CToolDLL::GetInputExtensions(int i) const {
    const Tool* t = GetTool(i);
    return t ? t->extensions : std::string();
}

bool CToolDLL::HasV5MakeTool() const {
    for (int i = 0; i < GetToolCount(); ++i)
        if (IsV5BuildTool(i))
            return true;
    return false;
}

// The menu check inside HasOsSettingMenu also demands a build tool of group 2, so a recent version
// alone is not enough.
bool CToolDLL::HasV5OsTool(const std::vector<ToolMenuItem>& toolMenu) const {
    for (int i = 0; i < GetToolCount(); ++i)
        if (tools_[static_cast<size_t>(i)].description.version >= 0x500 &&
            HasOsSettingMenu(i, toolMenu))
            return true;
    return false;
}

bool CToolDLL::HasOsSettingMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const {
    const Tool* t = GetTool(i);
    if (!t || t->description.buildTool != 1 || t->description.makeGroup != 2 ||
        t->description.goalProducer == 1)
        return false;
    // An entry counts only under its own plug-in's index; the same text added by another plug-in
    // is ignored.
    for (const ToolMenuItem& m : toolMenu)
        if (m.tool == i && IsOsSettingText(m.entry))
            return true;
    return false;
}

// The generator is recognised by three things together: it is no build tool and has group 0, it
// lists the extension DIR, and it owns the menu entry with the exact text.
bool CToolDLL::HasLinkDirectiveMenu(int i, const std::vector<ToolMenuItem>& toolMenu) const {
    const Tool* t = GetTool(i);
    if (!t || t->description.buildTool == 1 || t->description.makeGroup != 0)
        return false;
    std::string upper = t->extensions;
    // Only ASCII letters change, so the result does not depend on the locale and bytes of other
    // characters stay intact.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // Padding again forces a whole word: "dir lnk" becomes " DIR LNK " and matches, "dirx" does
    // not.
    if ((" " + upper + " ").find(" DIR ") == std::string::npos)
        return false;
    for (const ToolMenuItem& m : toolMenu)
        if (m.tool == i && FieldText(m.entry.text) == kLinkDirectiveText)
            return true;
    return false;
}

} // namespace q3v::ide
