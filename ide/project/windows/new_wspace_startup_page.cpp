/*
 * Lets the user choose where a new project's start-up file comes from: a copied sample, an
 * existing file, a copy of an existing file, or none. Activation looks up the sample for the
 * project's device and offers the modes that are possible; SetMode then lays out the controls and
 * swaps the text of the one target edit, because each naming mode keeps its own name. Text changes
 * lead to UpdateWizardButtons, which switches Next. Back and Next pass through ValidateChoice, and
 * the getters for the other pages report what it stored.
 */
#include "ide/project/windows/new_wspace_startup_page.h"
#include "ide/util/messages.h"

#include "ide/build/device_file_reader.h"
#include "ide/project/messages.h"
#include "ide/project/new_wspace.h"
#include "ide/project/new_wspace_file.h"
#include "ide/project/prj_data.h"
#include "ide/project/project_paths.h"
#include "ide/project/windows/new_wspace_regmode_page.h"
#include "ide/project/windows/new_wspace_rtos_page.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ide/util/file_util.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ui/qt/win_app.h"

#include <QLineEdit>

#include <array>

namespace q3v::ide {

namespace {

using Page = CNewWSpaceStartupFilePage;

// Help topics of the three file dialogs.
constexpr unsigned kHelpExisting = 5360;
constexpr unsigned kHelpCopySource = 5362;
constexpr unsigned kHelpTarget = 5364;

// The radio button of each mode.
struct ModeRadio {
    int mode;
    int id;
};
// The click handlers, the radio shown on activation and GetCheckedMode all use this table, so a
// new mode needs a row here as well as a case in LayoutOf.
constexpr std::array<ModeRadio, 4> kRadios = {{
    {Page::kCopySample, Page::kIdcCopySample},
    {Page::kUseExisting, Page::kIdcUseExisting},
    {Page::kNoStartup, Page::kIdcNone},
    {Page::kCopyExisting, Page::kIdcCopyExisting},
}};

// What each mode shows: the step kind, the controls on, whether the target edit shows the
// mode's own name, and whether the target-name button is shown and on.
struct ModeLayout {
    // LayoutOf fills this by position, so the order of the fields must match its return lines.
    int kind;
    bool browseExisting;
    bool copySource;
    bool ownName;
    bool target;
    bool nameShown;
    bool nameOn;
};
// ownName must agree with HasOwnName: SetMode reads a mode's name by the first, and
// StoreTargetText writes it by the second.
ModeLayout LayoutOf(int mode) {
    switch (mode) {
    case Page::kCopySample:
        return {wizard::kKindM4J2Sample, false, false, true, true, true, true};
    case Page::kUseExisting:
        return {wizard::kKindM4J2, true, false, true, true, false, false};
    case Page::kNoStartup:
        return {wizard::kKindM4J2, false, false, false, false, true, false};
    case Page::kCopyExisting:
        return {wizard::kKindM4J2, false, true, true, true, true, true};
    default:
        return {wizard::kKindM4J2, false, false, false, true, true, true};
    }
}

// Guards the index into names_. A mode of 0, which ValidateChoice leaves in shownMode_ once a step
// is left, must stay outside it.
bool HasOwnName(int mode) {
    return mode == Page::kCopySample || mode == Page::kUseExisting || mode == Page::kCopyExisting;
}

} // namespace

CNewWSpaceStartupFilePage::CNewWSpaceStartupFilePage()
    : CNewWSpaceFilePage(NewWSpaceStartupTemplate()) {
    for (const ModeRadio& r : kRadios)
        OnNotify(r.id, ui::kBnClicked, [this, mode = r.mode] { SetMode(mode); });
    OnNotify(kIdcBrowseCopySource, ui::kBnClicked, [this] { OnBrowseCopySource(); });
    OnNotify(kIdcBrowseExisting, ui::kBnClicked, [this] { OnBrowseExisting(); });
    OnNotify(kIdcNameTarget, ui::kBnClicked, [this] { OnNameTarget(); });
    OnNotify(kIdcCopySource, ui::kEnChange, [this] { OnChangeCopySource(); });
    OnNotify(kIdcTarget, ui::kEnChange, [this] { OnChangeTarget(); });
}

bool CNewWSpaceStartupFilePage::OnInitDialog() {
    const bool r = CNewWSpaceFilePage::OnInitDialog();
    // The edits accept no more characters than a path record may have.
    for (int id : {kIdcCopySource, kIdcTarget})
        if (auto* edit = ItemAs<QLineEdit>(id)) edit->setMaxLength(int(wizard::kMaxRecordPath));
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    LoadInputType(4, false);
    SetKindLabel(ui::StringText(msg::kKindStartupFile));
    fullFilter_ = filter_;
    // The filter without objects is for OnNameTarget, where the copy of the sample gets its name.
    filterNoObjects_ = wizard::FilterWithoutObjects(fullFilter_);
    return r;
}

bool CNewWSpaceStartupFilePage::OnSetActive() {
    ui::WaitCursor wait;
    CNewWSpaceSheet* s = Sheet();
    const bool withOs = s && !s->rtos_page().chosen_os().empty();
    std::string guide =
        withOs ? ui::StringText(msg::kGuideStartupRtos) + ui::StringText(msg::kGuideStartupRegister)
               : ui::StringText(msg::kGuideStartup) + ui::StringText(msg::kGuideStartupSample);
    // LookupSample is called even when a chosen OS already rules the sample out, because it also
    // refreshes the sample name that UpdateDefaultTarget needs next.
    bool noSample = withOs;
    if (LookupSample()) noSample = true;
    UpdateDefaultTarget();

    // Without a usable input type the only mode left is to have no start-up file, and the guide
    // text is wrapped in a message that says what is needed.
    if (!IsInputTypeAvailable()) {
        for (int id : {kIdcCopySample, kIdcUseExisting, kIdcCopyExisting})
            EnableItem(id, false);
        mode_ = kNoStartup;
        guide = ui::FormatMessageText(ui::StringText(msg::kGuideNeedsCompiler), {guide});
    } else {
        // Switched on explicitly, as an earlier visit may have switched them off.
        EnableItem(kIdcUseExisting, true);
        EnableItem(kIdcCopyExisting, true);
        EnableItem(kIdcCopySample, !noSample);
        if (noSample) {
            if (s) s->SetStepKind(wizard::kKindM4J2);
            // The sample may have been chosen on an earlier visit, before the device or the OS was
            // changed; the choice then falls back to an existing file.
            if (mode_ == kCopySample) mode_ = kUseExisting;
        }
    }
    SetItemText(kIdcStepGuide, guide);
    SetItemText(kIdcCopySource, copySourceText_);
    if (s) {
        s->EnableStepLabels(*this, s->stepKind());
        s->SetStepTitle(msg::kWizStepStartup);
    }
    int radio = kIdcNone;
    for (const ModeRadio& r : kRadios)
        if (r.mode == mode_) radio = r.id;
    for (const ModeRadio& r : kRadios)
        CheckButton(r.id, r.id == radio ? 1 : 0);
    // A step that was left has shownMode_ at 0, so SetMode does not store the edit's old text over
    // the default name UpdateDefaultTarget may just have set.
    SetMode(mode_);
    return CNewWSpaceFilePage::OnSetActive();
}

void CNewWSpaceStartupFilePage::StoreTargetText() {
    // Goes by shownMode_, not mode_: the text belongs to the mode the edit was filled for, and
    // OnSetActive can change mode_ before the edit follows.
    if (HasOwnName(shownMode_)) names_[size_t(shownMode_)] = ItemText(kIdcTarget);
}

void CNewWSpaceStartupFilePage::SetMode(int mode) {
    // Must come before shownMode_ changes, or the text would be filed under the new mode. Going
    // from kCopySample to kUseExisting, the edit's text goes into the sample's slot and the edit
    // then gets the name last used for an existing file.
    StoreTargetText();
    shownMode_ = mode;
    mode_ = mode;
    const ModeLayout l = LayoutOf(mode);
    EnableItem(kIdcBrowseExisting, l.browseExisting);
    for (int id : {kIdcCopySourceLabel, kIdcCopySource, kIdcBrowseCopySource})
        EnableItem(id, l.copySource);
    // This fires OnChangeTarget, which reads shownMode_ and mode_, so both are set above. A mode
    // without a name of its own empties the edit.
    SetItemText(kIdcTarget, l.ownName ? names_[size_t(mode)] : std::string());
    EnableItem(kIdcTarget, l.target);
    ShowItem(kIdcNameTarget, l.nameShown);
    EnableItem(kIdcNameTarget, l.nameOn);
    if (CNewWSpaceSheet* s = Sheet()) {
        s->SetStepKind(l.kind);
        s->EnableStepLabels(*this, l.kind);
    }
    UpdateWizardButtons();
}

// Back stays on. Next is on at once without a start-up file, needs a target for the sample or an
// existing file, and needs both source and target for a copy of an existing file.
void CNewWSpaceStartupFilePage::UpdateWizardButtons() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return;
    const bool target = !ItemText(kIdcTarget).empty();
    bool next = false;
    switch (mode_) {
    case kNoStartup:
        next = true;
        break;
    case kCopySample:
    case kUseExisting:
        next = target;
        break;
    case kCopyExisting:
        next = target && !ItemText(kIdcCopySource).empty();
        break;
    default:
        break;
    }
    s->SetWizardButtons(ui::kWizBack | (next ? ui::kWizNext : 0u));
}

