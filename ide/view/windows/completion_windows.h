// The completion list and the argument hint as windows: frameless pop-ups that never take
// the focus (the editor keeps it), placed at the caret against the screen's available
// rectangle. ViewCompletion joins them to a view: it owns the document's candidate set and
// carries the view's keys and characters to the pop-ups' behaviour.
#pragma once

#include "ide/editor/completion_popups.h"
#include "ide/view/quillo_view.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QToolButton;

namespace q3v::ide {

// The caret's place on the screen: the top left of its cell and the line height.
struct CaretScreenSpot {
    QPoint topLeft;
    int lineHeight = 16;
};

class CCompletionListDlg : public QWidget, public CompletionListWindow {
    Q_OBJECT
  public:
    CCompletionListDlg(std::function<CaretScreenSpot()> caret, QWidget* owner);
    bool Open() override;
    void Close() override;
    void SetItems(const std::vector<std::string>& items) override;
    std::vector<std::string> Items() const override;
    int Selected() const override;
    void Select(int index) override;
    void PlaceAtCaret() override;
    // A double-click on an item completes with it.
    std::function<void()> onChoose;
    QListWidget* List() const { return m_list; }

  private:
    std::function<CaretScreenSpot()> m_caret;
    QListWidget* m_list;
};

class CArgHintDlg : public QWidget, public ArgHintWindow {
    Q_OBJECT
  public:
    CArgHintDlg(std::function<CaretScreenSpot()> caret, QWidget* owner);
    bool Open() override;
    void Close() override;
    void SetText(const std::string& prototype) override;
    void EnableSpin(bool on) override;
    void PlaceAtCaret() override;
    // The spin's step (+1 down, -1 up).
    std::function<void(int)> onSpin;
    QString Text() const;
    bool SpinEnabled() const;

  private:
    std::function<CaretScreenSpot()> m_caret;
    QLabel* m_text;
    QToolButton* m_up;
    QToolButton* m_down;
    size_t m_bytes = 0;
};

// Text between the view (CP932) and the pop-ups (Unicode).
QString FromCp932(const std::string& text);
std::string ToCp932(const QString& text);

class ViewCompletion : public CQuilloView::CompletionHooks, public CompletionEditor {
  public:
    // `window` is the view's window widget (the pop-ups' owner and the caret's frame).
    ViewCompletion(CQuilloView& view, QWidget* window);
    ~ViewCompletion() override;

    // CQuilloView::CompletionHooks
    bool BeforeKeyDown(unsigned vk) override;
    bool BeforeEnter() override;
    void BeforeBackspace() override;
    void AfterChar(unsigned ch) override;
    void CloseAll() override;

    // CompletionEditor
    bool CanComplete() override;
    bool CaretLineCode(std::string& text) override;
    std::string LastWordAbove() override;
    CaretPlace Caret() override;
    int InsertAtCaret(const std::string& text) override;
    void ShowMessage(int id) override;
    void MoveCaretToColumn(int column) override;

    CompletionController& Controller() { return *m_controller; }
    CCompletionListDlg& ListWindow() { return *m_listWindow; }
    CArgHintDlg& HintWindow() { return *m_hintWindow; }
    // The document's definitions scanned again (when it changed since the last scan).
    void RebuildCandidates(bool always = false);

    // The environment's candidates beyond the document's own text. `workspaceCandidates`
    // fills the set for a document of the open workspace (the workspace's function
    // information and the current project's keyword records) and answers whether the
    // function information held a record, in which case the text is not scanned;
    // `extraWords` are offered after the reserved words (the device's register names).
    static inline std::function<bool(CQuilloDoc&, CandidateSet&)> workspaceCandidates;
    static inline std::function<std::vector<std::string>()> extraWords;
    // Moved on whenever what the two give may have changed.
    static inline long long generation = 0;

  private:
    void ReadSettings();
    CaretScreenSpot CaretSpot() const;
    CQuilloView& m_view;
    QWidget* m_window;
    CandidateSet m_candidates;
    long long m_builtVersion = -1;
    long long m_builtGeneration = -1;
    std::unique_ptr<CCompletionListDlg> m_listWindow;
    std::unique_ptr<CArgHintDlg> m_hintWindow;
    std::unique_ptr<CompletionController> m_controller;
};

} // namespace q3v::ide
