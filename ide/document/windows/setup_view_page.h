// The view page: the caret-line underline, line-end and blank marks, scroll bars, the tab
// width, window titles, the caret of a newly opened layered document, flat tool bars, and
// the seven text colours with their custom colours.
//
// The colours are the one part of the settings the page keeps itself: it takes them from
// the application when it opens, each colour button starts at the colour last written to
// the registry and writes the row's custom colours at once, and the page's OK writes the
// seven colours to the registry and gives them to the application.
#pragma once

#include "ui/qt/dialog_fields.h"
#include "ui/qt/property_sheet.h"

#include <cstdint>
#include <span>

class CRegistry;

namespace q3v::ide {

inline constexpr int kSetupViewPageId = 110;
extern const ui::DialogTemplate kSetupViewPageTemplate;

enum SetupViewControl : int {
    kIdcViewFlatToolbar = 1001,
    kIdcViewTab2 = 1018,
    kIdcViewTab4 = 1019,
    kIdcViewTab8 = 1020,
    kIdcViewNameOnly = 1047,
    kIdcViewFullPath = 1089,
    kIdcViewUnderline = 1090,
    kIdcViewLineEnds = 1091,
    kIdcViewBlanks = 1092,
    kIdcViewCaretTop = 1093,
    kIdcViewOwnTabs = 1100,
    kIdcViewHScroll = 1113,
    kIdcViewVScroll = 1114,
};

// Colours are 0x00BBGGRR values, named as their registry values.
struct SetupColours {
    uint32_t BkColor = 0xFFFFFF;
    uint32_t CharColor = 0;
    uint32_t UnderlineColor = 0xFF0000;
    uint32_t CrlfColor = 0xFF0000;
    uint32_t ReadOnlyColor = 0xBEBEBE;
    uint32_t ErrColor = 0x0000FF;
    uint32_t WarningColor = 0xFF0000;
    bool operator==(const SetupColours&) const = default;
};

// One colour row: its sample box, button, registry value, default and custom-colour name.
struct SetupColourRow {
    int sample;
    int button;
    const char* key;
    uint32_t SetupColours::*colour;
    uint32_t fallback; // the default; the background's is the system's window colour
    const char* customName;
    bool visible;
};
const SetupColourRow (&SetupColourRows())[7];

// The application's side of the colours.
class SetupColourHost {
  public:
    virtual ~SetupColourHost() = default;
    virtual SetupColours ApplicationColours() = 0;
    virtual void SetApplicationColours(const SetupColours& colours) = 0;
};

class CQuilloSetupView : public ui::PropertyPage {
    Q_OBJECT

  public:
    CQuilloSetupView();

    // The page's fields: control, member and, for a value the settings keep as it is shown,
    // its name in the store.
    static std::span<const ui::Field<CQuilloSetupView>> Fields();

    int UnderLine = 0;
    int CrEof = 1;
    int DispTabSpac = 0;
    int HScroll = 1;
    int VScroll = 1;
    int Tab = 1;      // choice 0, 1, 2: width 2, 4, 8
    int DispFull = 1; // 0 the file name only, 1 the full path
    int CaretTop = 0;
    int TabSpcQLW = 0;
    int FlatToolbar = 1;
    SetupColours colours;

    // The registry key that holds section "Quillo_Env", the application's colours and the
    // system's window colour (the background's default). Without them the page shows
    // `colours` as they are and writes nothing.
    void SetColourStore(CRegistry* registry, SetupColourHost* host, uint32_t windowColour);

    // "DispFull" outside 0..1 shows as 0. The settings command calls it after filling the
    // members.
    void CorrectLoadedValues();
    // A document's tab width as the page's choice (2, 8, else 4) and back.
    static int TabChoice(int width);
    static int TabWidth(int choice);

    void OnColorButton(int row);
    // The page's OK: the seven colours go to the registry and to the application.
    void OnOK() override;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

  private:
    uint32_t RowDefault(const SetupColourRow& row) const;
    void PaintSamples();

    CRegistry* registry_ = nullptr;
    SetupColourHost* host_ = nullptr;
    uint32_t windowColour_ = 0xFFFFFF;
};

} // namespace q3v::ide
