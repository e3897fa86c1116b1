// The environment's start-up in its fixed order, and its exit.
#include "ide/app/quillo_app.h"
#include "ide/build/vss_commands.h"

#include "ide/app/messages.h"
#include "ide/util/registry_keys.h"
#include "platform/profile.h"
#include "platform/registry.h"

#include <cstdio>
#include <filesystem>

namespace q3v::ide::app {

namespace {

// Brings the environment up in one fixed sequence and takes it down again, leaving windows, menus
// and messages to the services passed in and the talk with other instances to the link.
// InitInstance first settles whether this process goes on at all, and only then opens the registry
// store. The load and save helpers work on that store and do nothing, or return false, while
// m_registry is null. ExitInstance therefore writes the recent lists before it lets the store go.
constexpr int kVssNetworkFailed = 100;

// Stand-ins for the maker's pages until the Help menu's issue settles them.
const std::array<std::string, 3> kBuiltInWebJapanese = {
    "https://q3v0.invalid/ja/", "https://q3v0.invalid/ja/faq-m4j2/",
    "https://q3v0.invalid/ja/faq-q3v/"};
const std::array<std::string, 3> kBuiltInWebEnglish = {
    "https://q3v0.invalid/en/", "https://q3v0.invalid/en/faq-m4j2/",
    "https://q3v0.invalid/en/faq-q3v/"};
// The index ties three arrays together: "M4J2FAQ" at 1 names element 1 of both the Japanese and
// the English addresses. Reordering one means reordering all.
const char* const kWebKeys[3] = {"KAVOR", "M4J2FAQ", "Q3VFAQ"};

// The stand-alone editor's own key settings.
bool EditorHasShortcutKeys() {
    // Values are counted, so a key that exists but holds none does not lead to an offer.
    return platform::registry_value_count(platform::RootKey::current_user,
                                          "Software\\KAV Tools\\Quillo\\ShortCutKey") > 0;
}

} // namespace

void CQuilloApp::LoadAllSettings() {
    if (!m_registry) return;
    // The app:: is needed: inside the class the plain name finds the member function, which hides
    // the one in the namespace.
    app::LoadSettings(*m_registry, m_set);
    LoadKeywordSettings();
}

void CQuilloApp::LoadLayerRules() {
    if (m_registry) app::LoadLayerRules(*m_registry, m_layerRules);
}

void CQuilloApp::LoadKeywordSettings() {
    if (m_registry) app::LoadKeywordSettings(*m_registry, m_keywords);
}

bool CQuilloApp::SaveSettings() {
    // False means either that no store is open or that the write failed; the caller cannot tell
    // which.
    return m_registry && app::SaveSettings(*m_registry, m_set);
}

void CQuilloApp::LoadRecentLists() {
    if (!m_registry) return;
    m_recentFiles.ReadList(*m_registry);
    m_recentWorkspaces.ReadList(*m_registry);
}

bool CQuilloApp::SaveRecentFileList() {
    return m_registry && m_recentFiles.WriteList(*m_registry);
}

bool CQuilloApp::SaveRecentWorkspaceList() {
    return m_registry && m_recentWorkspaces.WriteList(*m_registry);
}

void CQuilloApp::AddRecentFile(const std::string& path) {
    // RecentFileLine counts from zero, hence the + 1: a setting of 1 keeps two entries fixed, and
    // a new name goes in at index 2. With RecentFile off nothing is fixed and the name goes to the
    // front.
    AddRecentName(m_set.RecentFile ? m_set.RecentFileLine + 1 : 0, path, &m_recentFiles);
}

void CQuilloApp::AddRecentWorkspace(const std::string& path) {
    AddRecentName(m_set.RecentWorkspace ? m_set.RecentWorkspaceLine + 1 : 0, path,
                  &m_recentWorkspaces);
}

// A new record takes the default editor font of the settings.
void CQuilloApp::UpdateRecentFileTable(const NewWindowState& fresh) {
    // Works on a copy because fresh is const. Any font the caller put in it is replaced.
    NewWindowState state = fresh;
    state.fontSize = uint32_t(m_set.Size);
    state.fontName = m_set.FaceName;
    m_recentFileStates.Update(m_recentFiles, state);
}

// An unreadable or damaged file leaves the built-in addresses.
void CQuilloApp::ReadWebInfo(const std::string& programFolder) {
    // Set at each call, so addresses from an earlier read do not outlive a file that has since
    // gone or changed.
    m_webJapanese = kBuiltInWebJapanese;
    m_webEnglish = kBuiltInWebEnglish;
    const std::string file = programFolder + "/webinfo";
    std::error_code ec;
    // With the error code this overload does not throw. A missing file and a folder of that name
    // both end here.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    for (int i = 0; i < 3; ++i) {
        char value[261];
        // A missing or empty entry returns 0 and keeps the built-in address, separately for each
        // key and language.
        if (platform::profile_get_string(file, "Japanese", kWebKeys[i], "", value, sizeof value))
            m_webJapanese[size_t(i)] = value;
        if (platform::profile_get_string(file, "English", kWebKeys[i], "", value, sizeof value))
            m_webEnglish[size_t(i)] = value;
    }
}

