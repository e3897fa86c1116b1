// The picture side of the editor's object commands on the window layer: a picture file read
// in any format Qt reads and stored as PNG, and the small paste-special dialog that offers
// the clipboard's picture and its text.
#pragma once

#include <QDialog>

#include <string>

class QListWidget;

namespace q3v::ide::app {

// The picture in `path` as PNG bytes; false when the file is no picture Qt can read.
bool ReadPictureAsPng(const std::string& path, std::string& png);

// "形式を選択して貼り付け": the picture (when offered) and "ﾃｷｽﾄ" (when offered), the first
// preselected; a double-click chooses too.
class PasteSpecialDlg : public QDialog {
public:
    PasteSpecialDlg(bool picture, bool text, QWidget* parent = nullptr);
    // kPasteSpecialObject, kPasteSpecialText, or kPasteSpecialCancelled (also when nothing
    // was offered).
    int Choice() const;
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_;
};

} // namespace q3v::ide::app
