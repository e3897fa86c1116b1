// The source-file rename dialogs of a layered document: the list of its source files
// (CSrcRenameDlg, 218), one file (CSrcFileRenameDlg, 396), several files at once
// (CMultiSrcRenameDlg, 447); the user comment symbol is edited in the source tools' comment
// format dialog. The rules are CSrcRenameModel's (ide/document/source_rename.h); these classes
// show them.
#pragma once

#include "ide/document/source_rename.h"
#include "ide/util/windows/qlw_dialog.h"

#include <memory>
#include <string>

class CQlwRadioButton;
class CQlwSizeGrip;

namespace q3v::ide {

class CQuilloDoc;
class CSrcRenameList;

inline constexpr int kIddSrcRename = 218;
inline constexpr int kIddSrcFileRename = 396;
inline constexpr int kIddMultiSrcRename = 447;

inline constexpr int kIdcSrcNoSplit = 1001;
inline constexpr int kIdcSrcDeleteOld = 1009;
inline constexpr int kIdcSrcSelectAll = 1012;
inline constexpr int kIdcSrcSymbolSet = 1012;
inline constexpr int kIdcSrcBrowse = 1014;
inline constexpr int kIdcSrcKindFirst = 1017;
inline constexpr int kIdcSrcKindUser = 1021;
inline constexpr int kIdcSrcList = 1049;
inline constexpr int kIdcSrcSizeGrip = 1199;
inline constexpr int kIdcSrcCurrentName = 1264;
inline constexpr int kIdcSrcTitle = 1265;
inline constexpr int kIdcSrcName = 1266;
inline constexpr int kIdcSrcKeepStructure = 1273;
inline constexpr int kIdcSrcApply = 1275;
inline constexpr int kIdcSrcUserSymbol = 1289;
inline constexpr int kIdcSrcFolder = 1297;

inline constexpr unsigned kHelpSrcRename = 5050;
inline constexpr unsigned kHelpSrcFileRename = 5060;
inline constexpr unsigned kHelpMultiSrcRename = 5070;

extern const ui::DialogTemplate kSrcRenameTemplate;
extern const ui::DialogTemplate kSrcFileRenameTemplate;
extern const ui::DialogTemplate kMultiSrcRenameTemplate;

// What both sub-dialogs share: the folder button, the comment kinds and the symbol setting.
class CSrcRenameFormDlg : public CQlwDialog {
    Q_OBJECT
public:
    CSrcRenameFormDlg(const ui::DialogTemplate& tmpl, CSrcRenameModel& model, QWidget* parent);

protected:
    bool OnInitDialog() override;
    // The folder, the comment kind and the user symbol of either form.
    void ExchangeCommon(ui::DataExchange& dx, std::string& folder, int& radio, std::string& symbol);
    void FocusFor(SrcFocus focus);
    CSrcRenameModel& model_;

private:
    void OnBrowse();
    void OnSymbolSetting(bool fromRadio);
    CQlwRadioButton* userRadio_ = nullptr;
};

class CSrcFileRenameDlg : public CSrcRenameFormDlg {
    Q_OBJECT
public:
    CSrcFileRenameDlg(CSrcRenameModel& model, QWidget* parent);
    SrcOneFileForm m_form;
    bool SetItemText(int id, const std::string& utf8) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
};

class CMultiSrcRenameDlg : public CSrcRenameFormDlg {
    Q_OBJECT
public:
    CMultiSrcRenameDlg(CSrcRenameModel& model, QWidget* parent);
    SrcMultiFileForm m_form;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
};

class CSrcRenameDlg : public CQlwDialog {
    Q_OBJECT
public:
    CSrcRenameDlg(CQuilloDoc& doc, SrcRenameViewState view, SrcRenamePrompts& prompts,
                  SrcRenameSizes& sizes, QWidget* parent = nullptr);
    ~CSrcRenameDlg() override;

    CSrcRenameModel m_model;

    // The list's rows as the model has them, selections included.
    CSrcRenameList* List() const;
    // Button 1 and the list's double click.
    void OnRename();
    void OnDblClk();
    // The end of a label edit of row `row` (null: cancelled); true when the row took it.
    bool EndLabelEdit(int row, const std::string* text);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    friend class CSrcRenameList;
    void FillList();
    void ShowRows();
    void ReadSelection();
    void SelectRow(int row);
    void OnNoSplit();
    void OnSelectAll();
    void OnApply();
    void RenameOne();
    void RenameSelected();
    void KeepSizes();

    SrcRenameSizes& sizes_;
    CQlwSizeGrip* grip_ = nullptr;
    QSize minimum_;
    QSize laidOut_;
    bool sized_ = false;
};

} // namespace q3v::ide
