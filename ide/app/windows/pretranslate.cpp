#include "ide/app/windows/pretranslate.h"

#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/main_frame.h"
#include "ide/editor/windows/quillo_view_window.h"
#include "ide/util/windows/qlw_dialog.h"
#include "ui/core/dispatcher.h"
#include "ui/qt/win_app.h"

#include <QApplication>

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

} // namespace q3v::ide::app
