/*
 * Runs the worker on its own thread while the dialog stays responsive, and brings its progress
 * back to the dialog as queued calls. OnInitDialog starts the thread, Progress queues each update,
 * and OnProgress applies it or, for -1, ends the dialog. The result is stored before the end
 * message is queued, so it is ready when the dialog closes.
 */
#include "install/devfilereg/copy_progress_dlg.h"

#include <QProgressBar>

#include "install/devfilereg/res/installer_templates.h"
#include "ui/core/dispatcher.h"

namespace q3v::install {

CCopyProgressDlg::CCopyProgressDlg(QWidget* parent, int file_count, std::function<int()> worker,
                                   std::atomic<int>& cancel, int language)
    : ui::Dialog(ProgressTemplate(language), parent), count_(file_count),
      worker_(std::move(worker)), cancel_(cancel) {
    OnNotify(kIdcProgressCancel, ui::kBnClicked, [this] { cancel_.store(1); });
}

CCopyProgressDlg::~CCopyProgressDlg() {
    // The worker uses this object, and destroying a joinable std::thread would end the program.
    // Joining first also means the worker can post nothing after ForgetWindow.
    if (thread_.joinable())
        thread_.join();
    if (ui::Dispatcher* d = ui::GetDispatcher())
        d->ForgetWindow(this);
}

bool CCopyProgressDlg::OnInitDialog() {
    if (auto* bar = ItemAs<QProgressBar>(kIdcProgress)) {
        // The count is cut to 16 bits: 65537 files would give a maximum of 1.
        bar->setRange(0, static_cast<int>(static_cast<uint16_t>(count_)));
        bar->setValue(0);
    }
    thread_ = std::thread([this] {
        int result = worker_ ? worker_() : 0;
        result_ = result;
        Progress(-1, "");
    });
    return ui::Dialog::OnInitDialog();
}

void CCopyProgressDlg::Progress(int index, std::string text) {
    auto call = [this, index, text = std::move(text)] { OnProgress(index, text); };
    if (ui::Dispatcher* d = ui::GetDispatcher())
        d->Post(this, std::move(call));
    else // the dialog must still see the end message
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void CCopyProgressDlg::OnProgress(int index, const std::string& text) {
    if (index == -1 && !ended_) {
        ended_ = true;
        EndDialog(ui::kIdOk);
    }
    if (auto* bar = ItemAs<QProgressBar>(kIdcProgress))
        bar->setValue(index);
    SetItemText(kIdcProgressText, text);
}

int CCopyProgressDlg::position() const {
    auto* bar = ItemAs<QProgressBar>(kIdcProgress);
    return bar ? bar->value() : -1;
}

} // namespace q3v::install
