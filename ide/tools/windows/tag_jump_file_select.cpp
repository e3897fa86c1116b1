#include "ide/tools/windows/tag_jump_file_select.h"

#include "ui/qt/dialog.h"

#include <QPushButton>

#include <strings.h>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

const ui::DialogTemplate kTagJumpPanel = {
    .id = kIddTagJumpFileSelect,
    .caption = "",
    .cx = 260,
    .cy = 22,
    .controls = {
        {kIdcTagJumpPlaceholder, ControlKind::Static, "", {0, 0, 4, 4}, ui::kHidden},
        {kIdcTagJumpSourceFile, ControlKind::Button, "ｿｰｽ･ﾌｧｲﾙ(&S)", {4, 4, 70, 14}},
    }};

constexpr int kMaxTries = 260;

bool HasQlwExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
           strcasecmp(path.c_str() + dot, ".qlw") == 0;
}

} // namespace

CTagJumpQlwFileSelect::CTagJumpQlwFileSelect(bool open, const std::string& defaultExt,
                                             const std::string& fileName, unsigned flags,
                                             const std::string& filter, QWidget* owner)
    : CQlwFileOpenDlg(open, defaultExt, fileName, flags, filter, owner) {
    SetPanel(kTagJumpPanel);
    setWindowTitle("QLWﾌｧｲﾙの選択");
    OnNotify(kIdcTagJumpSourceFile, ui::kBnClicked, [this] { OnSourceFile(); });
}

void CTagJumpQlwFileSelect::OnInitDialog() {
    CQlwFileOpenDlg::OnInitDialog();
    setLabelText(QFileDialog::Accept, "QLWﾌｧｲﾙ(&I)");
}

void CTagJumpQlwFileSelect::OnSourceFile() {
    m_sourceFile = true;
    reject();
}

int ChooseQlwFileForTagJump(QWidget* owner, std::string& chosen) {
    for (int shown = 0; shown < kMaxTries; ++shown) {
        CTagJumpQlwFileSelect dlg(true, "QLW", "*.QLW", ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                                  "Quilloﾌｧｲﾙ(*.qlw)|*.qlw||", owner);
        const int r = dlg.DoModal();
        if (dlg.m_sourceFile) return kQlwFileOpenSource;
        if (r != ui::kIdOk) return kQlwFileCancelled;
        chosen = dlg.GetPathName();
        if (HasQlwExtension(chosen)) return kQlwFileChosen;
    }
    return kQlwFileCancelled;
}

} // namespace q3v::ide::tools
