// The preparation of a project file before it loads: rebuild of a file without project
// information, conversion of an older version, and the rewrite after a move.
#include "ide/project/file_encoding.h"
#include "ui/core/ini_text.h"
#include "ide/project/messages.h"
#include "ide/project/project_move.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <strings.h>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// Brings a project file on disk into a form that can be loaded. PrepareProjectFile runs the steps
// in order: a file without a version has its project information rebuilt with the wizard, a
// version below 5 is converted, and a file whose project or tool folder changed has its paths
// rewritten. Each step reads the file afresh, since the one before may have saved it. Conversion
// and move keep the old file under a free name and put it back on failure. The lookups of
// debugger, chip and series walk numbered host values up to the first empty one.
constexpr const char* kMain = "VorazorOvazeri";
// Window layout keys that ConvertOldProject takes out of the main section.
constexpr const char* kWindowKeys[] = {"WindowPlacement", "RectFlag",  "NormalRect", "ToolRect",
                                       "StatusBar",       "ToolBar",   "CustomToolBar",
                                       "ProjectWindow"};

// True for a folder as well as for a file.
bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Gives both spellings of a folder one form: \w\p and /w/p/ both become /w/p/. An empty text
// becomes a single slash.
std::string WithSlash(std::string d) {
    for (char& c : d)
        if (c == '\\')
            c = '/';
    if (d.empty() || d.back() != '/')
        d += '/';
    return d;
}

// The same folder: equal text, or equal but for case and one folder on disk.
bool SameFolder(const std::string& a, const std::string& b) {
    std::string x = WithSlash(a), y = WithSlash(b);
    return x == y || (EqualNoCase(x, y) && SameFileName(x, y));
}

// Accepts both line-end styles by cutting a closing carriage return. A file that cannot be opened
// gives an empty list, the same as an empty file.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream f(path, std::ios::binary);
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// The makefile a project names is made again by the next build; only a makefile of the
// project's own folder tree is removed, so a project file cannot name any other file.
void RemoveGeneratedMakefile(const std::string& make, const std::string& prjDir) {
    // The prefix test relies on prjDir ending in a slash: with /w/p/ the file /w/p2/a.mak does not
    // match.
    auto m = make.empty() ? std::nullopt : AbsolutePath(make, prjDir);
    if (m && HasExtension(*m, ".mak") && m->compare(0, prjDir.size(), prjDir) == 0 &&
        Exists(*m))
        std::remove(m->c_str());
}

// Reports a failed copy by returning false; the error code keeps the library from throwing.
bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                      ec);
}

} // namespace

// False both for a file that cannot be loaded and for one without a version. PrepareProjectFile
// loads the file once more to tell the two apart.
bool CWorkSpace::HasProjectVersion(const std::string& path) {
    CIniText text;
    return LoadIni(text, path) == IniLoad::ok && !IniGetString(text, kMain, "Version").empty();
}

// The counts 8 and 9 are the lengths of the two prefixes, so only the start of a line is compared,
// without regard to case.
bool CWorkSpace::HasOptionSections(const std::string& path) {
    for (const auto& l : ReadLines(path))
        if (::strncasecmp(l.c_str(), "[Option.", 8) == 0 ||
            ::strncasecmp(l.c_str(), "[Options.", 9) == 0)
            return true;
    return false;
}

// Takes the program name from the first option section, so [Option.ABC] gives ABC, and returns the
// registered debugger whose file name equals it. The result is that debugger's full path, or empty
// when none fits.
std::string CWorkSpace::FindDebuggerOfProject(const std::string& path) {
    std::string program;
    for (const auto& l : ReadLines(path))
        if (l.size() > 8 && l.compare(0, 7, "[Option") == 0) {
            program = l.substr(8);
            if (!program.empty() && program.back() == ']')
                program.pop_back();
            break;
        }
    if (program.empty())
        return {};
    // Both loops end at the first empty value, so a gap in the numbering hides what follows it.
    for (int s = 1;; ++s) {
        std::string series = host_.GetValue("Project", "Series" + std::to_string(s));
        if (series.empty())
            break;
        for (int d = 1;; ++d) {
            std::string v = host_.GetValue(series, "Debugger" + std::to_string(d));
            if (v.empty())
                break;
            // Only the part before the first bar is the path; a value without a bar is taken
            // whole.
            std::string dbg = v.substr(0, v.find('|'));
            if (EqualNoCase(dbg.substr(FolderOf(dbg).size()), program))
                return dbg;
        }
    }
    return {};
}

