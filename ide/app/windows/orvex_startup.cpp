/*
 * Carries out the application's start-up, exit and bus commands on the Qt main frame, the editor
 * windows and the frame services, mostly by passing each call on to the object that does the work.
 * Keyword lists are filled through a short-lived store over the registry. Once StartListening has
 * run, messages from two endpoints meet in one dispatcher, OnBusMessage, and the number it returns
 * is the reply the sender gets. Key, menu and popup work goes to the customisation object and is
 * skipped until SetCustomisation has supplied one.
 */
#include "ide/app/windows/orvex_startup.h"

#include "platform/runtime_dir.h"
#include <unistd.h>

#include "ide/document/fnc_view_scan.h"

#include "ide/app/message_box.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/customisation_windows.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/app_settings.h"
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/util/registry_keys.h"
#include "platform/codepage.h"
#include "platform/environment_bus.h"
#include "ui/qt/bus_receiver.h"

#include <cstdio>

namespace q3v::ide::app {

namespace {

// A button for the standard bar: the point in wparam, command and bitmap in lparam.
constexpr uint32_t kAddToolBarButtonMessage = 0x4C8;

} // namespace

// The frame, editors and services are held by reference and not owned, so they must outlive this
// object. Nothing is opened here; the path is only kept for StartListening.
COrvexStartup::COrvexStartup(CMainFrame& frame, CEditorWindows& editors, CFrameServices& frameServices,
                             std::string endpointPath)
    : frame_(frame), editors_(editors), frameServices_(frameServices), endpointPath_(std::move(endpointPath)) {}

// Defined here because the header only forward-declares BusReceiver, and the unique_ptr members
// need the complete type to delete it.
COrvexStartup::~COrvexStartup() = default;

CQuilloApp& COrvexStartup::App() { return editors_.App(); }

// Any result other than kIdYes counts as no, so closing the box in some other way is not taken for
// consent.
bool COrvexStartup::AskYesNo(int messageId) { return ShowMessageBoxWith(messageId, {}) == kIdYes; }

void COrvexStartup::ShowMessageBox(int messageId) { ShowMessageBoxWith(messageId, {}); }

namespace {

// The "Keyword" section of the application's settings; the values are UTF-8, the keyword
// list CP932. The keyword file's name is a path and stays as the file system names it.
class RegistryKeywordStore : public KeywordSettingsStore {
public:
    explicit RegistryKeywordStore(CRegistry& reg) : reg_(reg) {}
    // A missing value reads as an empty string. Text that does not convert to CP932 comes back
    // with its stored bytes rather than being lost.
    std::string Get(const std::string& name) override {
        const std::string v = reg_.GetString("Keyword", name.c_str(), "");
        if (name == "Keyword_File") return v;
        return platform::utf8_to_cp932(v).value_or(v);
    }
    // Text that does not convert from CP932 is written with the bytes it came with, so a failed
    // conversion does not drop the setting.
    void Set(const std::string& name, const std::string& value) override {
        reg_.WriteString("Keyword", name.c_str(),
                         platform::cp932_to_utf8(value).value_or(value).c_str());
    }
    void Delete(const std::string& name) override { reg_.DeleteValue("Keyword", name.c_str()); }

private:
    CRegistry& reg_;
};

class BoxMessages : public MessageSink {
public:
    // Only the id and the arguments reach the box; the two unnamed numbers are ignored. The caller
    // gets the box's own result.
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        return ShowMessageBoxWith(id, args);
    }
};

} // namespace

// Without a registry the lists stay untouched and neither callback is set. Both callbacks are in
// place before InitKeywordLists runs, so they can already be used during the load. The store and
// the message sink live only as long as this call.
void COrvexStartup::LoadKeywordLists() {
    CRegistry* reg = App().Registry();
    if (!reg) return;
    RegistryKeywordStore store(*reg);
    BoxMessages messages;
    CKeywordLists& lists = AppKeywordLists();
    lists.builtInCKeywords = [] { return DefaultCKeywords(); };
    // The register names the application last read from the project's device file.
    lists.registerNames = [this] { return App().m_sfrWords; };
    // The registerNames callback set above captures this object and reads m_sfrWords at each call,
    // so later changes to the register names are seen, but it may only be called while this object
    // exists.
    lists.InitKeywordLists(store, messages);
}

