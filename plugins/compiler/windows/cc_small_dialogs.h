// The compiler sheet's small dialogs: the list editor of the define, undefine and include
// lists (on the framework's list editor), the input of one entry, the question whether a C
// source's options are its own or the project's, and the assembler options of an assembler
// source output.
#pragma once

#include "plugins/compiler/windows/cc_list_rules.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/windows/list_editor.h"
#include "ui/qt/dialog.h"

#include <string>

namespace q3v::ccq3v0p {

inline constexpr int kScopeTemplate = 1032;
inline constexpr int kAsmOptionTemplate = 1034;
inline constexpr int kListEditTemplate = 1036;
inline constexpr int kAddOptionTemplate = 1037;

enum SmallDialogControl : int {
    kIdcScopeSource = 751,
    kIdScopeAll = 752, // "set as all option": the edit becomes the build mode's set
    kIdcListEntries = 620,
    kIdcListAdd = 622,
    kIdcListUp = 624,
    kIdcListDelete = 626,
    kIdcListDown = 628,
    kIdcListSubfolders = 630,
    kIdcAddOptionText = 640,
    kIdcAsmPreview = 568,
    kIdcAsmUseCommon = 571,
    kIdcAsmText = 574,
};

// The templates of a language offset (0 Japanese, 10000 English).
const ui::DialogTemplate& ScopeTemplate(int language_offset);
const ui::DialogTemplate& AsmOptionTemplate(int language_offset);
const ui::DialogTemplate& ListEditTemplate(int language_offset);
const ui::DialogTemplate& AddOptionTemplate(int language_offset);

// One entry's input: shows the initial text; after OK text() is the edited text.
class CAddOptionDlg : public ui::Dialog {
    Q_OBJECT

public:
    CAddOptionDlg(std::string initial, int language_offset, QWidget* parent = nullptr);
    const std::string& text() const { return text_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string text_;
};

// Asked when the options of a C source are opened: 1 (OK) or 2 (Cancel) keep the edit in the
// source's own set, kIdScopeAll makes it the build mode's set.
class COptionScopeDlg : public ui::Dialog {
    Q_OBJECT

public:
    COptionScopeDlg(std::string source, int language_offset, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    std::string source_;
};
using CSourceOptionTargetDlg = COptionScopeDlg;

// The list editor of one list (ListSettings): OK checks the joined entries with
// CheckListText and the list's limits and shows the list's message for a refusal. Add is the
// subclass's.
class CListEditDlg : public plugin::COptionListDlg {
    Q_OBJECT

public:
    CListEditDlg(const ListEditSettings& settings, const plugin::PluginText& text,
                 std::string base_folder, std::string list, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The entry Add puts before the selected row; empty adds nothing.
    virtual std::string Add() = 0;
    // The text that replaces the selected entry (double-click); empty removes the entry.
    virtual std::string Edit(const std::string& current) = 0;

    const plugin::PluginText& text_;
    std::string base_folder_;

private:
    static plugin::ListEditorRules Rules(const ListEditSettings& settings,
                                         CListEditDlg* self);
    void EditSelected();
    ListEditSettings settings_;
    std::string title_;
};

// Define and undefine lists: Add asks for the entry in CAddOptionDlg.
class CMacroListEditDlg : public CListEditDlg {
    Q_OBJECT

public:
    using CListEditDlg::CListEditDlg;

protected:
    std::string Add() override;
    std::string Edit(const std::string& current) override;
};

// Include folders: Add chooses a folder, Add subfolders is offered.
class CIncludeListEditDlg : public CListEditDlg {
    Q_OBJECT

public:
    using CListEditDlg::CListEditDlg;

protected:
    std::string Add() override;
    std::string Edit(const std::string& current) override;
};

// The assembler options of an assembler source output: the use-common switch, the text (with
// the list's history) and the preview of both.
class CCAsmOptionDlg : public ui::Dialog {
    Q_OBJECT

public:
    CCAsmOptionDlg(std::string text, bool use_common, plugin::StringList history,
                   std::string common, int language_offset, QWidget* parent = nullptr);
    const std::string& text() const { return text_; }
    bool use_common() const { return use_common_; }

protected:
    bool OnInitDialog() override;

private:
    void UpdatePreview();

    std::string text_;
    bool use_common_;
    plugin::StringList history_;
    std::string common_;
};

} // namespace q3v::ccq3v0p
