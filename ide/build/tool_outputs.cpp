// The output names the plug-ins give (codes 9 and 12), the goal files, and the deletion of
// outputs before a build and when the project is cleaned.
#include "ide/build/build_messages.h"
#include "ide/build/chains.h"
#include "ide/build/tool_dll.h"
#include "ide/build/tool_host.h"

#include "platform/output_record.h"
#include "platform/paths.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {

namespace {

// Text longer than the field is cut to N - 1 bytes so the terminating zero fits. Bytes behind that
// zero keep their old content.
template <size_t N> void PutText(char (&field)[N], std::string_view text) {
    size_t n = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// The context's current source and scope for one source; restored when it ends.
class SourceScope {
  public:
    // The whole array is saved before the new source goes in, so the context gets back exactly the
    // bytes it held. The context must be non-null and outlive this object.
    SourceScope(QvToolContext* ctx, std::string_view source, int scope) : ctx_(ctx) {
        std::memcpy(saved_, ctx->currentSource, sizeof saved_);
        savedScope_ = ctx->scope;
        PutText(ctx->currentSource, source);
        ctx->scope = scope;
    }
    // Restoring here covers the early returns of the callers too, so a failed plug-in call leaves
    // no foreign source in the context.
    ~SourceScope() {
        std::memcpy(ctx_->currentSource, saved_, sizeof saved_);
        ctx_->scope = savedScope_;
    }
    // A copy would restore the same context a second time, possibly over a newer source.
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

  private:
    QvToolContext* ctx_;
    char saved_[QV_PATH];
    int32_t savedScope_;
};

// The extension comes with its dot, as in ".s".
std::string ExtensionOf(std::string_view path) {
    return std::string(platform::split_path(path, false).ext);
}

// A name made absolute against the project file's folder; empty when it cannot be.
std::string Absolute(const QvToolContext* ctx, std::string_view name) {
    std::string prj = FieldText(ctx->projectFile);
    // Callers treat the empty result as no name: it is left out of their lists, or RemoveOutput
    // passes over it.
    if (prj.empty() || name.empty())
        return {};
    std::string dir(platform::split_path(prj, false).folder);
    return platform::full_path(name, dir).value_or(std::string());
}



// A null array gives an empty list, and null or empty entries are skipped, so the result can be
// shorter than sourceCount.
std::vector<std::string> SourcesOf(const QvToolContext* ctx) {
    std::vector<std::string> out;
    for (int32_t i = 0; ctx->sources && i < ctx->sourceCount; ++i)
        if (ctx->sources[i] && *ctx->sources[i])
            out.emplace_back(ctx->sources[i]);
    return out;
}

} // namespace

// True also when there was nothing to do: an empty name or no output record. False therefore means
// that the record could not remove the file.
bool CToolDLL::RemoveOutput(const std::string& file) {
    return file.empty() || !outputRecord_ || outputRecord_->remove(file);
}

// The extension of path picks the tool when path is given, but the tool is still asked about
// source. Without a source or a matching tool the answer is 0 and text stays untouched.
int32_t CToolDLL::ScanIncludes(const char* path, const char* source, QvToolContext* context,
                               std::string* text) {
    if (!source)
        return 0;
    std::string ext = ExtensionOf(path ? path : source);
    // The body returns in its first pass, so only the first matching tool is asked, whatever it
    // answers.
    for (int i = 0; (i = FindTool(i, ext, 1, 0, 1, -1)) >= 0; ++i) {
        char* block = nullptr;
        int32_t r = GatewayCallAt(i, QV_SCAN_INCLUDE_FILES, context, source, &block);
        // The plug-in allocates the block and this side owns it afterwards: the text is copied out
        // first, then the block is freed, even when the caller wants no text.
        if (block) {
            if (text)
                *text = block;
            std::free(block);
        }
        return r;
    }
    return 0;
}

// On false, out is empty. The name is absolute on success; a negative plug-in answer or a name
// that cannot be made absolute counts as failure.
bool CToolDLL::GetOutputFileName(QvToolContext* context, std::string_view source,
                                 std::string& out) {
    out.clear();
    if (!context)
        return false;
    std::string src(source);
    int i = FindTool(0, ExtensionOf(src), 1, 0, 1, 0);
    if (i < 0)
        return false;
    // The plug-in finds the source both as its argument and in the context during the call.
    SourceScope scope(context, src, 1);
    char name[QV_PATH] = {};
    if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, src.c_str(), name) < 0)
        return false;
    out = Absolute(context, FieldText(name));
    return !out.empty();
}

