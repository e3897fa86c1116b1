/*
 * Shows the librarian's options on two pages that edit one shared working set. InitControls fills
 * a page from that set, the handlers write changes back as they happen, and ApplyPage checks the
 * names and numbers before committing them. The sheet's FinalStep then hands the working set on to
 * the plug-in's sets and the project file. An empty library name disables the list controls on the
 * first page and nearly all of the second.
 */
#include "plugins/librarian/windows/lb_sheet.h"

#include "plugins/framework/path_services.h"
#include "plugins/framework/tool_services.h"
#include "plugins/librarian/lb_option_set.h"
#include "plugins/librarian/res/strings.h"
#include "plugins/librarian/windows/res/lb_templates.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cstdlib>

namespace q3v::lbq3v0p {

using plugin::Field;

namespace {

constexpr const char* kModule = "lbq3v0p";

// Gives the sheet a function of the set alone for its preview. The separator is the blank that the
// makefile rule uses too, so the preview shows the same words, before their dollars are doubled.
std::string OptionWords(const plugin::COptionSet& set) {
    return OptionText(set, " ");
}

// The controls that work only while LIST is ticked. The LIST box itself is not among them, since
// it depends on the library name alone.
const int kListControls[] = {kIdcListGroup, kIdcListLabel,   kIdcListName,   kIdcListBrowse,
                             kIdcPub,       kIdcFormFeed,    kIdcWidthLabel, kIdcWidth,
                             kIdcWidthSpin, kIdcLengthLabel, kIdcLength,     kIdcLengthSpin};

// One number of the list format: its controls, its option, the limits and the texts for the
// message when it is refused.
struct NumberField {
    int edit, spin, item, low, high, name_id, range_id;
    bool zero_too; // 0 passes besides the range
    int length;    // digits the field takes
};

// The limits must agree with the range texts in the string table, which the message quotes. Length
// takes 0 besides 20 to 32767; width has no such exception.
const NumberField kNumbers[] = {
    {kIdcWidth, kIdcWidthSpin, kWidth, 72, 260, kStrWidthName, kStrWidthRange, false, 3},
    {kIdcLength, kIdcLengthSpin, kLength, 20, 32767, kStrLengthName, kStrLengthRange, true, 5},
};

} // namespace

// ---- CLibraryPage --------------------------------------------------------------------------

CLibraryPage::CLibraryPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl)
    : plugin::OptionPage(sheet, index, tmpl), sheet_(sheet) {}

// ---- CPage1 --------------------------------------------------------------------------------

CPage1::CPage1(CProp_sheet& sheet) : CLibraryPage(sheet, 0, OutputTemplate(sheet.english())) {
    set_preview_id(kIdcPreview1);
    // The library name decides which controls are enabled, so every change of it, typed or chosen,
    // has to run EnableControls as well.
    const auto library_changed = [this] {
        EnableControls();
        Changed();
    };
    BindHistoryCombo(kIdcLibName, kLibName, library_changed, library_changed);
    BindBrowseFolder(kIdcLibBrowse, kIdcLibName, kLibName, kStrLibraryPathTitle);
    BindCheck(kIdcList, kList, [this] { EnableControls(); });
    BindHistoryCombo(kIdcListName, kListName);
    BindBrowseFolder(kIdcListBrowse, kIdcListName, kListName, kStrListPathTitle);
    BindCheck(kIdcPub, kPub);
    BindCheck(kIdcFormFeed, kFormFeed);
    for (const NumberField& f : kNumbers) {
        OnNotify(f.edit, ui::kEnChange, [this, f] { NumberChanged(f.edit, f.item); });
        BindSpinArrows(f.spin, f.edit);
    }
}

// Runs at each change of the text and stores the number unchecked, so that the preview keeps up:
// while 80 is typed, 8 is stored for a moment. The limits are applied in ApplyPage. An emptied
// field stands for the default, 132 for the width.
void CPage1::NumberChanged(int edit, int item) {
    // InitControls sets the texts itself, and that must not count as a change by the user.
    if (filling_) return;
    const std::string t = ItemText(edit);
    // A text that does not begin with digits counts as 0.
    working().SetValue(item, t.empty() ? working().GetDefault(item) : std::atoi(t.c_str()));
    Changed();
}

