// CNewWSpaceFilePage: the base of the wizard's two file steps (start-up file and link
// directive). It loads the file kind's input type from the device registration of the
// current project's series, offers the file dialogs for an existing file and for a file to
// write, checks the paths the user gives (completed against the project folder), proposes
// the name of a copy in the project folder and fills the project-related file record.
#pragma once

#include "ui/qt/property_sheet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

class CNewWSpaceSheet;
class CWorkSpace;
class DeviceRegistry;
struct RelatedFileRecord;

class CNewWSpaceFilePage : public ui::PropertyPage {
    Q_OBJECT

  public:
    explicit CNewWSpaceFilePage(const ui::DialogTemplate& tmpl);

    // Loads the extensions, filter, flag and index of the registry value "INP_TYPE<index>"
    // of the current project's series; false when the project has no tools of build
    // interface 5 or later or the value cannot serve (the page then has no input type).
    // `allFilesEntry` adds "all files" to the filter.
    bool LoadInputType(int index, bool allFilesEntry);
    // The project has tools of build interface 5 or later, the kind label is set and the
    // input type gave an extension and a filter.
    bool IsInputTypeAvailable() const;
    // The path's extension is one of the input type's (ignoring case).
    bool IsInputExtension(const std::string& path) const;

    // The file dialogs, opened in the current project's folder, titled with `titleString`
    // formatted with the kind label. False (and an empty result) when cancelled.
    bool BrowseExistingFile(std::string& result, int titleString, unsigned helpTopic);
    // A file to write: starts with the file name of `initialPath`, asks before an existing
    // file is chosen.
    bool BrowseTargetFile(std::string& result, const std::string& initialPath, unsigned helpTopic);

    // The path checks; each shows its message and answers false on failure. Relative paths
    // are completed against the current project's folder, in place.
    bool CheckFilePath(std::string& path);
    bool CheckExistingFile(std::string& path);
    bool CheckSourceFile(std::string& path);
    bool CheckTargetFile(const std::string& path);
    // Creates a missing folder after Q2011; an existing file is overwritten after Q2600,
    // asked once per target (the confirmed target).
    bool CheckTargetFolder(const std::string& path);
    bool CheckSameExtension(const std::string& source, const std::string& target);
    // The default name of a copy of `source` in the project folder.
    std::string MakeTargetName(const std::string& source) const;
    // The record of a project-related file: the path (at most 259 characters), the input
    // type's flag and index. False for an empty path or without an available input type.
    bool FillRelatedFileRecord(RelatedFileRecord& record, const std::string& path) const;
    // Shows a message (the path as its argument); Q2600 and Q2011 answer 1 for Yes and 7
    // for No, every other message 1.
    int ShowMessage(int id, const std::string& path = {});

    const std::vector<std::string>& extensions() const { return extensions_; }
    const std::string& filter() const { return filter_; }
    const std::string& kind_label() const { return kindLabel_; }
    void SetKindLabel(std::string label) { kindLabel_ = std::move(label); }
    const std::string& confirmed_target() const { return confirmedTarget_; }
    uint32_t input_type_flag() const { return inputTypeFlag_; }
    uint32_t input_type_index() const { return inputTypeIndex_; }

  protected:
    CNewWSpaceSheet* Sheet() const;
    CWorkSpace* Workspace() const;
    DeviceRegistry* Registry() const;
    // The current project's folder, with its trailing '/'; empty without a project.
    std::string ProjectFolder() const;
    // The dialog behind both Browse operations; `filterOverride` replaces the page's filter.
    bool BrowseFile(std::string& result, const std::string& initialPath, int titleString,
                    unsigned helpTopic, bool existing, const std::string& filterOverride = {});

    std::vector<std::string> extensions_;
    std::string filter_;
    std::string kindLabel_;
    std::string confirmedTarget_;
    uint32_t inputTypeFlag_ = 0;
    uint32_t inputTypeIndex_ = 0;
};

} // namespace q3v::ide
