// The search's checks as a macro's find and replace operations carry them, under the keywords
// of the operation: each set check as its keyword when recording, each keyword back as a set
// check when playing.
#pragma once

#include "ide/editor/key_record.h"
#include "ide/tools/search_engine.h"

namespace q3v::ide {

template <class Keywords>
void RecordSearchChecks(const CSearchEngine& engine, const Keywords& k, KeyRecord& r) {
    if (engine.m_WholeWord) r.codes.push_back(k.word);
    if (engine.m_Special) r.codes.push_back(k.special);
    if (engine.m_MatchCase) r.codes.push_back(k.matchCase);
    if (engine.m_Double) r.codes.push_back(k.zen);
}

// The wrap checks too: "loop" allows the wrap, "askloop" asks before it.
template <class Keywords>
void PlaySearchChecks(KeyRecordSink& sink, const Keywords& k, CSearchEngine& engine) {
    engine.m_WholeWord = sink.PlayedOption(k.word);
    engine.m_Special = sink.PlayedOption(k.special);
    engine.m_MatchCase = sink.PlayedOption(k.matchCase);
    engine.m_Double = sink.PlayedOption(k.zen);
    engine.m_playedWrapAllowed = sink.PlayedOption(k.loop);
    engine.m_askBeforeWrap = sink.PlayedOption(k.askLoop);
}

} // namespace q3v::ide
