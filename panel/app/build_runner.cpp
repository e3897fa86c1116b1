/*
 * Gives the two build interfaces their destructors and a runner that keeps the request and posts
 * result 0 without building anything.
 */
#include "panel/app/build_runner.h"

namespace q3v::panel::app {

BuildMessages::~BuildMessages() = default;
BuildRunner::~BuildRunner() = default;

void StandInBuildRunner::Start(const BuildRequest& request) {
    m_request = request;
    BuildMessages* to = request.messages;
    if (!to) return;
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->Post(request.window, [to] { to->OnBuildDone(0); });
}

} // namespace q3v::panel::app
