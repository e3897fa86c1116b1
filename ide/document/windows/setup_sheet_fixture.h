// Test support: the settings sheet opened modeless with stand-ins for the two pages its
// caller hands in; a page is created when it is first shown, after its values were set.
#pragma once

#include "ide/document/windows/quillo_setup_sheet.h"

#include <gtest/gtest.h>

#include <memory>

namespace q3v::ide::testing {

inline const ui::DialogTemplate kWorkspaceStandIn = {
    .id = 691, .caption = "ﾜｰｸｽﾍﾟｰｽ", .cx = 200, .cy = 100};
inline const ui::DialogTemplate kExEditorStandIn = {
    .id = 692, .caption = "外部ｴﾃﾞｨﾀ", .cx = 200, .cy = 100};

struct SetupSheetTest : ::testing::Test {
    ui::PropertyPage workspace{kWorkspaceStandIn};
    ui::PropertyPage exEditor{kExEditorStandIn};
    int lastPage = 0;
    std::unique_ptr<CQuilloSetupSheet> sheet;

    // The sheet up on its first page (the stand-in), the pages not yet created.
    CQuilloSetupSheet& Open(bool sourceControl = false) {
        lastPage = 0;
        sheet = std::make_unique<CQuilloSetupSheet>(workspace, exEditor, sourceControl, lastPage);
        sheet->Create();
        return *sheet;
    }
    // Shows a page by its tab index, as a tab click does.
    template <typename P> P& Show(P& page) {
        EXPECT_TRUE(sheet->SetActivePage(&page));
        return page;
    }
    void TearDown() override {
        if (sheet) sheet->hide();
        sheet.reset();
    }
};

} // namespace q3v::ide::testing
