/*
 * Counts one-minute ticks from the dispatcher and, once the count reaches the save time,
 * auto-saves the documents with an auto-save pending and counts again from 1.
 */
#include "ide/app/windows/auto_save_timer.h"

#include "ide/document/quillo_doc.h"
#include "ui/core/dispatcher.h"

namespace q3v::ide::app {

AutoSaveTimer::AutoSaveTimer(const void* owner, Documents documents, SaveTime saveTime)
    : owner_(owner), documents_(std::move(documents)), saveTime_(std::move(saveTime)) {}

AutoSaveTimer::~AutoSaveTimer() { Stop(); }

unsigned AutoSaveTimer::Start() {
    if (ui::Dispatcher* d = ui::GetDispatcher()) {
        d->SetTimer(owner_, kAutoSaveTimerId, std::chrono::milliseconds(kAutoSavePeriodMs), [this] { Tick(); });
        id_ = kAutoSaveTimerId;
    }
    return id_;
}

void AutoSaveTimer::Stop() {
    if (id_ == 0) return;
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->KillTimer(owner_, id_);
    id_ = 0;
}

// A save can show a message and so run the loop; a tick that comes meanwhile is dropped.
void AutoSaveTimer::Tick() {
    if (inTick_) return;
    inTick_ = true;
    // The save time is read afresh here, so a changed setting counts from the next tick. With 3
    // the counter goes 1, 2, 3 and the third tick saves; with 1 or less, each tick does.
    if (saveTime_() <= counter_) {
        for (CQuilloDoc* doc : documents_())
            if (doc->GetBuffer()->IsAutoSavePending()) doc->AutoSave();
        counter_ = 1;
    } else {
        ++counter_;
    }
    inTick_ = false;
}

} // namespace q3v::ide::app
