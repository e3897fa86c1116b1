// The external-editor page of the settings sheet: whether sources open in a program of the
// user's, which one, and the command-line format that takes it to a line ("$F" the file,
// "$L" the line). Leaving the page checks the program and the format; OK stores the three
// settings, writes them to the registry at once and brings the build bar's Edit button up
// to date.
#pragma once

#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>

class CRegistry;

namespace q3v::ide {

namespace app {
struct AppSettings;
}

inline constexpr int kOptionExEditorPageId = 692;
extern const ui::DialogTemplate kOptionExEditorPageTemplate;

enum OptionExEditorControl : int {
    kIdcUseExEditor = 1001,
    kIdcTagJumpFormat = 1014,
    kIdcExEditorBrowse = 1378,
    kIdcExEditor = 1385,
};

// The build bar's Edit button, as the main window keeps it.
struct EditButtonHooks {
    std::function<void(const std::string& program)> update; // the program's icon on it
    std::function<void()> remove;
};

class COptionExEditor : public ui::PropertyPage {
    Q_OBJECT

  public:
    // `registry`: where OK writes the three values (none: not written).
    COptionExEditor(app::AppSettings& settings, CRegistry* registry, EditButtonHooks hooks = {});

    bool OnKillActive() override;
    void OnOK() override;
    void OnBrowse();

    int m_bWasUsingExEditor = 0;

    // The folder the browse dialog starts in for an edit text; empty: none.
    static std::string BrowseFolder(const std::string& text, const std::string& programFolder);

  protected:
    bool OnInitDialog() override;

  private:
    void EnableEdits(bool on);
    // The common message dialog with the identifier's text, formatted with `detail` when
    // there is one; its end code.
    int ShowMessage(int id, const std::string& detail = {});

    app::AppSettings& settings_;
    CRegistry* registry_;
    EditButtonHooks hooks_;
};

} // namespace q3v::ide
