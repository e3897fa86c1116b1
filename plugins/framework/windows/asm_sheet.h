// The assembler's option sheet: pages Output1, Output2 and Others over the working copy of
// the plug-in, the scope question of a single source and the question whether a change is
// carried into the sources' own sets.
#pragma once

#include "plugins/framework/raq3v0p/assembler_plugin.h"
#include "plugins/framework/windows/option_sheet.h"

#include <string>

namespace q3v::raq3v0p {

// The sheet's own id: scripts address it as "raq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProp_sheet;

// "Set options to <source>": OK goes on, Cancel refuses the apply.
class COptionScopeDlg : public ui::Dialog {
    Q_OBJECT

public:
    COptionScopeDlg(std::string source, bool english, QWidget* parent);

protected:
    bool OnInitDialog() override;

private:
    std::string source_;
};

// "Carry the change into <source> too?": 1 yes, 3 yes to all, 2 no, 1027 no to all.
class CSourceApplyDlg : public ui::Dialog {
    Q_OBJECT

public:
    CSourceApplyDlg(std::string source, bool english, QWidget* parent);

protected:
    bool OnInitDialog() override;

private:
    std::string source_;
};

class CAsmPage : public plugin::OptionPage {
    Q_OBJECT

public:
    CAsmPage(CProp_sheet& sheet, int index, const ui::DialogTemplate& tmpl);
    CProp_sheet& asm_sheet() const { return sheet_; }

protected:
    // A history combo's output folder or file is created when missing; false refuses.
    bool EnsureOutput(int combo, bool is_folder);

private:
    CProp_sheet& sheet_;
};

class CPage1 : public CAsmPage {
    Q_OBJECT

public:
    explicit CPage1(CProp_sheet& sheet);

protected:
    void InitControls() override;
    void ShowPage() override;
    bool ApplyPage() override;

private:
    void EnableErrorGroup();
};

class CPage2 : public CAsmPage {
    Q_OBJECT

public:
    explicit CPage2(CProp_sheet& sheet);

protected:
    void InitControls() override;
    void ShowPage() override;
    bool ApplyPage() override;

private:
    void EnablePrintGroup();
    void NumberChanged(int edit, int item);
    bool writing_ = false; // the page writes the numbers: the edits' handlers rest
};

class COthers : public CAsmPage {
    Q_OBJECT

public:
    explicit COthers(CProp_sheet& sheet);
    void OnReset();

protected:
    void InitControls() override;
    bool ApplyPage() override;

private:
    void EditList(int combo, int item);
    void ReadOptionData();
    void SaveOptionData();

    int kanji_ = 0;
    int sfr_ = 1;
    bool save_disabled_ = false;
};

class CProp_sheet : public plugin::OptionSheet {
    Q_OBJECT

public:
    CProp_sheet(AssemblerPlugin& plugin, const QvToolContext& ctx, bool single_source,
                QWidget* parent = nullptr);
    ~CProp_sheet() override;

    AssemblerPlugin& plugin() const { return plugin_; }
    const QvToolContext& context() const { return ctx_; }
    bool single_source() const { return single_; }
    bool english() const { return plugin_.text().offset() != 0; }
    int series_index() const { return plugin_.module().series_index; }
    // The current build mode's debug flag.
    int debug_flag() const;

    CPage1& page1() { return page1_; }
    CPage2& page2() { return page2_; }
    COthers& others() { return others_; }

    bool FinalStep(plugin::OptionPage& page) override;

private:
    void ApplyToSourceSets(bool show_limits);

    AssemblerPlugin& plugin_;
    const QvToolContext& ctx_;
    bool single_;
    CPage1 page1_;
    CPage2 page2_;
    COthers others_;
};

// Code 4's sheet on the working copy the plug-in prepared: 1 OK, 0 Cancel, -1 without a
// window system.
int32_t RunAssemblerSheet(AssemblerPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::raq3v0p
