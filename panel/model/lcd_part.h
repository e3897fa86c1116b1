// The character-display panels of the OUTPUT column: "LCD" (a fixed text on line 1 or 2,
// or clear) and "LCD2" (text, number conversion of its bit rows, or clear, when Enable).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class CLcdPart : public CPanelPart {
public:
    explicit CLcdPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;
};

class CLcd2Part : public CPanelPart {
public:
    explicit CLcd2Part(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    int EditProperties() override;
    void UpdateCaption() override;

private:
    void span_from_layout();
};

// A quoted text may hold commas, which split it into several tokens: the tokens from
// `first` on are replaced by the raw text after comma number `commas` up to the comment
// separator "\t\t;" (none when that is empty), then the comment after that separator.
void RejoinQuotedText(std::vector<std::string>& tokens, const std::string& text, int first, int commas);

} // namespace q3v::panel
