#include "asm/utilities/librarian/messages.h"

#include <string>

namespace q3v::librarian {

namespace {

const MessageDef kMessages[] = {
    {Msg::C5100, Context::Text, "C5100: Internal error : "},
    {Msg::F5901, Context::File, "F5901: File open error"},
    {Msg::F5902, Context::File, "F5902: File read error"},
    {Msg::F5903, Context::File, "F5903: File write error"},
    {Msg::F5904, Context::File, "F5904: File seek error"},
    {Msg::F5905, Context::File, "F5905: File close error"},
    {Msg::E5101, Context::None, "E5101: Invalid sub command"},
    {Msg::E5102, Context::None, "E5102: Invalid syntax"},
    {Msg::E5103, Context::File, "E5103: Illegal input file - different target chip"},
    {Msg::E5104, Context::File, "E5104: Illegal library file - different target chip"},
    {Msg::E5105, Context::Module, "E5105: Module not found"},
    {Msg::E5106, Context::Module, "E5106: Module already exists"},
    {Msg::E5107, Context::None, "E5107: Master library file is not specify"},
    {Msg::E5108, Context::File, "E5108: Multiple transaction file"},
    {Msg::E5109, Context::Symbol, "E5109: Public symbol already exist"},
    {Msg::E5110, Context::File, "E5110: File specification conflicted"},
    {Msg::E5111, Context::File, "E5111: Illegal file format"},
    {Msg::E5112, Context::File, "E5112: Library file not found"},
    {Msg::E5113, Context::File, "E5113: Object module file not found"},
    {Msg::E5115, Context::None, "E5115: Not enough memory"},
    {Msg::E5116, Context::None, "E5116: Sub command buffer full"},
    {Msg::W5201, Context::Module, "W5201: Module not found"},
};

} // namespace

const MessageDef& message_def(Msg m) {
    return kMessages[static_cast<size_t>(m)];
}

void Reporter::report(Msg m, std::string_view context) {
    const MessageDef& d = message_def(m);
    std::string line = toolmsg::message_head(d.text) + d.text;
    switch (d.context) {
    case Context::File:
        line.append(" (file : ").append(context).append(")");
        break;
    case Context::Module:
        line.append(" (module : ").append(context).append(")");
        break;
    case Context::Symbol:
        line.append(" (symbol : ").append(context).append(")");
        break;
    case Context::Text:
        line.append(context);
        break;
    case Context::None:
        break;
    }
    line += '\n';
    rep_.print(line);
    rep_.count(d.text);
    if (m == Msg::C5100) throw InternalError();
}

} // namespace q3v::librarian