// Tools are walked from the last to the first, and the first goal producer met decides alone: if
// it fails, no earlier one is tried. The name stays as the plug-in wrote it, and out changes only
// on success.
bool CToolDLL::GetGoalFileName(QvToolContext* context, std::string& out, size_t size) {
    for (int i = GetToolCount() - 1; i >= 0; --i) {
        const QvToolDescription& d = tools_[static_cast<size_t>(i)].description;
        if (d.buildTool != 1 || d.makeGroup != 1 || d.goalProducer != 1)
            continue;
        char name[QV_PATH] = {};
        if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, name) < 0)
            return false;
        std::string text = FieldText(name);
        // The size counts the terminating zero: with size 8, a name of 7 characters passes and one
        // of 8 fails.
        if (text.size() >= size)
            return false;
        out = text;
        return true;
    }
    return false;
}

// Names are added to what the list already holds, without exact duplicates. On false the list may
// already contain names of earlier tools.
bool CToolDLL::CollectGoalFiles(QvToolContext* context, std::vector<std::string>& list) {
    auto addUnique = [&](const std::string& name) {
        if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
            list.push_back(name);
    };
    for (int i = 0; (i = FindTool(i, {}, 1, -1, 1, 1)) >= 0; ++i) {
        if (tools_[static_cast<size_t>(i)].description.version < 0x301)
            return false;
        char name[QV_PATH] = {};
        if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, name) >= 0)
            addUnique(FieldText(name));
        QvPathBlock first{};
        // The chain is taken after a failed call too, but its names are then dropped.
        if (GatewayCallAt(i, QV_GET_EXTRA_OUTPUTS, context, nullptr, &first) >= 0)
            for (const std::string& n : TakePathChain(first))
                addUnique(n);
        else
            TakePathChain(first);
    }
    return true;
}

// The context's scope must be set beforehand: 1 asks for the outputs of the current source,
// anything else for the tool's goal outputs. Duplicates are kept.
void CToolDLL::CollectToolOutputs(int i, QvToolContext* context, std::vector<std::string>& list,
                                  ToolFiles which) {
    if (!GetTool(i) || !context)
        return;
    const bool source = context->scope == 1;
    const char* in = source ? context->currentSource : nullptr;
    char name[QV_PATH] = {};
    if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, in, name) >= 0) {
        std::string file = Absolute(context, FieldText(name));
        if (!file.empty())
            list.push_back(file);
    }
    QvPathBlock first{};
    // For files made, the plug-in gets no name; otherwise it gets the source, or QV_BUILD_FILES
    // when asked for a goal.
    const char* asked = which == ToolFiles::made ? nullptr : source ? in : QV_BUILD_FILES;
    GatewayCallAt(i, QV_GET_EXTRA_OUTPUTS, context, asked, &first);
    for (const std::string& n : TakePathChain(first)) {
        std::string file = Absolute(context, n);
        if (!file.empty())
            list.push_back(file);
    }
}

// Success also sets the context's goalBase to the name without its extension: "out/a.hex" gives
// "out/a".
bool CToolDLL::GetGoalOutputName(QvToolContext* context, std::string& out) {
    int i = FindTool(0, {}, -1, -1, -1, 1);
    char name[QV_PATH] = {};
    if (i < 0 || GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, name) < 0)
        return false;
    out = FieldText(name);
    auto parts = platform::split_path(out, false);
    PutText(context->goalBase, out.substr(0, out.size() - parts.ext.size()));
    return true;
}

