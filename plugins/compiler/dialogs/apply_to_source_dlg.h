// CApplyToSourceDlg: asks whether the changes just made to a build mode's options are carried
// into one source's own set too. Ends with 1 (yes), 607 (yes to all), 2 (no) or 609 (no to
// all).
#pragma once

#include "ui/qt/dialog.h"

#include <string>

namespace q3v::ccq3v0p {

inline constexpr int kApplyToSourceTemplate = 1040;
enum ApplyToSourceControl : int {
    kIdcApplySource = 1041, // the source's path (read-only)
    kIdYesToAll = 607,
    kIdNoToAll = 609,
};

// The template of a language offset (0 Japanese, 10000 English).
const ui::DialogTemplate& ApplyToSourceTemplate(int language_offset);

class CApplyToSourceDlg : public ui::Dialog {
public:
    CApplyToSourceDlg(std::string source, int language_offset, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    std::string source_;
};

} // namespace q3v::ccq3v0p
