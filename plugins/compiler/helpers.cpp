/*
 * Answers small questions about paths and the project's sources, and prepares output folders for
 * the option pages. The label and the folder check share one test, whether a single C source's
 * options are being set, so the field's label and the reading of its path agree.
 */
#include "plugins/compiler/helpers.h"

#include "plugins/compiler/res/command_strings.h"
#include "plugins/framework/folder_services.h"
#include "plugins/framework/option_plugin.h"
#include "plugins/framework/path_services.h"

namespace q3v::ccq3v0p {

namespace {

// Scope 1 alone is not enough: with a.asm as the current source the output still counts as a path,
// not a file.
bool OneCSource(const QvToolContext& ctx) {
    return ctx.scope == 1 && IsCSourceFile(plugin::Field(ctx.currentSource));
}

} // namespace

bool IsCSourceFile(std::string_view path) {
    const std::string ext = plugin::GetFileExt(path);
    return ext == ".c" || ext == ".C";
}

bool IsExistingFile(std::string_view path) {
    return !path.empty() && plugin::GetPathKind(path) == 1;
}

bool IsFolderOrEmpty(std::string_view path) {
    return path.empty() || plugin::GetPathKind(path) == 2;
}

plugin::StringList ReadProjectCSources(const plugin::ProjectText& file) {
    plugin::StringList out;
    for (int n = 1;; ++n) {
        // The numbers must run without a gap: with Source1 to Source3 and Source5, reading ends at
        // the missing Source4 and Source5 is not listed. A source that is not C is skipped without
        // ending the loop.
        const auto source = file.Get("SrcFile", "Source" + std::to_string(n));
        if (!source)
            break;
        if (IsCSourceFile(*source))
            out.push_back(*source);
    }
    return out;
}

std::string OutputLabelText(const plugin::PluginText& text, const QvToolContext& ctx) {
    return text.LoadResString(OneCSource(ctx) ? kStrOutputFile : kStrOutputPath);
}

int EnsureOutputFolder(const plugin::PluginText& text, const QvToolContext& ctx,
                       std::string_view path, bool must_be_folder) {
    plugin::FolderRules rules;
    rules.question_id = kMsgCreateFolder;
    rules.failure_id = kMsgFolderFailed;
    return plugin::EnsureFolder(text, path, must_be_folder, plugin::Field(ctx.projectDir),
                                OneCSource(ctx), rules);
}

} // namespace q3v::ccq3v0p
