#include "ide/app/windows/editor_settings_command.h"

#include "ide/app/app_settings.h"
#include "ide/app/recent_lists.h"
#include "ide/app/windows/option_wspace.h"
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ui/core/prompt.h"

#include <algorithm>

namespace q3v::ide::app {

namespace {

constexpr const char* kRestoredSuffix = " (復元したﾌｧｲﾙ)";

int InRange(int value, int low, int high, int fallback) {
    return value < low || value > high ? fallback : value;
}

std::vector<std::string> NonEmptyEntries(const RecentFileList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list[i].empty()) out.push_back(list[i]);
    return out;
}

// The list emptied and refilled so that it ends in the entries' order.
void Refill(RecentFileList& list, const std::vector<std::string>& entries) {
    for (int i = list.GetSize() - 1; i >= 0; --i)
        list.Remove(i);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->empty()) list.Add(*it);
}

std::string WithDot(const std::string& extension) {
    return !extension.empty() && extension[0] == '.' ? extension : "." + extension;
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folders as the path page showed them: an empty folder is shown as the one in use.
struct ShownFolders {
    std::string backup, openClose, macro;
};

// A folder the page showed for an empty setting stays empty unless the user changed it;
// true when the setting changed.
bool TakeFolder(std::string& setting, const std::string& shown, const std::string& page) {
    if (page == shown || page == setting) return false;
    setting = page;
    return true;
}

// Which way the plain values go: onto the pages when the sheet opens, back into the settings
// when it closes with OK.
enum class Way { ToPages, ToSettings };

// The store's value of a page field's key, of the field's own type; null when it has none.
int* StoredValue(AppSettings& s, const char* section, const char* key, const int&) {
    return FindNumberSetting(s, section, key);
}
std::string* StoredValue(AppSettings& s, const char* section, const char* key,
                         const std::string&) {
    return FindTextSetting(s, section, key);
}

// Every field of the page that names its store value, copied one way.
template <class Page> void PlainValues(Way way, AppSettings& s, const char* section, Page& page) {
    ui::ForEachKeptField(page, Page::Fields(), [&](const char* key, auto& shown) {
        auto* setting = StoredValue(s, section, key, shown);
        if (!setting) return;
        if (way == Way::ToPages)
            shown = *setting;
        else
            *setting = shown;
    });
}

// The values the pages show exactly as the settings hold them: the fields of each page's
// table that name their store value. A value with a rule of its own (a range, a
// correction, a side effect when it changes, a width the documents keep) has no key and is
// handled beside this by LoadPages and StorePages.
void PlainValues(Way way, AppSettings& s, CQuilloSetupSheet& sheet, COptionWspace& wspace,
                 bool sourceControl) {
    PlainValues(way, s, kEnvSettingsSection, wspace);
    PlainValues(way, s, kEnvSettingsSection, sheet.file);
    PlainValues(way, s, kEnvSettingsSection, sheet.history);
    PlainValues(way, s, kEnvSettingsSection, sheet.srcfile);
    PlainValues(way, s, kEnvSettingsSection, sheet.window);
    PlainValues(way, s, kEnvSettingsSection, sheet.path);
    PlainValues(way, s, kEnvSettingsSection, sheet.edit);
    PlainValues(way, s, kEnvSettingsSection, sheet.view);
    PlainValues(way, s, kEnvSettingsSection, sheet.layer);
    PlainValues(way, s, kEnvSettingsSection, sheet.scroll);
    PlainValues(way, s, kEnvSettingsSection, sheet.search);
    if (sourceControl) PlainValues(way, s, kVssSettingsSection, sheet.vss);
    // The user's candidate words are kept as numbered values of their own.
    if (way == Way::ToPages)
        sheet.edit.Keyword_Paste = s.candidateWords;
    else
        s.candidateWords = sheet.edit.Keyword_Paste;
}

// The pages filled from the settings: the plain values, then those with a rule, then the
// pages' load corrections.
void LoadPages(EditorSettingsHost& host, CQuilloSetupSheet& sheet, COptionWspace& wspace,
               ShownFolders& shown) {
    AppSettings& s = host.Settings();
    PlainValues(Way::ToPages, s, sheet, wspace, host.VersionControlMode());

    CQuilloSetupFile& f = sheet.file;
    f.BkFileExt_QLW = s.BkFileExt_QLW;
    f.BkFileExt_TEXT = s.BkFileExt_TEXT;
    f.AutoSave = s.AutoSave;
    f.SaveTime = s.SaveTime;
    f.CorrectLoadedValues();

    CQuilloSetUpRFile& h = sheet.history;
    h.fileEntries = NonEmptyEntries(host.RecentFiles());
    h.workspaceEntries = NonEmptyEntries(host.RecentWorkspaces());
    h.RecentFileLine = InRange(s.RecentFileLine, 0, 4, 1);
    h.RecentWorkspaceLine = InRange(s.RecentWorkspaceLine, 0, 4, 1);

    CQuilloSetupSrcfile& src = sheet.srcfile;
    src.ReadNewFile = InRange(s.ReadNewFile, 0, 1, 1);
    src.LayerOptionUpdate = InRange(s.LayerOptionUpdate, 0, 2, 1);
    src.LayerIndent = s.LayerIndent;
    src.NoReplaceLayer = s.NoReplaceLayer;
    src.ChgTabToSpace = s.ChgTabToSpace;

    CQuilloSetupWindow& w = sheet.window;
    w.EditMaxSize = s.EditMaxSize;
    w.FrameMaxSize = s.FrameMaxSize;
    w.CorrectLoadedValues();

    CQuilloSetupPath& p = sheet.path;
    p.BackupDir = s.BackupDir;
    p.PathOpenCloseDir = s.PathOpenCloseDir;
    p.MacroDir = s.MacroDir;
    p.macroFolderDefault = host.MacroFolderOf("");
    p.projectFolder = host.ProjectFolder();
    p.CorrectLoadedValues();
    shown = {p.BackupDir, p.PathOpenCloseDir, p.MacroDir};

    CQuilloSetupEdit& e = sheet.edit;
    e.InTellisence = s.InTellisence;
    e.CorrectLoadedValues();

    SettingsDocument* active = host.ActiveDocument();
    CQuilloSetupView& v = sheet.view;
    v.UnderLine = s.UnderLine;
    v.CrEof = s.CrEof;
    v.DispTabSpac = s.DispTabSpac;
    v.HScroll = s.HScroll;
    v.VScroll = s.VScroll;
    v.Tab = CQuilloSetupView::TabChoice(active ? active->TabWidth() : s.Tab);
    v.DispFull = s.DispFull;
    v.FlatToolbar = s.FlatToolbar;
    v.SetColourStore(host.Registry(), host.Colours(), host.WindowColour());
    v.CorrectLoadedValues();

    CQuilloSetupLayer& l = sheet.layer;
    l.TopChainAri = s.TopChainAri;
    l.TopChainNai = s.TopChainNai;
    l.Indent = CQuilloSetupLayer::IndentChoice(active ? active->IndentWidth() : s.Indent);

    CQuilloSetupScroll& sc = sheet.scroll;
    sc.CorrectLoadedValues();
}

// A width the documents take: only the active one while documents keep their own widths.
// True when it was applied (the setting changed and the documents are to be redrawn).
bool ApplyWidth(EditorSettingsHost& host, int width, bool perDocument, int& setting,
                int (SettingsDocument::*get)(), void (SettingsDocument::*set)(int)) {
    SettingsDocument* active = host.ActiveDocument();
    const int current = active ? (active->*get)() : setting;
    if (width == current && perDocument) return false;
    if (active && perDocument) {
        (active->*set)(width);
    } else {
        for (SettingsDocument* doc : host.Documents())
            (doc->*set)(width);
    }
    setting = width;
    return true;
}

void StorePages(EditorSettingsHost& host, CQuilloSetupSheet& sheet, COptionWspace& wspace,
                const ShownFolders& shown) {
    AppSettings& s = host.Settings();
    SettingsDocument* active = host.ActiveDocument();
    bool redraw = false;
    PlainValues(Way::ToSettings, s, sheet, wspace, host.VersionControlMode());

    // Files.
    const CQuilloSetupFile& f = sheet.file;
    if (f.AutoSave != s.AutoSave) {
        if (f.AutoSave)
            host.StartAutoSaveTimer();
        else
            host.StopAutoSaveTimer();
    }
    s.AutoSave = f.AutoSave;
    if (f.SaveTime != s.SaveTime && f.SaveTime < host.AutoSaveMinuteCounter())
        host.SetAutoSaveMinuteCounter(f.SaveTime);
    s.SaveTime = InRange(f.SaveTime, 1, 120, 10);
    s.BkFileExt_QLW = WithDot(f.BkFileExt_QLW);
    s.BkFileExt_TEXT = WithDot(f.BkFileExt_TEXT);

    // Generated sources.
    const CQuilloSetupSrcfile& src = sheet.srcfile;
    s.ReadNewFile = InRange(src.ReadNewFile, 0, 1, 1);
    s.LayerOptionUpdate = InRange(src.LayerOptionUpdate, 0, 2, 1);
    const bool sourcesChanged = src.NoReplaceLayer != s.NoReplaceLayer ||
                                src.ChgTabToSpace != s.ChgTabToSpace ||
                                src.LayerIndent != s.LayerIndent;
    if (sourcesChanged && active) active->MarkSourcesForRewrite();
    s.NoReplaceLayer = src.NoReplaceLayer;
    s.ChgTabToSpace = src.ChgTabToSpace;
    s.LayerIndent = src.LayerIndent;

    // Histories.
    const CQuilloSetUpRFile& h = sheet.history;
    Refill(host.RecentFiles(), h.fileEntries);
    host.UpdateRecentFileTable();
    Refill(host.RecentWorkspaces(), h.workspaceEntries);
    s.RecentFileLine = h.RecentFileLine;
    s.RecentWorkspaceLine = h.RecentWorkspaceLine;

    // Windows.
    const CQuilloSetupWindow& w = sheet.window;
    if (s.FrameMaxSize == 0 && w.FrameMaxSize != 0) host.ShowFrameMaximised();
    s.FrameMaxSize = w.FrameMaxSize;
    s.EditMaxSize = w.EditMaxSize;
    if (s.EditMaxSize == 0) host.MaximiseActiveChild();

    // Folders. A folder changes only when the user changed what the page showed, so an
    // empty one (shown as the folder in use) stays empty and the macros are read again only
    // for a new folder.
    const CQuilloSetupPath& p = sheet.path;
    TakeFolder(s.BackupDir, shown.backup, p.BackupDir);
    TakeFolder(s.PathOpenCloseDir, shown.openClose, p.PathOpenCloseDir);
    const bool macroFolderChanged = TakeFolder(s.MacroDir, shown.macro, p.MacroDir);

    // Editing.
    const CQuilloSetupEdit& e = sheet.edit;
    const bool lookupOn = e.InTellisence && !s.InTellisence;
    s.InTellisence = e.InTellisence;
    if (lookupOn) host.CollectCompletionCandidates();

    // View.
    const CQuilloSetupView& v = sheet.view;
    for (auto [from, to] : {std::pair{v.CrEof, &s.CrEof}, std::pair{v.DispTabSpac, &s.DispTabSpac},
                            std::pair{v.UnderLine, &s.UnderLine}}) {
        if (*to != from) redraw = true;
        *to = from;
    }
    if (v.DispFull != s.DispFull && active) {
        for (SettingsDocument* doc : host.Documents()) {
            const std::string path = doc->Path();
            if (path.empty()) continue;
            std::string title = v.DispFull ? path : NameOf(path);
            if (doc->Restored()) title += kRestoredSuffix;
            doc->SetTitleText(title);
        }
    }
    s.DispFull = v.DispFull;
    host.UpdateProjectColours();
    if (v.FlatToolbar != s.FlatToolbar) host.SetToolbarsFlat(v.FlatToolbar != 0);
    s.FlatToolbar = v.FlatToolbar;
    host.RefreshBars();
    if (v.HScroll != s.HScroll) host.SetSplitterScrollBar(true, v.HScroll != 0);
    s.HScroll = v.HScroll;
    if (v.VScroll != s.VScroll) host.SetSplitterScrollBar(false, v.VScroll != 0);
    s.VScroll = v.VScroll;
    if (ApplyWidth(host, CQuilloSetupView::TabWidth(v.Tab), s.TabSpcQLW != 0, s.Tab,
                   &SettingsDocument::TabWidth, &SettingsDocument::SetTabWidth))
        redraw = true;

    // Layers.
    const CQuilloSetupLayer& l = sheet.layer;
    for (auto [from, to] :
         {std::pair{&l.TopChainAri, &s.TopChainAri}, std::pair{&l.TopChainNai, &s.TopChainNai}}) {
        const std::string mark = from->empty() ? " " : *from;
        if (mark != *to) {
            *to = mark;
            redraw = true;
        }
    }
    if (ApplyWidth(host, CQuilloSetupLayer::IndentWidth(l.Indent), s.IndentSpcQLW != 0, s.Indent,
                   &SettingsDocument::IndentWidth, &SettingsDocument::SetIndentWidth))
        redraw = true;

    // Every value is taken before the windows are drawn again with them.
    host.SettingsTaken();
    if (redraw && active) {
        for (SettingsDocument* doc : host.Documents())
            doc->UpdateAllViews();
        active->PlaceCaret();
    }
    if (macroFolderChanged) host.MacroFolderChanged();
}

} // namespace

int EditorSettingsHost::RunSheet(CQuilloSetupSheet& sheet) {
    return sheet.DoModal();
}

void CEditorSettingsCommand::OnEditorSettings() {
    COptionWspace wspace;
    COptionExEditor exEditor(host_.Settings(), host_.Registry(), host_.EditButton());
    CQuilloSetupSheet sheet(wspace, exEditor, host_.VersionControlMode(), host_.LastSettingsPage(),
                            host_.Owner());
    ShownFolders shown;
    LoadPages(host_, sheet, wspace, shown);
    if (host_.RunSheet(sheet) != ui::kIdOk) return;
    StorePages(host_, sheet, wspace, shown);
}

void CEditorSettingsCommand::OpenSettingsAtVssPage() {
    host_.LastSettingsPage() = kSetupPageVss;
    OnEditorSettings();
}

} // namespace q3v::ide::app
