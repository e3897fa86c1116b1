/*
 * Routes status and progress requests to one status bar. The constructor installs the object as
 * both services and keeps the former ones; the destructor restores them only where this object is
 * still the current one. Messages and prompts go out through message_, pane texts and progress go
 * directly to bar_.
 */
#include "ui/qt/status_service.h"

#include "ui/core/string_table.h"
#include "ui/qt/status_bar.h"

#include <QProgressBar>

namespace q3v::ui {

StatusBarService::StatusBarService(StatusBar& bar, std::function<void(const QString&)> message)
    : bar_(bar), message_(std::move(message)), previous_status_(SetStatusService(this)),
      previous_progress_(SetProgressService(this)) {}

StatusBarService::~StatusBarService() {
    if (GetStatusService() == this) SetStatusService(previous_status_);
    if (GetProgressService() == this) SetProgressService(previous_progress_);
}

QString StatusBarService::PromptText(unsigned id) {
    const auto text = LoadString(static_cast<int>(id));
    if (!text) return {};
    const std::string_view s = *text;
    // Only the first line is the prompt: "Open a file\nOpen" gives "Open a file".
    const auto end = s.find('\n');
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(end == std::string_view::npos ? s.size() : end));
}

void StatusBarService::SetMessage(const std::string& text) {
    message_(text.empty() ? PromptText(kIdsIdleMessage) : QString::fromStdString(text));
}

void StatusBarService::ShowPrompt(unsigned id) { message_(PromptText(id)); }

void StatusBarService::SetPaneText(unsigned id, const std::string& text) {
    bar_.SetPaneText(bar_.CommandToIndex(id), QString::fromStdString(text));
}

void StatusBarService::Begin(const std::string& text, int range) {
    if (QProgressBar* p = bar_.ShowProgress()) {
        // A range of 0 to 0 would turn QProgressBar into a busy indicator, so the maximum is at
        // least 1.
        p->setRange(0, std::max(1, range));
        p->setValue(0);
        p->setFormat(QString::fromStdString(text));
        p->setTextVisible(!text.empty());
    }
}

void StatusBarService::SetPos(int pos) {
    // QProgressBar ignores values outside its range; clamped, position 15 of 10 shows as 10.
    if (QProgressBar* p = bar_.Progress()) p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
}

void StatusBarService::End() { bar_.HideProgress(); }

} // namespace q3v::ui
