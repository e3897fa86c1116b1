#include "ui/core/module_prompt.h"

namespace q3v::ui {

namespace {

// Prompts come from the user-interface thread only; a nested prompt restores the outer name.
std::string g_module;
unsigned long g_count = 0;

} // namespace

int PromptFromModule(std::string_view module, const PromptRequest& request) {
    ++g_count;
    PromptPresenter* p = GetPromptPresenter();
    if (!p)
        return kIdNone;
    std::string outer = std::move(g_module);
    g_module = std::string(module);
    int answer = kIdNone;
    try {
        answer = p->Present(request);
    } catch (...) {
        g_module = std::move(outer);
        throw;
    }
    g_module = std::move(outer);
    return answer;
}

unsigned long ModulePromptCount() {
    return g_count;
}

const std::string& CurrentPromptModule() {
    return g_module;
}

} // namespace q3v::ui
