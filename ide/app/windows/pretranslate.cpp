#include "ide/app/windows/pretranslate.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/main_frame.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/util/windows/qlw_dialog.h"
#include "ui/core/dispatcher.h"
#include "ui/qt/win_app.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace q3v::ide::app {

ShortcutKeyHook::ShortcutKeyHook(ui::WinApp& app, CMainFrame& frame) : app_(app), frame_(frame) {
    token_ = app_.AddKeyHandler([this](QObject*, const ui::KeyStroke& key, bool down) {
        if (!down || key.vk == ui::kVkNone || QApplication::activePopupWidget())
            return false;
        AppMessage m;
        m.kind = (key.mods & ui::kModAlt) ? AppMessage::Kind::sys_key_down : AppMessage::Kind::key_down;
        m.code = key.vk;
        m.mods = key.mods;
        return translator_.PreTranslateMessage(m);
    });
}

ShortcutKeyHook::~ShortcutKeyHook() {
    app_.RemoveKeyHandler(token_);
}

namespace {

CompletionController* ActiveCompletion(CMainFrame& frame) {
    auto* child = dynamic_cast<CChildFrame*>(frame.MDIGetActive());
    QuilloViewWindow* pane = child ? child->ActivePane() : nullptr;
    return pane ? &pane->Completion().Controller() : nullptr;
}

} // namespace

bool ShortcutKeyHook::IsCompletionListShown() {
    CompletionController* c = ActiveCompletion(frame_);
    return c && c->ListShown();
}

bool ShortcutKeyHook::IsArgumentHintShown() {
    CompletionController* c = ActiveCompletion(frame_);
    return c && c->HintShown();
}

void ShortcutKeyHook::CloseCompletionList() {
    if (CompletionController* c = ActiveCompletion(frame_)) c->CloseList();
}

void ShortcutKeyHook::CloseArgumentHint() {
    if (CompletionController* c = ActiveCompletion(frame_)) c->CloseHint();
}

bool ShortcutKeyHook::HasModalDialog() {
    // A modal dialog (a key-capture field among them) keeps its keys.
    return QApplication::activeModalWidget() != nullptr || util::CurrentDialog() != nullptr;
}

void ShortcutKeyHook::PostCommand(unsigned command) {
    ui::WinApp* app = &app_;
    ui::GetDispatcher()->Post(nullptr, [app, command] { app->router().Execute(command, ui::CommandSource::key); });
}

void ShortcutKeyHook::SetStatusText(const std::string& text) {
    frame_.SetStatusText(text.c_str());
}

void ShortcutKeyHook::ShowHelpPrompt() {
    frame_.ShowHelpPrompt();
}

namespace {

constexpr unsigned kIdPrevPage = 30126;
constexpr unsigned kIdNextPage = 30127;

// Widgets that page or move with these keys themselves.
bool FocusKeepsKeys() {
    QWidget* w = QApplication::focusWidget();
    return w && (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w) ||
                 qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                 qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w));
}

} // namespace

const std::vector<FrameAccelerators::Entry>& FrameAccelerators::Table() {
    static const std::vector<Entry> table = {
        {ui::kVkPrior, 0, kIdPrevPage},
        {ui::kVkNext, 0, kIdNextPage},
        // Typing between insert and overwrite (the overwrite pane shows which).
        {ui::kVkInsert, 0, kIdToggleInsert},
    };
    return table;
}

unsigned FrameAccelerators::CommandFor(unsigned vk, unsigned mods) {
    for (const Entry& e : Table())
        if (e.vk == vk && e.mods == mods) return e.command;
    return 0;
}

FrameAccelerators::FrameAccelerators(ui::WinApp& app) : app_(app) {
    token_ = app_.AddKeyHandler([this](QObject*, const ui::KeyStroke& key, bool down) {
        if (!down || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
            util::CurrentDialog() || FocusKeepsKeys())
            return false;
        const unsigned command = CommandFor(key.vk, key.mods);
        return command != 0 && app_.router().Execute(command, ui::CommandSource::key) ==
                                   ui::CommandResult::ran;
    });
}

FrameAccelerators::~FrameAccelerators() {
    app_.RemoveKeyHandler(token_);
}

} // namespace q3v::ide::app
