// Test support: the settings sheet opened modeless with stand-ins for the two pages its
// caller hands in, going from page to page as the tabs do; a page is created when it is
// first shown, after its values were set.
#pragma once

#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/document/windows/setup_page_test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace q3v::ide::testing {

struct SetupSheetTest : ::testing::Test {
    ui::PropertyPage workspace{kWorkspacePage};
    ui::PropertyPage exEditor{kExEditorPage};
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
