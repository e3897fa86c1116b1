/*
 * Settles which link directive file a new project gets: an existing file, none, a sample, or a
 * copy of another file. One target edit serves the three choices that name a file, so shownChoice_
 * records whose text it holds, and SaveTargetText stores that text before EnableByChoice shows
 * another. OnSetActive fills the controls from the members, and CollectChoice reads them back on
 * Back or Next. Only Next checks the paths; those that pass go to resultFile_ and copySource_,
 * from which the getters at the end answer.
 */
#include "ide/project/windows/new_wspace_linkd_page.h"

#include "ide/project/messages.h"
#include "ide/project/new_wspace.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/util/file_util.h"
#include "platform/cp932_text.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"


namespace q3v::ide {

namespace {

using platform::cp932::equal_nocase;

// Help topics of the file dialogs.
constexpr unsigned kHelpBrowseExisting = 5370;
constexpr unsigned kHelpBrowseCopySource = 5372;
constexpr unsigned kHelpNameTarget = 5374;

// The two arrays run in parallel: the button at an index stands for the choice at the same index
// below, so both must be changed together.
constexpr int kChoiceButtons[] = {kIdcLinkExisting, kIdcLinkNone, kIdcLinkSample, kIdcLinkCopy};
constexpr int kChoiceOfButton[] = {wizard::kLinkExisting, wizard::kLinkNone, wizard::kLinkSample,
                                   wizard::kLinkCopy};

} // namespace

ui::DialogTemplate NewWSpaceLinkdPageTemplate();

CNewWSpaceLinkdPage::CNewWSpaceLinkdPage() : CNewWSpaceFilePage(NewWSpaceLinkdPageTemplate()) {
    OnNotify(kIdcLinkExisting, ui::kBnClicked, [this] { OnClickExisting(); });
    OnNotify(kIdcLinkNone, ui::kBnClicked, [this] { OnClickNone(); });
    OnNotify(kIdcLinkSample, ui::kBnClicked, [this] { OnClickSample(); });
    OnNotify(kIdcLinkCopy, ui::kBnClicked, [this] { OnClickCopy(); });
    OnNotify(kIdcLinkBrowseExisting, ui::kBnClicked, [this] { OnBrowseExisting(); });
    OnNotify(kIdcLinkBrowseCopy, ui::kBnClicked, [this] { OnBrowseCopySource(); });
    OnNotify(kIdcLinkNameTarget, ui::kBnClicked, [this] { OnNameTarget(); });
    OnNotify(kIdcLinkCopySource, ui::kEnChange, [this] { OnChangeCopySource(); });
    OnNotify(kIdcLinkTarget, ui::kEnChange, [this] { OnChangeTarget(); });
}

bool CNewWSpaceLinkdPage::OnInitDialog() {
    const bool r = CNewWSpaceFilePage::OnInitDialog();
    LimitStepEdits(*this, {kIdcLinkCopySource, kIdcLinkTarget}, 259);
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    SetKindLabel(ui::StringText(msg::kWizLinkKind));
    LoadInputType(5, true);
    return r;
}

bool CNewWSpaceLinkdPage::InputTypeAvailable() const {
    return IsInputTypeAvailable();
}

bool CNewWSpaceLinkdPage::OnSetActive() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return false;
    std::string guide = ui::StringText(msg::kWizGuideLink) + ui::StringText(msg::kWizGuideLinkMore);
    s->EnableStepLabels(*this, s->stepKind());
    s->SetStepTitle(msg::kWizStepLink);
    // copySourceText_ is the text as the user left it, while copySource_ is the path that passed
    // the checks. Only the first goes back into the edit.
    SetItemText(kIdcLinkCopySource, copySourceText_);
    const bool available = IsInputTypeAvailable();
    // The button for no file is left out, so one choice remains usable when the input type is not
    // available.
    for (int id : {kIdcLinkExisting, kIdcLinkSample, kIdcLinkCopy})
        EnableItem(id, available);
    if (!available) {
        choice_ = wizard::kLinkNone;
        // The usual guide text becomes an argument of the message about the needed compiler, so
        // the user reads both.
        guide = ui::FormatMessageText(ui::StringText(msg::kGuideNeedsCompiler), {guide});
    }
    SetItemText(kIdcStepGuide, guide);
    // The text shown when the step was left is kept for its choice.
    SaveTargetText(0);
    // The default sample: the project file's title with ".dir" in the project folder. A name
    // the user typed for the same project survives Back and Next.
    CWorkSpace& ws = s->workspace();
    const std::string name = CFileUtil::GetFileTitle(ws.GetCurPrjFilePath()) + ".dir";
    const std::string byDefault = CFileUtil::AppendPath(ws.GetCurPrjDir(), name);
    // For a project ws.prj the default is ws.dir in its folder. While that stays the same,
    // sampleFile_ keeps the user's name; another project gives another default and replaces it.
    // This has to follow SaveTargetText above, which could otherwise store the old edit text over
    // the new default.
    if (byDefault != lastDefault_) sampleFile_ = lastDefault_ = byDefault;
    SetMemoryButtons(memory_);
    SetChoiceButtons(choice_);
    EnableByChoice(choice_);
    return CNewWSpaceFilePage::OnSetActive();
}

