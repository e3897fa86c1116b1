// q3vkeyworddialogs: the keyword-list and comment-format dialogs in a window of their own for
// the keyword-dialogs scenario (the environment's pages that open them come later). Each
// command opens one dialog with the data its caller would give it; the words or the format
// confirmed go to the status pane.
#include "ide/tools/windows/comment_symbol_dlg.h"
#include "ide/tools/windows/keyword_edit_dlg.h"
#include "platform/codepage.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <functional>

namespace {

using namespace q3v::ide::tools;

// Command attaches these numbers to the menu actions as the property q3vCommandId, so an action
// can be told by number instead of by its Japanese text.
enum : int { kCompletion = 32951, kReserved = 32952, kComment = 32953 };

class Frame : public QMainWindow {
public:
    Frame() {
        setObjectName("keyword-dialogs");
        setWindowTitle("Keyword dialogs");
        // Created without a parent; the status bar takes it over in addWidget and deletes it with
        // the window.
        status_ = new QLabel("Ready");
        statusBar()->addWidget(status_, 1);
        QMenu* menu = menuBar()->addMenu("ﾀﾞｲｱﾛｸﾞ(&D)");
        Command(menu, "ﾕｰｻﾞｰ設定...", kCompletion, [this] { RunKeywords(kKeywordKindCompletion); });
        Command(menu, "C言語予約語...", kReserved, [this] { RunKeywords(kKeywordKindReserved); });
        Command(menu, "ｺﾒﾝﾄ記号...", kComment, [this] {
            // A new string for each opening, so a format confirmed earlier is not offered again.
            // The dialog edits it in place, and the text shown afterwards is the confirmed one.
            std::string format = "/* %s */";
            Show(RunCommentSymbolDlg(this, format) ? "ｺﾒﾝﾄ " + format : "ｷｬﾝｾﾙ");
        });
    }

private:
    void Command(QMenu* menu, const QString& text, int id, std::function<void()> run) {
        QAction* a = menu->addAction(text);
        a->setProperty("q3vCommandId", id);
        connect(a, &QAction::triggered, this, std::move(run));
    }
    void Show(const std::string& text) { status_->setText(QString::fromStdString(text)); }
    // The dialog's word lists hold CP932 text, while the status pane takes UTF-8. Words are
    // converted on the way in and back again on the way out; one that does not convert back is
    // shown with its bytes as they are.
    void RunKeywords(int kind) {
        CKeywordEditDlg dlg(kind, this);
        // Only the completion list starts with words of its own here. The conversion result is
        // dereferenced unchecked, so a word added to this line must exist in CP932.
        if (kind == kKeywordKindCompletion) dlg.m_page1 = {"#define", "#include", *q3v::platform::utf8_to_cp932("割込み")};
        if (dlg.DoModal() != q3v::ui::kIdOk) return Show("ｷｬﾝｾﾙ");
        std::string words;
        // Joins the words of both pages in page order with single spaces: {a, b} and {c} give "a b
        // c".
        for (const auto* page : {&dlg.m_page1, &dlg.m_page2})
            for (const std::string& w : *page) words += (words.empty() ? "" : " ") + q3v::platform::cp932_to_utf8(w).value_or(w);
        // Shows just the part after the last slash, so the message does not depend on the folder.
        const size_t slash = dlg.m_fileName.find_last_of('/');
        Show(words + " | " + (slash == std::string::npos ? dlg.m_fileName : dlg.m_fileName.substr(slash + 1)));
    }
    QLabel* status_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    q3v::ui::SetUpJapaneseUi(app);
    q3v::ui::InstallQtPromptPresenter();
    // Built after the QApplication, which Qt requires before any widget, and registered with the
    // scenario code before a run is requested.
    Frame frame;
    using namespace q3v::ui::testing;
    ServeDialogStepsOnOpenDialogs();
    SetScenarioMainWindow(&frame);
    RunScenarioIfRequested(app);
    frame.resize(700, 480);
    frame.show();
    return app.exec();
}
