/*
 * Turns an operation given by names into a KeyRecord of numeric codes and hands it to the
 * installed sink. The record's codes, values and texts are parallel lists, so an added argument
 * puts one element into each. Without a recording in progress or a known keyword, nothing is
 * handed on.
 */
#include "ide/app/key_sink_recorder.h"

#include "ide/editor/key_record.h"
#include "ide/macro/macro_keywords.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace q3v::ide::app {

bool KeySinkRecorder::IsKeyRecording() { return ide::IsKeyRecording(); }

void KeySinkRecorder::RecordOperation(const std::string& keyword, const std::string& text,
                                      const std::vector<std::string>& options) {
    if (!ide::IsKeyRecording()) return;
    const uint16_t statement = macro::FindStatement(keyword);
    if (statement == 0) return;
    KeyRecord r;
    r.keyword = statement;
    auto add = [&r](uint16_t code, uint32_t value, std::string argText) {
        r.codes.push_back(code);
        r.values.push_back(value);
        r.texts.push_back(std::move(argText));
    };
    // Text that cannot be converted is recorded as it came.
    if (!text.empty()) add(kMacroTextArg, 0, platform::utf8_to_cp932(text).value_or(text));
    for (const std::string& option : options) {
        // The test for emptiness is needed because all_of is true for an empty string; the cast
        // keeps isdigit defined for bytes above 127.
        const bool number = !option.empty() && std::all_of(option.begin(), option.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (number) {
            // The value of the option before it ("readonly=2"), else a number argument.
            if (!r.codes.empty() &&
                macro::GetKeywordInfo(r.codes.back(), 2) == macro::kArgOptionNumber)
                r.values.back() = uint32_t(std::strtoul(option.c_str(), nullptr, 10));
            else
                add(kMacroNumberArg, uint32_t(std::strtoul(option.c_str(), nullptr, 10)), {});
            continue;
        }
        if (const uint16_t code = macro::FindOption(statement, option)) add(code, 0, {});
    }
    ide::RecordOperation(r);
}

} // namespace q3v::ide::app