bool CNewWSpaceStartupFilePage::SetItemText(int id, const std::string& text) {
    // The text has to be in the control before the change is reported, since the handlers read it
    // back from there. They set no text themselves, so this does not loop.
    if (!CNewWSpaceFilePage::SetItemText(id, text)) return false;
    // A text put into an edit changes it as typing does.
    if (id == kIdcCopySource || id == kIdcTarget) OnCommand(id, ui::kEnChange);
    return true;
}

void CNewWSpaceStartupFilePage::OnChangeCopySource() {
    UpdateWizardButtons();
}

void CNewWSpaceStartupFilePage::OnChangeTarget() {
    // A text other than the generated one counts as the user's own, which keeps OnBrowseCopySource
    // from replacing it later.
    if (shownMode_ == kCopyExisting && ItemText(kIdcTarget) != lastGenerated_) userNamed_ = 1;
    UpdateWizardButtons();
}

// Returns true when there is no usable sample, not when one is found. The old name and folder are
// cleared first, so an early return cannot leave those of another device behind.
bool CNewWSpaceStartupFilePage::LookupSample() {
    sampleName_.clear();
    libraryFolder_.clear();
    CNewWSpaceSheet* s = Sheet();
    CWorkSpace* ws = Workspace();
    if (!s || !ws || !s->host() || !ws->GetCurrentProject()) return true;
    // The project's device file as the project found it (registered names are matched
    // without case).
    CDeviceFile device(*s->host(), s->host(), ws->GetCurPrjFilePath());
    if (!device.OpenFile(ws->GetCurrentProject()->data.GetDeviceFilePath())) return true;
    sampleName_ = wizard::StartupSampleName(device.CoreCode());
    if (sampleName_.empty()) return true;
    libraryFolder_ = wizard::CompilerLibraryFolder(*s->host());
    if (libraryFolder_.empty()) return true;
    // One existing file among the three register modes is enough to offer the sample.
    for (int mode : {22, 26, 32})
        if (!GetExistingSamplePath(mode).empty()) return false;
    return true;
}

