// The compiler's option sheet: its pages over the sheet's edit copy of the option set in
// force (the current build mode's set, or a C source's own set), the pages' shared base and
// the sheet's apply step.
#pragma once

#include "plugins/compiler/compiler_plugin.h"
#include "plugins/compiler/windows/cc_apply.h"
#include "plugins/compiler/windows/cc_page_state.h"
#include "plugins/compiler/windows/cc_page_state_startup_others.h"
#include "plugins/framework/windows/option_sheet.h"

#include <cstdint>
#include <memory>

namespace q3v::ccq3v0p {

// The sheet's own id: scripts address it as "ccq3v0p/1", its pages by index.
inline constexpr int kSheetId = 1;

class CProparty_Hq;
class CCPageDebug;
class CCPageOutput;
class CCPageExtend;
class CCPageOthers;
class CCPageStartupRoutine;

// The pages' base: the sheet's edit copy, its history slots and flags, and showing a page
// state. Each page's UpdatePage computes its state from the edit copy, then shows it.
class CCPageBase : public plugin::OptionPage {
    Q_OBJECT

public:
    CCPageBase(CProparty_Hq& sheet, int index, const ui::DialogTemplate& tmpl);
    CProparty_Hq& cc_sheet() const { return sheet_; }
    SheetEdit& state() const;
    CCOptionSet& edit() const;
    // Recomputes and shows the page (reload: the history combo boxes are filled again).
    virtual void UpdatePage(int reload) = 0;
    // The state the page shows now (tests compare it with the widgets).
    virtual PageState ComputeState() const = 0;

protected:
    void InitControls() override { UpdatePage(1); }
    // The procedure page's anchor of this page in the help window.
    void ShowHelp() override;
    bool ApplyPage() override { return true; }
    void ShowPage() override { UpdatePage(reload_on_show_ ? 1 : 0); }
    void set_reload_on_show(bool on) { reload_on_show_ = on; }

    void SetPageModified();
    void ShowState(const PageState& state);
    std::string CommandLine() const;
    bool showing() const { return showing_; }

    void OnOptionCheck(int item, int box);
    void OnOptionRadio(int item, int control);
    void OnOptionChoice(int item, int combo);
    void OnNumberEdit(int item, int edit);
    void BindSlotCombo(int slot, int combo);
    // A browse button of a slot's combo box: the folder chooser titled with string
    // `title_id`, starting in the project folder; a chosen folder (with its final "/")
    // becomes the slot's text, then UpdatePage(1). A cancel changes nothing.
    void BindSlotBrowse(int slot, int button, int title_id);
    // The step a spin control makes from the item's value (a pre-step may move the value
    // first); the spin's own value when none is given.
    using SpinStep = int (*)(int spin, int value, int delta);
    // A number field with its spin control's arrows: the field takes `max_length`
    // characters, the spin goes from 0 to `max`; an arrow writes the field as if typed.
    void BindNumberSpin(int field, int spin, int item, int max, int max_length,
                        SpinStep step = nullptr);
    // A browse button of a slot's combo box that chooses a file: the open-file dialog with
    // filter string `filter_id`, titled with string `title_id`; a chosen file becomes the
    // slot's text, then UpdatePage(1). With the slot's file check the dialog opens again
    // until the file exists. A cancel changes nothing.
    void BindSlotFileBrowse(int slot, int button, int title_id, int filter_id);

  private:
    CProparty_Hq& sheet_;
    bool showing_ = false;
    bool reload_on_show_ = false;
};

class CCPagePreprocessor : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPagePreprocessor(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
};

class CCPageMemoryModel : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageMemoryModel(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
};

class CCPageDataAssign : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageDataAssign(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;

protected:
    bool OnInitDialog() override;
};

class CCPageOptimize : public CCPageBase {
    Q_OBJECT

public:
    explicit CCPageOptimize(CProparty_Hq& sheet);
    void UpdatePage(int reload) override;
    PageState ComputeState() const override;
    int group() const { return group_; }

protected:
    bool OnInitDialog() override;

private:
    int group_ = 0;
};

class CProparty_Hq : public plugin::OptionSheet {
    Q_OBJECT

public:
    CProparty_Hq(CompilerPlugin& plugin, const QvToolContext& ctx, QWidget* parent = nullptr);
    ~CProparty_Hq() override;

    CompilerPlugin& plugin() const { return plugin_; }
    const QvToolContext& context() const { return ctx_; }
    bool english() const { return plugin_.text().offset() != 0; }
    SheetEdit& edit_state() { return *edit_; }

    CCPagePreprocessor& preprocessor() { return preprocessor_; }
    CCPageMemoryModel& memory_model() { return memory_model_; }
    CCPageDataAssign& data_assign() { return data_assign_; }
    CCPageOptimize& optimize() { return optimize_; }
    CCPageDebug& debug() { return *debug_; }
    CCPageOutput& output() { return *output_; }
    CCPageExtend& extend() { return *extend_; }
    CCPageOthers& others() { return *others_; }
    CCPageStartupRoutine& startup_routine() { return *startup_routine_; }
    // What the Others and Startup Routine pages know of the device and the sheet's scope.
    PageFacts page_facts() const;
    // The section of an option data file: "Options.CC" + the series word.
    std::string OptionFileSection() const;
    // The sheet edits the own set of a C source.
    bool own_c_set() const;

    bool FinalStep(plugin::OptionPage& page) override;
    // The answers of the apply's dialogs; a test may put a script in their place.
    void set_questions(SheetQuestions* questions) { questions_ = questions; }

private:
    // The edit is made first, so that the sheet's machinery can be given its edit copy.
    CProparty_Hq(std::unique_ptr<SheetEdit> edit, CompilerPlugin& plugin, const QvToolContext& ctx,
                 QWidget* parent);

    std::unique_ptr<SheetEdit> edit_;
    CompilerPlugin& plugin_;
    const QvToolContext& ctx_;
    CCPagePreprocessor preprocessor_;
    CCPageMemoryModel memory_model_;
    CCPageDataAssign data_assign_;
    CCPageOptimize optimize_;
    std::unique_ptr<CCPageDebug> debug_;
    std::unique_ptr<CCPageOutput> output_;
    std::unique_ptr<CCPageExtend> extend_;
    std::unique_ptr<CCPageOthers> others_;
    std::unique_ptr<CCPageStartupRoutine> startup_routine_;
    SheetQuestions* questions_ = nullptr;
};

// Code 4's sheet: 1 OK, 0 Cancel, -1 without a window system.
int32_t RunCompilerSheet(CompilerPlugin& plugin, QvToolContext* ctx);

} // namespace q3v::ccq3v0p
