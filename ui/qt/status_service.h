// The Qt form of the status and progress services: the message pane and indicator panes of a
// frame's status bar, and the progress bar inside its message pane. It installs itself as the
// process's services while it lives and puts the previous ones back afterwards.
#pragma once

#include "ui/core/services.h"
#include "ui/qt/export.h"

#include <QString>

#include <functional>

namespace q3v::ui {

class StatusBar;

// The idle message of the message pane (shown for an empty message).
inline constexpr int kIdsIdleMessage = 57345;

class Q3V_UI_API StatusBarService : public StatusService, public ProgressService {
public:
    // `message` writes the message pane (the frame's menu-prompt path, with its lock).
    StatusBarService(StatusBar& bar, std::function<void(const QString&)> message);
    ~StatusBarService() override;
    StatusBarService(const StatusBarService&) = delete;
    StatusBarService& operator=(const StatusBarService&) = delete;

    void SetMessage(const std::string& text) override;
    // The prompt is the string's text up to its first line break.
    void ShowPrompt(unsigned id) override;
    void SetPaneText(unsigned id, const std::string& text) override;

    void Begin(const std::string& text, int range) override;
    void SetPos(int pos) override;
    void End() override;

    // The prompt text of string `id` ("" when unknown).
    static QString PromptText(unsigned id);

private:
    StatusBar& bar_;
    std::function<void(const QString&)> message_;
    StatusService* previous_status_;
    ProgressService* previous_progress_;
};

} // namespace q3v::ui