// Follows two files: a debugger dir/abc.x leads to section Option.ABC of the project, whose File
// key names the option file that holds the chip. A miss on the way gives an empty result.
std::string CWorkSpace::FindChipOfDebugger(const std::string& path, const std::string& debugger) {
    std::string name = debugger.substr(FolderOf(debugger).size());
    name = UpperAscii(name.substr(0, name.find('.')));
    CIniText prj;
    if (LoadIni(prj, path) != IniLoad::ok)
        return {};
    std::string file = IniGetString(prj, "Option." + name, "File");
    // A relative name is taken against the project file's folder.
    auto abs = file.empty() ? std::nullopt : AbsolutePath(file, FolderOf(path));
    CIniText opt;
    if (!abs || LoadIni(opt, *abs) != IniLoad::ok)
        return {};
    return IniGetString(opt, "Configuration", "Chip");
}

// Returns the series' Name value and not its key; FindSeriesKeyByName leads from the name back to
// the key.
std::string CWorkSpace::FindSeriesOfChip(const std::string& chip) {
    for (int s = 1; !chip.empty(); ++s) {
        std::string series = host_.GetValue("Project", "Series" + std::to_string(s));
        if (series.empty())
            break;
        std::string dev = host_.GetValue(series, "Dev");
        // The series owns the chip when its device key holds a value under the chip's name.
        if (!dev.empty() && !host_.GetValue(dev, chip).empty())
            return host_.GetValue(series, "Name");
    }
    return {};
}

std::string CWorkSpace::FindSeriesKeyByName(const std::string& seriesName) {
    for (int s = 1; !seriesName.empty(); ++s) {
        std::string series = host_.GetValue("Project", "Series" + std::to_string(s));
        if (series.empty())
            break;
        if (host_.GetValue(series, "Name") == seriesName)
            return series;
    }
    return {};
}

// Returns 1 when the rebuilt sections were saved and 0 otherwise, also when the user leaves the
// wizard.
int CWorkSpace::RebuildProjectInformation(std::string_view group, const std::string& path) {
    CIniText text;
    if (path.empty() || LoadIni(text, path) != IniLoad::ok)
        return 0;
    ProjectSettings settings;
    std::string debugger = IniGetString(text, "Tools", "Debugger");
    // The file's own Debugger key comes first, and the search by option section is only the
    // fallback.
    if (debugger.empty())
        debugger = FindDebuggerOfProject(path);
    if (!debugger.empty()) {
        std::string chip = FindChipOfDebugger(path, debugger);
        std::string series = FindSeriesOfChip(chip);
        // The wizard gets both values preset or neither, so it never starts with a chip that has
        // no series.
        if (!chip.empty() && !series.empty()) {
            settings.seriesName = series;
            settings.device = chip;
        }
    }
    if (!host_.RunSettingsWizard(group, path, settings))
        return 0;
    // A temporary entry that belongs to no workspace list; it only carries the values to the
    // section writers below.
    CPrjEntry entry(&host_, nullptr);
    CPrjData& d = entry.data;
    d.SetFilePath(path);
    // The settings hold the series by name, while the project data wants its key.
    d.SetSeries(FindSeriesKeyByName(settings.seriesName));
    d.SetDevice(settings.device);
    d.debugMode = 1;
    d.SetMakeFileName(WithExtension(path, ".mak"));
    for (const auto& s : settings.sources)
        d.AddFile(s, kKindSource);
    if (!debugger.empty())
        d.debugger = debugger;
    d.SetTitle(CutAtLineEnd(settings.title));
    if (!settings.targets.empty())
        d.targetSetting = settings.targets.front();
    // Loaded again so that the sections are written into the file as it stands after the wizard,
    // with its other sections kept.
    if (LoadIni(text, path) != IniLoad::ok || !WriteProjectMain(text, entry) ||
        !WriteFileSection(text, entry, kKindSource) || !SaveIni(text, path))
        return 0;
    return 1;
}

