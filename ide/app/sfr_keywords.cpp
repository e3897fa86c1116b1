// The register names of the current device file for the keyword colouring.
#include "ide/app/messages.h"
#include "ide/app/quillo_app.h"
#include "ide/build/device_file_reader.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/editor/keyword_list.h"

namespace q3v::ide::app {

// Mode 0 reads the header through the device as the caller set it up; another mode opens
// m_deviceFilePath on it. With an empty path neither happens, and the names come from the device
// as passed.
bool CQuilloApp::LoadSfrKeywords(CDeviceFile& device, int mode) {
    m_sfrWords.clear();
    if (!m_deviceFilePath.empty()) {
        const bool read = mode == 0 ? device.ReadHeader() : device.OpenFile(m_deviceFilePath);
        if (!read) {
            m_deviceFilePath.clear();
            if (m_keywords.Keyword_Sfr != 0) {
                if (mode == 0)
                    m_messages.ShowMessageBox(kMsgSfrProjectOpenF0105, kDetailSfrProjectOpen, {},
                                              0);
                else
                    m_messages.ShowMessageBox(kMsgSfrDeviceOpenF0106, kDetailSfrDeviceOpen, {}, 0);
            }
            return false;
        }
    }
    // Stored before the names are read, so a failure in the loop below leaves the new mode with an
    // empty m_sfrWords.
    m_keywordMode = mode;
    // Names gather here first: if the fifth of ten cannot be read, neither m_sfrWords nor the
    // keyword lists receive the first four.
    std::vector<std::string> words;
    const int count = device.SfrCount();
    words.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        std::string name;
        if (!device.ReadNextSfrName(name)) return false;
        words.push_back(std::move(name));
    }
    m_sfrWords = std::move(words);
    CKeywordLists& lists = AppKeywordLists();
    for (const std::string& word : m_sfrWords)
        lists.AddKeyword(kKeywordSfr, word);
    return true;
}

} // namespace q3v::ide::app
