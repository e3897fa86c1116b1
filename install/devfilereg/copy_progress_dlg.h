// CCopyProgressDlg: the modal dialog that runs a copy on a worker thread, shows which file
// is copied and how far the copy has come, and closes only on the worker's end message.
// Cancel (and nothing else: not Escape, not the window's close button) sets the cancel flag
// the worker reads between files.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "install/devreg/package_copy.h"
#include "ui/qt/dialog.h"

namespace q3v::install {

class CCopyProgressDlg : public ui::Dialog, public CopyProgressSink {
  public:
    // `worker` runs on the worker thread; `cancel` is the flag it reads.
    CCopyProgressDlg(QWidget* parent, int file_count, std::function<int()> worker,
                     std::atomic<int>& cancel, int language);
    ~CCopyProgressDlg() override;

    // The progress message, from any thread: -1 ends the dialog.
    void Progress(int index, std::string text) override;
    int worker_result() const { return result_; }
    int position() const;
    std::string text() const { return ItemText(1025); }

  protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

  private:
    void OnProgress(int index, const std::string& text);
    int count_;
    std::function<int()> worker_;
    std::atomic<int>& cancel_;
    std::thread thread_;
    int result_ = 0;
    bool ended_ = false;
};

} // namespace q3v::install