// Returns 1 after a conversion, 2 when the version needs none, 0 on failure and -1 when the user
// cancels.
int CWorkSpace::ConvertOldProject(const std::string& path) {
    CIniText text;
    if (path.empty() || LoadIni(text, path) != IniLoad::ok)
        return 0;
    std::string version = IniGetString(text, kMain, "Version").substr(0, 9);
    // Reading stops at the point, so 5.00 gives 5 and is left alone, while 4.20 gives 4 and is
    // converted. A version without leading digits counts as 0.
    if (std::strtoul(version.c_str(), nullptr, 10) >= 5)
        return 2;
    if (IsReadOnlyFile(path)) {
        host_.ShowMessageBox(kMsgReadOnlySettings, 0, {path}, kMbIconError);
        return 0;
    }
    if (host_.ShowMessageBox(msg::kQ2401, 0, {path}, 0) == kIdCancel)
        return -1;
    // An earlier old file stays: this one takes the first free name.
    std::string kept = FirstFreeName(path, ".ox3");
    // From here until SaveIni nothing stands under the original name; the content lives in text
    // and in the kept file. Each later failure must therefore go through failed.
    if (std::rename(path.c_str(), kept.c_str()) != 0)
        return 0;
    auto failed = [&] {
        // Removes what a broken save may have left, then gives the old file its name back.
        std::remove(path.c_str());
        std::rename(kept.c_str(), path.c_str());
        return 0;
    };
    // Paths become relative to the folder the file was saved in.
    std::string stored = IniGetString(text, kMain, "Path");
    if (stored.empty())
        return failed();
    std::string base = WithSlash(stored);
    std::string dir = FolderOf(path);
    auto relative = [&](const std::string& section, const std::string& key) {
        std::string v = IniGetString(text, section, key);
        // Only absolute values are changed. A stored \w\p\a.c first becomes /w/p/a.c and is then
        // expressed relative to base; a value that is already relative stays.
        if (!v.empty() && (v[0] == '/' || v[0] == '\\')) {
            std::string p = v;
            for (char& c : p)
                if (c == '\\')
                    c = '/';
            IniSet(text, section, key, RelativePath(p, base));
        }
    };
    relative("Tools", "MakeFile");
    relative(kMain, "Target");
    // The source keys are numbered without gaps, so the first empty one ends the list.
    for (int n = 1; n <= kMaxFileKeys; ++n) {
        std::string key = "Source" + std::to_string(n);
        if (IniGetString(text, "SrcFile", key).empty())
            break;
        relative("SrcFile", key);
    }
    // Comes after the makefile's name was made relative, so that for a moved project it is looked
    // up in the folder the file is in now.
    RemoveGeneratedMakefile(IniGetString(text, "Tools", "MakeFile"), dir);
    // The old dependency file's include names become the include list.
    std::string sdb = WithExtension(path, ".sdb");
    if (Exists(sdb)) {
        std::vector<std::string> includes;
        for (const auto& l : ReadLines(sdb)) {
            size_t eq = l.find('=');
            // Takes the lines that begin with a digit and hold an equals sign: 3=defs.h yields
            // defs.h. A name listed several times is kept once, and the keys are then numbered
            // anew from Include1.
            if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0])) &&
                eq != std::string::npos)
                AddUniqueString(includes, l.substr(eq + 1));
        }
        for (size_t i = 0; i < includes.size(); ++i)
            IniSet(text, "IncFile", "Include" + std::to_string(i + 1), includes[i]);
    }
    IniRemoveSection(text, "Custom Tool");
    IniRemoveSection(text, "Quillo");
    for (const char* key : kWindowKeys)
        IniRemoveKey(text, kMain, key);
    // Looks at the first character only, and a mode that begins with 8 is stored as 1.
    if (IniGetString(text, kMain, "DebugMode").substr(0, 1) == "8")
        IniSet(text, kMain, "DebugMode", "1");
    // With this version in the file a second run returns 2 and leaves it alone.
    IniSet(text, kMain, "Version", "5.00");
    if (!SaveIni(text, path))
        return failed();
    // Deleted only after the save succeeded, because a restored old project still needs it.
    if (Exists(sdb))
        std::remove(sdb.c_str());
    return 1;
}

