#include "ide/tools/search_engine.h"

namespace q3v::ide {

CSearchEngine::CSearchEngine() {
    m_raw.reserve(kLineTextBytes + 10);
    m_line.reserve(kLineTextBytes + 3);
    m_colMap.reserve(kLineTextBytes + 1);
}

CSearchEngine::~CSearchEngine() = default;

void CSearchEngine::TakeOptions() {
    m_wSpecial = m_Special;
    m_wDouble = m_Double;
    m_wMatchCase = m_MatchCase;
    m_wWholeWord = m_WholeWord;
    m_wDirection = m_Direction;
}

} // namespace q3v::ide
