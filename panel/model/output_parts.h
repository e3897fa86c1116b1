// The OUTPUT column's digital output (DGO, with the old tag LAMP), buzzer (BUZZ, one tone
// frequency a row) and seven-segment display (7SEG, 7SEG4: its display type decides how the
// digit panels of the grid drive it).
#pragma once

#include "panel/model/panel_part.h"

namespace q3v::panel {

class COutputPart : public CPanelPart {
public:
    explicit COutputPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetRightLabel(int row) const override;
    std::string GetLeftLabel(int row) const override;
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

private:
    void use_main_port();
};

class CBuzzerPart : public CPanelPart {
public:
    explicit CBuzzerPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    std::string GetLeftLabel(int row) const override;
    std::string GetRightLabel(int row) const override;
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

private:
    void apply_settings();
};

class CSevenSegDisplayPart : public CPanelPart {
public:
    explicit CSevenSegDisplayPart(const std::string& text);
    int SetPropertyText(const std::string& text) override;
    int GetKind() const override;
    std::string GetRightLabel(int row) const override;
    std::string GetPortName() const override;
    void UpdateCaption() override;
    int EditProperties() override;

private:
    void use_all_ports();
};

} // namespace q3v::panel
