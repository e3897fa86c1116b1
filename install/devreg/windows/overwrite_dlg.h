// COverwriteDlg: the question the versioned copy puts when a file exists already, with the
// versions of both files and the choices remembered for the run preselected.
#pragma once

#include "install/devreg/versioned_copy.h"
#include "ui/qt/dialog.h"

namespace q3v::ui {
class Dispatcher;
}

namespace q3v::install {

inline constexpr int kOverwriteTemplate = 148;
// Added to every template and string number for the English form.
inline constexpr int kEnglishOffset = 10000;

enum OverwriteControl : int {
    kIdcOverwriteNewer = 1030,
    kIdcOverwriteAlways = 1031,
    kIdcOverwriteNever = 1032,
    kIdcRemainingAsk = 1033,
    kIdcRemainingSame = 1034,
    kIdcExistingPath = 1035,
    kIdcSourceVersion = 1038,
    kIdcDestinationVersion = 1039,
    kIdcOverwriteMessage = 1040,
};

// The dialog template of a language (0 Japanese, 10000 English).
const ui::DialogTemplate& OverwriteTemplate(int language_offset);
// Message 17 (the new file is not newer) or 18 (it is), in the language.
std::string OverwriteMessage(bool source_newer, int language_offset);

class COverwriteDlg : public ui::Dialog {
  public:
    COverwriteDlg(const OverwriteQuestion& question, int language_offset, QWidget* parent = nullptr);
    COverwriteDlg(const OverwriteQuestion& question, int language_offset, QWidget* parent,
                  const ui::FontMetrics& metrics);

    int m_nOverwrite = 0; // 0 newer only, 1 always, 2 never
    int m_nRemaining = 0; // 0 ask every file, 1 same setting

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    OverwriteQuestion question_;
    int language_;
};

// Answers the copy's question with the dialog; from a worker thread the dialog runs on the
// user-interface thread through the dispatcher (the caller must not wait for that worker).
class DialogOverwritePrompt : public OverwritePrompt {
  public:
    DialogOverwritePrompt(QWidget* owner, int language_offset, ui::Dispatcher* dispatcher = nullptr)
        : owner_(owner), language_(language_offset), dispatcher_(dispatcher) {}
    OverwriteReply Ask(const OverwriteQuestion& question) override;

  private:
    QWidget* owner_;
    int language_;
    ui::Dispatcher* dispatcher_;
};

} // namespace q3v::install