void CToolDLL::InvalidateOutputs(int i, QvToolContext* context) {
    const Tool* t = GetTool(i);
    if (!t || !context || t->description.buildTool != 1)
        return;
    std::vector<std::string> files;
    const QvToolDescription& d = t->description;
    if (d.stage == 0 && d.makeGroup == 1 && d.goalProducer != 1) {
        std::string current = FieldText(context->currentSource);
        std::vector<std::string> sources;
        // A current source for which the plug-in reports file options limits the deletion to that
        // source. Otherwise the outputs of all the context's sources go.
        if (!current.empty() &&
            GatewayCallAt(i, QV_HAS_FILE_OPTIONS, context, current.c_str(), nullptr) != 0)
            sources.push_back(current);
        else
            sources = SourcesOf(context);
        for (const std::string& s : sources) {
            if (!HasExtensionWord(t->extensions, ExtensionOf(s)))
                continue;
            SourceScope scope(context, s, 1);
            CollectToolOutputs(i, context, files);
        }
    } else {
        // Other tools lose only their main output here; their extra outputs are not asked for.
        char name[QV_PATH] = {};
        if (GatewayCallAt(i, QV_GET_OUTPUT_NAME, context, nullptr, name) >= 0)
            files.push_back(Absolute(context, FieldText(name)));
    }
    for (const std::string& f : files)
        RemoveOutput(f);
}

void CToolDLL::CollectBuildOutputs(QvToolContext* context, std::string_view startupSource,
                                   std::vector<std::string>& files) {
    if (!context)
        return;
    std::vector<std::string> sources = SourcesOf(context);
    // The startup source takes part only with the extension ".s".
    if (!startupSource.empty() && ExtensionOf(startupSource) == ".s")
        sources.emplace_back(startupSource);
    for (int i = 0; i < GetToolCount(); ++i) {
        const Tool& t = tools_[static_cast<size_t>(i)];
        if (t.description.buildTool == 1 && t.description.stage == 0) {
            for (const std::string& s : sources) {
                if (!HasExtensionWord(t.extensions, ExtensionOf(s)))
                    continue;
                SourceScope scope(context, s, 1);
                CollectToolOutputs(i, context, files);
            }
        } else {
            // The empty source and scope 0 make CollectToolOutputs ask for goal outputs, whatever
            // the context held before.
            SourceScope scope(context, "", 0);
            CollectToolOutputs(i, context, files);
        }
    }
}

void CToolDLL::CleanOutputs(ToolHost& host, QvToolContext* context,
                            std::string_view startupSource) {
    if (!context)
        return;
    std::vector<std::string> files;
    CollectBuildOutputs(context, startupSource, files);
    std::string prj = FieldText(context->projectFile);
    if (!prj.empty()) {
        auto parts = platform::split_path(prj, false);
        // The extension is replaced: "/w/p/demo.prj" adds "/w/p/demo.plg".
        files.push_back(prj.substr(0, prj.size() - parts.ext.size()) + ".plg");
    }
    std::vector<std::string> left;
    // Removal is tried for each entry, but a file that fails twice is reported once.
    for (const std::string& f : files)
        if (!RemoveOutput(f) && std::find(left.begin(), left.end(), f) == left.end())
            left.push_back(f);
    // The files are already deleted at this point; without a main window only the report is
    // dropped.
    if (left.empty() || !host.HasMainWindow())
        return;
    host.ShowOutputWindow();
    host.OutputLine(ui::LoadString(msg::kF0131).value_or("F0131"));
    for (const std::string& f : left)
        host.OutputLine("\t" + f);
    host.ShowMessageBox(msg::kF0131, 0, {}, kMbIconError);
}

// Each tool is told, build tool or not, and the answers are ignored. The name is copied because a
// string_view need not end in a zero.
void CToolDLL::BroadcastCode24(QvToolContext* context, std::string_view file) {
    char name[QV_PATH] = {};
    PutText(name, file);
    for (int i = 0; i < GetToolCount(); ++i)
        GatewayCallAt(i, QV_FILE_NOTICE, context, name, nullptr);
}

void CToolDLL::BroadcastCode25(QvToolContext* context, std::string_view file,
                               const std::vector<ToolMenuItem>& toolMenu) {
    char name[QV_PATH] = {};
    PutText(name, file);
    // Tools for which HasOsSettingMenu holds are left out of this notice.
    for (int i = 0; i < GetToolCount(); ++i)
        if (!HasOsSettingMenu(i, toolMenu))
            GatewayCallAt(i, QV_OS_FILE_NOTICE, context, name, nullptr);
}

} // namespace q3v::ide
