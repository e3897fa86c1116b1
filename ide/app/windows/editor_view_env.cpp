#include "ide/app/windows/editor_view_env.h"

#include "ide/app/quillo_app.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/windows/quillo_view_window.h"
#include "ide/util/windows/default_beep.h"
#include "ui/core/command.h"
#include "ui/core/dispatcher.h"

#include <QApplication>
#include <QScreen>

namespace q3v::ide::app {

namespace {

int ScreenDpi(bool horizontal) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 96;
    return qRound(horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY());
}

} // namespace

CEditorViewEnv::CEditorViewEnv(SettingsReader& settings, CQuilloApp& app,
                               std::function<CChildFrame*(const CQuilloView&)> childOf)
    : settings_(settings), app_(app), childOf_(std::move(childOf)), fonts_(ScreenDpi(false)) {}

int CEditorViewEnv::ScreenDpiX() {
    return ScreenDpi(true);
}

int CEditorViewEnv::ScreenDpiY() {
    return ScreenDpi(false);
}

int CEditorViewEnv::UntitledNumber() {
    return app_.m_untitledNumber;
}

CQuilloView* CEditorViewEnv::FirstPane(const CQuilloView& view) {
    CChildFrame* child = childOf_(view);
    return child ? child->FirstPaneView() : nullptr;
}

ui::View* CEditorViewEnv::ActiveFrameView() {
    ui::CommandRouter* router = ui::GetCommandRouter();
    return router ? router->GetActiveView() : nullptr;
}

void CEditorViewEnv::UpdatePaneScrollBars(CQuilloView& view) {
    CChildFrame* child = childOf_(view);
    for (int r = 0; child && r < 2; ++r)
        if (QuilloViewWindow* p = child->Pane(r)) p->View().UpdateVScrollBar();
}

void CEditorViewEnv::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CEditorViewEnv::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

void CEditorViewEnv::Beep() { util::DefaultBeep(); }

void CEditorViewEnv::CloseCompletionPopups(CQuilloDoc& doc) {
    for (ui::View* v : doc.views())
        if (auto* qv = dynamic_cast<CQuilloView*>(v); qv && qv->m_pCompletion)
            qv->m_pCompletion->CloseAll();
}

void CEditorViewEnv::PostFileCheck(CQuilloView& view) {
    if (ui::Dispatcher* d = ui::GetDispatcher())
        d->Post(&view, [v = &view] { v->OnCheckFileChanged(); });
}

void CEditorViewEnv::ForgetView(CQuilloView& view) {
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->ForgetWindow(&view);
}

void CEditorViewEnv::ReloadFromDisk(CQuilloDoc& doc) { (void)doc; }

void CEditorViewEnv::CloseActiveDocument() {
    if (ui::CommandRouter* router = ui::GetCommandRouter())
        router->Execute(kIdFileClose, ui::CommandSource::menu);
}

} // namespace q3v::ide::app
