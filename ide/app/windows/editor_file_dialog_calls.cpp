/*
 * Runs the editor's Open, Insert File and Save As dialogs and translates between the application's
 * choices and the dialogs' own structures. Each Run function gathers settings with
 * FileDialogSettingsFrom, builds a request, asks, and copies the answer back only after an OK. The
 * layering-rule dialog hangs off those settings as a callback, so it runs from inside an open file
 * dialog. Save As alone also writes options back to the registry.
 */
#include "ide/app/windows/editor_file_dialog_calls.h"

#include "ide/document/auto_layer.h"
#include "ide/tools/windows/layer_rule_dlg.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/editor_file_logic.h"
#include "ui/qt/focus_return.h"

#include <QApplication>

#include <string_view>

namespace q3v::ide::app {

namespace {

constexpr std::string_view kEnv = "Quillo_Env";
constexpr char kEnvKey[] = "Quillo_Env";
constexpr int kLayeredType = 3;
// The Open dialog's help topic for Insert File, which also hides its several-files box.
constexpr unsigned kInsertFileHelp = 5020;

// The dot must lie beyond the first character of the last path component. "/w/main.c" has its name
// start at 3 and its dot at 7, giving ".c"; in "/w.d/noext" the dot at 2 precedes the name, and in
// "/w/.rc" it is the name's first character, so both give an empty string.
std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return dot == std::string::npos || dot <= start ? std::string() : path.substr(dot);
}

} // namespace

// Button 1170 of the Open dialog: the rules apply to the files read with layers, so the
// dialog hides its range choice.
bool RunOpenLayerRuleDialog(QWidget* parent, util::LayerRules& values) {
    tools::CLayerRuleDlg dlg(parent);
    dlg.m_fromOpenDialog = true;
    // Values and rules are paired by name, not by position in the dialog. A name without a key is
    // skipped here and again after OK, so its value passes through unchanged.
    for (size_t i = 0; i < values.size(); ++i)
        if (const LayerRuleKey* k = FindLayerRuleKey(util::kLayerRuleNames[i])) dlg.m_rules.*k->rule = values[i] != 0;
    // Returning before the second loop leaves the caller's values untouched on cancel.
    if (dlg.DoModal() != kIdOk) return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (const LayerRuleKey* k = FindLayerRuleKey(util::kLayerRuleNames[i])) values[i] = dlg.m_rules.*k->rule ? 1 : 0;
    return true;
}

util::FileDialogSettings FileDialogSettingsFrom(SettingsReader& s, CRegistry* registry) {
    util::FileDialogSettings out;
    // The parent is looked up when the callback runs, not now, so the rule dialog belongs to
    // whichever modal dialog is open then.
    out.rule_dialog = [](util::LayerRules& values) { return RunOpenLayerRuleDialog(QApplication::activeModalWidget(), values); };
    // The key must keep this exact spelling, or the stored setting is no longer found.
    out.use_open_close_path = s.GetInt(kEnv, "UseOpenCloseParth", 0) != 0;
    out.open_close_dir = s.GetString(kEnv, "PathOpenCloseDir", "");
    out.read_layer_on = s.GetInt(kEnv, "ReadLayerOn", 0) != 0;
    out.layer_all_on = s.GetInt(kEnv, "LayerAllOn", 0) != 0;
    out.chg_tab_to_space = s.GetInt(kEnv, "ChgTabToSpace", 0);
    out.layer_indent = s.GetInt(kEnv, "LayerIndent", 2);
    out.no_replace_layer = s.GetInt(kEnv, "NoReplaceLayer", 1);
    out.registry = registry;
    return out;
}

util::OpenRequest OpenRequestFrom(const OpenChoice& choice) {
    util::OpenRequest req;
    req.filter = choice.filter;
    req.filter_index = choice.filterIndex;
    return req;
}

void TakeOpenAnswer(const util::OpenChoice& answer, OpenChoice& choice) {
    choice.paths = answer.paths;
    choice.filterIndex = answer.filter_index;
    choice.codePosition = answer.encoding;
    choice.readOnly = answer.read_only;
    choice.layered = answer.layered;
    choice.oneWindow = answer.one_window;
}

util::SaveAsRequest SaveAsRequestFrom(const SaveAsChoice& choice) {
    util::SaveAsRequest req;
    req.path = choice.path;
    req.filter = choice.filter;
    req.filter_index = choice.filterIndex;
    req.encoding = choice.encoding;
    req.line_end = choice.lineEnd;
    req.no_source_file = choice.noSourceGeneration != 0;
    req.rename_source = choice.renameSource;
    // A text name keeps its own extension when the layered type is picked and left again.
    const std::string ext = ExtensionOf(choice.path);
    // "/w/main.c" passes on ".c", while a layered name such as "/w/main.QLW" leaves text_ext
    // unset.
    if (!util::IsQlwName(ext)) req.text_ext = ext;
    return req;
}

void TakeSaveAsAnswer(const util::SaveAsResult& answer, SaveAsChoice& choice) {
    choice.path = answer.path;
    choice.filterIndex = answer.filter_index;
    choice.encoding = answer.encoding;
    choice.lineEnd = answer.line_end;
    // Picking the layered file type is enough by itself, even when the answer's own flag is off.
    choice.layered = answer.layered || answer.filter_index == kLayeredType;
    choice.noSourceGeneration = answer.no_source_file ? 1 : 0;
}

int RunOpenDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                  OpenChoice& choice) {
    ui::FocusReturn focus;
    util::OpenChoice answer;
    const int r = util::AskOpenFiles(parent, FileDialogSettingsFrom(settings, &registry),
                                     OpenRequestFrom(choice), answer);
    // Any result but OK counts as a cancel, and `choice` has not been touched yet.
    if (r != kIdOk) return kIdCancel;
    TakeOpenAnswer(answer, choice);
    return kIdOk;
}

int RunInsertFileDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                        const std::string& filter, int& filterIndex, OpenChoice& choice) {
    ui::FocusReturn focus;
    util::OpenRequest req;
    req.title = "挿入読み込み";
    req.help_context = kInsertFileHelp;
    req.filter = filter;
    req.filter_index = filterIndex;
    util::OpenChoice answer;
    if (util::AskOpenFiles(parent, FileDialogSettingsFrom(settings, &registry), req, answer) !=
        kIdOk)
        return kIdCancel;
    TakeOpenAnswer(answer, choice);
    // The caller's index moves only on OK, so a cancelled dialog does not change the remembered
    // file type.
    filterIndex = answer.filter_index;
    return kIdOk;
}

int RunSaveAsDialog(QWidget* parent, SettingsReader& settings, CRegistry& registry,
                    SaveAsChoice& choice) {
    ui::FocusReturn focus;
    util::SaveAsResult answer;
    const int r = util::AskSaveAs(parent, FileDialogSettingsFrom(settings, &registry),
                                  SaveAsRequestFrom(choice), answer);
    if (r != kIdOk) return kIdCancel;
    TakeSaveAsAnswer(answer, choice);
    // These are the key names FileDialogSettingsFrom reads, so renaming one here means renaming it
    // there too.
    registry.WriteDword(kEnvKey, "ChgTabToSpace", uint32_t(answer.chg_tab_to_space));
    registry.WriteDword(kEnvKey, "LayerIndent", uint32_t(answer.layer_indent));
    registry.WriteDword(kEnvKey, "NoReplaceLayer", uint32_t(answer.no_replace_layer));
    return kIdOk;
}

} // namespace q3v::ide::app
