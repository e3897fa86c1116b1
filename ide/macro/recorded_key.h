// An operation the editor recorded (ide/editor's KeyRecord) in the recorder's own form.
#pragma once

#include "ide/editor/key_record.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/macro_keywords.h"

namespace q3v::ide::macro {

inline KEYOPREC ToKeyOpRec(const KeyRecord& record) {
    KEYOPREC rec;
    rec.message = record.message;
    rec.value = record.value;
    rec.codes[0] = record.keyword;
    for (size_t i = 0; i < record.codes.size() && i < 16; ++i) rec.codes[i + 1] = record.codes[i];
    for (size_t i = 0; i < record.values.size() && i < 16; ++i) rec.values[i + 1] = record.values[i];
    for (size_t i = 0; i < record.texts.size() && i < 16; ++i) rec.texts[i + 1] = record.texts[i];
    return rec;
}

// Undo and redo records pass while those commands run (flag 1 of RecordOperation).
inline void RecordKeyOp(CMacroRecorder& recorder, const KeyRecord& record) {
    KEYOPREC rec = ToKeyOpRec(record);
    const bool undoOrRedo = record.keyword == kw::undo || record.keyword == kw::redo;
    recorder.RecordOperation(rec, undoOrRedo ? 1 : 0);
}

} // namespace q3v::ide::macro
