// CFontDlg: the environment's font dialog, reduced to a face and a size, with a button that
// makes the chosen font the editor's default. The editor font command and the print font ask
// for faces whose columns line up only (those of ui::FontDialog); the header and footer
// fonts take any face.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <QStringList>

#include <functional>
#include <string>

namespace q3v::ide {

inline constexpr int kIddFont = 259;
inline constexpr int kIdcFontFace = 1136;
inline constexpr int kIdcFontSize = 1138;
inline constexpr int kIdcSetAsDefault = 1012;
inline constexpr int kIdcFontSample = 1092;
// Below the sample: which installed face stands for one that is not installed.
inline constexpr int kIdcFontNote = 1093;
// Q2702: the default font changes.
inline constexpr int kMsgSetDefaultFont = 2056;
// Adds the dialog's texts to the string table (once; the dialog does it when made).
void RegisterFontStrings();
inline constexpr int kDetailSetDefaultFont = 1700;
// Help topics.
inline constexpr unsigned kHelpEditorFont = 5490;
inline constexpr unsigned kHelpPrintFont = 5100;

class CFontDlg : public CQlwDialog {
    Q_OBJECT

public:
    // `tenths`: the initial point size in tenths of a point.
    CFontDlg(std::string face, int tenths, bool fixedPitchOnly, QWidget* parent = nullptr);

    // The faces offered (UTF-8 names); tests put a list of their own here.
    static std::function<QStringList(bool fixedPitchOnly)> faceSource;

    // 0: button 1012 is offered; 1, 2, 3 (the print, header and footer fonts): it is not.
    int m_nDefaultButtonMode = 0;
    bool m_bSetAsDefault = false;
    // The font chosen (face, tenths of a point) after OK.
    std::string m_face;
    int m_size = 0;
    bool m_bFixedPitchOnly = false;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSetAsDefault();
    void UpdateSample();
};

} // namespace q3v::ide