// Reads the settings again but leaves the two callbacks alone; they are those that
// LoadKeywordLists installed.
void COrvexStartup::ReloadKeywordLists() {
    CRegistry* reg = App().Registry();
    if (!reg) return;
    RegistryKeywordStore store(*reg);
    AppKeywordLists().LoadKeywordLists(store);
}

void COrvexStartup::ClearFileKeywords() {
    AppKeywordLists().ClearFileKeywords();
    AppKeywordLists().FreeKeywordList();
}

// The stored settings are numbers, and any non-zero value switches an option on: an AutoSave of 2
// gives true just as 1 does. The cursors are handed over before Create. The result is true in
// every case, and FrameCreated() answers true from here on.
bool COrvexStartup::CreateMainFrame() {
    const AppSettings& s = App().m_set;
    FrameSettings settings;
    settings.recWndQLW = s.RecWndQLW != 0;
    settings.autoSave = s.AutoSave != 0;
    settings.saveTime = s.SaveTime;
    settings.flatToolbar = s.FlatToolbar != 0;
    frame_.SetupCursors(App().m_cursors);
    frame_.Create(settings);
    frameCreated_ = true;
    return true;
}

void COrvexStartup::AcceptDroppedFiles() { frame_.setAcceptDrops(true); }

// Activation comes after the show, since a window that is not yet visible cannot take the focus.
void COrvexStartup::ShowMainWindow(bool maximised) {
    if (maximised) frame_.showMaximized();
    else frame_.show();
    frame_.activateWindow();
}

void COrvexStartup::RestoreMainWindowIfMinimised() {
    // The test matters because showNormal would also take a maximised window out of its maximised
    // state.
    if (frame_.isMinimized()) frame_.showNormal();
}

bool COrvexStartup::OpenFile(const std::string& path) { return frameServices_.OpenFile(path, true); }

void COrvexStartup::OpenOutputWindow() { ShowOutputWindow(editors_); }

void COrvexStartup::OpenFileAtLine(const std::string& path, unsigned line) { editors_.ShowFileLine(path, static_cast<int>(line)); }

void COrvexStartup::RestoreAutoSavedFiles() { App().RestoreAutoSavedFiles(); }

void COrvexStartup::UpdateMainWindow() {
    frame_.UpdateFrameTitle();
    frame_.update();
}

// custom_ is null until SetCustomisation is called, so this call and the six like it below quietly
// do nothing before then.
void COrvexStartup::ImportEditorShortcutKeys() { if (custom_) custom_->ImportEditorShortcutKeys(); }
void COrvexStartup::ImportEditorMacroFolder() { if (custom_) custom_->ImportEditorMacroFolder(); }
void COrvexStartup::LoadAccelerators() { if (custom_) custom_->LoadAccelerators(); }

void COrvexStartup::LoadShortcutKeys() { if (custom_) custom_->LoadShortcutKeys(); }
void COrvexStartup::LoadCustomMenus() { if (custom_) custom_->LoadCustomMenus(); }
void COrvexStartup::LoadContextMenuLists() { if (custom_) custom_->LoadContextMenuLists(); }
void COrvexStartup::BuildSearchShortcutCache() { if (custom_) custom_->BuildSearchShortcutCache(); }

// Copies both recent lists in their stored order and hands them to the frame before the
// customisation refreshes the menus. Empty lists are passed on too, which replaces whatever the
// frame was given earlier.
void COrvexStartup::RebuildMenus() {
    std::vector<std::string> paths;
    for (int i = 0; i < App().m_recentFiles.GetSize(); ++i) paths.push_back(App().m_recentFiles[i]);
    frame_.SetRecentFiles(paths);
    std::vector<std::string> workspaces;
    for (int i = 0; i < App().m_recentWorkspaces.GetSize(); ++i) workspaces.push_back(App().m_recentWorkspaces[i]);
    frame_.SetRecentWorkspaces(workspaces);
    if (custom_) custom_->RefreshMenus(true);
}

