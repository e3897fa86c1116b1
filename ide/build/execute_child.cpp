#include "ide/build/execute_child.h"

namespace q3v::ide {

CExecuteChild::~CExecuteChild() { WaitForEnd(false); }

bool CExecuteChild::Start(const ChildCommand&) { return false; }
bool CExecuteChild::StartNoCancel(const ChildCommand&) { return false; }

void CExecuteChild::WaitForEnd(bool doNotWait) {
    if (!worker_.joinable())
        return;
    if (doNotWait)
        worker_.detach();
    else
        worker_.join();
}

std::vector<std::string> CExecuteChild::CommandVector(std::string_view) { return {}; }

void CExecuteChild::ExeChildProcess(ChildCommand, bool) {}

} // namespace q3v::ide
