// The base of every panel kind: property list, connector layout, 34 signal bytes, own port
// table, labels and images, and the fifteen virtual operations in their slot order.
#pragma once

#include "panel/model/panel_bitmap.h"
#include "panel/model/port_table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace q3v::panel {

inline constexpr int kNoBitmap = 60000;
inline constexpr int kSideRows = 16;

enum PanelArea { kAreaNone = 0, kAreaInput = 1, kAreaOutput = 2, kAreaProcess = 3 };

using ImageList = std::vector<PanelImage>;

// Counts of the side letters of a connector layout: -1 when the letter is absent.
struct ConnectorLayout {
    int u = -1, l = -1, r = -1, d = -1;
};
ConnectorLayout ParseLayout(const std::string& layout);
int RowsFromLayout(const std::string& layout);

class CPanelPart {
public:
    CPanelPart();
    CPanelPart(const CPanelPart&) = delete;
    CPanelPart& operator=(const CPanelPart&) = delete;

    virtual int Simulate(int time);
    virtual void GetImageSize(int& width, int& height) const;
    virtual std::string GetRightLabel(int row) const;
    virtual std::string GetLeftLabel(int row) const;
    virtual int Rotate();
    virtual int GetKind() const;
    virtual std::string GetPortName() const;
    virtual int BuildImages(ImageList& images);
    virtual void SetKind(int kind);
    virtual int SetPropertyText(const std::string& text);
    virtual std::string GetPropertyText() const;
    virtual int EditProperties();
    virtual ~CPanelPart();
    virtual int DrawSignals(int row, CPanelBitmap& bitmap);
    virtual void UpdateCaption();

    void UpdateRowSpan();
    void ResolveMainPort();
    int UsePort(const std::string& id);
    void SyncPortUse();
    void ReleasePorts();
    void SetRightLabel(int index, const std::string& text);
    void SetLeftLabel(int index, const std::string& text);
    void SetMemorySize(int size) { memory_size_ = size; }
    int GetMemorySize() const { return memory_size_; }
    void ClearOutputs();
    void CopyFrom(const CPanelPart& other);

    // Signal bytes by side letter; rows outside 0-15 read 0 and write nothing.
    uint8_t Signal(char side, int row) const;
    void SetSignal(char side, int row, uint8_t value);

    // A row span above the 16 side rows cannot be simulated or drawn: such a part is
    // incomplete and the board refuses it.
    bool SpanTooLarge() const { return row_span_ > kSideRows; }

    // Fields (public: the cell, the board, the catalogue loader and the families use them).
    std::string caption;
    int rotatable = 0;
    std::string layout;
    std::string palette_name;
    std::vector<std::string> tokens;
    int area = kAreaNone;
    int simulation_display = 0;
    std::array<uint8_t, 34> signals{};
    std::string comment;
    int bitmap_id = kNoBitmap;
    std::string help_file;
    std::string image_title;
    CPortTable own_ports;
    std::string chattering;
    std::string port_share;
    std::vector<std::string> aliases;
    int visible = 1;
    int main_port_index = -1;
    int segment_type = 0;
    int jumper_number = -1;
    int required_tokens = 0;
    int row_span_ = 1;
    int has_properties = 1;
    std::vector<std::string> right_labels;
    std::vector<std::string> left_labels;
    int memory_size_ = 0;
    int image_width = 0, image_height = 0;
    int labels_from_tokens = 1;
    int comment_label = 1;
    int fixed_tokens = -1;
    int main_port_token = -1;

    // Set by a family's parse when a setting does not fit its field (a value above its
    // range, a bit count above 8): the part is incomplete until its settings are mended.
    int bad_setting = 0;

    int RowSpan() const { return row_span_; }

protected:
    // Signal byte indexes.
    static constexpr int kU = 0, kL = 1, kR = 17, kD = 33;
    uint8_t& U() { return signals[kU]; }
    uint8_t& L(int r) { return signals[static_cast<size_t>(kL + r)]; }
    uint8_t& R(int r) { return signals[static_cast<size_t>(kR + r)]; }
    uint8_t& D() { return signals[kD]; }
    // One image of a row from the base rules.
    void AddImage(ImageList& images, int bitmap, const std::string& title, int row);
};

} // namespace q3v::panel