// Gives 0 when no button is checked; CollectChoice then refuses to leave the step.
int CNewWSpaceLinkdPage::GetCheckedChoice() const {
    for (size_t i = 0; i < std::size(kChoiceButtons); ++i)
        if (IsButtonChecked(kChoiceButtons[i])) return kChoiceOfButton[i];
    return 0;
}

void CNewWSpaceLinkdPage::SetChoiceButtons(int choice) {
    for (size_t i = 0; i < std::size(kChoiceButtons); ++i)
        CheckButton(kChoiceButtons[i], kChoiceOfButton[i] == choice ? 1 : 0);
}

int CNewWSpaceLinkdPage::GetMemoryUsage() const {
    if (IsButtonChecked(kIdcLinkInternal)) return kMemoryInternal;
    if (IsButtonChecked(kIdcLinkExternal)) return kMemoryExternal;
    return 0;
}

void CNewWSpaceLinkdPage::SetMemoryButtons(int usage) {
    // Any usage other than external checks the internal button, so an unset value of 0 still
    // leaves one of the pair checked.
    CheckButton(kIdcLinkInternal, usage != kMemoryExternal ? 1 : 0);
    CheckButton(kIdcLinkExternal, usage == kMemoryExternal ? 1 : 0);
}

// Stores the edit's text under the choice it was shown for, then records whose text comes next.
// With the sample shown, a call with kLinkCopy puts the text into sampleFile_ and marks the edit
// as the copy's. For 0 or kLinkNone the text is dropped, since it belongs to no choice.
void CNewWSpaceLinkdPage::SaveTargetText(int newShownChoice) {
    const std::string text = ItemText(kIdcLinkTarget);
    switch (shownChoice_) {
    case wizard::kLinkExisting:
        existingFile_ = text;
        break;
    case wizard::kLinkSample:
        sampleFile_ = text;
        break;
    case wizard::kLinkCopy:
        copyTarget_ = text;
        break;
    default:
        break;
    }
    shownChoice_ = newShownChoice;
}

void CNewWSpaceLinkdPage::EnableByChoice(int choice) {
    // This must come before the edit is refilled below. It saves the outgoing text, and it
    // switches shownChoice_ so that a change notification from the refill is judged by the new
    // choice.
    SaveTargetText(choice);
    const bool sample = choice == wizard::kLinkSample;
    const bool existing = choice == wizard::kLinkExisting;
    const bool copy = choice == wizard::kLinkCopy;
    for (int id : {kIdcLinkMemoryGroup, kIdcLinkInternal, kIdcLinkExternal})
        EnableItem(id, sample);
    EnableItem(kIdcLinkBrowseExisting, existing);
    for (int id : {kIdcLinkCopyLabel, kIdcLinkCopySource, kIdcLinkBrowseCopy})
        EnableItem(id, copy);
    EnableItem(kIdcLinkTarget, existing || sample || copy);
    SetItemText(kIdcLinkTarget, existing ? existingFile_
                                : sample ? sampleFile_
                                : copy   ? copyTarget_
                                         : std::string());
    ShowItem(kIdcLinkNameTarget, !existing);
    EnableItem(kIdcLinkNameTarget, sample || copy);
    // Comes last because it reads the target edit just filled.
    UpdateWizardButtons();
}

