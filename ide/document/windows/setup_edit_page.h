// The edit page: deleting lines that head layers, tag jumps, pasting, automatic
// indentation, the beep, double-click, image copy, embedded objects and smart lookup with
// the user's own candidate words.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <span>
#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr int kSetupEditPageId = 109;
extern const ui::DialogTemplate kSetupEditPageTemplate;

enum SetupEditControl : int {
    kIdcEditSmartLookup = 1001,
    kIdcEditCharCountSpin = 1003,
    kIdcEditObjectResize = 1009,
    kIdcEditFunctionCandidates = 1010,
    kIdcEditObjectPaste = 1011,
    kIdcEditUserSettings = 1012,
    kIdcEditTagJumpClick = 1017,
    kIdcEditNoLayerDelete = 1034,
    kIdcEditQuotedSelect = 1036,
    kIdcEditUserCandidates = 1041,
    kIdcEditAutoIndent = 1054,
    kIdcEditBeep = 1055,
    kIdcEditImageTabs = 1184,
    kIdcEditImageSpaces = 1185,
    kIdcEditResetSelection = 1203,
    kIdcEditCaretStays = 1204,
    kIdcEditClickWord = 1311,
    kIdcEditClickLayer = 1312,
    kIdcEditCharCount = 1333,
    kIdcEditCharCountLabel = 1334,
};

inline constexpr int kCandidateCharsMin = 1, kCandidateCharsMax = 30;
inline constexpr int kMaxCandidateWords = 64;
inline constexpr int kCandidateWordsPerPage = 32;
inline constexpr unsigned kCandidateWordsHelp = 5480;

class CQuilloSetupEdit : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupEdit();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupEdit>> Fields();

    int NotLowDel = 1;
    int TagStrSel = 1;
    int CyaretNotMove = 0;
    int AutoIndent = 1;
    int ResetSel = 0;
    // The environment's beeps (the search page follows it).
    int Beep = 1;
    int DblSel = 0;  // 0 open or fold a layer, 1 select a word
    int ImgSave = 1; // 0 indentation as tabs, 1 as spaces
    int DisableObjectResize = 1;
    int ObjPaste = 0;
    int InTellisence = 1;
    int ItsDispFncList = 1;
    int InTellisenceChar = 5;
    int PasteReserveWord = 1;
    std::string PasteReserveFileName;
    // "Keyword_Paste0".."Keyword_Paste63", in order (UTF-8, at most 64).
    std::vector<std::string> Keyword_Paste;

    // "ImgSave" outside 0..1 shows as 0; "InTellisenceChar" below 0 as 1, 0 as 5, above 30
    // as 30. The settings command calls it after filling the members.
    void CorrectLoadedValues();

    void OnSmartLookupClicked();
    void OnFunctionCandidatesClicked();
    void OnUserCandidatesClicked();
    void OnUserSettings();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    void EnableSmartLookupItems();
};

} // namespace q3v::ide