// Two steps: LIST needs a library name, and the rest needs both the name and the tick. The tick is
// kept while the box is disabled, so it counts again once a name is entered.
void CPage1::EnableControls() {
    const bool library = !ItemText(kIdcLibName).empty();
    EnableItem(kIdcList, library);
    const bool list = library && IsButtonChecked(kIdcList) != 0;
    for (const int id : kListControls)
        EnableItem(id, list);
}

void CPage1::InitControls() {
    FillHistoryCombo(kIdcLibName, kLibName, 259);
    FillHistoryCombo(kIdcListName, kListName, 259);
    CheckButton(kIdcPub, working().GetValue(kPub) ? 1 : 0);
    CheckButton(kIdcFormFeed, working().GetValue(kFormFeed) ? 1 : 0);
    CheckButton(kIdcList, working().GetValue(kList) ? 1 : 0);
    // Covers only the number fields, whose change handler looks at this flag.
    filling_ = true;
    for (const NumberField& f : kNumbers) {
        const std::string number = std::to_string(working().GetValue(f.item));
        // QLineEdit cuts a text longer than its limit, so the limit grows with a stored number
        // that has more digits than the field normally takes.
        if (auto* e = ItemAs<QLineEdit>(f.edit))
            e->setMaxLength(std::max<int>(f.length, number.size()));
        ui::Dialog::SetItemText(f.edit, number);
        if (auto* spin = ItemAs<QSpinBox>(f.spin)) {
            // Setting range and value would otherwise signal a change as if an arrow had been
            // pressed. QSpinBox also pulls the value into its range: a length of 0 becomes 20 in
            // the spin box, while the edit field still shows 0, and ApplyPage reads the edit
            // field.
            const QSignalBlocker block(spin);
            spin->setRange(f.low, f.high);
            spin->setValue(working().GetValue(f.item));
        }
    }
    filling_ = false;
    // Comes last because it reads the library name and the LIST tick filled in above.
    EnableControls();
}

// Refuses a name that ends like a folder or is an existing one, with the message given by
// missing_id. An empty name skips both tests. Between them the user may be asked to create the
// folder the file goes into, and a refusal there fails the check as well.
bool CPage1::CheckFileName(int combo, int missing_id) {
    const std::string name = ItemText(combo);
    if (!name.empty() && plugin::EndsWithBackslash(name)) {
        Message(missing_id);
        return false;
    }
    if (!EnsureOutputFolder(combo, false, kMsgFolderQuestion, kMsgFolderFailed)) return false;
    // A relative name is looked up from the project folder.
    if (!name.empty() &&
        plugin::GetPathKind(plugin::MakeAbsolutePath(lb_sheet().project_dir(), name)) == 2) {
        Message(missing_id);
        return false;
    }
    return true;
}

// Stops at the first entry that fails and returns false. Each name is committed right after its
// own check, so when the list name is refused the library name is already in the working set.
bool CPage1::ApplyPage() {
    if (!CheckFileName(kIdcLibName, kMsgNoLibraryName)) return false;
    CommitHistoryCombo(kIdcLibName, kLibName);
    // The list file is checked whatever LIST says: it is offered again when LIST is ticked.
    if (!CheckFileName(kIdcListName, kMsgNoListName)) return false;
    CommitHistoryCombo(kIdcListName, kListName);
    working().SetValue(kList, IsButtonChecked(kIdcList) ? 1 : 0);
    working().SetValue(kPub, IsButtonChecked(kIdcPub) ? 1 : 0);
    working().SetValue(kFormFeed, IsButtonChecked(kIdcFormFeed) ? 1 : 0);
    // The list format is checked while it takes effect; switched off, it is kept as it is.
    const bool list = !ItemText(kIdcLibName).empty() && IsButtonChecked(kIdcList) != 0;
    for (const NumberField& f : kNumbers) {
        if (!list) continue;
        const std::string t = ItemText(f.edit);
        const int v = t.empty() ? working().GetDefault(f.item) : std::atoi(t.c_str());
        // Length 19 is refused and 0 passes through zero_too; width 0 is refused. Since atoi stops
        // at the first character that is not a digit, "80x" counts as 80.
        if (!((v >= f.low && v <= f.high) || (f.zero_too && v == 0))) {
            Message(kMsgOutOfRange,
                    {text().LoadResString(f.name_id), text().LoadResString(f.range_id)});
            FocusEditSelectAll(f.edit);
            return false;
        }
        working().SetValue(f.item, v);
    }
    return true;
}