// Handles two separate changes, the project's folder and then the tool folder, and either may be
// absent. Returns true also when neither changed.
bool CWorkSpace::MoveProject(const std::string& path, const std::string& oldToolDir) {
    CIniText text;
    if (LoadIni(text, path) != IniLoad::ok)
        return false;
    std::string stored = IniGetString(text, kMain, "Path");
    if (stored.empty()) {
        host_.StatusText(msg::kStatusMoveFailed);
        host_.ShowMessageBox(msg::kF0118, 0, {}, kMbIconError);
        return false;
    }
    const std::string dir = FolderOf(path);
    std::string backup;
    // Used by both parts. The second part makes a backup only if the first did not, so a restore
    // always returns to the file as it was before any change.
    auto makeBackup = [&] {
        backup = FirstFreeName(path, ".bak");
        if (CopyFile(path, backup))
            return true;
        backup.clear();
        host_.StatusText(msg::kStatusMoveFailed);
        host_.ShowMessageBox(msg::kF0115, 0, {}, kMbIconError);
        return false;
    };
    // The backup is renamed and not copied, so it is used up by the restore. It must not be called
    // before makeBackup has succeeded.
    auto restore = [&] {
        host_.StatusText(msg::kStatusMoveFailed);
        std::remove(path.c_str());
        std::rename(backup.c_str(), path.c_str());
        return false;
    };
    bool done = false;
    if (!SameFolder(stored, dir)) {
        if (IsReadOnlyFile(path)) {
            host_.ShowMessageBox(kMsgReadOnlySettings, 0, {path}, kMbIconError);
            return false;
        }
        host_.StatusText(msg::kStatusMoving);
        if (!makeBackup())
            return false;
        std::string oldDir = WithSlash(stored);
        int error = kMoveOk;
        IniSet(text, kMain, "Path", dir);
        // Reading the key back shows whether the text really took the new folder.
        if (IniGetString(text, kMain, "Path") != dir) {
            host_.ShowMessageBox(msg::kF0113, 0, {path}, kMbIconError);
            return restore();
        }
        // Returns false only when the value cannot be read back. A path that could not be
        // translated is noted in error and leads to a message further down.
        auto reanchor = [&](const std::string& section, const std::string& key) {
            std::string v = IniGetString(text, section, key);
            if (v.empty())
                return true;
            std::string moved = TranslateMovedPath(oldDir, dir, v, error);
            // An absolute result is stored relative to the new folder; any other result is stored
            // as it came.
            std::string value = !moved.empty() && moved[0] == '/' ? RelativePath(moved, dir) : moved;
            IniSet(text, section, key, value);
            return IniGetString(text, section, key) == value;
        };
        bool stored_ok = true;
        for (auto [section, key] : {std::pair{"SrcFile", "Source"}, std::pair{"IncFile", "Include"}})
            for (int n = 1; stored_ok; ++n) {
                std::string k = key + std::to_string(n);
                if (IniGetString(text, section, k).empty())
                    break;
                stored_ok = reanchor(section, k);
            }
        // Stops at the first failure, so no further key is touched once one could not be stored.
        stored_ok = stored_ok && reanchor(kMain, "Target") && reanchor("Tools", "MakeFile");
        if (!stored_ok) {
            // The string this step asks for holds no text: the project-file write failure.
            host_.ShowMessageBox(msg::kF0113, 0, {path}, kMbIconError);
            return restore();
        }
        // Picked from the series text: a semicolon when it contains M4J2, a comma otherwise.
        char separator =
            IniGetString(text, kMain, "Series").find("M4J2") != std::string::npos ? ';' : ',';
        std::string firstFailure;
        int lineError = kMoveOk;
        // The next step works on the file by its path, so the changes made in text have to be on
        // disk before it.
        if (!SaveIni(text, path)) {
            host_.ShowMessageBox(msg::kF0113, 0, {path}, kMbIconError);
            return restore();
        }
        if (!MoveRewriteOtherPaths(path, oldDir, dir, separator, lineError, firstFailure)) {
            host_.ShowMessageBox(lineError == kMoveNoTemporary ? msg::kF0116 : msg::kF0118, 0, {},
                                 kMbIconError);
            return restore();
        }
        // Paths that could not be carried over are reported, but the move still counts as done and
        // is not undone.
        if (error == kMoveNotReanchored || lineError == kMoveNotReanchored) {
            host_.StatusText(msg::kStatusMoveFailed);
            host_.ShowMessageBox(msg::kE1020, 0, {}, kMbIconError);
        }
        done = true;
    }
    std::string programDir = host_.ProgramDir();
    // Works on the file as the first part left it. An empty old tool folder means there is nothing
    // to compare.
    if (!oldToolDir.empty() && !SameFolder(oldToolDir, programDir)) {
        if (backup.empty() && !makeBackup())
            return false;
        host_.StatusText(msg::kStatusMoving);
        std::string oldBase = ToolBase(oldToolDir), newBase = ToolBase(programDir);
        if (!oldBase.empty() && !newBase.empty()) {
            int error = kMoveOk;
            if (!ReplaceInFile(path, oldBase, newBase, error)) {
                if (error == kMoveCannotOpen)
                    host_.ShowMessageBox(msg::kF0118, 0, {}, kMbIconError);
                else
                    host_.ShowMessageBox(msg::kF0116, 0, {}, kMbIconError);
                return restore();
            }
            if (HasExtension(path, ".prj"))
                for (const char* ext : {"PRS", "Pu0"}) {
                    // Swaps the last three letters of the name, so /w/p.prj leads to /w/p.PRS and
                    // /w/p.Pu0. An error in these files is ignored and does not undo the project's
                    // own change.
                    std::string sibling = path.substr(0, path.size() - 3) + ext;
                    int ignored = kMoveOk;
                    if (Exists(sibling))
                        ReplaceInFile(sibling, oldBase, newBase, ignored);
                }
        }
        done = true;
    }
    if (done) {
        host_.StatusText(msg::kStatusMoved);
        // The file is loaded once more because the replacements were made on disk and text no
        // longer matches it.
        CIniText again;
        if (LoadIni(again, path) == IniLoad::ok) {
            RemoveGeneratedMakefile(IniGetString(again, "Tools", "MakeFile"), dir);
        }
    }
    return true;
}

