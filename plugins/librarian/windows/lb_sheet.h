// The librarian's option sheet: pages Output (the library, the LIST subcommand and the list
// format) and Others (temporary folder, further options, reset, option data files) over the
// plug-in's working copy of the current build mode's set.
#pragma once

#include "plugins/framework/windows/option_sheet.h"
#include "plugins/librarian/librarian_plugin.h"

#include <cstdint>
#include <string>

namespace q3v::lbq3v0p {

// The sheet's own id: scripts address it as "lbq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;

class CLibraryPage : public plugin::OptionPage {
    Q_OBJECT

  public:
    CLibraryPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& lb_sheet() const { return sheet_; }

  private:
    CProp_sheet& sheet_;
};

class CPage1 : public CLibraryPage {
    Q_OBJECT

  public:
    explicit CPage1(CProp_sheet& sheet);

  protected:
    void InitControls() override;
    bool ApplyPage() override;

  private:
    // LIST needs a library; the list controls need LIST.
    void EnableControls();
    void NumberChanged(int edit, int item);
    // A file name for 101 or 107: not a folder, its folders there or made; false after the
    // message `missing_id`.
    bool CheckFileName(int combo, int missing_id);

    bool filling_ = true; // the page writes the number fields itself
};

class COthers : public CLibraryPage {
    Q_OBJECT

  public:
    explicit COthers(CProp_sheet& sheet);
    void OnReset();

  protected:
    void InitControls() override;
    void ShowPage() override;
    bool ApplyPage() override;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

  public:
    CProp_sheet(LibrarianPlugin& plugin, const QvToolContext& ctx, QWidget* parent = nullptr);
    ~CProp_sheet() override;

    LibrarianPlugin& plugin() const { return plugin_; }
    bool english() const { return plugin_.text().offset() != 0; }

    CPage1& page1() { return page1_; }
    COthers& others() { return others_; }

    bool FinalStep(plugin::OptionPage& page) override;

  private:
    LibrarianPlugin& plugin_;
    const QvToolContext& ctx_;
    CPage1 page1_;
    COthers others_;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunLibrarianSheet(plugin::ConverterPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::lbq3v0p