// Only the first endpoint decides the result: if it cannot be opened, the reason goes to stderr
// and the answer is false.
bool COrvexStartup::StartListening() {
    std::string why;
    receiver_ = ui::BusReceiver::listen(
        endpointPath_,
        [this](const platform::BusMessage& m, const platform::BusPeer&) { return OnBusMessage(m.msg, m.wparam, m.lparam, m.payload); },
        &why);
    if (!receiver_) std::fprintf(stderr, "orvex: %s\n", why.c_str());
    // The programs that found us through our window record talk to our own endpoint.
    const platform::RuntimeDir dir = platform::open_runtime_dir();
    // The second endpoint is tried only when the first one listens and the runtime directory is
    // usable. Its failure leaves the result true. Both callbacks capture this object, which owns
    // the receivers.
    if (receiver_ && dir.ok())
        ownReceiver_ = ui::BusReceiver::listen(
            platform::bus_endpoint_path(dir.path, ::getpid()),
            [this](const platform::BusMessage& m, const platform::BusPeer&) {
                return OnBusMessage(m.msg, m.wparam, m.lparam, m.payload);
            },
            &why);
    return receiver_ != nullptr;
}

// Every hand-over message answers 1 once its file is open, so the sender ends only then.
void COrvexStartup::StopListening() {
    // Resetting an empty pointer does nothing, so this may be called twice or after a
    // StartListening that failed.
    ownReceiver_.reset();
    receiver_.reset();
}

// Serves both endpoints alike. The work is done before the return, so a sender that has its reply
// can rely on the call having finished.
int64_t COrvexStartup::OnBusMessage(uint32_t msg, uint32_t wparam, int64_t lparam, const std::string& payload) {
    switch (msg) {
    case platform::kFileInfoMessage: {
        // An empty payload and one that cannot be decoded both end as a null pointer to
        // OnFileInfo, and the reply is still 1. The decoded file is a local, so the pointer is
        // good only during that call.
        std::optional<HandOverFile> file =
            payload.empty() ? std::nullopt : platform::decode_hand_over(payload);
        frame_.OnFileInfo(file ? &*file : nullptr);
        return 1;
    }
    case kAddToolBarButtonMessage:
        return frame_.OnAddToolBarButton(static_cast<uint32_t>(wparam), lparam);
    case kReloadProjectWindowMessage: return frame_.OnReloadProjectWindow();
    case kNoProjectRefreshMessage:
        frame_.OnNoProjectRefresh();
        return 0;
    case platform::kDdeExecuteMessage:
        App().OnDDECommand(payload);
        return 0;
    default:
        // The hook may be unset or may return nullopt; both fall through to 0. A hook that itself
        // answers 0 therefore looks the same to the sender as a message nobody took.
        if (otherMessage)
            if (std::optional<int64_t> reply = otherMessage(msg, wparam, lparam, payload))
                return *reply;
        return 0;
    }
}

void COrvexStartup::BringMainWindowToFront() { ui::BringWindowToFront(&frame_); }

// The single-source option is copied from the document before the scan, which depends on it. A
// failed scan gives an empty list, which the caller cannot tell from a document without functions.
// The scan ends with this call, so each name and line is put into the result first.
std::vector<FunctionEntry> COrvexStartup::CollectFunctions(CQuilloDoc& doc) {
    // The scanner without a window, into a list of the bus commands' own.
    CFncViewScan scan(&doc);
    scan.Options().singleFile = doc.singleSource;
    std::vector<FunctionEntry> out;
    if (!scan.CollectFunctions(&doc)) return out;
    for (const FNCENTRY* e : scan.List().Entries()) out.push_back({e->name, int(e->line)});
    return out;
}

// The function list fills itself again when it is next activated.
void COrvexStartup::RebuildFunctionList(CQuilloDoc& doc) { doc.GetBuffer()->SetFunctionListStale(true); }

void COrvexStartup::ShowFunctionLine(CQuilloDoc& doc, LINENODE* line) {
    // Without an active view for the document there is nothing to scroll, and the request is
    // dropped.
    if (OpenView* view = editors_.GetActiveDocView(doc)) view->ScrollToLine(line);
}

// A task jump opens the function's own layer as Open One Level would at the caret, which the
// jump has put on the function's line (a layer already open stays as it is).
void COrvexStartup::OpenOwnLayer(CQuilloDoc& doc, LINENODE* line) {
    CQuilloView* view = doc.GetActiveDocView();
    // Nodes are compared by address. OpenOneLevel takes no line and works at the caret, so if the
    // caret is elsewhere it would open the wrong layer.
    if (!view || doc.GetBuffer()->caretLine != line) return;
    view->OpenOneLevel();
}

bool COrvexStartup::IsWorkspaceOpen() {
    return frameServices_.WorkspaceOpen();
}

bool COrvexStartup::OpenWorkSpace(const std::string& path) {
    return frameServices_.OpenWorkSpaceShared(path);
}

} // namespace q3v::ide::app
