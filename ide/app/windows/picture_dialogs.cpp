#include "ide/app/windows/picture_dialogs.h"

#include "ide/view/quillo_view_env.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QImage>
#include <QListWidget>
#include <QVBoxLayout>

namespace q3v::ide::app {

bool ReadPictureAsPng(const std::string& path, std::string& png) {
    QImage image;
    if (!image.load(QString::fromStdString(path))) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return false;
    png = bytes.toStdString();
    return true;
}

PasteSpecialDlg::PasteSpecialDlg(bool picture, bool text, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("pasteSpecial"));
    setWindowTitle(QString::fromUtf8("形式を選択して貼り付け"));
    auto* layout = new QVBoxLayout(this);
    list_->setObjectName(QStringLiteral("id1000"));
    auto add = [this](const char* label, int choice) {
        auto* item = new QListWidgetItem(QString::fromUtf8(label), list_);
        item->setData(Qt::UserRole, choice);
    };
    if (picture) add("ﾋﾟｸﾁｬ (PNG)", kPasteSpecialObject);
    if (text) add("ﾃｷｽﾄ", kPasteSpecialText);
    list_->setCurrentRow(0);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

int PasteSpecialDlg::Choice() const {
    if (result() != QDialog::Accepted || !list_->currentItem()) return kPasteSpecialCancelled;
    return list_->currentItem()->data(Qt::UserRole).toInt();
}

} // namespace q3v::ide::app
