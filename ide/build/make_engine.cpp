#include "ide/build/make_engine.h"

namespace q3v::ide {

CMakeEngine::CMakeEngine(WorkspaceServices& workspace, BuildFrame& frame)
    : workspace_(workspace), frame_(frame) {}
CMakeEngine::~CMakeEngine() = default;

bool CMakeEngine::StartBuild(int, std::string_view, bool) { return false; }
bool CMakeEngine::CompileFile(std::string_view) { return false; }
bool CMakeEngine::StartBatchBuild(bool) { return false; }
bool CMakeEngine::RunNextBatchBuild(bool) { return false; }
void CMakeEngine::StepMake() {}
void CMakeEngine::StopBuild() {}
void CMakeEngine::EndMake(int) {}
bool CMakeEngine::IsCancelRequested() const { return state_ >= kBuildStopSingle; }
void CMakeEngine::OnChildEnded(int, int) {}
void CMakeEngine::OnNoCancelChildEnded() {}
bool CMakeEngine::RunCommand(std::string_view) { return false; }
bool CMakeEngine::RunCommandNoCancel(std::string_view) { return false; }
void CMakeEngine::OnOutputText(std::string_view, bool) {}
void CMakeEngine::LogOutput(std::string_view) {}
std::string CMakeEngine::LogPathFor(std::string_view) { return {}; }
void CMakeEngine::CountOutputMessages(int*, int*) {}
void CMakeEngine::CountMessages(std::string_view, int*, int*) {}
bool CMakeEngine::DeleteTargets(const std::string*) { return true; }
bool CMakeEngine::PrepareMakefile() { return false; }
bool CMakeEngine::PrepareText(std::string_view) { return false; }
bool CMakeEngine::IsTargetOutOfDate(std::string_view) const { return true; }
int CMakeEngine::ParseCommandLine(std::string_view) { return 0; }
bool CMakeEngine::ParsePrefixes(std::string_view, long long*, bool*, std::string_view*) {
    return false;
}
std::string CMakeEngine::ProgramWord(std::string_view) { return {}; }
const std::string* CMakeEngine::FindMacro(std::string_view) const { return nullptr; }
void CMakeEngine::FreeLines() {}
bool CMakeEngine::ReadMakefile(const std::string&) { return false; }
bool CMakeEngine::ReadText(std::string_view) { return false; }
void CMakeEngine::StripComments() {}
void CMakeEngine::JoinContinuationLines() {}
bool CMakeEngine::ExpandAllLines() { return false; }
bool CMakeEngine::DefineMacroLine(std::string_view) { return false; }
bool CMakeEngine::ExpandMacros(std::string&, int) { return false; }
bool CMakeEngine::ClassifyLines() { return false; }
void CMakeEngine::Output(std::string) {}
void CMakeEngine::Ended(int, int) {}
void CMakeEngine::NoCancelEnded() {}

} // namespace q3v::ide
