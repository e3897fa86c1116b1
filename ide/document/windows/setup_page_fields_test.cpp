// Each settings page's table of fields against the page's template.
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/document/windows/setup_page_fields_check.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::ExpectFieldsCoverTemplate;

TEST(SetupPageFields, EachRowNamesAControlOfItsKindAndEveryInputIsARowOrHandledByCode) {
    // The clear-undo box follows the trailing-blank box; the extension list and its edit;
    // the spin steps the auto-save period's edit.
    ExpectFieldsCoverTemplate<CQuilloSetupFile>(
        "file", kSetupFilePageTemplate,
        {kIdcFileClearUndo, kIdcFileExtEdit, kIdcFileExtList, kIdcFileSaveTimeSpin});
    // The list, and the fix box and count of the history in front.
    ExpectFieldsCoverTemplate<CQuilloSetUpRFile>("history", kSetupRFilePageTemplate,
                                                 {kIdcHistoryList, kIdcFixHistory, kIdcFixCount});
    // The level count is the source-save dialog's own exchange.
    ExpectFieldsCoverTemplate<CQuilloSetupSrcfile>("source files", kSetupSrcfilePageTemplate,
                                                   {kIdcNoReplaceLayer});
    ExpectFieldsCoverTemplate<CQuilloSetupWindow>("windows", kSetupWindowPageTemplate, {});
    // The project's temporary folder is shown, not a setting.
    ExpectFieldsCoverTemplate<CQuilloSetupPath>("folders", kSetupPathPageTemplate, {kIdcPathTemp});
    ExpectFieldsCoverTemplate<CQuilloSetupEdit>("edit", kSetupEditPageTemplate,
                                                {kIdcEditCharCountSpin});
    ExpectFieldsCoverTemplate<CQuilloSetupView>("view", kSetupViewPageTemplate, {});
    ExpectFieldsCoverTemplate<CQuilloSetupLayer>("layers", kSetupLayerPageTemplate, {});
    ExpectFieldsCoverTemplate<CQuilloSetupScroll>("scroll", kSetupScrollPageTemplate,
                                                  {kIdcScrollWheelSpin});
    ExpectFieldsCoverTemplate<CQuilloSetupSearch>("search", kSetupSearchPageTemplate, {});
    ExpectFieldsCoverTemplate<CVssConfigDlg>("source control", kVssConfigPageTemplate, {});
}

} // namespace
} // namespace q3v::ide
