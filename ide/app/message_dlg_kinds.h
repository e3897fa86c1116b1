// The kinds of the common message dialog: a small number 0-9, or a message id. The kind
// decides the icon, the button labels, the check box's text, the list label, whether Esc
// works, whether button 2 also reports the check box, and whether the dialog is dropped
// while messages are switched off.
#pragma once

#include <array>
#include <string_view>

namespace q3v::ide::app {

enum class MessageDlgIcon { information, exclamation };

struct MessageDlgKind {
    bool supported = false;          // an unsupported kind shows no text and no buttons
    MessageDlgIcon icon = MessageDlgIcon::information;
    std::array<std::string_view, 3> labels; // of buttons 1-3 ("" for none)
    int buttons = 0;                 // 1 or 2 ...
    bool cancel_with_check = false;  // ... and a third, "ｷｬﾝｾﾙ", while the check box shows
    std::string_view check_text;
    std::string_view list_label;
    bool esc_disabled = false;
    bool button2_stores_check = false;
    bool answers_repeat_command = false;
    bool dropped_while_messages_off = false;

    // The number of buttons shown with the check box shown or not.
    int ButtonCount(bool check_shown) const {
        return buttons + (cancel_with_check && check_shown ? 1 : 0);
    }
};

// End codes.
inline constexpr int kMessageDlgButton1 = 10;
inline constexpr int kMessageDlgButton2 = 11;
inline constexpr int kMessageDlgButton3 = 12;
inline constexpr int kMessageDlgEsc = 2;
inline constexpr int kMessageDlgDropped = 0;

// Button and check texts.
inline constexpr std::string_view kLabelDebug = "ﾃﾞﾊﾞｯｸﾞ(&D)";
inline constexpr std::string_view kLabelCancel = "ｷｬﾝｾﾙ";
inline constexpr std::string_view kLabelYes = "はい(Y)";
inline constexpr std::string_view kLabelNo = "いいえ(N)";
inline constexpr std::string_view kLabelOk = "OK";
inline constexpr std::string_view kCheckUntilStart = "次回起動時までこのﾒｯｾｰｼﾞを表示しない";
inline constexpr std::string_view kCheckApplyToAll = "すべての更新されたﾌｧｲﾙに適用(&A)";
inline constexpr std::string_view kCheckUntilNewSearch =
    "次回の新規検索時までこのﾒｯｾｰｼﾞを表示しない";
inline constexpr std::string_view kCheckUntilRename =
    "次回のｿｰｽ･ﾌｧｲﾙ名の変更までこのﾒｯｾｰｼﾞを表示しない";
inline constexpr std::string_view kCheckUntilAdd =
    "次回のｿｰｽ･ﾌｧｲﾙ追加時までこのﾒｯｾｰｼﾞを表示しない";
inline constexpr std::string_view kListFilesNotFound = "見つからなかったﾌｧｲﾙ(&F) :";
inline constexpr std::string_view kListProjectsNotOpened = "開けなかったﾌﾟﾛｼﾞｪｸﾄ(&P) :";

// The kind's row; an unknown kind gives the unsupported row.
MessageDlgKind FindMessageDlgKind(int kind);

} // namespace q3v::ide::app
