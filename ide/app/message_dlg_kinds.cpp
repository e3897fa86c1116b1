/*
 * Builds the table of dialog kinds and looks kinds up in it. Make fills the common fields, YesNo
 * and Ok choose the labels, and With applies a named change for flags that few kinds need. The
 * table is filled during static initialization, so the lookup must not be called from another
 * file's static initializer. Callers get a copy and cannot alter a row.
 */
#include "ide/app/message_dlg_kinds.h"

#include <vector>

namespace q3v::ide::app {

namespace {

constexpr auto kInfo = MessageDlgIcon::information;
constexpr auto kExcl = MessageDlgIcon::exclamation;

struct Row {
    std::vector<int> kinds;
    MessageDlgKind kind;
};

MessageDlgKind Make(MessageDlgIcon icon, std::string_view b1, std::string_view b2,
                    std::string_view check) {
    MessageDlgKind k;
    k.supported = true;
    k.icon = icon;
    k.labels = {b1, b2, {}};
    // An empty second label means a single button. The third is not counted here, as it depends on
    // the check box.
    k.buttons = b2.empty() ? 1 : 2;
    k.check_text = check;
    return k;
}

MessageDlgKind YesNo(MessageDlgIcon icon, std::string_view check = {}) {
    return Make(icon, kLabelYes, kLabelNo, check);
}
MessageDlgKind Ok(MessageDlgIcon icon, std::string_view check = {}) {
    return Make(icon, kLabelOk, {}, check);
}
// Works on its own copy, so changes can be nested around a freshly made row.
MessageDlgKind With(MessageDlgKind k, void (*change)(MessageDlgKind&)) {
    change(k);
    return k;
}

void EscOff(MessageDlgKind& k) { k.esc_disabled = true; }
// Gives three buttons while the check box shows and two otherwise.
void CheckTriplet(MessageDlgKind& k) {
    k.labels[2] = kLabelCancel;
    k.cancel_with_check = true;
    k.esc_disabled = true;
    k.button2_stores_check = true;
}
void Repeat(MessageDlgKind& k) { k.answers_repeat_command = true; }
void FilesNotFound(MessageDlgKind& k) {
    k.list_label = kListFilesNotFound;
    k.dropped_while_messages_off = true;
}
void ProjectsNotOpened(MessageDlgKind& k) {
    k.list_label = kListProjectsNotOpened;
    k.dropped_while_messages_off = true;
}

// A kind belongs in one row only: the search stops at the first match.
const Row kRows[] = {
    {{0}, Make(kExcl, kLabelDebug, kLabelCancel, kCheckUntilStart)},
    {{1}, With(YesNo(kExcl, kCheckUntilStart), EscOff)},
    {{2}, With(YesNo(kInfo, kCheckUntilStart), Repeat)},
    {{3}, Ok(kInfo, kCheckUntilStart)},
    {{4}, With(YesNo(kExcl, kCheckApplyToAll), CheckTriplet)},
    {{5}, YesNo(kExcl, kCheckUntilStart)},
    {{6}, YesNo(kInfo, kCheckUntilNewSearch)},
    {{7}, YesNo(kInfo, kCheckUntilRename)},
    {{8}, YesNo(kInfo, kCheckUntilStart)},
    {{9}, Ok(kExcl, kCheckUntilStart)},
    {{2005, 2084, 2085, 2089, 2092, 2151, 2162, 2178, 2179, 2193, 2202, 2217, 2221, 2223,
      2229, 2233, 2234, 2235, 2240, 2241, 2244, 2245, 2246, 2247, 2248, 2253, 2258, 2259,
      2260, 2265, 2266, 2267, 2268, 2269, 2270, 2271, 2272, 2273, 2274, 2275, 2276, 2287},
     Ok(kExcl)},
    {{2101, 2218, 2226, 2227, 2232}, YesNo(kExcl)},
    {{2159, 2222, 2224, 2250, 2261, 2282, 2283, 2284}, YesNo(kExcl, kCheckUntilAdd)},
    {{2111}, With(YesNo(kExcl), EscOff)},
    {{2113}, Ok(kInfo)},
    {{2181}, With(Ok(kExcl), FilesNotFound)},
    {{2206}, With(Ok(kExcl), ProjectsNotOpened)},
    {{2228}, With(YesNo(kExcl, kCheckUntilAdd), CheckTriplet)},
};

} // namespace

MessageDlgKind FindMessageDlgKind(int kind) {
    for (const Row& row : kRows)
        for (int k : row.kinds)
            if (k == kind) return row.kind;
    // The default value has supported false and no buttons.
    return {};
}

} // namespace q3v::ide::app
