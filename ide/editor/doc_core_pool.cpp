// Line records and chunks come from blocks of 1,024 that stay at a fixed address for the
// document's life; freed ones go on the head of their free list and are reused first.
#include "ide/editor/atom_table.h"
#include "ide/util/messages.h"
#include "ide/editor/doc_core.h"

#include <cstring>
#include <new>

namespace q3v::ide {

// Creates, swaps and tears down a document's buffer, and hands out the line records and text
// chunks its lines are built from. AllocLine and AllocChunk take the head of a free list and ask
// for a new block only when that list is empty; FreeLine and FreeChunks put things back. Blocks
// and both free lists belong to m_buffer and move with it in SwapBuffer, while the block limits
// and m_memoryLeft stay with the document. Atoms live outside the buffer, so releaseTopAtoms has
// to run before a buffer is destroyed.
CQuilloDocCore::CQuilloDocCore(MessageSink& messages, SettingsReader& settings)
    : m_buffer(std::make_unique<CQuilloBuffer>(this)), m_messages(messages),
      m_settings(settings) {}

namespace {
// The atoms a closing document gives back: those of the level-1 titles and their first lines.
void releaseTopAtoms(CQuilloBuffer& b) {
    int n = 0;
    for (LINENODE* l = b.firstLine; l && n < kMaxWalk; l = l->next, ++n) {
        if (l->fileAtom) LocalAtoms().DeleteAtom(l->fileAtom);
        l->fileAtom = 0;
        if (IsTitleLine(l) && l->firstChild->fileAtom) {
            LocalAtoms().DeleteAtom(l->firstChild->fileAtom);
            l->firstChild->fileAtom = 0;
        }
    }
}
} // namespace

CQuilloDocCore::~CQuilloDocCore() {
    if (s_lineWatch) s_lineWatch->DocumentGone(*this);
    // A grouping window and its source forget each other, however the other one went.
    for (CQuilloDocCore* partner : {m_buffer->groupResultDoc, m_buffer->groupSourceDoc}) {
        // The partner's buffer can be null while SwapBuffer has it out, and a document can be its
        // own partner; neither has a link to clear.
        if (!partner || partner == this || !partner->m_buffer) continue;
        if (partner->m_buffer->groupResultDoc == this) partner->m_buffer->groupResultDoc = nullptr;
        if (partner->m_buffer->groupSourceDoc == this) partner->m_buffer->groupSourceDoc = nullptr;
    }
    releaseTopAtoms(*m_buffer);
}

void CQuilloDocCore::ResetBuffer() {
    // The watcher hears of it while the old lines still exist.
    if (s_lineWatch) s_lineWatch->LinesReplaced(*this);
    releaseTopAtoms(*m_buffer);
    m_buffer = std::make_unique<CQuilloBuffer>(this);
    m_savedUndoPos = 0;
}

// The caller gets the old buffer with its atoms still held, so it must swap it back in or pass it
// to DiscardBuffer; merely dropping the pointer would leave the atoms' counts too high.
std::unique_ptr<CQuilloBuffer> CQuilloDocCore::SwapBuffer(std::unique_ptr<CQuilloBuffer> replacement,
                                                         int32_t savedUndoPos) {
    std::swap(m_buffer, replacement);
    m_savedUndoPos = savedUndoPos;
    return replacement;
}

void CQuilloDocCore::DiscardBuffer(std::unique_ptr<CQuilloBuffer> buffer) {
    if (buffer) releaseTopAtoms(*buffer);
}

// Limits can be lowered but not raised past the built-in maximum.
void CQuilloDocCore::SetPoolLimitsForTest(int lineBlocks, int chunkBlocks) {
    m_lineBlockLimit = lineBlocks < kMaxLineBlocks ? lineBlocks : kMaxLineBlocks;
    m_chunkBlockLimit = chunkBlocks < kMaxChunkBlocks ? chunkBlocks : kMaxChunkBlocks;
}

bool CQuilloDocCore::HasLines() const { return m_buffer && m_buffer->firstLine; }

// If the line block fails, no chunk block is tried, so the user sees one message.
bool CQuilloDocCore::AllocInitialBlocks() { return AllocLineBlock() && AllocChunkBlock(); }

bool CQuilloDocCore::AllocLineBlock() {
    auto& slots = m_buffer->lineBlocks;
    int slot = 0;
    while (slot < m_lineBlockLimit && slots[slot]) ++slot;
    if (slot >= m_lineBlockLimit) {
        m_messages.ShowMessageBox(kMsgFileTooLarge, kDetailLineBlocksFull, {}, kMbIconError);
        return false;
    }
    // m_memoryLeft counts the blocks that may still be allocated, lines and chunks together: at 2,
    // two more succeed and the third reports out of memory. A negative value sets no limit.
    if (m_memoryLeft == 0) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, kDetailLineBlockMemory, {}, kMbIconError);
        return false;
    }
    LINENODE* block = new (std::nothrow) LINENODE[kLinesPerBlock]();
    if (!block) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, kDetailLineBlockMemory, {}, kMbIconError);
        return false;
    }
    if (m_memoryLeft > 0) --m_memoryLeft;
    slots[slot].reset(block);
    for (int i = 0; i + 1 < kLinesPerBlock; ++i) block[i].next = &block[i + 1];
    // The last record leads on to whatever was free before, so adding a block loses no free
    // record.
    block[kLinesPerBlock - 1].next = m_buffer->freeLines;
    m_buffer->freeLines = block;
    return true;
}

