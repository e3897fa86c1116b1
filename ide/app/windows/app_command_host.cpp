#include "ide/app/windows/app_command_host.h"

#include "ide/app/app_help.h"
#include "ide/app/message_box.h"
#include "ide/app/quillo_app.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ui/qt/dialog.h"

#include <QApplication>

namespace q3v::ide::app {

AppCommandState COrvexAppCommandHost::State() {
    AppCommandState s;
    CQuilloDoc* active = editors_.ActiveDocument();
    ActiveViewFacts facts;
    facts.hasView = active != nullptr;
    facts.editorView = active != nullptr;
    facts.outputWindow = active && editors_.IsOutputWindow(active);
    s.activeViewKind = GetActiveViewKind(facts);
    s.outputWindowOpen = editors_.App().m_outputDocument != nullptr;
    return s;
}

void COrvexAppCommandHost::OpenOutputWindow() { ShowOutputWindow(editors_); }

void COrvexAppCommandHost::CloseOutputWindow() { app::CloseOutputWindow(editors_); }

void COrvexAppCommandHost::ShowMessage(int id) { ShowMessageBoxById(id); }

void COrvexAppCommandHost::ShowHelpTopic(unsigned topic) { ShowHelpContext(topic); }

// A dialog's own topic; else the topic of the active document window; else none.
unsigned COrvexAppCommandHost::ActiveHelpTopic() {
    if (auto* dialog = qobject_cast<ui::Dialog*>(QApplication::activeModalWidget()))
        if (dialog->help_context()) return dialog->help_context();
    if (frame_.MDIGetActive()) return CurrentWindowHelpTopic(State().activeViewKind);
    return 0;
}

void COrvexAppCommandHost::ShowHelpContents() { app::ShowHelpContents(); }

} // namespace q3v::ide::app
