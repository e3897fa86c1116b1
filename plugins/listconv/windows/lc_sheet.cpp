/*
 * Builds the two-page option sheet and ties its controls to a working copy of the current mode's
 * options. Edits go to the working copy, from which both pages draw their preview of the option
 * words. On OK or Apply the pages check and commit their boxes, and FinalStep then moves the
 * working copy into the stored sets and the project file. Until that step the stored options stay
 * as they were, so Cancel needs no undo.
 */
#include "plugins/listconv/windows/lc_sheet.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/tool_services.h"
#include "plugins/listconv/lc_option_set.h"
#include "plugins/listconv/res/strings.h"
#include "plugins/listconv/windows/res/lc_templates.h"

namespace q3v::lcnvq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "lcnvq3v0p";

// Adapts OptionText to the one-argument form that the sheet takes for its preview, with a blank
// between the words.
std::string OptionWords(const plugin::COptionSet& set) {
    return OptionText(set, " ");
}

} // namespace

// ---- CListPage -----------------------------------------------------------------------------

CListPage::CListPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet) : CListPage(sheet, 0, OutputTemplate(sheet.english())) {
    // The sheet is still under construction here: the base call has already read sheet.english(),
    // which goes through plugin_. CProp_sheet must therefore declare plugin_ ahead of its pages.
    set_preview_id(kIdcPreview1);
    BindCheck(kIdcRun, kRun, [this] { EnableControls(); });
    BindCheck(kIdcErrorList, kErrorList, [this] { EnableControls(); });
    BindHistoryCombo(kIdcListPath, kOList);
    BindHistoryCombo(kIdcErrorPath, kEList);
    BindBrowseFolder(kIdcListBrowse, kIdcListPath, kOList, kStrListPathTitle);
    BindBrowseFolder(kIdcErrorBrowse, kIdcErrorPath, kEList, kStrErrorPathTitle);
}

// Runs on each click of the two boxes and once on filling the page. It only enables or disables;
// the texts stay, so switching the converter off and on again loses no path.
void CPage1::EnableControls() {
    const bool run = IsButtonChecked(kIdcRun) != 0;
    // The error path needs both boxes: with run off and the error list still checked, the error
    // box keeps its check but its path controls are disabled.
    const bool error = run && IsButtonChecked(kIdcErrorList) != 0;
    for (const int id : {kIdcListLabel, kIdcListPath, kIdcListBrowse, kIdcErrorGroup, kIdcErrorList})
        EnableItem(id, run);
    for (const int id : {kIdcErrorLabel, kIdcErrorPath, kIdcErrorBrowse})
        EnableItem(id, error);
}

void CPage1::InitControls() {
    FillHistoryCombo(kIdcListPath, kOList, 259);
    FillHistoryCombo(kIdcErrorPath, kEList, 259);
    CheckButton(kIdcErrorList, working().GetValue(kErrorList) ? 1 : 0);
    CheckButton(kIdcRun, working().GetValue(kRun) ? 1 : 0);
    // Must follow both CheckButton calls, since it reads the boxes and not the working copy.
    EnableControls();
}

bool CPage1::EnsureOutput(int combo) {
    return EnsureOutputFolder(combo, true, kMsgCreateFolder, kMsgFolderFailed, false);
}

// Checks each path before it enters its history, so a refused folder is never remembered. With run
// off neither path is checked or committed and only the run flag is written, which lets a user
// switch the converter off while a box names a folder that does not exist.
bool CPage1::ApplyPage() {
    const bool run = IsButtonChecked(kIdcRun) != 0;
    if (run) {
        if (!EnsureOutput(kIdcListPath))
            return false;
        CommitHistoryCombo(kIdcListPath, kOList);
        // The error list's folder is checked even while no error list is asked for: it is
        // offered again when the box is checked.
        if (!EnsureOutput(kIdcErrorPath))
            return false;
        CommitHistoryCombo(kIdcErrorPath, kEList);
        working().SetValue(kErrorList, IsButtonChecked(kIdcErrorList) ? 1 : 0);
    }
    // Written on both routes, after the checks, so a refusal above returns before reaching it.
    working().SetValue(kRun, run ? 1 : 0);
    return true;
}

