// The document's recordable commands reach the installed key-operation recorder.
#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"

namespace q3v::ide {

bool CQuilloDocCore::IsKeyRecording() { return ide::IsKeyRecording(); }

void CQuilloDocCore::RecordKeyOperation(int keyword) {
    RecordCommandKeyword(static_cast<uint16_t>(keyword));
}

void CQuilloDocCore::RecordKeyOptions(int keyword, const std::vector<uint16_t>& options) {
    KeyRecord r;
    r.keyword = static_cast<uint16_t>(keyword);
    r.codes = options;
    RecordOperation(r);
}

} // namespace q3v::ide
