// What the wizard's file steps (start-up file, link directive) decide without a window: the
// input type of a file kind from the device registration, the checks of the paths the user
// types or picks, the name proposed for a copy in the project folder; and what the
// real-time OS, start-up file and register-mode steps read from the registration (the OS
// products, the family compiler's library folder and its start-up samples). Messages go
// through the prompt service (ui/core/prompt.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {
class DeviceRegistry;
}

namespace q3v::ide::wizard {

// The longest path a project-related file record holds, without its terminator.
inline constexpr size_t kMaxRecordPath = 259;

// One input type of the device registration ("INP_TYPE<n>" of the series).
struct InputType {
    std::vector<std::string> extensions; // each with its dot, in pattern order
    std::string filter;                  // the file dialogs' filter
    uint32_t flag = 0;                   // 1 when the third field is the number 1
};

// Parses the text of an input type (as CWorkSpace::ReadInputTypeText gives it): "description
// (patterns)|usage|flag". nullopt for an empty text, one without "|", or a description without
// "(...)". `allFiles` closes the filter with the all-files entry.
std::optional<InputType> ParseInputType(std::string_view text, bool allFiles);
// The path's extension is one of `extensions` (ignoring case).
bool HasInputExtension(const std::vector<std::string>& extensions, std::string_view path);
// The filter without the object-file pattern (";*.o" and "*.o;" removed).
std::string FilterWithoutObjects(std::string filter);

// The common message dialog's answers of the file steps: for the questions Q2600 and
// Q2011, 1 for Yes and 7 for No; every other message shows OK and answers 1. The path, when
// given, is the message's argument.
int ShowFileMessage(int id, const std::string& path = {});

// The path checks of the file steps; each shows its message and answers false on failure.
// `projectDir` is the current project's folder, against which relative paths are completed.
// Completes `path` in place (absolute, normalised).
bool CheckFilePath(std::string& path, const std::string& projectDir);
// CheckFilePath, then an existing file that is no folder (E1001).
bool CheckExistingFile(std::string& path, const std::string& projectDir);
// Not empty (E1001), an accepted extension (E1021), then CheckExistingFile.
bool CheckSourceFile(std::string& path, const std::vector<std::string>& extensions,
                     const std::string& projectDir);
// The folder a file is to be written into: a folder named as the file gives E1001; a missing
// folder is created after Yes to Q2011 (E1025 when it cannot be); an existing file is
// overwritten after Yes to Q2600, asked once per target: `confirmed` remembers the last
// target confirmed. A read-only file gives E1022.
bool CheckTargetFolder(const std::string& path, std::string& confirmed);
// Not empty (E1001), an accepted extension (E1021), then CheckTargetFolder.
bool CheckTargetFile(const std::string& path, const std::vector<std::string>& extensions,
                     std::string& confirmed);
// Both extensions equal ignoring case, else E1028.
bool CheckSameExtension(std::string_view source, std::string_view target);
// The name of a copy of `source` in the project folder: the same name when the source lies
// elsewhere, else the first free "title_N.ext" (N from 1 to 10000); empty when all are taken.
std::string MakeCopyTargetName(std::string_view source, std::string_view projectDir);

// The real-time OS products of the maker's other family: the string values "OS1" ... of the
// key "M4J2.OS", as many as the key holds values; longer ones than 99 bytes are skipped.
std::vector<std::string> ReadRtosProducts(DeviceRegistry& registry);
// The family compiler's library folder ("LibDir" of "M4J2.ZC"), empty when not registered.
std::string CompilerLibraryFolder(DeviceRegistry& registry);
// The start-up sample of a core: "crtN.s" for 70FFH, "crtE.s" for 70FCH and 71EAH, else empty.
std::string StartupSampleName(uint16_t coreCode);
// The sample of a register mode (22, 26 or 32): LIBDIR/rNN/NAME; empty for another mode or
// without a folder or name.
std::string StartupSamplePath(std::string_view libraryFolder, std::string_view sampleName,
                              int regMode);

} // namespace q3v::ide::wizard
