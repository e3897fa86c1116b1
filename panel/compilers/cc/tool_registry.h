// Where the compiler, its libraries and the tools are: the versions and folders the
// installers record in the machine-wide store, else the installation panelcc runs from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace q3v::panel::cc {

// The newest registered compiler version (its subkey name, "V4.00"), empty when none is.
std::string FindCompilerVersion();

// The compiler folder. Puts the folders of the compiler's and the assembler's programs in
// front of PATH for the children the build starts; PATH is never replaced.
std::string SetupToolEnvironment(const std::string& version);

// The folder of the compiler's libraries and start-up objects, ending with '/'.
std::string GetLibraryFolder(const std::string& version);

// The folders the generated project files name.
struct ToolFolders {
    std::string compiler; // SetupToolEnvironment's answer
    std::string include;  // the compiler's C headers
    std::string library;  // GetLibraryFolder's answer, ending with '/'
    std::string device;   // the installation's device files, ending with '/'
    std::string programs; // the folders put in front of PATH, ':' between two
};

// SetupToolEnvironment, and the other folders of the same installation.
ToolFolders SetupToolFolders(const std::string& version);

// The network address and mask of the designer's settings (0 when not set), the first byte
// in the highest byte.
uint32_t NetworkSetting(const char* name);

} // namespace q3v::panel::cc
