// The makefiles the workspace writes for the build engine.
#include "ide/project/workspace.h"

namespace q3v::ide {

bool CWorkSpace::GenerateMakeFile(bool) {
    return true;
}

bool CWorkSpace::GenerateFileMakeFile(std::string_view) {
    return false;
}

bool CWorkSpace::CleanCurProject() {
    return false;
}

} // namespace q3v::ide