// ---- COthers -------------------------------------------------------------------------------

COthers::COthers(CProp_sheet& sheet) : CLibraryPage(sheet, 1, OthersTemplate(sheet.english())) {
    set_preview_id(kIdcPreview2);
    BindHistoryCombo(kIdcTemp, kTempList);
    BindBrowseFolder(kIdcTempBrowse, kIdcTemp, kTempList, kStrTempPathTitle);
    BindHistoryCombo(kIdcEtc, kEtceteraList);
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    OnNotify(kIdcReadData, ui::kBnClicked, [this] {
        ReadOptionDataFile(kStrOptionDataFilter, kStrReadOptionData,
                           lb_sheet().plugin().data_section());
    });
    OnNotify(kIdcSaveData, ui::kBnClicked, [this] {
        SaveOptionDataFile(kStrSaveFilter, kStrSaveOptionData, lb_sheet().plugin().data_section(),
                           working(), kMsgCannotWrite);
    });
}

void COthers::InitControls() {
    FillHistoryCombo(kIdcTemp, kTempList, 259);
    FillHistoryCombo(kIdcEtc, kEtceteraList, 259);
}

// Asks the working set for the library, as the field for it is on the other page. The button that
// reads option data is not in the list, so it is left as it is.
void COthers::ShowPage() {
    // Without a library the librarian does not run; option data can still be read.
    const bool library = !working().Current(kLibName).empty();
    for (const int id :
         {kIdcTempLabel, kIdcTemp, kIdcTempBrowse, kIdcEtcLabel, kIdcEtc, kIdcReset, kIdcSaveData})
        EnableItem(id, library);
}

void COthers::OnReset() {
    SetModified(true);
    working().Reset(0);
    // The controls still show the old entries until they are filled again from the reset set.
    ShowAgain();
}

// The temporary entry names a folder, so it does not go through a check like CheckFileName, which
// refuses folders. The free words are committed as typed.
bool COthers::ApplyPage() {
    if (!EnsureOutputFolder(kIdcTemp, true, kMsgFolderQuestion, kMsgFolderFailed)) return false;
    CommitHistoryCombo(kIdcTemp, kTempList);
    CommitHistoryCombo(kIdcEtc, kEtceteraList);
    return true;
}

// ---- CProp_sheet ---------------------------------------------------------------------------

CProp_sheet::CProp_sheet(LibrarianPlugin& plugin, const QvToolContext& ctx, QWidget* parent)
    : plugin::OptionSheet(kSheetId, plugin.caption(), kModule, *plugin.mutable_working(),
                          plugin.text(), Field(ctx.projectDir), OptionWords, parent),
      plugin_(plugin), ctx_(ctx), page1_(*this), others_(*this) {
    set_help_topic(plugin.HelpTopicPath(plugin.text().Fixed(kStrHelpTopic)));
    // The pages are added in the order of the indexes they were built with, 0 and 1.
    AddOptionPage(&page1_);
    AddOptionPage(&others_);
}

CProp_sheet::~CProp_sheet() = default;

// Passes the edited working set to the plug-in's sets and to the project file.
bool CProp_sheet::FinalStep(plugin::OptionPage&) {
    StoreWorking(plugin_.mutable_sets(), plugin::ProjectFileOf(ctx_));
    return true;
}

// The cast is not checked at run time, so the caller must pass a LibrarianPlugin.
int32_t RunLibrarianSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx) {
    return plugin::RunOptionSheet<CProp_sheet>(static_cast<LibrarianPlugin&>(plugin), ctx);
}

} // namespace q3v::lbq3v0p
