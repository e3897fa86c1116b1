// The main frame's auto-save timer (id 2): a tick a minute; once "SaveTime" minutes have
// been counted, every document changed since its last auto-save writes its copy.
#pragma once

#include <functional>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr unsigned kAutoSaveTimerId = 2;
inline constexpr int kAutoSavePeriodMs = 60000;

class AutoSaveTimer {
public:
    using Documents = std::function<std::vector<CQuilloDoc*>()>;
    using SaveTime = std::function<int()>; // minutes, read at every tick
    // `owner` is the window the timer belongs to (the dispatcher's key).
    AutoSaveTimer(const void* owner, Documents documents, SaveTime saveTime);
    ~AutoSaveTimer();

    // Starts the timer on the dispatcher; answers its id. Starting again restarts it.
    unsigned Start();
    void Stop();
    unsigned TimerId() const { return id_; }
    int MinuteCounter() const { return counter_; }
    // A shorter period set meanwhile: the minutes counted so far become that many.
    void SetMinuteCounter(int minutes) { counter_ = minutes; }

    // One tick: saves when the minutes are counted, else counts one more.
    void Tick();

private:
    const void* owner_;
    Documents documents_;
    SaveTime saveTime_;
    unsigned id_ = 0;
    int counter_ = 1;
    bool inTick_ = false;
};

} // namespace q3v::ide::app
