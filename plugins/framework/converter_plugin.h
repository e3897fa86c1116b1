// The plug-ins of the tools that work on the objects and the load module (the list converter,
// the object converter, the librarian): one table of the commands they answer and the
// commands that are alike in all of them. Each plug-in gives its rule, its output name and
// its sheet.
#pragma once

#include "plugins/framework/gateway_skeleton.h"
#include "plugins/framework/option_plugin.h"

#include <span>
#include <string>

namespace q3v::plugin {

class ConverterPlugin : public OptionPlugin {
public:
    // `macro`: the makefile macro that names the tool ("LCNV").
    ConverterPlugin(const PluginSpec& spec, const char* macro) : OptionPlugin(spec), macro_(macro) {}
    virtual ~ConverterPlugin() = default;

    // The sheet on the prepared working copy: 1 OK, 0 Cancel, -1 without a window system.
    using SheetRunner = int32_t (*)(ConverterPlugin& plugin, QvToolContext* ctx);
    void SetSheetRunner(SheetRunner runner) { sheet_runner_ = runner; }

    // Code 0: what the plug-in reads before its sets are built (PrepareInit), then the
    // framework's start-up.
    int32_t Init(QvToolContext* ctx, const void* in, void* out);
    // Code 4: the working set becomes a copy of the current mode's set, then the sheet runs
    // on it; -1 when the mode has no set, the caption is missing or there is no sheet.
    int32_t RunOptionDialog(QvToolContext* ctx, const void* in, void* out);
    virtual int32_t MakeBuildRule(QvToolContext* ctx, const void* in, void* out) = 0;
    // Code 7: these tools read no sources, so no include file is listed.
    int32_t ScanIncludeFiles(QvToolContext* ctx, const void* in, void* out);
    virtual int32_t GetOutputName(QvToolContext* ctx, const void* in, void* out) = 0;
    // Code 10: "MACRO = $(TOOLDIR)/name" or the tool's full path.
    int32_t MakeToolMacro(QvToolContext* ctx, const void* in, void* out);

    // The set of the current build mode as the list holds it (what was last stored).
    COptionSet* ModeSet();
    const std::string& caption() const { return caption_; }

protected:
    // The string id of the sheet's caption.
    virtual int CaptionId() const = 0;
    // Before the sets are built: what decides which keys they have (the device's features).
    virtual void PrepareInit(QvToolContext*) {}

private:
    const char* macro_;
    std::string caption_;
    SheetRunner sheet_runner_ = nullptr;
};

// The codes a converter plug-in answers: 0-4, 6-11 and 18-22.
std::span<const GatewayEntry> ConverterGatewayCodes();

} // namespace q3v::plugin