std::string CNewWSpaceStartupFilePage::GetSamplePath(int regMode) const {
    return wizard::StartupSamplePath(libraryFolder_, sampleName_, regMode);
}

// Empty when the file is not on disk, whereas GetSamplePath builds the path without looking.
std::string CNewWSpaceStartupFilePage::GetExistingSamplePath(int regMode) const {
    std::string path = GetSamplePath(regMode);
    return !path.empty() && CFileUtil::IsFileExist(path) ? path : std::string();
}

// The name changes only when the default itself does. If the default is p/crt.s and the user types
// p/my.s, a later visit yields p/crt.s again and p/my.s stays; with the project moved to q,
// q/crt.s replaces it. A default that is too long is dropped and the name is left alone.
void CNewWSpaceStartupFilePage::UpdateDefaultTarget() {
    if (sampleName_.empty()) return;
    std::string def = ProjectFolder() + sampleName_;
    if (def.size() > wizard::kMaxRecordPath) def.clear();
    if (!def.empty() && def != lastDefault_) {
        names_[kCopySample] = def;
        lastDefault_ = def;
    }
}

// Returns 0 when no radio is checked, which ValidateChoice takes as a failure.
int CNewWSpaceStartupFilePage::GetCheckedMode() const {
    for (const ModeRadio& r : kRadios)
        if (IsButtonChecked(r.id)) return r.mode;
    return 0;
}

// For the sample the path depends on the register mode chosen on a later page, so the result can
// still change after this step is left.
std::string CNewWSpaceStartupFilePage::GetCopySource() const {
    if (mode_ == kCopyExisting) return copySource_;
    if (mode_ == kCopySample)
        if (CNewWSpaceSheet* s = Sheet()) return GetSamplePath(s->regmode_page().reg_mode());
    return {};
}

// Gives the target that ValidateChoice stored on Next, not the current text of the edit. Without a
// start-up file it is empty, even if an earlier target is still stored.
std::string CNewWSpaceStartupFilePage::GetTargetFile() const {
    return HasOwnName(mode_) ? target_ : std::string();
}

bool CNewWSpaceStartupFilePage::GetRelatedFileRecord(RelatedFileRecord& record) const {
    const std::string target = GetTargetFile();
    return !target.empty() && FillRelatedFileRecord(record, target);
}