bool CQuilloDocCore::AllocChunkBlock() {
    auto& slots = m_buffer->chunkBlocks;
    int slot = 0;
    while (slot < m_chunkBlockLimit && slots[slot]) ++slot;
    if (slot >= m_chunkBlockLimit) {
        m_messages.ShowMessageBox(kMsgFileTooLarge, kDetailChunkBlocksFull, {}, kMbIconError);
        return false;
    }
    if (m_memoryLeft == 0) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, kDetailChunkBlockMemory, {}, kMbIconError);
        return false;
    }
    TEXTCHUNK* block = new (std::nothrow) TEXTCHUNK[kChunksPerBlock]();
    if (!block) {
        m_messages.ShowMessageBox(kMsgOutOfMemory, kDetailChunkBlockMemory, {}, kMbIconError);
        return false;
    }
    if (m_memoryLeft > 0) --m_memoryLeft;
    slots[slot].reset(block);
    for (int i = 0; i + 1 < kChunksPerBlock; ++i) block[i].link = &block[i + 1];
    block[kChunksPerBlock - 1].link = m_buffer->freeChunks;
    m_buffer->freeChunks = block;
    return true;
}

TEXTCHUNK* CQuilloDocCore::AllocChunk() {
    if (!m_buffer->freeChunks && !AllocChunkBlock()) return nullptr;
    TEXTCHUNK* c = m_buffer->freeChunks;
    m_buffer->freeChunks = c->link;
    c->link = nullptr;
    // A reused chunk still holds old bytes. A zero byte ends a line's text, so clearing makes it
    // read as empty.
    std::memset(c->text, 0, sizeof c->text);
    return c;
}

LINENODE* CQuilloDocCore::AllocLine() {
    // A line parked in m_reuseLine is handed out once, ahead of the free list. It keeps its first
    // text chunk, so this path needs no memory.
    if (LINENODE* l = m_reuseLine) {
        m_reuseLine = nullptr;
        TruncateLine(l, 0);
        l->back = l->next = l->firstChild = nullptr;
        l->objectRows = 0;
        SetLineFlags(l, 0);
        l->level = 0;
        l->memberWriteTime = l->memberCheckTime = 0;
        return l;
    }
    if (!m_buffer->freeLines && !AllocLineBlock()) return nullptr;
    LINENODE* l = m_buffer->freeLines;
    TEXTCHUNK* c = AllocChunk();
    if (!c) return nullptr; // the record stays on the free list
    // The list head must move on before the next line clears l->next.
    m_buffer->freeLines = l->next;
    l->back = l->next = l->firstChild = nullptr;
    l->objectRows = 0;
    SetLineFlags(l, 0);
    l->level = 0;
    l->fileAtom = 0;
    l->memberWriteTime = l->memberCheckTime = 0;
    // A line in use has at least one chunk, even when empty; FindChunk finds no place to write
    // without it.
    l->text = c;
    return l;
}

void CQuilloDocCore::FreeChunks(TEXTCHUNK* chunk) {
    // Freed from the end of the chain to its start, as chains are short and pushed on the head.
    int n = 0;
    // With lines of up to 5,119 bytes and 32-byte chunks this is 159 + 2 = 161 entries, one more
    // than the 160 chunks a full line takes.
    TEXTCHUNK* stack[kMaxLineBytes / kChunkBytes + 2];
    for (TEXTCHUNK* c = chunk; c; c = c->link) {
        if (n == int(sizeof stack / sizeof stack[0])) {
            // Longer than a line can be: free the rest first, then carry on.
            FreeChunks(c);
            break;
        }
        stack[n++] = c;
    }
    while (n > 0) {
        TEXTCHUNK* c = stack[--n];
        c->link = m_buffer->freeChunks;
        m_buffer->freeChunks = c;
    }
}

// Frees this one record and its text. Its firstChild is only cleared, so lines below it have to be
// freed through their own records.
void CQuilloDocCore::FreeLine(LINENODE* line) {
    if (!line) return;
    if (s_lineWatch) s_lineWatch->LineFreed(*this, line);
    FreeChunks(line->text);
    // DropUndoRecord takes a record without text as already freed, so this must stay null while
    // the record is on the free list.
    line->text = nullptr;
    if (line->fileAtom) LocalAtoms().DeleteAtom(line->fileAtom);
    line->fileAtom = 0;
    line->back = line->firstChild = nullptr;
    SetLineFlags(line, 0);
    line->level = 0;
    line->next = m_buffer->freeLines;
    m_buffer->freeLines = line;
}

void CQuilloDocCore::FreeLines(LINENODE* run) {
    ForEachInRunReverse(run, [&](LINENODE* l) {
        // The object item goes first, because FreeLine clears the flags that show there is one.
        if (HasLineFlag(l, LF_OBJECT)) {
            RemoveLineFlags(l, LF_OBJECT);
            DropObjectItem(l);
        }
        FreeLine(l);
    });
}

} // namespace q3v::ide
