// CPrototypeDlg: where the prototype declarations of the document's functions go (the caret's
// source layer, every source layer, the file head, a new window or a header layer) and the
// run that writes them.
#pragma once

#include "ide/util/command_ids.h"
#include "ide/tools/prototype_block.h"
#include "ide/tools/prototype_choice.h"
#include "ide/editor/line_node.h"
#include "ide/util/windows/qlw_dialog.h"

#include <functional>
#include <string>

namespace q3v::ide {
class CQuilloDocCore;
}

namespace q3v::ide::tools {

inline constexpr int kIddPrototype = 484;
inline constexpr int kIdcProtoHeader = 1341;
inline constexpr int kIdcProtoNewWindow = 1342;
inline constexpr int kIdcProtoEveryLayer = 1346;
inline constexpr int kIdcProtoCaretLayer = 1347;
inline constexpr int kIdcProtoFileHead = 1348;
inline constexpr int kIdcProtoHeaderName = 1013;
inline constexpr int kIdcProtoBrowse = 1030;
inline constexpr int kIdcProtoHeaderLabel = 1194;
inline constexpr int kIdcProtoInclude = 1001;
inline constexpr unsigned kHelpPrototype = 5130;

struct PrototypeDlgServices {
    // The three questions that can be switched off, shown with a do-not-show choice.
    std::function<ConfirmAnswer(int message)> askSwitchable;
    // A Yes/No question with its %s argument (Q2006, Q2007).
    std::function<bool(int message, const std::string& arg)> ask;
    // Makes the line the caret line of the document's view and scrolls it into view.
    std::function<void(CQuilloDocCore&, LINENODE*)> showLine;
    // File > New.
    std::function<CQuilloDocCore*()> newDocument;
    std::function<bool(CQuilloDocCore&)> singleFile;
    std::function<bool(CQuilloDocCore&)> embedsAssembler;
    // The Browse dialog (tests replace it): false when cancelled.
    std::function<bool(std::string& path)> chooseHeader;
    std::string currentFolder; // ends with '/'
    // Lives as long as the program (the main frame's switches).
    PrototypeConfirmSwitches* switches = nullptr;
};

class CPrototypeDlg : public CQlwDialog {
    Q_OBJECT

public:
    CPrototypeDlg(CQuilloDocCore& doc, PrototypeDlgServices services, QWidget* parent = nullptr);

    int m_header = 0, m_newWindow = 0, m_everyLayer = 0, m_caretLayer = 0, m_fileHead = 0;
    std::string m_headerName;
    int m_include = 0;
    bool m_readOnlyLayerFound = false;
    // The radio group's chosen target.
    PrototypeTarget Target() const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    void OnChoice(int id);
    void OnBrowse();
    void EnableHeaderControls(bool on);
    int RadioIndex() const;
    bool Confirm(int message);
    PrototypeConfirmSwitches& Switches();

    CQuilloDocCore& m_doc;
    PrototypeDlgServices m_services;
    PrototypeChoiceState m_state;
    int m_radio = 0;
    PrototypeConfirmSwitches m_localSwitches;
};

} // namespace q3v::ide::tools
