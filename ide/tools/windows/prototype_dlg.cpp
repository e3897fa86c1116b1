/*
 * Lets the user pick one of five places for the generated prototype declarations and then runs the
 * generation. When the dialog opens, InitialPrototypeChoice decides the preselected radio and the
 * enabled controls; later clicks only switch the header controls. UpdateData carries values
 * between the controls and the members through DoDataExchange. OnOK scans the document again, has
 * a header target checked first, and hands the finished request to RunPrototypeGeneration. The
 * callbacks in m_services stand in for the built-in prompts and file dialog, and those called here
 * directly are tested before use.
 */
#include "ide/tools/windows/prototype_dlg.h"

#include "ide/editor/completion_candidates.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/tools/prototype_run.h"
#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/prompt.h"

#include <QApplication>

#include <filesystem>
#include <unistd.h>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

// The radio group in template order; DdxRadio indexes it.
constexpr int kRadios[] = {kIdcProtoCaretLayer, kIdcProtoEveryLayer, kIdcProtoFileHead, kIdcProtoNewWindow,
                           kIdcProtoHeader};
// Runs parallel to kRadios: an index into one is used for the other. A new target has to be added
// at the same place in both, and also in the loops up to 5 and the comparisons in DoDataExchange.
constexpr PrototypeTarget kTargets[] = {PrototypeTarget::caretLayer, PrototypeTarget::everyLayer,
                                        PrototypeTarget::fileHead, PrototypeTarget::newWindow,
                                        PrototypeTarget::header};

// The radios are listed in kRadios order. kGroup on the first opens their group, which lasts until
// the next kGroup, on the header name field.
const ui::DialogTemplate kPrototypeTemplate = {
    .id = kIddPrototype,
    .caption = "ﾌﾟﾛﾄﾀｲﾌﾟ宣言生成方法の指定",
    .cx = 330,
    .cy = 166,
    .controls = {
        {kIdcProtoCaretLayer, ControlKind::Radio,
         "ｷｬﾚｯﾄ位置の第1階層(ｿｰｽ･ﾌｧｲﾙ)内のﾌﾟﾛﾄﾀｲﾌﾟ宣言を第1階層\n(ｿｰｽ･ﾌｧｲﾙ)の先頭に追加する(&C)",
         {7, 7, 250, 20}, ui::kGroup},
        {kIdcProtoEveryLayer, ControlKind::Radio,
         "すべての第1階層(ｿｰｽ･ﾌｧｲﾙ)単位のﾌﾟﾛﾄﾀｲﾌﾟ宣言を各第1階層\n(ｿｰｽ･ﾌｧｲﾙ)の先頭に追加する(&E)",
         {7, 30, 250, 20}},
        {kIdcProtoFileHead, ControlKind::Radio, "ｳｲﾝﾄﾞｳ内のﾌﾟﾛﾄﾀｲﾌﾟ宣言をﾌｧｲﾙの先頭に追加する(&F)",
         {7, 53, 250, 10}},
        {kIdcProtoNewWindow, ControlKind::Radio, "ｳｲﾝﾄﾞｳ内のﾌﾟﾛﾄﾀｲﾌﾟ宣言を新しいｳｨﾝﾄﾞｳへ作成する(&W)",
         {7, 67, 250, 10}},
        {kIdcProtoHeader, ControlKind::Radio, "ｳｲﾝﾄﾞｳ内のﾌﾟﾛﾄﾀｲﾌﾟ宣言をﾍｯﾀﾞｰ･ﾌｧｲﾙに作成する(&D)",
         {7, 81, 250, 10}},
        {kIdcProtoHeaderLabel, ControlKind::Static, "ﾍｯﾀﾞｰ･ﾌｧｲﾙ名(&N) :", {19, 98, 70, 8}},
        {kIdcProtoHeaderName, ControlKind::Edit, "", {19, 109, 230, 12}, ui::kGroup},
        {kIdcProtoBrowse, ControlKind::Button, "...", {253, 108, 16, 14}},
        {kIdcProtoInclude, ControlKind::Check, "各ｿｰｽﾌｧｲﾙの先頭にinclude文を挿入する(&I)", {19, 128, 220, 10}},
        {1, ControlKind::DefButton, "OK", {273, 7, 50, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {273, 25, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {273, 43, 50, 14}},
    }};

// The error_code overload does not throw on a file system error; a path that cannot be examined
// counts as not existing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

} // namespace

// The document is held by reference and has to outlive the dialog; the services are moved into a
// member.
CPrototypeDlg::CPrototypeDlg(CQuilloDocCore& doc, PrototypeDlgServices services, QWidget* parent)
    : CQlwDialog(kPrototypeTemplate, parent), m_doc(doc), m_services(std::move(services)) {
    RegisterSourceToolStrings();
    set_help_context(kHelpPrototype);
    // The id is captured by value, as the loop variable is gone by the time a button is clicked.
    for (int id : kRadios) OnNotify(id, ui::kBnClicked, [this, id] { OnChoice(id); });
    OnNotify(kIdcProtoBrowse, ui::kBnClicked, [this] { OnBrowse(); });
}

// Reads the buttons themselves, not m_radio, so the answer is current even before
// UpdateData(true). With no radio checked it falls back to the file head.
PrototypeTarget CPrototypeDlg::Target() const {
    const int i = RadioIndex();
    return i >= 0 ? kTargets[i] : PrototypeTarget::fileHead;
}

int CPrototypeDlg::RadioIndex() const {
    for (int i = 0; i < 5; ++i)
        if (IsButtonChecked(kRadios[i])) return i;
    return -1;
}

bool CPrototypeDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    // A service that is not set counts as "no".
    const bool single = m_services.singleFile && m_services.singleFile(m_doc);
    const bool embeds = m_services.embedsAssembler && m_services.embedsAssembler(m_doc);
    m_state = InitialPrototypeChoice(m_doc, single, embeds);
    m_readOnlyLayerFound = m_state.readOnlyLayerFound;
    m_headerName = m_state.headerName;
    // The proposal avoids names that Exists reports as taken: with Header.h in the folder it is
    // Header0.h.
    if (m_state.proposeHeaderName) m_headerName = ProposeHeaderNameFor(m_doc, m_services.currentFolder, Exists);
    // Turns the target into its radio index; without a match m_radio keeps its initial 0, the
    // caret layer.
    for (int i = 0; i < 5; ++i)
        if (kTargets[i] == m_state.target) m_radio = i;
    // Writes the members into the controls, so m_radio and m_headerName have to be settled before
    // this call.
    UpdateData(false);
    EnableItem(kIdcProtoCaretLayer, m_state.caretLayerEnabled);
    EnableItem(kIdcProtoEveryLayer, m_state.everyLayerEnabled);
    EnableItem(kIdcProtoFileHead, m_state.fileHeadEnabled);
    EnableItem(kIdcProtoHeader, m_state.headerEnabled);
    EnableItem(kIdcProtoNewWindow, true);
    EnableItem(kIdcProtoHeaderName, m_state.headerNameEnabled);
    EnableItem(kIdcProtoBrowse, m_state.headerNameEnabled);
    EnableItem(kIdcProtoHeaderLabel, m_state.headerNameEnabled);
    EnableItem(kIdcProtoInclude, m_state.includeEnabled);
    CenterWindow();
    return true;
}

void CPrototypeDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxRadio(dx, kIdcProtoCaretLayer, m_radio);
    ui::DdxText(dx, kIdcProtoHeaderName, m_headerName);
    ui::DdxCheck(dx, kIdcProtoInclude, m_include);
    // The flags are derived only when reading from the controls. Radio 3, for example, sets
    // m_newWindow to 1 and the other four to 0.
    if (dx.save()) {
        m_caretLayer = m_radio == 0, m_everyLayer = m_radio == 1, m_fileHead = m_radio == 2;
        m_newWindow = m_radio == 3, m_header = m_radio == 4;
    }
}

void CPrototypeDlg::EnableHeaderControls(bool on) {
    EnableItem(kIdcProtoHeaderName, on);
    EnableItem(kIdcProtoBrowse, on);
    EnableItem(kIdcProtoHeaderLabel, on);
    // The include box needs more than the header choice: a writable source must also have been
    // found when the dialog opened, as m_state is not worked out again.
    EnableItem(kIdcProtoInclude, on && m_state.writableSourceFound);
}

void CPrototypeDlg::OnChoice(int id) {
    // The file-head choice leaves the header controls as they are.
    if (id == kIdcProtoFileHead) return;
    UpdateData(true);
    const bool layered = m_doc.GetBuffer()->IsNativeDocument();
    const bool single = m_services.singleFile && m_services.singleFile(m_doc);
    const bool embeds = m_services.embedsAssembler && m_services.embedsAssembler(m_doc);
    // A header layer needs a native document that is neither a single file nor one with embedded
    // assembler. The other radios that get here pass false and switch the header controls off.
    EnableHeaderControls(id == kIdcProtoHeader && layered && !single && !embeds);
    // Only an empty field is filled, so a name typed or browsed earlier survives a change of
    // choice and back.
    if (id == kIdcProtoHeader && ItemText(kIdcProtoHeaderName).empty())
        SetItemText(kIdcProtoHeaderName, ProposeHeaderNameFor(m_doc, m_services.currentFolder, Exists));
}