// ---- COthers -------------------------------------------------------------------------------

COthers::COthers(CProp_sheet& sheet) : CListPage(sheet, 1, OthersTemplate(sheet.english())) {
    set_preview_id(kIdcPreview2);
    // The save button is passed along because editing the parameter file disables it; ShowPage
    // enables it again.
    BindParameterFileCombo(kIdcParameterFile, kParameterfileList, kIdcSaveData);
    BindHistoryCombo(kIdcEtc, kEtceteraList);
    BindSwitchCheck(kIdcCommandFile);
    OnNotify(kIdcParameterBrowse, ui::kBnClicked, [this] {
        BrowseParameterFile(kIdcParameterFile, kIdcParameterBrowse, kStrParameterFilter);
    });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] {
        ReadOptionDataFile(kStrOptionDataFilter, kStrReadOptionData,
                           lc_sheet().OptionDataSection());
    });
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] {
        SaveOptionDataFile(kStrSaveFilter, kStrSaveOptionData, lc_sheet().OptionDataSection(),
                           working(), kMsgCannotWrite);
    });
}

void COthers::InitControls() {
    FillHistoryCombo(kIdcParameterFile, kParameterfileList, 260);
    FillHistoryCombo(kIdcEtc, kEtceteraList, 259);
    CheckButton(kIdcCommandFile, lc_sheet().switch_value());
}

// The run box is on the other page, so its state is taken from the working copy each time this
// page is shown. The button that reads option data is left out of the list on purpose: it stays
// usable while the converter is off, and a file read there may switch it on.
void COthers::ShowPage() {
    const bool run = working().GetValue(kRun) == 1;
    for (const int id : {kIdcEtc, kIdcParameterFile, kIdcEtcLabel, kIdcSaveData, kIdcReset,
                         kIdcParameterLabel, kIdcParameterBrowse, kIdcCommandFile})
        EnableItem(id, run);
}

void COthers::OnReset() {
    SetModified(true);
    // Resetting switches the converter off too, so ShowAgain has to refill the page and also
    // disable its controls. The command-file box is not part of the option set and keeps its
    // state.
    working().Reset(0);
    ShowAgain();
}

bool COthers::ApplyPage() {
    // Comes first, so a bad name or a missing file refuses the page before the further options
    // enter their history.
    if (!ApplyParameterFile(kIdcParameterFile, kParameterfileList, kMsgBadFileName,
                            kMsgPathMissing))
        return false;
    CommitHistoryCombo(kIdcEtc, kEtceteraList);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(plugin::ConverterPlugin& plugin, const QvToolContext& ctx,
                         QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), page1_(*this), others_(*this) {
    // The sheet gets the current value to show and the address to write back to. The plug-in's
    // switch changes only on OK or Apply, not when the box is clicked.
    SetSwitch(plugin.module().switch_value, &plugin.module().switch_value);
    set_help_topic(plugin.HelpTopicPath(plugin.text().Fixed(kStrHelpTopic)));
    // The order gives the pages their indexes and must match the 0 and 1 that their constructors
    // pass on.
    AddOptionPage(&page1_);
    AddOptionPage(&others_);
}

CProp_sheet::~CProp_sheet() = default;

// Series word Q3V0 gives "Options.LCNVQ3V0". No build mode follows, unlike in the project file's
// "Options.LCNVQ3V0 0", so data saved from one mode can be read into another. An unknown series
// leaves the bare base.
std::string CProp_sheet::OptionDataSection() const {
    return plugin_.text().Fixed(kStrSectionBase) +
           plugin::SeriesWordOf(Field(ctx_.series)).value_or("");
}

// The one step that lets edits out of the working copy. It is reached after the pages have
// accepted their values, and it does not refuse.
bool CProp_sheet::FinalStep(plugin::OptionPage&) {
    StoreWorking(plugin_.mutable_sets(), plugin::ProjectFileOf(ctx_));
    return true;
}

int32_t RunListConverterSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx) {
    return plugin::RunOptionSheet<CProp_sheet>(plugin, ctx);
}

} // namespace q3v::lcnvq3v0p
