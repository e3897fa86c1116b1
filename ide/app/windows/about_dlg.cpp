/*
 * Builds the About dialog from a template whose version line is replaced before the dialog is
 * constructed, then fills two trees when the dialog initializes. The project and device objects
 * are kept by reference and read at that point, so they must live at least that long. The gathered
 * data stays in the dialog for its accessor.
 */
#include "ide/app/windows/about_dlg.h"

#include "ide/app/windows/res/shell_templates.h"

#include <QTreeWidget>

namespace q3v::ide::app {

namespace {

constexpr size_t kVersionLine = 1; // the template's control that holds the version line

// Each item becomes a top-level row with one child; the parent passed to each constructor takes
// ownership, so nothing is deleted here.
void Fill(QTreeWidget* tree, const std::vector<AboutTreeItem>& items) {
    if (!tree) return;
    for (const AboutTreeItem& item : items) {
        auto* top = new QTreeWidgetItem(tree, {QString::fromStdString(item.text)});
        new QTreeWidgetItem(top, {QString::fromStdString(item.child)});
    }
}

} // namespace

ui::DialogTemplate AboutTemplate(const std::string& program) {
    ui::DialogTemplate t = kAboutDlgTemplate;
    // An empty version line leaves the template's own text in place.
    if (const std::string line = OwnVersionLine(program); !line.empty())
        t.controls[kVersionLine].text = line;
    return t;
}

CAboutDlg::CAboutDlg(QWidget* parent, const AboutProject& project, AboutDeviceFile& device,
                     const std::string& program)
    : ui::Dialog(AboutTemplate(program), parent), project_(project), device_(device) {}

bool CAboutDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    auto* tools = ItemAs<QTreeWidget>(kIdcToolTree);
    auto* device = ItemAs<QTreeWidget>(kIdcDeviceTree);
    for (QTreeWidget* tree : {tools, device})
        if (tree) tree->setRootIsDecorated(true);
    if (device) {
        device->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        device->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    data_ = GatherAboutData(project_, device_);
    Fill(tools, data_.tools);
    // Without device data the device tree simply stays empty.
    if (data_.device) Fill(device, {*data_.device});
    return true;
}

} // namespace q3v::ide::app
