// The fixture of the new-workspace wizard's project-mode tests: the dialog fixture's
// workspace with group G holding project p (series Q3V0, device D1) as the current project,
// the wizard's strings registered, and the sheet in project mode shown modeless on its
// project step.
#pragma once

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/testing_dialog_fixture.h"

#include <memory>
#include <utility>

namespace q3v::ide::dialogtest {

struct ProjectWizardFixture : DialogFixture {
    void SetUp() override {
        DialogFixture::SetUp();
        msg::RegisterStrings();
        AddProject("p", "G", "P");
        ws.SetActiveProjectByPath(P("p/p.prj"), kSwitchUser);
        scripts.AllowUnscripted(true); // the sheets are shown modeless
    }
    // The sheet in project mode (the group preselected), shown on the project step.
    std::unique_ptr<CNewWSpaceSheet> ProjectSheet(const char* group = nullptr,
                                                  NewWSpaceHooks hooks = {}) {
        auto s = std::make_unique<CNewWSpaceSheet>(ws, &host, nullptr, std::move(hooks));
        s->SetNewProjectMode();
        s->SetProjectGroup(group);
        s->RemovePage(s->GetPageIndex(&s->info_page()));
        s->Create();
        return s;
    }
};

} // namespace q3v::ide::dialogtest