void CQuilloApp::DeleteTempObjectFiles() {
    // A file that cannot be removed is passed over, and its name is dropped from the list all the
    // same.
    for (const std::string& f : m_tempObjectFiles)
        if (!f.empty()) std::remove(f.c_str());
    m_tempObjectFiles.clear();
}

bool CQuilloApp::InitInstance(StartupServices& sv, InstanceLink& link,
                              const StartupContext& ctx) {
    // Stays 0 for the whole start-up and becomes 1 near the end; a start that ends early leaves it
    // at 0.
    m_changeCheck = 0;
    m_cmdInfo = CQuilloCommandLineInfo();
    m_cmdInfo.ParseCommandLine(ctx.args);

    // 1. One running instance: a second start hands its files over and ends.
    std::string why;
    const bool busUsable = link.Usable(why);
    // Comes before the store is opened, so a start that hands its files over reads no settings or
    // recent lists. In the alone case start-up goes on without the lock.
    switch (CheckSingleInstance(link, m_cmdInfo, ctx.currentFolder)) {
    case InstanceCheck::handedOver: return false;
    case InstanceCheck::first: m_ownsInstanceLock = true; break;
    case InstanceCheck::alone:
        if (!busUsable)
            std::fprintf(stderr, "orvex: running alone without the bus: %s\n", why.c_str());
        else
            std::fprintf(stderr, "orvex: another instance holds the lock but does not "
                                 "answer; running alone\n");
        break;
    }

    // 3. The store, the recent lists.
    m_set = DefaultSettings(ctx.systemWheelLines, ctx.systemWindowColour);
    m_registry = std::make_unique<CRegistry>("Orvex");
    // Needs the store from the line above; without it the lists would silently stay unread.
    LoadRecentLists();
    m_openingPath.clear();
    // 4. Web addresses. 5. Window states of the recent files.
    ReadWebInfo(ctx.programFolder);
    m_recentFileStates.Load(*m_registry);

    // 6. Key take-over offer.
    if (!m_registry->KeyExists("ShortCutKey") && !m_registry->KeyExists("CustomMenu") &&
        EditorHasShortcutKeys() && sv.AskYesNo(kMsgOfferKeyTakeOver)) {
        // The question is the last condition, so the user is asked only when the environment has
        // neither keys nor menus of its own and the editor has keys. The import precedes the
        // loading of shortcut keys below.
        sv.ImportEditorShortcutKeys();
        sv.ImportEditorMacroFolder();
    }
    // 7.
    sv.LoadAccelerators();
    sv.LoadShortcutKeys();
    m_workBuffers.Allocate();
    // 8.
    LoadAllSettings();
    // Set after the load, so that nothing loaded can replace it.
    m_set.programFolder = ctx.programFolder;
    LoadLayerRules();
    sv.LoadCustomMenus();
    sv.LoadContextMenuLists();
    // 9-11.
    sv.RegisterDocumentTemplates();
    sv.ToolLinkLogin();
    if (!sv.CreateMainFrame()) return false;
    // 12. The failure is only a lost record: the environment runs without it.
    if (busUsable) link.PublishMainWindowRecord();
    // 13-14.
    if (!sv.FindReplaceBuffersReady()) return false;
    sv.AcceptDroppedFiles();
    // 15-16.
    m_startedFromVersionControl = m_cmdInfo.StartedFromVersionControl();
    m_lineDrawBuffer.assign(kLineDrawBufferBytes, 0);
    // 17.
    sv.ShowMainWindow(m_set.FrameMaxSize != 0 ||
                      m_registry->GetDword("Position", "FrameMax", 0) != 0);
    // 18. Source control; start-up goes on in every case.
    if (m_startedFromVersionControl) {
        // Result 0 keeps the texts, even when the option file brings up a message. 100 reports the
        // network, and any other code, such as 7, passes without a word.
        const VssEnvironment vss = sv.ReadVssEnvironment();
        if (vss.result == 0) {
            m_versionControlTexts = vss.texts;
            if (!vss.optionFileOk) sv.ShowMessageBox(kMsgVssOptions);
        } else if (vss.result == kVssNetworkFailed) {
            sv.ShowMessageBox(vssmsg::kNetwork);
        }
    }
    // 19.
    sv.LoadKeywordLists();
    sv.RebuildProjectTree();
    sv.RefreshProjectWindow();
    sv.OpenOutputWindow();
    // 20. The command-line files.
    if (m_cmdInfo.FileCount() > 0) {
        sv.RestoreMainWindowIfMinimised();
        for (int i = 0; i < m_cmdInfo.FileCount(); ++i) {
            const std::string path =
                ExpandCommandLinePath(m_cmdInfo.GetFileName(i), ctx.currentFolder);
            const uint32_t line = m_cmdInfo.GetLineNumber(i);
            if (IsWorkspaceOrProjectFile(path)) {
                // Only the first workspace counts: with "x.prw y.prj" the second finds one open
                // and is skipped.
                if (!sv.IsWorkspaceOpen()) sv.OpenWorkSpace(path);
            } else if (sv.OpenFile(path) && line != 0) {
                // Reached only if the file opened and a line was given; 0 stands for no line.
                sv.OpenFileAtLine(path, line);
            }
        }
    }
    // 21-22.
    sv.RestoreAutoSavedFiles();
    sv.UpdateMainWindow();
    sv.LoadExternalTools();
    sv.RebuildMenus();
    if (sv.IsWorkspaceOpen()) {
        // Asked again at this point because the command line may have opened a workspace. An empty
        // path inserts no menus.
        const std::string project = sv.CurrentProjectFilePath();
        if (!project.empty()) sv.InsertProjectToolMenus(project);
    }
    // 23-25. From here a second start finds this one.
    sv.FindMdiClient();
    sv.BuildSearchShortcutCache();
    // Until this succeeds, a second start finds the lock held but gets no answer, and keeps trying
    // for a while. A failure is reported and start-up goes on.
    if (busUsable && !sv.StartListening())
        std::fprintf(stderr, "orvex: the bus endpoint does not listen; a second start will "
                             "not find this one\n");
    // 26-27.
    sv.CreateFunctionListDialog();
    // Must precede ApplyTreeColours, which would otherwise run before the stored colours are in
    // m_set.
    if (m_registry) LoadTextColours(*m_registry, m_set.colours);
    if (sv.HasProjectWindowDocument()) sv.ApplyTreeColours();
    // 28. The last workspace.
    if (m_set.OpenLastWorkSpace && !m_recentWorkspaces[0].empty() && !sv.IsWorkspaceOpen())
        sv.OpenWorkSpace(m_recentWorkspaces[0]);
    // 29.
    sv.RecordProgramVersion();
    m_changeCheck = 1;
    sv.ReadMarkJumpList();
    return true;
}

int CQuilloApp::ExitInstance(StartupServices& sv, InstanceLink& link) {
    m_lineDrawBuffer.clear();
    m_lineDrawBuffer.shrink_to_fit();
    sv.DestroyFunctionListDialog();
    sv.ClearFileKeywords();
    // An instance running alone never took the lock and must not release another's. Clearing the
    // flag keeps a repeated exit from unlocking twice.
    if (m_ownsInstanceLock) link.Unlock();
    m_ownsInstanceLock = false;
    DeleteTempObjectFiles();
    // Both lists must be written before m_registry is reset; afterwards these calls would just
    // return false.
    SaveRecentFileList();
    SaveRecentWorkspaceList();
    m_registry.reset();
    sv.FreeCommandCatalog();
    sv.ToolLinkLogout();
    link.RemoveMainWindowRecord();
    return 0;
}

} // namespace q3v::ide::app
