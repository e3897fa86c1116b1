/*
 * Answers two requests of the host: the library's makefile rule, built from the mode's option set,
 * and the library's path, read from the saved project file. Both empty the caller's buffer first,
 * so a result of -1 leaves an empty string there.
 */
#include "plugins/librarian/librarian_plugin.h"

#include "plugins/framework/option_set_list.h"
#include "plugins/framework/project_text.h"
#include "plugins/librarian/lb_rule.h"
#include "plugins/librarian/res/strings.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::lbq3v0p {

using plugin::Field;

int LibrarianPlugin::CaptionId() const {
    return kStrCaption;
}

int32_t LibrarianPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    static_cast<char*>(out)[0] = '\0';
    LibRuleInput input;
    input.project_dir = Field(ctx->projectDir);
    input.device_path = Field(ctx->deviceFile);
    input.options = ModeSet();
    input.objects = in ? static_cast<const char*>(in) : "";
    std::string rule;
    LibFault fault;
    if (ComposeLibraryRule(input, rule, fault) != 0) {
        // Message 0, as for a missing library name, fails without a prompt.
        if (fault.message != 0)
            text().Prompt(fault.message, {fault.name}, ui::kMbOk | ui::kMbIconExclamation);
        return -1;
    }
    // ComposeLibraryRule keeps the text below QV_RULE_TEXT, so a buffer of that size also holds
    // the closing zero.
    std::memcpy(out, rule.c_str(), rule.size() + 1);
    return 0;
}

int32_t LibrarianPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    static_cast<char*>(out)[0] = '\0';
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(*ctx))) return -1;
    // Entry 0 of the history is the current library.
    const auto name =
        file.Get(plugin::MakeSetName(base(), modes().current()), text().Fixed(kKeyLibName) + "0");
    if (!name || *name == "@NoEntry") return -1;
    const auto library = LibraryPath(*name, Field(ctx->projectDir));
    if (!library || library->size() >= QV_PATH) return -1;
    std::memcpy(out, library->c_str(), library->size() + 1);
    return 0;
}

} // namespace q3v::lbq3v0p
