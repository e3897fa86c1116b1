// The clipboard for document text. A copy puts the text out twice: as UTF-8 plain text for
// every other program, and as the private type kLayeredMime holding the exact CP932 bytes
// with the caller's side table (an opaque block). A paste takes the private copy only when
// its text converts to exactly the plain text there, so a later foreign writer's text always
// wins. Failures are reported to the caller and never taken as an empty success.
#pragma once

#include "ui/core/export.h"

#include <optional>
#include <string>
#include <string_view>

namespace q3v::ui {

inline constexpr char kLayeredMime[] = "application/x-q3v0-layered";

enum class ClipboardStatus {
    kOk,
    kCannotOpen,     // the clipboard is not available
    kNoText,         // nothing that is text is on it
    kNotConvertible, // the text has no form in the other charset
};

// Text as a paste hands it over.
struct ClipboardText {
    std::string cp932;  // the document text
    std::string layered; // the side table; empty unless `ours`
    bool ours = false;   // it came from the private copy
};

// The formats on the clipboard as the platform shows them.
struct ClipboardData {
    std::optional<std::string> plain;   // UTF-8
    std::optional<std::string> layered; // the private block
    std::optional<std::string> png = std::nullopt; // a picture (image/png)
};

inline constexpr char kPictureMime[] = "image/png";

class Q3V_UICORE_API Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual ClipboardStatus SetText(std::string_view cp932, std::string_view layered) = 0;
    virtual ClipboardStatus GetText(ClipboardText& out) = 0;
    // A copy that holds a picture: the text as SetText puts it out, and the picture's PNG
    // bytes as image/png. The base puts out the text only.
    virtual ClipboardStatus SetTextAndPicture(std::string_view cp932, std::string_view layered,
                                              std::string_view png) {
        (void)png;
        return SetText(cp932, layered);
    }
    // The clipboard's picture as PNG bytes (image/png, or another picture the platform can
    // convert); false when it holds none.
    virtual bool GetPicture(std::string& png) {
        (void)png;
        return false;
    }
};

// The process's clipboard (the window layer installs the system's); nullptr when none.
Q3V_UICORE_API Clipboard* SetClipboard(Clipboard* clipboard);
Q3V_UICORE_API Clipboard* GetClipboard();

// The private block: "Q3VL", then the text and the side table, each a 32-bit little-endian
// length followed by its bytes. nullopt when the block is not one of ours.
Q3V_UICORE_API std::string EncodeLayered(std::string_view cp932, std::string_view side);
struct LayeredParts {
    std::string cp932;
    std::string side;
};
Q3V_UICORE_API std::optional<LayeredParts> DecodeLayered(std::string_view block);

// The formats a copy puts out (kNotConvertible: the bytes are no valid CP932).
Q3V_UICORE_API ClipboardStatus MakeClipboardData(std::string_view cp932, std::string_view side,
                                                 ClipboardData& out);
// What a paste of `data` gives.
Q3V_UICORE_API ClipboardStatus ReadClipboardData(const ClipboardData& data, ClipboardText& out);

// The clipboard in memory, for model tests; failures can be switched on.
class Q3V_UICORE_API MemoryClipboard : public Clipboard {
public:
    ClipboardStatus SetText(std::string_view cp932, std::string_view layered) override;
    ClipboardStatus GetText(ClipboardText& out) override;
    ClipboardStatus SetTextAndPicture(std::string_view cp932, std::string_view layered,
                                      std::string_view png) override;
    bool GetPicture(std::string& png) override;

    // What another program put there.
    void SetForeign(ClipboardData data) { data_ = std::move(data); }
    const ClipboardData& Data() const { return data_; }
    // While set, every open fails.
    void FailOpen(bool fail) { fail_open_ = fail; }

private:
    ClipboardData data_;
    bool fail_open_ = false;
};

} // namespace q3v::ui
