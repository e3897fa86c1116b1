// The shell service: opens a file with the desktop's program for it. The window layer
// installs the desktop's handler; tests install ScriptedShell, which records each request.
#pragma once

#include "ui/core/export.h"

#include <string>
#include <vector>

namespace q3v::ui {

class Q3V_UICORE_API ShellService {
public:
    virtual ~ShellService();
    // Opens `file` (working folder `folder`, may be empty); false when nothing could open it.
    virtual bool Open(const std::string& file, const std::string& folder) = 0;
};

Q3V_UICORE_API ShellService* SetShellService(ShellService* service);
Q3V_UICORE_API ShellService* GetShellService();
// Opens through the installed service; false without one.
Q3V_UICORE_API bool ShellOpenFile(const std::string& file, const std::string& folder);

class Q3V_UICORE_API ScriptedShell : public ShellService {
public:
    struct Request {
        std::string file, folder;
    };
    explicit ScriptedShell(bool answer = true);
    ~ScriptedShell() override;
    ScriptedShell(const ScriptedShell&) = delete;
    ScriptedShell& operator=(const ScriptedShell&) = delete;

    bool Open(const std::string& file, const std::string& folder) override;
    const std::vector<Request>& requests() const { return requests_; }
    void set_answer(bool answer) { answer_ = answer; }

private:
    bool answer_;
    std::vector<Request> requests_;
    ShellService* previous_;
};

} // namespace q3v::ui
