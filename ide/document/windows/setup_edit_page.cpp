/*
 * Binds the edit page's controls to its members through one static table and keeps the
 * smart-lookup controls enabled to match the current choices. The members are filled before the
 * page opens; OnInitDialog corrects them, lets the base class set the page up, then attaches the
 * spin and sets the enabling. Clicks on the three smart-lookup boxes write their members at once,
 * because the enabling is worked out from members and not from controls. The user's words are
 * outside the table: they go to a modal dialog as CP932 and return as UTF-8 only on OK.
 */
#include "ide/document/windows/setup_edit_page.h"

#include "ide/document/windows/setup_page_support.h"
#include "ide/tools/windows/keyword_edit_dlg.h"
#include "platform/codepage.h"

namespace q3v::ide {

namespace {

// The keyword dialog holds document text (CP932); the settings hold UTF-8.
std::string ToDocumentText(const std::string& utf8) {
    // A word for which the conversion gives no value becomes an empty string, and the loop that
    // calls this goes on with the next word.
    return platform::utf8_to_cp932(utf8).value_or(std::string());
}

std::string FromDocumentText(const std::string& cp932) {
    return platform::cp932_to_utf8(cp932).value_or(std::string());
}

using Page = CQuilloSetupEdit;

// Smart lookup itself has no key: switching it on collects the candidates.
const ui::Field<Page> kFields[] = {
    ui::CheckField(kIdcEditNoLayerDelete, &Page::NotLowDel, "NotLowDel"),
    ui::CheckField(kIdcEditQuotedSelect, &Page::TagStrSel, "TagStrSel"),
    ui::CheckField(kIdcEditCaretStays, &Page::CyaretNotMove, "CyaretNotMove"),
    ui::CheckField(kIdcEditAutoIndent, &Page::AutoIndent, "AutoIndent"),
    ui::CheckField(kIdcEditResetSelection, &Page::ResetSel, "ResetSel"),
    ui::CheckField(kIdcEditBeep, &Page::Beep, "Beep"),
    ui::RadioField(kIdcEditClickLayer, &Page::DblSel, "DblSel"),
    ui::RadioField(kIdcEditImageTabs, &Page::ImgSave, "ImgSave"),
    ui::CheckField(kIdcEditObjectResize, &Page::DisableObjectResize, "DisableObjectResize"),
    ui::CheckField(kIdcEditObjectPaste, &Page::ObjPaste, "ObjPaste"),
    ui::CheckField(kIdcEditSmartLookup, &Page::InTellisence),
    ui::CheckField(kIdcEditFunctionCandidates, &Page::ItsDispFncList, "ItsDispFncList"),
    ui::NumberField(kIdcEditCharCount, &Page::InTellisenceChar, kCandidateCharsMin,
                    kCandidateCharsMax, "InTellisenceChar"),
    ui::CheckField(kIdcEditUserCandidates, &Page::PasteReserveWord, "PasteReserveWord"),
    ui::KeptField(&Page::PasteReserveFileName, "PasteReserveFileName"),
};

} // namespace

std::span<const ui::Field<CQuilloSetupEdit>> CQuilloSetupEdit::Fields() {
    return kFields;
}

CQuilloSetupEdit::CQuilloSetupEdit() : ui::PropertyPage(kSetupEditPageTemplate) {
    RegisterSetupPageStrings();
    OnNotify(kIdcEditSmartLookup, ui::kBnClicked, [this] { OnSmartLookupClicked(); });
    OnNotify(kIdcEditFunctionCandidates, ui::kBnClicked, [this] { OnFunctionCandidatesClicked(); });
    OnNotify(kIdcEditUserCandidates, ui::kBnClicked, [this] { OnUserCandidatesClicked(); });
    OnNotify(kIdcEditUserSettings, ui::kBnClicked, [this] { OnUserSettings(); });
}

void CQuilloSetupEdit::CorrectLoadedValues() {
    ImgSave = InRangeOr(ImgSave, 0, 1, 0);
    // Zero is tested apart from the negatives because it falls back to 5, not to the nearest
    // limit. Afterwards the value lies in 1..30: -1 gives 1, 0 gives 5, 31 gives 30.
    if (InTellisenceChar < 0)
        InTellisenceChar = 1;
    else if (InTellisenceChar == 0)
        InTellisenceChar = 5;
    else if (InTellisenceChar > kCandidateCharsMax)
        InTellisenceChar = kCandidateCharsMax;
}

bool CQuilloSetupEdit::OnInitDialog() {
    // Comes before the base class sets the page up, so that the controls show corrected values.
    CorrectLoadedValues();
    ui::PropertyPage::OnInitDialog();
    // The spin takes the same limits as the number field in kFields; the two must change together.
    AttachSpinToEdit(*this, kIdcEditCharCountSpin, kIdcEditCharCount, kCandidateCharsMin,
                     kCandidateCharsMax);
    EnableSmartLookupItems();
    return true;
}

void CQuilloSetupEdit::DoDataExchange(ui::DataExchange& dx) {
    // Keyword_Paste has no row in the table, so this exchange leaves it alone; OnUserSettings
    // alone writes it here.
    ExchangePageFields(dx, *this);
}

// Off: every candidate control is disabled. On: both kinds of candidates may be chosen;
// the character count counts while either is on, the user's words while theirs is.
void CQuilloSetupEdit::EnableSmartLookupItems() {
    const bool on = InTellisence != 0;
    // With lookup on, functions off and user words on, this is true; with both off it is false,
    // though both boxes stay enabled so that either can be chosen again.
    const bool count = on && (ItsDispFncList || PasteReserveWord);
    EnableItem(kIdcEditFunctionCandidates, on);
    EnableItem(kIdcEditUserCandidates, on);
    for (const int id : {kIdcEditCharCount, kIdcEditCharCountSpin, kIdcEditCharCountLabel})
        EnableItem(id, count);
    EnableItem(kIdcEditUserSettings, on && PasteReserveWord);
}

void CQuilloSetupEdit::OnSmartLookupClicked() {
    // The member must be brought up to date first, since EnableSmartLookupItems does not look at
    // the box.
    InTellisence = IsButtonChecked(kIdcEditSmartLookup) ? 1 : 0;
    EnableSmartLookupItems();
}

void CQuilloSetupEdit::OnFunctionCandidatesClicked() {
    ItsDispFncList = IsButtonChecked(kIdcEditFunctionCandidates) ? 1 : 0;
    EnableSmartLookupItems();
}

void CQuilloSetupEdit::OnUserCandidatesClicked() {
    PasteReserveWord = IsButtonChecked(kIdcEditUserCandidates) ? 1 : 0;
    EnableSmartLookupItems();
}

void CQuilloSetupEdit::OnUserSettings() {
    tools::CKeywordEditDlg dlg(tools::kKeywordKindCompletion, this);
    dlg.set_help_context(kCandidateWordsHelp);
    dlg.m_fileName = PasteReserveFileName;
    // A longer list is cut here, so the dialog gets no more than its two pages of 32: 40 words go
    // out as 32 and 8, 70 as 32 and 32.
    const size_t n = std::min(Keyword_Paste.size(), size_t(kMaxCandidateWords));
    for (size_t i = 0; i < n; ++i)
        (i < size_t(kCandidateWordsPerPage) ? dlg.m_page1 : dlg.m_page2)
            .push_back(ToDocumentText(Keyword_Paste[i]));
    // Ending with anything but OK leaves both the words and the file name as they were.
    if (dlg.DoModal() != ui::kIdOk) return;
    Keyword_Paste.clear();
    // The first page is read before the second, which keeps the words in order, and the limit of
    // 64 is applied again to what comes back.
    for (const std::vector<std::string>* page : {&dlg.m_page1, &dlg.m_page2})
        for (const std::string& w : *page)
            if (Keyword_Paste.size() < size_t(kMaxCandidateWords))
                Keyword_Paste.push_back(FromDocumentText(w));
    PasteReserveFileName = dlg.m_fileName;
}

} // namespace q3v::ide
