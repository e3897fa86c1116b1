// CQuilloPrintDlg: the print options dialog (template 175). It chooses the printer itself
// (the system's printers and "PDF") and sets what the page engine prints: the range, line
// numbers, layers, the print font, wrapping, header and footer; its Preview button stores
// like OK and asks for the preview instead of printing. CHeaderFooterDlg (template 183)
// edits the header and footer on the print options dialog's copies.
#pragma once

#include "ide/util/windows/qlw_dialog.h"
#include "ide/util/command_ids.h"

#include <QFont>

#include <string>

class QPrinter;

namespace q3v::ide {

class CQuilloDoc;
class CQuilloView;

inline constexpr int kIddPrint = 175;
inline constexpr int kIddHeaderFooter = 183;
inline constexpr unsigned kHelpPrintDialog = 5090;
inline constexpr unsigned kHelpHeaderFooter = 5110;

// The header or footer as both dialogs hold it.
struct PageTextCopy {
    std::string text;
    int position = 0; // 0 left, 1 centre, 2 right
    int rule = 0;
    int fullPath = 0;
    int sourceFullPath = 0;
    std::string face;
    int size = 0; // tenths of a point
};

// "%d point" of a size in tenths.
std::string PointText(int tenths);
// The level limit as the print options dialog reads it: the first 8 characters, decimal
// digits from the start; 127 when there are none.
int ParseLevelLimit(const std::string& text);

class CHeaderFooterDlg : public CQlwDialog {
    Q_OBJECT

public:
    explicit CHeaderFooterDlg(QWidget* parent = nullptr);
    ~CHeaderFooterDlg() override;

    PageTextCopy m_header, m_footer;
    static constexpr int kMaxText = 256;

    // Re-creates the header (or footer) label and edit for the position chosen in its combo
    // box, keeping the text.
    void RebuildEdit(bool footer);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnFont(bool footer);
    void ShowFonts();

    QFont m_editFont;
    QFont m_labelFont;
};

class CQuilloPrintDlg : public CQlwDialog {
    Q_OBJECT

public:
    CQuilloPrintDlg(CQuilloDoc* doc, QWidget* parent = nullptr);

    CQuilloDoc* m_pDoc = nullptr;
    // The printer: the one named when the dialog opens, the one chosen after OK.
    std::string m_printerName;
    std::string m_portName;
    // Paper and orientation chosen through the printer's properties.
    QPrinter* m_pPrinter = nullptr;

    // The copies the dialog works on.
    std::string m_printFace;
    int m_printSize = 0;
    PageTextCopy m_header, m_footer;

    // The platform's printer properties (button 1025); tests replace it.
    std::function<void(CQuilloPrintDlg&)> showProperties;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CQuilloView* View() const;
    void StoreOptions();
    void OnLineNumbers();
    void OnPrintHeaderFooter();
    void OnHeaderFooter();
    void OnPrintFont();
    void OnPreview();
    void OnPrinterChanged();
    void ShowPrintFont();
};

} // namespace q3v::ide
