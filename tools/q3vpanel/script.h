// q3vpanel's helpers: the board dump, the prompt answers of a script, edit and sim scripts.
#pragma once

#include "panel/model/panel_board.h"
#include "ui/core/prompt.h"

#include <deque>
#include <string>

namespace q3v::panel::tool {

// Prints every prompt; OK-only boxes are answered OK unless `strict`; every other box takes
// the next queued answer, and a box without one ends the program with exit code 3.
class ScriptAnswers : public ui::PromptPresenter {
public:
    explicit ScriptAnswers(bool strict) : strict_(strict) { previous_ = ui::SetPromptPresenter(this); }
    ~ScriptAnswers() override { ui::SetPromptPresenter(previous_); }
    void Queue(int id, int button) { answers_.push_back({id, button}); }
    int Present(const ui::PromptRequest& request) override;
    bool Leftover() const { return !answers_.empty(); }

private:
    struct Answer {
        int id, button;
    };
    bool strict_;
    std::deque<Answer> answers_;
    ui::PromptPresenter* previous_ = nullptr;
};

std::string Dump(const CPanelBoard& board);
std::string Address(int x, int y);
// Runs an edit script, dumping the board after every step; the exit code.
int RunEdit(CPanelBoard& board, const std::string& script, ScriptAnswers& answers);
// Runs a simulation; the exit code.
int RunSim(CPanelBoard& board, const std::string& inputs, int ticks, bool grid);
// Describes each panel text of `rows` (one a line, "\\t" for a TAB, '#' comments) as read
// from a location file and written back; the exit code.
int RunParts(const std::string& rows);

} // namespace q3v::panel::tool
