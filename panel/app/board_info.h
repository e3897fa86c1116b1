// The board record: the designer's in-memory form of one board description, read from a
// board folder and written back with the user's current target choices.
#pragma once

#include "board_folder.h"
#include "palette_catalogue.h"
#include "panel/model/port_table.h"

#include <array>
#include <string>
#include <vector>

namespace q3v::panel::app {

using TextList = std::vector<std::string>;

// One UART channel. The settings in the order SPEED, PARITY, DATABIT, STARTBIT, STOPBIT.
struct CUartInfo {
    static constexpr int kSettings = 5;
    std::array<std::string, kSettings> m_defaults;
    std::array<std::string, kSettings> m_values;
    std::array<TextList, kSettings> m_choiceValues;
    std::array<TextList, kSettings> m_choiceTexts;
};

// The element names of the five settings, in that order.
extern const char* const kUartSettingNames[CUartInfo::kSettings];

class CBoardInfo {
  public:
    CBoardInfo() { Clear(); }
    virtual ~CBoardInfo() = default;
    CBoardInfo(const CBoardInfo&) = delete;
    CBoardInfo& operator=(const CBoardInfo&) = delete;

    void Clear();
    // 1 when the description and both catalogues were read completely, else 0; what was
    // read before a failure stays.
    int LoadBoardXml(const std::string& folder);
    // Writes the current choices into the description that the last read used; a board
    // folder the user cannot write is first copied to the user's place (once) and the copy
    // is used from then on. 1 on success, else 0 with the file unchanged.
    int SaveBoardXml();
    std::string GetBoardFolder() const { return m_strBoardFolder; }
    // The description file of a board folder in the designer's language.
    std::string DescriptionPath() const;

    // Numbers kept by clock id and CMD number stay within these, so a number from the file
    // never makes a huge list.
    static constexpr int kMaxClockId = 99;
    static constexpr int kMaxCommand = 99;

    bool m_bJapanese = false; // chooses board.xml over board_e.xml

    CUartInfo m_uart0;                   // 1
    CUartInfo m_uart6;                   // 2
    int m_nSystemClock = 0;              // 3
    int m_nDefaultSystemClock = 0;       // 4
    TextList m_clockNames;               // 5, by clock id
    CPortTable m_ports;                  // 6
    int m_nPwmLow = 10;                  // 7
    int m_nPwmHigh = 81920;              // 8
    int m_bNetwork = 0;                  // 9
    std::string m_strPrmDevice;          // 10
    CPaletteCatalogue m_inout;           // 11
    CPaletteCatalogue m_parts;           // 12
    std::string m_strInterface;          // 13
    std::string m_strBoardName;          // 14
    std::string m_strWriterCommand;      // 15
    TextList m_buildCommands;            // 16
    std::string m_strPanelCompiler;      // 17
    std::string m_strLibraryFile;        // 18
    std::string m_strLibraryEntry;       // 19
    std::string m_strDevice;             // 20
    int m_nDevicePosition = -1;          // 21, -1: the device is not in the list
    TextList m_deviceNames;              // 22, by position
    TextList m_deviceTexts;              // 23
    TextList m_devicePins;               // 24
    TextList m_devicePinFlags;           // 25
    std::vector<TextList> m_deviceMissingPorts; // 26
    int m_bAnalogInput = 1;              // 27
    std::vector<int> m_analogInputFlags; // 28
    int m_bPwmOutput = 1;                // 29
    std::vector<int> m_pwmOutputFlags;   // 30
    TextList m_clockIds;                 // 31, by position
    std::string m_strClockFrequency;     // 32
    TextList m_clockFrequencies;         // 33, by clock id
    TextList m_clockLows;                // 34
    TextList m_clockHighs;               // 35
    std::vector<TextList> m_clockPorts;  // 36
    std::string m_strCpuClock;           // 37
    TextList m_cpuClockValues;           // 38, by position
    TextList m_cpuClockNames;            // 39
    std::string m_strPeripheralClock;    // 40
    TextList m_peripheralClocks;         // 41, by CPU clock position
    std::vector<TextList> m_peripheralValues; // 42
    std::vector<TextList> m_peripheralNames;  // 43
    std::string m_strBoardFolder;        // 44
    std::string m_strPartsFile;          // 45
    std::string m_strInoutFile;          // 46

  private:
    bool MoveToUserCopy();
};

// The device flags of a device name: the analog input panel and the PWM output panel.
int AnalogInputFlag(const std::string& device);
int PwmOutputFlag(const std::string& device);

} // namespace q3v::panel::app
