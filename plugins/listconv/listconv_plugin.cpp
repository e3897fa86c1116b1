/*
 * Answers the build's request for list converter rules and for an output name. The rule command
 * first asks the current build mode's stored set whether the converter runs at all, then gathers
 * the project file, series word, mode and options into one input and hands it to ComposeListRules.
 * The resulting text goes to the caller's buffer, and a reported fault becomes a message box. The
 * answer is 0 on success, also when the converter is off, and -1 when there is no mode set or the
 * project file does not load.
 */
#include "plugins/listconv/listconv_plugin.h"

#include "plugins/framework/project_text.h"
#include "plugins/framework/tool_services.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/lc_rule.h"
#include "plugins/listconv/res/strings.h"
#include "ui/core/prompt.h"

#include <cstring>

namespace q3v::lcnvq3v0p {

using plugin::Field;

int ListConverterPlugin::CaptionId() const {
    return kStrCaption;
}

int32_t ListConverterPlugin::MakeBuildRule(QvToolContext* ctx, const void*, void* out) {
    // What the user last confirmed decides: a sheet's edits count once stored.
    const plugin::COptionSet* stored = ModeSet();
    if (!stored)
        return -1;
    // Emptied first, so that a converter switched off answers 0 with an empty rule text, not with
    // whatever the buffer held.
    static_cast<char*>(out)[0] = '\0';
    if (stored->GetValue(kRun) != 1)
        return 0;
    // A source with a set of its own supplies its own options; otherwise the mode's set serves.
    // The run flag and the output path come from the mode's set in both cases.
    const plugin::COptionSet* options =
        mutable_sets().Find(CurrentSetName(*ctx, Field(ctx->currentSource)));
    if (!options)
        options = stored;
    plugin::ProjectText file;
    if (!file.Load(plugin::ProjectFileOf(*ctx)))
        return -1;
    ListRuleInput input;
    input.file = &file;
    input.project_dir = Field(ctx->projectDir);
    input.series_word = plugin::SeriesWordOf(Field(ctx->series)).value_or("");
    input.mode = modes().current();
    input.options = options;
    input.output = stored->Current(kOList);
    input.command_file = module().switch_value == 1;
    std::string rules;
    RuleFault fault;
    const int answer = ComposeListRules(input, rules, fault);
    std::memcpy(out, rules.c_str(), rules.size() + 1);
    // The rule text is copied out even when composing failed. A fault without a message id gives
    // no box, and the caller learns of it only from the answer.
    if (answer != 0 && fault.message != 0) {
        if (fault.name.empty())
            text().Prompt(fault.message, {}, ui::kMbOk | ui::kMbIconStop);
        else
            text().Prompt(fault.message, {fault.name}, ui::kMbOk | ui::kMbIconExclamation);
    }
    return answer;
}

int32_t ListConverterPlugin::GetOutputName(QvToolContext*, const void*, void* out) {
    static_cast<char*>(out)[0] = '\0';
    return 0;
}

} // namespace q3v::lcnvq3v0p
