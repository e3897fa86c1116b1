// What the editor windows, their closes and views ask of source control; empty until the
// version-control link sets it (no file is then under source control).
#pragma once

#include <functional>
#include <string>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

struct SourceControlHooks {
    std::function<bool()> on;                                       // source-control mode
    std::function<void(CQuilloDoc&, const std::string&)> statusOnOpen; // a file was read
    std::function<bool(const CQuilloDoc&)> checkedOut;              // by this user
    std::function<bool()> checkinOnClose;
    std::function<void(CQuilloDoc&)> checkIn;                       // the close's Yes
    std::function<bool(const CQuilloDoc&)> needsCheckOut;           // before an edit
    std::function<void(CQuilloDoc&)> checkOut;
    std::function<void(CQuilloDoc&)> forget;                        // the document goes
    // Every checked-out document at the frame's close: 7, 2 (cancelled) or 6.
    std::function<int()> checkInAll;
};

} // namespace q3v::ide::app