void CNewWSpaceStartupFilePage::OnBrowseCopySource() {
    std::string file;
    if (!BrowseExistingFile(file, msg::kTitleCopySource, kHelpCopySource)) return;
    if (!IsInputExtension(file)) {
        ShowMessage(kMsgBadExtension);
        return;
    }
    SetItemText(kIdcCopySource, file);
    const std::string target = ItemText(kIdcTarget);
    // Picking another source renames the target only while the target is empty or still the
    // generated name; a name the user typed stays.
    if (target.empty() || (!userNamed_ && target == lastGenerated_)) {
        // lastGenerated_ is set before the edit, or OnChangeTarget would take the generated name
        // for one typed by the user.
        lastGenerated_ = MakeTargetName(file);
        SetItemText(kIdcTarget, lastGenerated_);
        // Emptying the edit by hand may have set this flag. Clearing it lets the next source
        // picked replace the generated name again.
        userNamed_ = 0;
    }
}

void CNewWSpaceStartupFilePage::OnBrowseExisting() {
    std::string file;
    if (BrowseExistingFile(file, msg::kTitleChooseFile, kHelpExisting)) {
        if (IsInputExtension(file))
            SetItemText(kIdcTarget, file);
        else
            ShowMessage(kMsgBadExtension);
    }
    // The focus goes to the target edit even after a cancelled dialog or a refused extension.
    if (QWidget* edit = Item(kIdcTarget)) edit->setFocus(Qt::OtherFocusReason);
}

void CNewWSpaceStartupFilePage::OnNameTarget() {
    std::string file;
    if (mode_ == kCopySample) {
        if (!BrowseFile(file, sampleName_, msg::kTitleNameTarget, kHelpTarget, false,
                        filterNoObjects_))
            return;
        if (!HasExtension(file, ".s")) {
            ShowMessage(kMsgBadExtension);
            return;
        }
        SetItemText(kIdcTarget, file);
    } else if (mode_ == kCopyExisting) {
        // The source is handed on only if its extension is accepted; otherwise the dialog gets an
        // empty one.
        const std::string source = ItemText(kIdcCopySource);
        if (!BrowseTargetFile(file, IsInputExtension(source) ? source : std::string(), kHelpTarget))
            return;
        if (!IsInputExtension(file)) {
            ShowMessage(kMsgBadExtension);
            return;
        }
        // Set here because OnChangeTarget would not notice a picked name that happens to equal the
        // generated one.
        userNamed_ = 1;
        SetItemText(kIdcTarget, file);
    }
}

// Stores the choice when the step is left and returns false to stay on it. Going back saves the
// texts but checks no path, so a half-typed name does not hold the user here.
bool CNewWSpaceStartupFilePage::ValidateChoice(bool back) {
    copySource_.clear();
    const int mode = GetCheckedMode();
    if (mode == 0) return false;
    copySourceText_ = ItemText(kIdcCopySource);
    // Brings names_ up to date with the edit before the name is read from it below.
    StoreTargetText();
    mode_ = mode;
    if (!back) {
        // Each case sets target_ only after its last check, so a refused Next leaves it empty.
        target_.clear();
        const auto failAt = [this](int id) {
            if (QWidget* w = Item(id)) w->setFocus(Qt::OtherFocusReason);
            return false;
        };
        std::string name = HasOwnName(mode) ? names_[size_t(mode)] : std::string();
        switch (mode) {
        case kCopySample:
            if (!HasExtension(name, ".s")) {
                ShowMessage(kMsgBadExtension);
                return failAt(kIdcTarget);
            }
            if (!CheckFilePath(name) || !CheckTargetFile(name)) return failAt(kIdcTarget);
            target_ = name;
            break;
        case kUseExisting:
            if (!CheckSourceFile(name)) return failAt(kIdcTarget);
            target_ = name;
            break;
        case kCopyExisting: {
            std::string source = copySourceText_;
            if (!CheckSourceFile(source)) return failAt(kIdcCopySource);
            if (!CheckFilePath(name) || !CheckSameExtension(source, name))
                return failAt(kIdcTarget);
            // A file cannot be copied onto itself. The comparison ignores case, so a.s and A.S
            // count as the same file.
            if (EqualNoCase(source, name)) {
                ShowMessage(msg::kE1029);
                return failAt(kIdcTarget);
            }
            if (!CheckTargetFile(name)) return failAt(kIdcTarget);
            copySource_ = source;
            target_ = name;
            break;
        }
        default:
            break;
        }
    }
    // Only a step that is left forgets which mode the edit shows: one that stays keeps
    // storing the user's corrections into that mode's name.
    shownMode_ = 0;
    return true;
}

// Only the sample goes on to the register mode step, because the register mode decides which
// sample file is copied; the other modes go straight to the link step. A refused choice gives -1.
int CNewWSpaceStartupFilePage::OnWizardNext() {
    if (!ValidateChoice(false)) return -1;
    return mode_ == kCopySample ? wizard::kRegModeStep : wizard::kLinkStep;
}

int CNewWSpaceStartupFilePage::OnWizardBack() {
    return ValidateChoice(true) ? 0 : -1;
}

} // namespace q3v::ide
