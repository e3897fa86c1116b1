/*
 * Finds plug-in libraries by registered name, loads them and passes calls to their Gateway entry.
 * SetToolNames keeps the names whose files exist, Load opens a file and appends a record, and
 * GatewayCall checks a call's arguments by its code before the plug-in sees them. A record's index
 * is its plug-in's identity, so failed starts and unloaded plug-ins keep their place until
 * FreeRecords. Unload closes a library without telling the plug-in, so a caller that wants it to
 * end in order sends code 1 first.
 */
#include "ide/build/tool_dll.h"

#include "ide/build/build_messages.h"
#include "ide/build/tool_host.h"

#include "platform/paths.h"
#include "ui/core/prompt.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <strings.h>
#include <sys/stat.h>

namespace q3v::ide {

namespace {

// While it lives, prompts are answered without being shown: each with the button that
// declines (Cancel, No, Abort) or OK when that is the only one.
class SilentPrompts : public ui::PromptPresenter {
  public:
    // Installs itself and keeps the presenter it replaced; the destructor puts that one back, so
    // nested scopes must end in reverse order.
    SilentPrompts() : previous_(ui::SetPromptPresenter(this)) {}
    ~SilentPrompts() override { ui::SetPromptPresenter(previous_); }
    SilentPrompts(const SilentPrompts&) = delete;
    SilentPrompts& operator=(const SilentPrompts&) = delete;
    int Present(const ui::PromptRequest& request) override {
        // The low four bits hold the button set; the mask keeps other style flags from sending a
        // prompt to the default case.
        switch (request.style & 0x0F) {
        case ui::kMbOk: return ui::kIdOk;
        case ui::kMbYesNo: return ui::kIdNo;
        case ui::kMbAbortRetryIgnore: return ui::kIdAbort;
        default: return ui::kIdCancel;
        }
    }

