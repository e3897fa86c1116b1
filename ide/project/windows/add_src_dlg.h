// CAddSrcDlg (panel 705): the file dialog in which the user picks source files for a
// project, several at once, through list files (.lst, one name a line; .csv, names
// separated by commas) or a whole folder. The chosen names pass the add-file checks before
// the dialog closes; the dialog only collects them, its caller adds them to the project.
//
// Calling protocol: run the dialog; after OK, when `retry` is 1 run it again, otherwise take
// `acceptedFiles`; after Cancel, when `folderRequested` is 1 call AddFolderFiles and take
// `acceptedFiles`.
#pragma once

#include "ide/util/windows/qlw_file_open_dlg.h"

#include <string>
#include <vector>

namespace q3v::ide {

class CWorkSpace;
struct CPrjEntry;

class CAddSrcDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    // The project is the entry's, else `prjPath`'s, else the workspace's current project.
    // `title` ("" or null: the workspace title of `prjPath`) follows the caption.
    CAddSrcDlg(bool open, const std::string& default_ext, const std::string& file_name,
               unsigned flags, const char* filter, QWidget* parent, CWorkSpace* ws,
               const char* prjPath, const CPrjEntry* entry, const char* title);

    void SetFileList(const std::vector<std::string>& names) { registeredFiles = names; }
    // Asks for a folder (from currentFolder) and checks its sources into acceptedFiles.
    void AddFolderFiles(QWidget* parent);

    std::vector<std::string> acceptedFiles;
    std::vector<std::string> registeredFiles;
    int folderRequested = 0;
    int retry = 0;
    std::string currentFolder;
    std::string projectFile;
    std::string windowTitle;
    std::string extensions;
    std::vector<std::string> osFiles;
    std::vector<std::string> startupFiles;
    int useOsFiles = 0;
    int useStartupFiles = 0;

    // The filter the dialog was built with (the project's, then the list files').
    const std::string& filter_text() const { return filter_; }

protected:
    void OnInitDialog() override;
    void OnFolderChange() override;
    bool OnFileNameOK() override;

private:
    // The names behind the chosen ones (list files read); E1001 for a list that cannot be
    // read.
    std::vector<std::string> CollectNames();
    bool CheckFiles(const std::vector<std::string>& names);
    std::string Extensions() const;
    static std::string MakeFilter(CWorkSpace* ws, const char* filter, const char* prjPath,
                                  const CPrjEntry* entry);

    CWorkSpace* ws_;
    const CPrjEntry* entry_;
    std::string filter_;
};

} // namespace q3v::ide
