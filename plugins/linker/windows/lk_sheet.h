// The linker's option sheet: pages Output1, Output2, Library and Others over the plug-in's
// working copy of the current build mode's set, and the list editor of the library page.
#pragma once

#include "plugins/framework/windows/list_editor.h"
#include "plugins/framework/windows/option_sheet.h"
#include "plugins/linker/linker_plugin.h"

#include <string>

namespace q3v::lkq3v0p {

// The sheet's own id: scripts address it as "lkq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;

// The comma list of library files (at most `limit` entries) or of library search paths.
class CListEditDlg : public plugin::COptionListDlg {
    Q_OBJECT

public:
    CListEditDlg(CProp_sheet& sheet, bool search_paths, int limit, std::string list,
                 QWidget* parent);
};

class CLinkPage : public plugin::OptionPage {
    Q_OBJECT

public:
    CLinkPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& lk_sheet() const { return sheet_; }

protected:
    // The folders of a combo's path exist or are made after asking; false refuses.
    bool EnsureOutput(int combo, bool whole);
    // The range message of a field: its name and its range.
    void RangeMessage(int name_id, int range_id) const;
    // "<prefix>\n\n<message>", or the message alone.
    bool Refuse(const plugin::ListRefusal& refusal) const;
    // Writes a control without running its change handler.
    void Write(int id, const std::string& text);
    bool filling() const { return filling_; }

private:
    CProp_sheet& sheet_;
    bool filling_ = false;
};

class CPage1 : public CLinkPage {
    Q_OBJECT

public:
    explicit CPage1(CProp_sheet& sheet);

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void EnableGroups();
};

class CPage2 : public CLinkPage {
    Q_OBJECT

public:
    explicit CPage2(CProp_sheet& sheet);

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void EnableListGroup();
};

class CPage3 : public CLinkPage {
    Q_OBJECT

public:
    explicit CPage3(CProp_sheet& sheet);
    // The compiler's standard libraries counted at the last fill.
    int standard_libraries() const { return standard_; }

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void EditList(int combo, int item, bool search_paths);
    int standard_ = 0;
};

class CPage4 : public CLinkPage {
    Q_OBJECT

public:
    explicit CPage4(CProp_sheet& sheet);
    void OnReset();

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void BrowseDirective();
    void ReadOptionData();
    void SaveOptionData();
    void FlashChanged();

    bool startup_ = false;
    bool save_disabled_ = false;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

public:
    CProp_sheet(LinkerPlugin& plugin, const QvToolContext& ctx, QWidget* parent = nullptr);
    ~CProp_sheet() override;

    LinkerPlugin& plugin() const { return plugin_; }
    const QvToolContext& context() const { return ctx_; }
    bool english() const { return plugin_.text().offset() != 0; }
    int series_index() const { return plugin_.series_index(); }
    bool on_chip_debug() const;
    bool security_id() const;
    // The device takes five-digit flash addresses.
    bool banked() const;
    int debug_flag() const;
    // The section of an option data file: "Options.LK" and the series word.
    std::string OptionDataSection() const;
    // The compiler's options of a C project link a start-up routine.
    bool StartupFromCompiler() const;

    CPage1& page1() { return page1_; }
    CPage2& page2() { return page2_; }
    CPage3& page3() { return page3_; }
    CPage4& page4() { return page4_; }

    bool FinalStep(plugin::OptionPage& page) override;

private:
    LinkerPlugin& plugin_;
    const QvToolContext& ctx_;
    CPage1 page1_;
    CPage2 page2_;
    CPage3 page3_;
    CPage4 page4_;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunLinkerSheet(LinkerPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::lkq3v0p
