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

// The pages filled from the settings, with their load corrections.
void LoadPages(EditorSettingsHost& host, CQuilloSetupSheet& sheet, COptionWspace& wspace,
               ShownFolders& shown) {
    const AppSettings& s = host.Settings();
    wspace.m_bOpenLastWorkSpace = s.OpenLastWorkSpace;
    wspace.m_bCheckIncFileExist = s.CheckIncFileExist;
    wspace.m_bRestoreEachWorkspace = s.RestoreEachWorkspace;

    CQuilloSetupFile& f = sheet.file;
    f.FileKanshi = s.FileKanshi;
    f.ReadLayerOn = s.ReadLayerOn;
    f.LayerAllOn = s.LayerAllOn;
    f.SpcTabDel = s.SpcTabDel;
    f.BuckUpFile = s.BuckUpFile;
    f.SaveUndoClr = s.SaveUndoClr;
    f.UserExt1 = s.UserExt1;
    f.UserExt2 = s.UserExt2;
    f.UserExt3 = s.UserExt3;
    f.UserExt4 = s.UserExt4;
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
    h.RecentFile = s.RecentFile;
    h.RecentWorkspace = s.RecentWorkspace;

    CQuilloSetupSrcfile& src = sheet.srcfile;
    src.ComparativeFile = s.ComparativeFile;
    src.ReadNewFile = InRange(s.ReadNewFile, 0, 1, 1);
    src.LayerOptionUpdate = InRange(s.LayerOptionUpdate, 0, 2, 1);
    src.LayerIndent = s.LayerIndent;
    src.NoReplaceLayer = s.NoReplaceLayer;
    src.ChgTabToSpace = s.ChgTabToSpace;

    CQuilloSetupWindow& w = sheet.window;
    w.EditMaxSize = s.EditMaxSize;
    w.RecWndQLW = s.RecWndQLW;
    w.RecWndSrch = s.RecWndSrch;
    w.RecWndRep = s.RecWndRep;
    w.RecWndFnc = s.RecWndFnc;
    w.FrameMaxSize = s.FrameMaxSize;
    w.CorrectLoadedValues();

    CQuilloSetupPath& p = sheet.path;
    p.Help1 = s.Help1;
    p.Help2 = s.Help2;
    p.Help3 = s.Help3;
    p.UseBackupPath = s.UseBackupPath;
    p.BackupDir = s.BackupDir;
    p.UseOpenCloseParth = s.UseOpenCloseParth;
    p.PathOpenCloseDir = s.PathOpenCloseDir;
    p.MacroDir = s.MacroDir;
    p.macroFolderDefault = host.MacroFolderOf("");
    p.projectFolder = host.ProjectFolder();
    p.CorrectLoadedValues();
    shown = {p.BackupDir, p.PathOpenCloseDir, p.MacroDir};

    CQuilloSetupEdit& e = sheet.edit;
    e.Beep = s.Beep;
    e.NotLowDel = s.NotLowDel;
    e.DblSel = s.DblSel;
    e.AutoIndent = s.AutoIndent;
    e.TagStrSel = s.TagStrSel;
    e.ResetSel = s.ResetSel;
    e.CyaretNotMove = s.CyaretNotMove;
    e.ImgSave = s.ImgSave;
    e.DisableObjectResize = s.DisableObjectResize;
    e.ObjPaste = s.ObjPaste;
    e.InTellisence = s.InTellisence;
    e.ItsDispFncList = s.ItsDispFncList;
    e.InTellisenceChar = s.InTellisenceChar;
    e.PasteReserveWord = s.PasteReserveWord;
    e.PasteReserveFileName = s.PasteReserveFileName;
    e.Keyword_Paste = s.candidateWords;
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
    v.CaretTop = s.CaretTop;
    v.TabSpcQLW = s.TabSpcQLW;
    v.FlatToolbar = s.FlatToolbar;
    v.SetColourStore(host.Registry(), host.Colours(), host.WindowColour());
    v.CorrectLoadedValues();

    CQuilloSetupLayer& l = sheet.layer;
    l.TopChainAri = s.TopChainAri;
    l.TopChainNai = s.TopChainNai;
    l.Indent = CQuilloSetupLayer::IndentChoice(active ? active->IndentWidth() : s.Indent);
    l.CloseLow = s.CloseLow;
    l.IndentSpcQLW = s.IndentSpcQLW;

    CQuilloSetupScroll& sc = sheet.scroll;
    sc.VFastScroll = s.VFastScroll;
    sc.ScrolCaret = s.ScrolCaret;
    sc.HalfScroll = s.HalfScroll;
    sc.Wheel = s.Wheel;
    sc.CorrectLoadedValues();

    CQuilloSetupSearch& q = sheet.search;
    q.SrchBeep = s.SrchBeep;
    q.Direct = s.Direct;
    q.SrchMessage = s.SrchMessage;
    q.SrchFinishTopEnd = s.SrchFinishTopEnd;
    q.SrchReverse = s.SrchReverse;
    q.ReplaceReverse = s.ReplaceReverse;
    q.DelTopOfUnderLine = s.DelTopOfUnderLine;
    q.SrchTopOfStruct = s.SrchTopOfStruct;
    q.SearchStrQLW = s.SearchStrQLW;

    if (host.VersionControlMode()) {
        sheet.vss.VssPath = s.VssPath;
        sheet.vss.CheckinOnClose = s.CheckinOnClose;
        sheet.vss.VssSrcsafeIniPath = s.VssSrcsafeIniPath;
    }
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

void StorePages(EditorSettingsHost& host, CQuilloSetupSheet& sheet, const COptionWspace& wspace,
                const ShownFolders& shown) {
    AppSettings& s = host.Settings();
    SettingsDocument* active = host.ActiveDocument();
    bool redraw = false;

    // Files.
    const CQuilloSetupFile& f = sheet.file;
    s.OpenLastWorkSpace = wspace.m_bOpenLastWorkSpace;
    s.CheckIncFileExist = wspace.m_bCheckIncFileExist;
    s.RestoreEachWorkspace = wspace.m_bRestoreEachWorkspace;
    s.SpcTabDel = f.SpcTabDel;
    s.SaveUndoClr = f.SaveUndoClr; // the page already chose by the trailing-blank box
    s.BuckUpFile = f.BuckUpFile;
    s.FileKanshi = f.FileKanshi;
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
    s.UserExt1 = f.UserExt1;
    s.UserExt2 = f.UserExt2;
    s.UserExt3 = f.UserExt3;
    s.UserExt4 = f.UserExt4;
    s.ReadLayerOn = f.ReadLayerOn;
    s.LayerAllOn = f.LayerAllOn;
    s.BkFileExt_QLW = WithDot(f.BkFileExt_QLW);
    s.BkFileExt_TEXT = WithDot(f.BkFileExt_TEXT);

    // Generated sources.
    const CQuilloSetupSrcfile& src = sheet.srcfile;
    s.ComparativeFile = src.ComparativeFile;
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
    s.RecentFile = h.RecentFile;
    s.RecentWorkspace = h.RecentWorkspace;

    // Windows.
    const CQuilloSetupWindow& w = sheet.window;
    if (s.FrameMaxSize == 0 && w.FrameMaxSize != 0) host.ShowFrameMaximised();
    s.FrameMaxSize = w.FrameMaxSize;
    s.RecWndQLW = w.RecWndQLW;
    s.RecWndRep = w.RecWndRep;
    s.RecWndSrch = w.RecWndSrch;
    s.RecWndFnc = w.RecWndFnc;
    s.EditMaxSize = w.EditMaxSize;
    if (s.EditMaxSize == 0) host.MaximiseActiveChild();

    // Folders. A folder changes only when the user changed what the page showed, so an
    // empty one (shown as the folder in use) stays empty and the macros are read again only
    // for a new folder.
    const CQuilloSetupPath& p = sheet.path;
    s.UseBackupPath = p.UseBackupPath;
    s.UseOpenCloseParth = p.UseOpenCloseParth;
    s.Help1 = p.Help1;
    s.Help2 = p.Help2;
    s.Help3 = p.Help3;
    TakeFolder(s.BackupDir, shown.backup, p.BackupDir);
    TakeFolder(s.PathOpenCloseDir, shown.openClose, p.PathOpenCloseDir);
    const bool macroFolderChanged = TakeFolder(s.MacroDir, shown.macro, p.MacroDir);

    // Editing.
    const CQuilloSetupEdit& e = sheet.edit;
    s.Beep = e.Beep;
    s.NotLowDel = e.NotLowDel;
    s.DblSel = e.DblSel;
    s.AutoIndent = e.AutoIndent;
    s.TagStrSel = e.TagStrSel;
    s.ResetSel = e.ResetSel;
    s.CyaretNotMove = e.CyaretNotMove;
    s.ImgSave = e.ImgSave;
    const bool lookupOn = e.InTellisence && !s.InTellisence;
    s.InTellisence = e.InTellisence;
    if (lookupOn) host.CollectCompletionCandidates();
    s.InTellisenceChar = e.InTellisenceChar;
    s.ItsDispFncList = e.ItsDispFncList;
    s.PasteReserveWord = e.PasteReserveWord;
    s.PasteReserveFileName = e.PasteReserveFileName;
    s.candidateWords = e.Keyword_Paste;
    s.DisableObjectResize = e.DisableObjectResize;
    s.ObjPaste = e.ObjPaste;

    // View.
    const CQuilloSetupView& v = sheet.view;
    s.CaretTop = v.CaretTop;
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
    s.TabSpcQLW = v.TabSpcQLW;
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
    s.IndentSpcQLW = l.IndentSpcQLW;
    if (ApplyWidth(host, CQuilloSetupLayer::IndentWidth(l.Indent), s.IndentSpcQLW != 0, s.Indent,
                   &SettingsDocument::IndentWidth, &SettingsDocument::SetIndentWidth))
        redraw = true;
    s.CloseLow = l.CloseLow;

    // Scrolling and searching.
    const CQuilloSetupScroll& sc = sheet.scroll;
    s.ScrolCaret = sc.ScrolCaret;
    s.VFastScroll = sc.VFastScroll;
    s.HalfScroll = sc.HalfScroll;
    s.Wheel = sc.Wheel;
    const CQuilloSetupSearch& q = sheet.search;
    s.SrchBeep = q.SrchBeep;
    s.Direct = q.Direct;
    s.SrchMessage = q.SrchMessage;
    s.SrchFinishTopEnd = q.SrchFinishTopEnd;
    s.SrchReverse = q.SrchReverse;
    s.ReplaceReverse = q.ReplaceReverse;
    s.DelTopOfUnderLine = q.DelTopOfUnderLine;
    s.SrchTopOfStruct = q.SrchTopOfStruct;
    s.SearchStrQLW = q.SearchStrQLW;

    if (host.VersionControlMode()) {
        s.VssPath = sheet.vss.VssPath;
        s.CheckinOnClose = sheet.vss.CheckinOnClose;
        s.VssSrcsafeIniPath = sheet.vss.VssSrcsafeIniPath;
    }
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
