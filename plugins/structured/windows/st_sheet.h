// The structured assembler's option sheet: the Output and Others pages over the plug-in's
// working copy, the confirmation for one source, the question whether a project change is
// carried into the sources' own sets, the assembler-output options and the list editor.
#pragma once

#include "plugins/framework/string_list.h"
#include "plugins/framework/windows/list_editor.h"
#include "plugins/framework/windows/option_sheet.h"
#include "plugins/structured/st_plugin.h"

#include <string>

namespace q3v::stq3v0p {

// The sheet's own id: scripts address it as "stq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;
class CPage1;

// "<source> set options to": OK goes on, Cancel refuses the apply.
class CSourceConfirmDlg : public plugin::SourceNameDlg {
    Q_OBJECT

public:
    CSourceConfirmDlg(std::string source, bool english, QWidget* parent);
};

// "Carry the change into <source> too?": 1 yes, 1034 yes to all, 2 no, 1035 no to all.
class CPropagateDlg : public plugin::SourceNameDlg {
    Q_OBJECT

public:
    CPropagateDlg(std::string source, bool english, QWidget* parent);
};

// The options of the assembler's run on the generated source, and whether the assembler's
// project-wide options apply to it too; OK hands both to the Output page.
class CAsmOptionDlg : public ui::Dialog {
    Q_OBJECT

public:
    CAsmOptionDlg(CPage1& page, bool english, QWidget* parent);
    const std::string& common() const { return common_; }
    std::string Preview() const;
    // Scripts act as the user: the output box's text and the check refresh the preview.
    bool SetItemText(int id, const std::string& text) override;
    bool SetCheck(int id, int state) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Refresh();

    CPage1& page_;
    std::string common_; // the assembler's project options and a blank, or empty
};

// The comma list of include folders (at most 64) or symbol definitions (at most 30).
class CListEditDlg : public plugin::COptionListDlg {
    Q_OBJECT

public:
    CListEditDlg(CProp_sheet& sheet, bool folders, std::string list, QWidget* parent);
};

class CStPage : public plugin::OptionPage {
    Q_OBJECT

public:
    CStPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& st_sheet() const { return sheet_; }

protected:
    // The folders of a combo's path exist or are made after asking; false refuses.
    bool EnsureOutput(int combo);
    bool Refuse(const plugin::ListRefusal& refusal) const;

private:
    CProp_sheet& sheet_;
};

class CPage1 : public CStPage {
    Q_OBJECT

public:
    explicit CPage1(CProp_sheet& sheet);

    // What the assembler-output options dialog edits; the working copy takes them on apply.
    const plugin::StringList& output_history() const { return output_history_; }
    std::string current_output;
    int use_common = 1;

    void MarkChanged() { Changed(); }

protected:
    void InitControls() override;
    void ShowPage() override;
    bool ApplyPage() override;

private:
    void TabChanged(int edit, int item);
    void OpenAsmOptions();

    plugin::StringList output_history_;
    int kanji_ = 0;
    bool setting_text_ = true; // the page writes the tab fields: their handlers rest
};

class CPage2 : public CStPage {
    Q_OBJECT

public:
    explicit CPage2(CProp_sheet& sheet);
    void OnReset();

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void EditList(int combo, int item);
    void SaveOptionData();

    bool save_disabled_ = false;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

public:
    CProp_sheet(StPlugin& plugin, const QvToolContext& ctx, QWidget* parent = nullptr);
    ~CProp_sheet() override;

    StPlugin& plugin() const { return plugin_; }
    const QvToolContext& context() const { return ctx_; }
    bool english() const { return plugin_.text().offset() != 0; }
    bool source_mode() const { return plugin_.source_mode(); }
    // The section of an option data file: "Options.ST" and the series word.
    std::string OptionDataSection() const;

    CPage1& page1() { return page1_; }
    CPage2& page2() { return page2_; }

    bool FinalStep(plugin::OptionPage& page) override;

private:
    void CarryIntoSources();

    StPlugin& plugin_;
    const QvToolContext& ctx_;
    CPage1 page1_;
    CPage2 page2_;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunStSheet(StPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::stq3v0p
