// The UART send (190) and WEB input (268) dialogs.
#include "panel/model/dialogs.h"

#include "panel/model/dialog_support.h"

#include <cstdlib>

namespace q3v::panel {

namespace {

// The combo is display only. OnOK returns true without writing to req_, so the request's tokens
// and name leave the dialog as they came.
class CUartSendDlg : public CPropertyDialogModel {
public:
    CUartSendDlg() : CPropertyDialogModel(190) {}

private:
    void OnInitDialog() override {
        FixedName();
        ControlState& port = Add(1046, CtlKind::combo);
        if (req_.ports) FillPortList(*this, port, OfferPlain(*req_.ports, CurrentPort(req_)), req_.ports, CurrentPort(req_));
    }
    // The panel keeps its settings: OK changes nothing.
    bool OnOK() override { return true; }
};

// Tokens are used by position: 0 is the tag, 1 the number as decimal text, 2 the name behind a
// semicolon.
class CWebInSettingDlg : public CPropertyDialogModel {
public:
    CWebInSettingDlg() : CPropertyDialogModel(268) {}

private:
    static constexpr int kBits = 1009;
    void OnInitDialog() override {
        EditableName(0);
        Add(kBits, CtlKind::combo).items = NumberItems(1, 10);
        // A missing token or text that is no number gives 0 and selects nothing. Row index is the
        // number minus one, so "8" selects row 7.
        int n = req_.tokens.size() < 2 ? 0 : std::atoi(req_.tokens[1].c_str());
        if (n > 0 && n <= 10) Ctl(kBits).selection = n - 1;
        UpdateOkButton();
    }
    void UpdateOkButton() override { EnableOk(Get(kBits).selection >= 0); }
    bool OnOK() override {
        if (Get(kBits).selection < 0) return false;
        std::vector<std::string> list = req_.tokens;
        // Pads a short list so that positions 0 to 2 can be written; tokens after the third are
        // kept.
        if (list.size() < 3) list.resize(3);
        // A tag that is already there stays; WEBIN only fills an empty one.
        if (list[0].empty()) list[0] = "WEBIN";
        list[1] = SelText(kBits);
        list[2] = ";" + Get(kIdNameEdit).text;
        req_.name = Get(kIdNameEdit).text;
        req_.tokens = list;
        return true;
    }
};

} // namespace

std::unique_ptr<CPropertyDialogModel> CreateLinkDialog(int id) {
    // The caller owns the new dialog. An id that is not listed gives null.
    if (id == 190) return std::make_unique<CUartSendDlg>();
    if (id == 268) return std::make_unique<CWebInSettingDlg>();
    return nullptr;
}

} // namespace q3v::panel
