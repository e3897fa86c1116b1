/*
 * Turns a line-based fixture text into the port table, UART records and palette lists that tests
 * use in place of the application's services. Load picks a branch by the first word of a line and
 * stops at the first line it cannot use. Order matters: an "attr" line looks up its part by
 * palette id, so the matching "entry" must come earlier. The probe panel takes its area, layout
 * and port names from its own text, so tests can shape a panel without a real part;
 * RegisterProbePart installs its maker under the tag PRB.
 */
#include "panel/model/fixture_services.h"

#include <cstdlib>
#include <sstream>

namespace q3v::panel {

namespace {

// Tokens after the tag are area, layout, number of required tokens, then port names up to the
// comment. "PRB\tI\tR1\t5,P0.0" is an input panel with layout R1 that needs five tokens and names
// port P0.0.
class CProbePart : public CPanelPart {
public:
    explicit CProbePart(const std::string& text) { SetPropertyText(text); }
    int SetPropertyText(const std::string& text) override {
        CPanelPart::SetPropertyText(text);
        std::string a = tokens.size() > 1 ? tokens[1] : "P";
        // Only "I" and "O" are special; a missing or different letter gives a process panel.
        area = a == "I" ? kAreaInput : a == "O" ? kAreaOutput : kAreaProcess;
        layout = tokens.size() > 2 ? tokens[2] : "";
        // Text that is not a number reads as 0, which also leaves the part without properties to
        // edit.
        required_tokens = tokens.size() > 3 ? std::atoi(tokens[3].c_str()) : 0;
        has_properties = required_tokens > 0 ? 1 : 0;
        row_span_ = RowsFromLayout(layout);
        bitmap_id = area == kAreaProcess ? 10001 : area == kAreaInput ? 10070 : 10079;
        return 1;
    }
    std::string GetPortName() const override {
        std::string out;
        for (size_t i = 4; i < tokens.size(); ++i) {
            // A token starting with a semicolon is the comment, so the port names end there.
            if (!tokens[i].empty() && tokens[i][0] == ';') break;
            out += (out.empty() ? "" : ",") + tokens[i];
        }
        return out;
    }
    int EditProperties() override {
        PropertyDialogRunner* runner = GetPropertyDialogRunner();
        // The dialog works on a copy, so a cancel leaves the part untouched. An accepted list goes
        // back through SetPropertyText, which derives area, layout and row span afresh.
        std::vector<std::string> t = tokens;
        if (!runner || runner->Run("probe", palette_name, t) != 1) return 0;
        SetPropertyText(BuildPropertyText(t));
        return 1;
    }
    int Simulate(int time) override {
        // Time 0 resets the base state and then goes on, so a process panel also copies its inputs
        // and counts a call in that step.
        if (time == 0) CPanelPart::Simulate(0);
        if (area != kAreaProcess) return 0;
        ++calls;
        for (int r = 0; r < kSideRows; ++r) R(r) = L(r);
        D() = U();
        return 1;
    }
    int calls = 0;
};

std::unique_ptr<CPanelPart> make_probe(const std::string& text) { return std::make_unique<CProbePart>(text); }

// Returns a pointer into the record so that the caller can fill it in place, or null for an
// unknown name, which Load reports as a bad line.
UartField* field(UartRecord& r, const std::string& name) {
    if (name == "SPEED") return &r.speed;
    if (name == "PARITY") return &r.parity;
    if (name == "DATABIT") return &r.databit;
    if (name == "STARTBIT") return &r.startbit;
    if (name == "STOPBIT") return &r.stopbit;
    return nullptr;
}

// "IDS [alias=A] [name=N] [pu=P]" into a port table; false without ids.
bool add_ports(CPortTable& table, const std::string& text) {
    std::istringstream words(text);
    std::string ids, w, alias, name, pu = "0";
    if (!(words >> ids)) return false;
    // Options may come in any order, a repeated one overrides the earlier, and unknown words are
    // ignored. Words end at white space, so a name cannot contain a blank.
    while (words >> w) {
        if (w.rfind("alias=", 0) == 0) alias = w.substr(6);
        else if (w.rfind("name=", 0) == 0) name = w.substr(5);
        else if (w.rfind("pu=", 0) == 0) pu = w.substr(3);
    }
    table.AddPorts(ids, alias, name, pu);
    return true;
}

} // namespace

void RegisterProbePart() { SetExtraPartMaker("PRB", &make_probe); }

// Lines before a bad one stay loaded, and a second call adds to what is there. The error text is
// written only on failure.
bool FixtureServices::Load(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in the error matches
        // the text.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        bool ok = true;
        if (kind == "port") {
            std::string rest;
            std::getline(words, rest);
            ok = add_ports(ports_, rest);
        } else if (kind == "uart") {
            int ch = 0;
            std::string name, value, choice;
            ok = static_cast<bool>(words >> ch >> name >> value);
            UartField* f = ok ? field(Uart(ch), name) : nullptr;
            ok = f != nullptr;
            if (ok) {
                f->value = f->default_text = value;
                while (words >> choice) f->choices.push_back(choice);
            }
        } else if (kind == "exclude" || kind == "clock") {
            std::string id;
            ok = static_cast<bool>(words >> id);
            (kind == "exclude" ? excluded_ : clock_).push_back(id);
        } else if (kind == "device") {
            ok = static_cast<bool>(words >> device_);
        } else if (kind == "pwm") {
            ok = static_cast<bool>(words >> pwm_low_ >> pwm_high_);
        } else if (kind == "entry") {
            std::string which;
            unsigned id = 0;
            int limit = -1, mem = 0;
            // After the list name come palette id, use limit and memory size; the rest of the line
            // is the panel's location text.
            ok = static_cast<bool>(words >> which >> id >> limit >> mem);
            std::string rest;
            std::getline(words, rest);
            rest = Trim(rest);
            // "\t" in the fixture stands for a TAB of the location text.
            for (size_t at; (at = rest.find("\\t")) != std::string::npos;) rest.replace(at, 2, "\t");
            auto cell = std::make_unique<CPanelCell>(rest);
            // A text that yields no part is refused here, before the setters below use the part.
            ok = ok && cell->GetPart() && (which == "inout" || which == "process");
            if (ok) {
                cell->SetPaletteId(id);
                cell->SetUseLimit(limit);
                cell->GetPart()->SetMemorySize(mem);
                (which == "inout" ? inout_ : process_).push_back(std::move(cell));
            }
        } else if (kind == "attr") {
            unsigned id = 0;
            std::string key, value;
            ok = static_cast<bool>(words >> id >> key);
            std::getline(words, value);
            value = Trim(value);
            CPanelPart* part = nullptr;
            // The search does not stop at a match, so with a duplicate id the last entry wins, and
            // process entries win over inout ones.
            for (auto* list : {&inout_, &process_})
                for (auto& e : *list)
                    if (e->GetPaletteId() == id) part = e->GetPart();
            ok = ok && part;
            if (ok) {
                size_t colon = value.find(':');
                // Rows are written from 1 and stored from 0: "2:Clock" gives row 1 and label
                // "Clock". Text without a number gives -1, which the label branch refuses.
                int row = std::atoi(value.c_str()) - 1;
                if (key == "name") part->palette_name = value;
                else if (key == "alias") part->aliases.push_back(value);
                else if (key == "title") part->image_title = value;
                else if (key == "help") part->help_file = value;
                else if (key == "chattering") part->chattering = value;
                else if (key == "port") add_ports(part->own_ports, value);
                else if ((key == "in" || key == "out") && colon != std::string::npos && row >= 0)
                    (part->*(key == "in" ? &CPanelPart::SetLeftLabel : &CPanelPart::SetRightLabel))(
                        row, value.substr(colon + 1));
                else ok = false;
            }
        } else {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": not understood: " + line;
            return false;
        }
    }
    return true;
}

} // namespace q3v::panel
