/*
 * Answers the host's requests for the HEX converter's build rule and for the name of the file it
 * makes. Both load the project file afresh, gather project, device and mode settings through one
 * helper and pass them to the rule code, so the name and the rule rest on the same input. They
 * depend on the facts set up during initialisation.
 */
#include "plugins/objconv/objconv_plugin.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/objconv/oc_option_set.h"
#include "plugins/objconv/res/strings.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::ocq3v0p {

using plugin::Field;

int ObjectConverterPlugin::CaptionId() const {
    return kStrCaption;
}

void ObjectConverterPlugin::PrepareInit(QvToolContext* ctx) {
    // The series and the device decide which keys the sets have ("K", "ZF").
    device_.Load(Field(ctx->deviceFile));
    // Needs the device loaded just before, since the facts depend on its features as well as on
    // the series.
    module().facts = OcFacts(plugin::SeriesIndexOf(Field(ctx->series)), device_);
}

// The result keeps a pointer to `file`, so the caller's ProjectText must outlive it.
HexRuleInput ObjectConverterPlugin::InputFor(const QvToolContext& ctx,
                                             const plugin::ProjectText& file) {
    HexRuleInput in;
    in.file = &file;
    in.project_dir = Field(ctx.projectDir);
    in.series_word = plugin::SeriesWordOf(Field(ctx.series)).value_or("");
    in.device_path = Field(ctx.deviceFile);
    in.mode = modes().current();
    in.options = ModeSet();
    in.command_file = module().switch_value == 1;
    return in;
}

// A fault with message 0 stays silent; the caller still returns -1.
void ObjectConverterPlugin::Report(const HexFault& fault) const {
    if (fault.message != 0)
        text().Prompt(fault.message, {fault.name}, ui::kMbOk | ui::kMbIconExclamation);
}

int32_t ObjectConverterPlugin::MakeBuildRule(QvToolContext* ctx, const void* in, void* out) {
    // Cleared first, so that every early return leaves an empty string.
    static_cast<char*>(out)[0] = '\0';
    // `in` is tested for being present and not empty, but its text is not used. The check of
    // ModeSet() also covers its dereference below.
    if (!in || !*static_cast<const char*>(in) || !ModeSet()) return -1;
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(*ctx))) return -1;
    std::string rule;
    HexFault fault;
    if (ComposeHexRule(InputFor(*ctx, file), rule, fault) != 0) {
        Report(fault);
        return -1;
    }
    // A start address the converter is not given: the page's message, once while the project
    // stays loaded; the build goes on filling the whole space.
    constexpr unsigned kWarnStartWithoutSize = 1;
    if (FillStartWithoutSize(*ModeSet()) && !(module().warned & kWarnStartWithoutSize)) {
        module().warned |= kWarnStartWithoutSize;
        text().Prompt(kMsgStartWithoutSize, {}, ui::kMbOk | ui::kMbIconExclamation);
    }
    std::memcpy(out, rule.c_str(), rule.size() + 1);
    return 0;
}

int32_t ObjectConverterPlugin::GetOutputName(QvToolContext* ctx, const void*, void* out) {
    static_cast<char*>(out)[0] = '\0';
    if (!ModeSet()) return -1;
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(*ctx))) return -1;
    HexFault fault;
    const auto hex = HexPath(InputFor(*ctx, file), fault);
    // QV_PATH counts the terminator, so the longest name that passes has QV_PATH - 1 characters.
    // Unlike the rule, a failure here shows no message.
    if (!hex || hex->size() >= QV_PATH) return -1;
    std::memcpy(out, hex->c_str(), hex->size() + 1);
    return 0;
}

} // namespace q3v::ocq3v0p
