// CMacroFileDlg: the file dialog of the macro files. It shows only ".qmc" files, opens in
// the macro folder and refuses files outside it (subfolders too); the registration requests
// add a title field below the dialog's own controls. RunMacroFileDialog is what the frame's
// macro host runs for the recorder.
#pragma once

#include "ide/macro/macro_host.h"
#include "ide/util/windows/qlw_file_open_dlg.h"

#include <functional>
#include <string>

namespace q3v::ide::macro {

inline constexpr int kIddMacroFilePanel = 388;
inline constexpr int kIdcMacroTitleLabel = 1288;
inline constexpr int kIdcMacroTitle = 1286;
inline constexpr int kMacroFileRequestAdd = 1;
inline constexpr int kMacroFileRequestChange = 2;
inline constexpr int kMaxMacroTitleChars = 32;
inline constexpr char kMacroFileFilter[] = "ﾏｸﾛ･ﾌｧｲﾙ(*.qmc)|*.qmc||";

extern const ui::DialogTemplate kMacroFilePanel;

struct MacroFileDlgServices {
    std::function<void(int)> showMessage; // a numbered message box
    std::function<void()> beep;           // BeepIfEnabled with type 0
};

// The window title's text and help topic of a request (none for a request outside the table).
const char* MacroFileRequestTitle(int request);
unsigned MacroFileRequestHelp(int request);

class CMacroFileDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    CMacroFileDlg(int request, bool open, const std::string& default_ext, const std::string& file_name,
                  unsigned flags, const std::string& filter, QWidget* parent = nullptr);
    ~CMacroFileDlg() override;

    // The initial folder (the macro folder, with its trailing slash); before DoModal.
    void SetInitialFolder(const std::string& folder);
    // The recorder's title text the title field starts from and is copied back into.
    void SetTitleText(std::string* title) { title_ = title; }
    void SetServices(MacroFileDlgServices services) { services_ = std::move(services); }

    int Request() const { return request_; }
    unsigned HelpTopic() const { return help_topic_; }
    const std::string& WindowTitle() const { return window_title_; }
    bool Watching() const { return watching_; }

    // True when the folder shown (folder change) or the chosen file's folder (file check) is
    // the macro folder itself; E1600 otherwise.
    bool CheckMacroFolder(bool folderChange);

protected:
    void OnInitDialog() override;
    void OnFolderChange() override;
    bool OnFileNameOK() override;

private:
    void BuildWindowTitle();
    void Show(int message);

    int request_;
    unsigned help_topic_ = 0;
    bool watching_ = false;
    std::string window_title_;
    std::string folder_;
    std::string* title_ = nullptr;
    MacroFileDlgServices services_;
};

// Runs the dialog of a request; 1 with the chosen path when OK was pressed, else 2.
int RunMacroFileDialog(const MacroFileRequest& request, std::string& title, std::string& path,
                       MacroFileDlgServices services, QWidget* parent);

} // namespace q3v::ide::macro