  private:
    ui::PromptPresenter* previous_;
};

// What a call passes of the caller's input and output, by code.
enum class Arg { null, required, given };
// null passes a null pointer whatever the caller gave, required refuses the call when the pointer
// is null, and given passes the pointer on as it is.
struct ArgRule {
    Arg in;
    Arg out;
};

// A code without a case here goes through unchecked, so a new code that needs an argument must get
// its own case.
ArgRule RuleOf(uint32_t code) {
    switch (code) {
    case QV_GATEWAY_INIT: case QV_GATEWAY_TERMINATE: case QV_SAVE_OPTIONS:
        return {Arg::null, Arg::null};
    case QV_GET_TOOL_INFO: case QV_MAKE_MENU_ENTRIES: case QV_MAKE_TOOL_MACRO:
    case QV_GET_OS_FILES:
        return {Arg::null, Arg::required};
    case QV_RUN_OPTION_DIALOG: case QV_HAS_FILE_OPTIONS:
        return {Arg::required, Arg::null};
    case QV_SCAN_INCLUDE_FILES: // the answer's text comes back through out
        return {Arg::required, Arg::required};
    case QV_MAKE_BUILD_RULE: case QV_GET_OUTPUT_NAME: case QV_GET_EXTRA_OUTPUTS:
        return {Arg::given, Arg::required};
    default:
        return {Arg::given, Arg::given};
    }
}

} // namespace

CToolDLL::~CToolDLL() {
    // Last loaded is closed first. Only the libraries are closed here; no code 1 is sent.
    for (int i = GetToolCount() - 1; i >= 0; --i)
        Unload(i);
}

bool CToolDLL::SetToolNames(ToolHost& host, std::string_view seriesKey) {
    // Cleared before the key is tested, so an empty key also leaves the list empty.
    names_.clear();
    if (seriesKey.empty())
        return false;
    // Counts every value of the key, not only the tools, and so is just an upper bound. "Name"
    // with "Tool1" to "Tool4" gives 5; "Tool5" then reads empty and is skipped. A number above the
    // count is not reached.
    size_t count = host.GetValues(seriesKey).size();
    std::string programDir = host.ProgramDir();
    for (size_t n = 1; n <= count; ++n) {
        std::string name = host.GetValue(seriesKey, "Tool" + std::to_string(n));
        if (name.empty())
            continue;
        std::string file = PluginFile(name, programDir);
        struct stat st;
        // A folder of that name does not count. The name is kept rather than the path, so
        // PluginFile has to be applied again before Load.
        if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names_.push_back(name);
        else
            host.ShowMessageBox(msg::kF0114, 0, {file}, kMbIconError);
    }
    return true;
}

std::string CToolDLL::GetToolName(int i) const {
    return i >= 0 && i < GetToolNameCount() ? names_[static_cast<size_t>(i)] : std::string();
}

// The pointer leads into the vector: a later Load may move the records and FreeRecords ends them,
// so do not keep it across either.
const CToolDLL::Tool* CToolDLL::GetTool(int i) const {
    return i >= 0 && i < GetToolCount() ? &tools_[static_cast<size_t>(i)] : nullptr;
}

bool CToolDLL::Load(const std::string& file, QvToolContext* context) {
    if (file.empty())
        return false;
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a later call;
    // RTLD_LOCAL keeps the equally named entries of several plug-ins apart.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return false;
    auto abi = reinterpret_cast<QvGatewayAbiVersionFn>(::dlsym(module, "GatewayAbiVersion"));
    auto gateway = reinterpret_cast<QvGatewayFn>(::dlsym(module, "Gateway"));
    // The version is asked before any Gateway call, since another version may lay out the records
    // differently. No record holds the handle yet, so it is closed here.
    if (!abi || !gateway || abi() != QV_GATEWAY_ABI) {
        ::dlclose(module);
        return false;
    }
    Tool tool;
    tool.file = file;
    tool.module = module;
    tool.gateway = gateway;
    tools_.push_back(std::move(tool));
    Tool& t = tools_.back();
    // A plug-in whose start failed keeps its record (indexes follow the names) and an empty
    // description, so that no query finds it; every call but code 1 answers -1.
    auto failed = std::find(failedStarts_.begin(), failedStarts_.end(), file);
    int32_t started;
    if (failed != failedStarts_.end()) {
        // Lives to the end of this block, so only this one call runs without prompts.
        SilentPrompts quiet;
        started = GatewayCall(&t, QV_GATEWAY_INIT, context, nullptr, nullptr);
    } else {
        started = GatewayCall(&t, QV_GATEWAY_INIT, context, nullptr, nullptr);
    }
    if (started != 0) {
        t.initFailed = true;
        // Added only when not yet listed, so a file appears once however often its start fails.
        if (failed == failedStarts_.end())
            failedStarts_.push_back(file);
        return true;
    }
    // A good start forgets the failure, so a later failure shows its prompts again.
    if (failed != failedStarts_.end())
        failedStarts_.erase(failed);
    QvToolDescription d{};
    // On a negative answer the description stays empty, yet the plug-in counts as loaded and Load
    // still returns true.
    if (GatewayCall(&t, QV_GET_TOOL_INFO, context, nullptr, &d) >= 0) {
        // The description's menu fields are the environment's; a plug-in does not fill them.
        d.menu = nullptr;
        d.menuCount = 0;
        t.description = d;
        t.exePath = FieldText(d.exePath);
        t.extensions = FieldText(d.extensions);
    }
    return true;
}

std::string CToolDLL::FailedStart() const {
    for (const Tool& t : tools_)
        if (t.initFailed)
            return t.file;
    return std::string();
}

// The record stays so that later indexes do not shift, and GetToolCount does not change. With
// gateway null, calls get the code's failure value; a second Unload does nothing.
void CToolDLL::Unload(int i) {
    if (i < 0 || i >= GetToolCount())
        return;
    Tool& t = tools_[static_cast<size_t>(i)];
    if (t.module)
        ::dlclose(t.module);
    t.module = nullptr;
    t.gateway = nullptr;
}

void CToolDLL::FreeRecords() {
    // The handles go with the records, so Unload has to come first for each library that should be
    // closed.
    tools_.clear();
}

// Code 9 gives -1 and code 7 gives 0. A 0 therefore does not prove that the plug-in was reached.
int32_t CToolDLL::FailureValue(uint32_t code) {
    switch (code) {
    case 0: case 4: case 6: case 8: case 9: case 10: case 12: case 13:
        return -1;
    default:
        return 0;
    }
}

int32_t CToolDLL::GatewayCall(const Tool* t, uint32_t code, QvToolContext* context,
                              const void* in, void* out) const {
    // Comes before the failed-start test: for a plug-in whose start failed, code 7 answers 0
    // without a context but -1 with one.
    if (!t || !t->gateway || !context)
        return FailureValue(code);
    if (t->initFailed && code != QV_GATEWAY_TERMINATE)
        return -1;
    ArgRule rule = RuleOf(code);
    if ((rule.in == Arg::required && !in) || (rule.out == Arg::required && !out))
        return FailureValue(code);
    // Pointers the code does not use are replaced by null, so a plug-in never sees a stray
    // argument.
    return t->gateway(code, context, rule.in == Arg::null ? nullptr : in,
                      rule.out == Arg::null ? nullptr : out);
}

int32_t CToolDLL::GatewayCallAt(int i, uint32_t code, QvToolContext* context, const void* in,
                                void* out) const {
    return GatewayCall(GetTool(i), code, context, in, out);
}

std::vector<QvMenuEntry> CToolDLL::GetMenuEntries(int i, QvToolContext* context) {
    if (!GetTool(i))
        return {};
    QvMenuEntry* block = nullptr;
    int32_t n = GatewayCallAt(i, QV_MAKE_MENU_ENTRIES, context, nullptr, &block);
    std::vector<QvMenuEntry> entries;
    // Nothing is copied for a zero or negative count, but the block is still freed below; free
    // accepts null. The plug-in must have allocated it with malloc or a relative.
    if (n > 0 && block)
        entries.assign(block, block + n);
    std::free(block);
    tools_[static_cast<size_t>(i)].menu = entries;
    return entries;
}

namespace {

bool HasExtensionNoCase(std::string_view path, std::string_view ext) {
    std::string_view e = platform::split_path(path, false).ext;
    // The lengths are compared first because strncasecmp alone would accept a mere prefix. ext
    // includes its dot.
    return e.size() == ext.size() &&
           ::strncasecmp(e.data(), ext.data(), e.size()) == 0;
}

} // namespace

std::string PluginFile(const std::string& name, const std::string& programDir) {
    std::string file = name;
    if (HasExtensionNoCase(file, ".dll"))
        file.replace(file.size() - 4, 4, ".so");
    if (!file.empty() && file.front() == '/')
        return file;
    // The program folder's parent.
    std::string_view dir = programDir;
    // Without this, "/opt/q3v/bin/" would give bin itself as the parent. Stripped, it gives
    // "/opt/q3v", and "q3vcc" becomes "/opt/q3v/lib/q3vcc.so".
    while (!dir.empty() && dir.back() == '/')
        dir.remove_suffix(1);
    std::string prefix(platform::split_path(dir, false).folder);
    if (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    if (!HasExtensionNoCase(file, ".so"))
        file += ".so";
    return prefix + "/lib/" + file;
}

} // namespace q3v::ide