// Returns 1 or 2 when the file is ready to load, 0 on failure and -1 when the rebuild gave no
// result or the user cancelled the conversion.
int CWorkSpace::PrepareProjectFile(std::string_view group, const std::string& path) {
    if (!HasProjectVersion(path)) {
        if (CIniText probe; LoadIni(probe, path) != IniLoad::ok) {
            // Unreadable: there is nothing to move, and the file stays as it is.
            host_.ShowMessageBox(msg::kF0118, 0, {path}, kMbIconError);
            return 0;
        }
        if (!HasOptionSections(path)) {
            host_.StatusText(msg::kStatusMoveFailed);
            host_.ShowMessageBox(msg::kF0118, 0, {}, kMbIconError);
            return 0;
        }
        host_.ShowMessageBox(msg::kE1407, 0, {path}, kMbIconError);
        if (RebuildProjectInformation(group, path) == 0)
            return -1;
    }
    // Has to be read before the conversion, which may delete the makefile and change its name in
    // the project file.
    std::string oldToolDir = MakefileToolDir(path);
    int r = ConvertOldProject(path);
    // A file that needed no conversion may still have been moved, so both good results go through
    // the move; a failed move turns them into 0.
    if ((r == 1 || r == 2) && !MoveProject(path, oldToolDir))
        r = 0;
    return r;
}

} // namespace q3v::ide