void CNewWSpaceLinkdPage::UpdateWizardButtons() {
    CNewWSpaceSheet* s = Sheet();
    if (!s) return;
    const bool target = !ItemText(kIdcLinkTarget).empty();
    unsigned buttons = ui::kWizBack;
    // Goes by the checked button and not by choice_, which is brought up to date only when the
    // step is left. Back is offered in every case, and a copy needs both its source and its target
    // before Next.
    switch (GetCheckedChoice()) {
    case wizard::kLinkNone:
        buttons |= ui::kWizNext;
        break;
    case wizard::kLinkExisting:
    case wizard::kLinkSample:
        if (target) buttons |= ui::kWizNext;
        break;
    case wizard::kLinkCopy:
        if (target && !ItemText(kIdcLinkCopySource).empty()) buttons |= ui::kWizNext;
        break;
    default:
        break;
    }
    s->SetWizardButtons(buttons);
}

void CNewWSpaceLinkdPage::OnBrowseExisting() {
    std::string chosen;
    if (BrowseExistingFile(chosen, msg::kTitleChooseFile, kHelpBrowseExisting))
        SetItemText(kIdcLinkTarget, chosen);
    // The edit gets the focus after a cancelled dialog too.
    if (QWidget* edit = Item(kIdcLinkTarget)) edit->setFocus();
}

void CNewWSpaceLinkdPage::OnBrowseCopySource() {
    std::string chosen;
    if (!BrowseExistingFile(chosen, msg::kTitleCopySource, kHelpBrowseCopySource)) return;
    SetItemText(kIdcLinkCopySource, chosen);
    const std::string target = ItemText(kIdcLinkTarget);
    // A new source renames the target only while the target is empty or still the last proposal. A
    // name the user typed stays; clearing the edit brings the proposals back.
    if (target.empty() || (!copyNameEdited_ && target == lastProposedCopy_)) {
        const std::string proposal = MakeTargetName(chosen);
        // Recorded before the edit is set, because OnChangeTarget compares the text with it and
        // would otherwise take the proposal for the user's own name.
        lastProposedCopy_ = proposal;
        copyNameEdited_ = false;
        SetItemText(kIdcLinkTarget, proposal);
    }
}

void CNewWSpaceLinkdPage::OnChangeTarget() {
    // The edit also shows the existing file and the sample, and changes to those say nothing about
    // the name of the copy.
    if (shownChoice_ == wizard::kLinkCopy && !copyNameEdited_ &&
        ItemText(kIdcLinkTarget) != lastProposedCopy_)
        copyNameEdited_ = true;
    UpdateWizardButtons();
}

void CNewWSpaceLinkdPage::OnNameTarget() {
    CNewWSpaceSheet* s = Sheet();
    const int choice = GetCheckedChoice();
    std::string initial;
    if (choice == wizard::kLinkSample && s)
        initial = CFileUtil::GetFileTitle(s->workspace().GetCurPrjFilePath()) + ".dir";
    else if (choice == wizard::kLinkCopy)
        initial = ItemText(kIdcLinkCopySource);
    else
        return;
    std::string chosen;
    if (!BrowseTargetFile(chosen, initial, kHelpNameTarget)) return;
    // Set explicitly, since a name picked in the dialog may equal the last proposal, and
    // OnChangeTarget would not count that as edited.
    if (choice == wizard::kLinkCopy) copyNameEdited_ = true;
    SetItemText(kIdcLinkTarget, chosen);
}

