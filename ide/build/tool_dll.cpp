#include "ide/build/tool_dll.h"

#include "platform/paths.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <strings.h>

namespace q3v::ide {

namespace {

// Codes whose refusal answers -1; the others answer 0.
bool RefusedAsError(uint32_t code) {
    switch (code) {
    case 0: case 4: case 6: case 8: case 9: case 10: case 12: case 13:
        return true;
    default:
        return false;
    }
}

bool NeedsInput(uint32_t code) {
    return code == QV_ADD_RELATED_FILE || code == QV_REMOVE_RELATED_FILE ||
           code == QV_ADD_BUILD_MODE || code == QV_DELETE_BUILD_MODE ||
           code == QV_SET_CURRENT_BUILD_MODE || code == QV_FILE_NOTICE ||
           code == QV_OS_FILE_NOTICE || code == QV_SCAN_INCLUDE_FILES;
}

bool NeedsOutput(uint32_t code) {
    return code == QV_GET_TOOL_INFO || code == QV_MAKE_MENU_ENTRIES ||
           code == QV_MAKE_BUILD_RULE || code == QV_GET_OUTPUT_NAME ||
           code == QV_MAKE_TOOL_MACRO || code == QV_SCAN_INCLUDE_FILES;
}

} // namespace

CToolDLL::~CToolDLL() {
    for (int i = GetToolCount() - 1; i >= 0; --i)
        Unload(i);
}

std::string CToolDLL::GetToolName(int i) const {
    return i >= 0 && i < GetToolNameCount() ? names_[static_cast<size_t>(i)] : std::string();
}

const CToolDLL::Tool* CToolDLL::GetTool(int i) const {
    return i >= 0 && i < GetToolCount() ? &tools_[static_cast<size_t>(i)] : nullptr;
}

bool CToolDLL::Load(const std::string& file, QvToolContext* context) {
    if (file.empty() || !context)
        return false;
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return false;
    auto abi = reinterpret_cast<QvGatewayAbiVersionFn>(::dlsym(module, "GatewayAbiVersion"));
    auto gateway = reinterpret_cast<QvGatewayFn>(::dlsym(module, "Gateway"));
    if (!abi || !gateway || abi() != QV_GATEWAY_ABI) {
        ::dlclose(module);
        return false;
    }
    Tool tool;
    tool.file = file;
    tool.module = module;
    tool.gateway = gateway;
    if (gateway(QV_GATEWAY_INIT, context, nullptr, nullptr) < 0 ||
        gateway(QV_GET_TOOL_INFO, context, nullptr, &tool.description) < 0) {
        ::dlclose(module);
        return false;
    }
    // The description's menu fields are the environment's; a plug-in does not fill them.
    tool.description.menu = nullptr;
    tool.description.menuCount = 0;
    tools_.push_back(std::move(tool));
    return true;
}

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
    tools_.clear();
}

int32_t CToolDLL::GatewayCallAt(int i, uint32_t code, QvToolContext* context, const void* in,
                                void* out) const {
    const Tool* t = GetTool(i);
    if (!t || !t->gateway || !context || (NeedsInput(code) && !in) ||
        (NeedsOutput(code) && !out))
        return RefusedAsError(code) ? -1 : 0;
    return t->gateway(code, context, in, out);
}

std::vector<QvMenuEntry> CToolDLL::GetMenuEntries(int i, QvToolContext* context) {
    QvMenuEntry* block = nullptr;
    int32_t n = GatewayCallAt(i, QV_MAKE_MENU_ENTRIES, context, nullptr, &block);
    std::vector<QvMenuEntry> entries;
    if (n > 0 && block)
        entries.assign(block, block + n);
    std::free(block);
    return entries;
}

namespace {

bool HasExtensionNoCase(std::string_view path, std::string_view ext) {
    std::string_view e = platform::split_path(path, false).ext;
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
