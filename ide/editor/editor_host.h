// What the line store and the undo engine need from the rest of the environment: the prompt
// (message id, detail, arguments, style -> button), the settings of "Quillo_Env" and the
// caret display of the status bar. The application wires them to its services; tests use
// recording fakes (ide/editor/testing).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Button answers of a prompt.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Styles.
inline constexpr int kMbOk = 0x0;
inline constexpr int kMbIconError = 0x10;
inline constexpr int kMbIconInformation = 0x40;

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows message `id` (a string id; its text is the message table's) with a detail number
    // (0 none) and the arguments for its %s / %d fields; returns the button pressed.
    virtual int ShowMessageBox(int id, int detail, const std::vector<std::string>& args,
                               int style) = 0;
};

class SettingsReader {
  public:
    virtual ~SettingsReader() = default;
    virtual int GetInt(std::string_view section, std::string_view key, int fallback) = 0;
    virtual std::string GetString(std::string_view section, std::string_view key,
                                  std::string_view fallback) = 0;
};

// The status-bar panes that show the caret position ("Y: n", "X: n") and the caret line's
// level and file.
class CaretStatus {
  public:
    virtual ~CaretStatus() = default;
    virtual bool CaretDisplayEnabled() = 0;
    virtual void ShowCaretLine(std::string_view text) = 0;
    virtual void ShowCaretColumn(std::string_view text) = 0;
    virtual void ShowLineLevel(std::string_view text) = 0;
};

// A host that answers every prompt with OK and every setting with its default.
class QuietHost : public MessageSink, public SettingsReader {
  public:
    int ShowMessageBox(int, int, const std::vector<std::string>&, int) override { return kIdOk; }
    int GetInt(std::string_view, std::string_view, int fallback) override { return fallback; }
    std::string GetString(std::string_view, std::string_view, std::string_view fallback) override {
        return std::string(fallback);
    }
};

} // namespace q3v::ide