// Checks the saved texts for one choice and stores the results only when every check has passed.
// On failure the focus goes to the edit at fault and the caller stays on the step. The checks work
// on local copies, so the texts shown to the user remain as typed.
bool CNewWSpaceLinkdPage::CheckChoice(int choice) {
    const auto fail = [this](int focus) {
        if (QWidget* edit = Item(focus)) edit->setFocus();
        return false;
    };
    switch (choice) {
    case wizard::kLinkExisting: {
        std::string path = existingFile_;
        if (!CheckExistingFile(path)) return fail(kIdcLinkTarget);
        resultFile_ = path;
        return true;
    }
    case wizard::kLinkSample: {
        std::string path = sampleFile_;
        if (!CheckFilePath(path) || !CheckTargetFolder(path)) return fail(kIdcLinkTarget);
        resultFile_ = path;
        return true;
    }
    case wizard::kLinkCopy: {
        std::string source = copySourceText_;
        if (!CheckExistingFile(source)) return fail(kIdcLinkCopySource);
        std::string target = copyTarget_;
        if (!CheckFilePath(target)) return fail(kIdcLinkTarget);
        // Compared after both paths have passed their checks and without regard to case, so A.dir
        // and a.dir in one folder count as the same file and cannot be copied onto each other.
        if (equal_nocase(source, target)) {
            ui::Prompt(msg::kE1029, {}, msg::PromptStyleOf(msg::kE1029));
            return fail(kIdcLinkTarget);
        }
        if (!CheckTargetFolder(target)) return fail(kIdcLinkTarget);
        copySource_ = source;
        resultFile_ = target;
        return true;
    }
    default:
        // No file needs no check, and resultFile_ stays empty as CollectChoice left it.
        return true;
    }
}

bool CNewWSpaceLinkdPage::CollectChoice(bool goingBack) {
    const int choice = GetCheckedChoice();
    if (choice == 0) return false;
    choice_ = choice;
    // A sample always has a memory usage: the buttons of a group cannot both be clear.
    memory_ = GetMemoryUsage() == kMemoryExternal ? kMemoryExternal : kMemoryInternal;
    copySourceText_ = ItemText(kIdcLinkCopySource);
    // Passing the current choice saves the text without changing whose it is, so the edit stays in
    // use if a check below fails.
    SaveTargetText(shownChoice_);
    if (!goingBack) {
        // Cleared first, so a failed check cannot leave the path of an earlier Next behind. Going
        // back skips this and all checks, which lets the user leave with an incomplete entry.
        copySource_.clear();
        resultFile_.clear();
        if (!CheckChoice(choice)) return false;
    }
    // From here the edit belongs to no choice, and SaveTargetText stores nothing until
    // EnableByChoice shows one again.
    shownChoice_ = 0;
    return true;
}

int CNewWSpaceLinkdPage::OnWizardBack() {
    if (!CollectChoice(true)) return -1;
    CNewWSpaceSheet* s = Sheet();
    // Names the startup step as the target when the step between is skipped; 0 leaves the move to
    // the sheet's usual order, and -1 above stays here.
    return s && s->SkipsRegModeStep() ? wizard::kStartupStep : 0;
}

int CNewWSpaceLinkdPage::OnWizardNext() {
    return CollectChoice(false) ? 0 : -1;
}

std::string CNewWSpaceLinkdPage::GetLinkDirectiveFile() const {
    // The choice is tested as well as the path, so a file collected earlier is not reported once
    // the user has settled on none.
    return choice_ == wizard::kLinkNone ? std::string() : resultFile_;
}

std::string CNewWSpaceLinkdPage::GetCopySource() const {
    return choice_ == wizard::kLinkCopy ? copySource_ : std::string();
}

bool CNewWSpaceLinkdPage::GetRelatedFileRecord(RelatedFileRecord& record) const {
    const std::string file = GetLinkDirectiveFile();
    // Without a file this is false and the record is left as the caller passed it.
    return !file.empty() && FillRelatedFileRecord(record, file);
}

} // namespace q3v::ide