void CPrototypeDlg::OnBrowse() {
    std::string path = ItemText(kIdcProtoHeaderName);
    bool chosen = false;
    if (m_services.chooseHeader) {
        // The path goes in as the current text and comes back as the chosen one; on cancel the
        // field is left alone.
        chosen = m_services.chooseHeader(path);
    } else {
        CQlwFileOpenDlg dlg(false, "h", path.empty() ? "*.h" : path,
                            ui::kOfnHideReadOnly | ui::kOfnFileMustExist, "ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙ(*.h)|*.h||", this);
        dlg.setWindowTitle(QString::fromUtf8("ｲﾝｸﾙｰﾄﾞ･ﾌｧｲﾙの選択"));
        chosen = dlg.DoModal() == ui::kIdOk;
        if (chosen) path = dlg.GetPathName();
    }
    if (chosen) SetItemText(kIdcProtoHeaderName, path);
}

// The switches decide whether the question is shown at all. The plain prompt has no do-not-show
// box, so its answer carries false there and cannot turn a question off.
bool CPrototypeDlg::Confirm(int message) {
    return Switches().Confirm(message, [this](int m) {
        if (m_services.askSwitchable) return m_services.askSwitchable(m);
        return ConfirmAnswer{ui::Prompt(m, {}, ui::kMbYesNo | ui::kMbIconQuestion) == ui::kIdYes, false};
    });
}

// Without shared switches the dialog uses its own, and a do-not-show choice is forgotten when the
// dialog is destroyed.
PrototypeConfirmSwitches& CPrototypeDlg::Switches() {
    return m_services.switches ? *m_services.switches : m_localSwitches;
}

void CPrototypeDlg::OnOK() {
    CandidateSet set;
    ScanDefinitions(m_doc.GetBuffer()->firstLine, set);
    // With nothing to declare the dialog closes as OK and the document stays unchanged. As this
    // comes before the header checks, an empty header name raises no message here.
    if (set.prototypes.empty()) {
        EndDialog(ui::kIdOk);
        return;
    }
    if (!UpdateData(true)) return;
    PrototypeRunRequest request;
    request.target = Target();
    request.includeLines = m_include != 0;
    request.readOnlyLayerFound = m_readOnlyLayerFound;
    if (request.target == PrototypeTarget::header) {
        if (m_doc.GetBuffer()->IsReadOnly()) {
            EndDialog(ui::kIdCancel);
            return;
        }
        HeaderServices hs;
        hs.exists = Exists;
        hs.writable = [](const std::string& p) { return ::access(p.c_str(), W_OK) == 0; };
        // The replace question can be switched off and goes through Confirm; the other questions
        // are asked each time, through the service or a plain Yes/No prompt.
        hs.ask = [&](int message, const std::string& arg) {
            if (message == kMsgReplaceBlock) return Confirm(message);
            return m_services.ask ? m_services.ask(message, arg)
                                  : ui::Prompt(message, {arg}, ui::kMbYesNo | ui::kMbIconQuestion) == ui::kIdYes;
        };
        hs.currentFolder = m_services.currentFolder;
        // Three outcomes: stay leaves the dialog open so the name can be corrected, close ends it
        // as cancelled, and otherwise the checked path and layer go into the request.
        const HeaderTarget t = CheckHeaderTarget(m_doc, m_headerName, hs);
        if (t.verdict == HeaderVerdict::stay) return;
        if (t.verdict == HeaderVerdict::close) {
            EndDialog(ui::kIdCancel);
            return;
        }
        request.headerPath = t.path;
        request.headerLayer = t.layer;
    }
    PrototypeRunServices rs;
    const bool replaceAsked = request.headerLayer != nullptr;
    rs.confirm = [&](int message) {
        // The header layer's Q2102 was asked with the header checks.
        return (message == kMsgReplaceBlock && replaceAsked) || Confirm(message);
    };
    rs.newDocument = m_services.newDocument;
    // Qt stacks override cursors, so this needs its restoreOverrideCursor below, and no early
    // return may be put between the two.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunPrototypeGeneration(m_doc, request, set, rs);
    // The run can add lines, so they are counted again before the view scrolls and repaints.
    m_doc.CountVisibleLines();
    // The caret line (the header layer, the file's first line) comes into view.
    if (LINENODE* caret = m_doc.GetBuffer()->caretLine; caret && m_services.showLine) m_services.showLine(m_doc, caret);
    m_doc.UpdateAllViews();
    QApplication::restoreOverrideCursor();
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::tools
