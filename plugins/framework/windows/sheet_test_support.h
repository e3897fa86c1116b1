// Test support for the option sheets offscreen: a fixture holding the project folder, the
// context, the sheet under test, scripted prompts and dialogs, and the look-ups every sheet
// test makes (controls by page, their state, combo entries, stored keys).
#pragma once

#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/project_text.h"
#include "plugins/gateway/gateway.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace q3v::plugin::testing {

inline std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

template <class Sheet> class SheetTest : public ::testing::Test {
  protected:
    // The sheet goes before the plug-in it edits (a member of the derived fixture).
    void TearDown() override { sheet.reset(); }
    // A key of a section of the project file "p.prj"; "<none>" when it is not there.
    std::string StoredIn(const std::string& section, const std::string& key) const {
        ProjectText file;
        file.Load(dir / "p.prj");
        return file.Get(section, key).value_or("<none>");
    }
    void Show(int page) { ASSERT_TRUE(sheet->SetActivePage(page)); }
    std::string Text(int id) const { return sheet->GetItemText(id); }
    QWidget* Control(int page, int id) const { return sheet->GetPage(page)->Item(id); }
    bool Enabled(int page, int id) const {
        QWidget* w = Control(page, id);
        EXPECT_NE(w, nullptr) << id;
        return w && w->isEnabled();
    }
    std::vector<std::string> Entries(int page, int id) const {
        std::vector<std::string> out;
        if (auto* box = qobject_cast<QComboBox*>(Control(page, id)))
            for (int i = 0; i < box->count(); ++i)
                out.push_back(box->itemText(i).toStdString());
        return out;
    }

    platform::testing::ScratchDir dir;
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    std::unique_ptr<Sheet> sheet;
    ui::ScriptedPrompts prompts{[](const std::string& m) { ADD_FAILURE() << m; }};
    ui::testing::DialogScripts scripts{[](const std::string& m) { ADD_FAILURE() << m; }};
    const bool unscripted = (scripts.AllowUnscripted(true), true);
};

} // namespace q3v::plugin::testing
