// Views of the generated tables; included once, at the end of the generated parser.
#pragma once

#include <cstdio>
#include <vector>

namespace q3v::front {

bool parse_trace_on = false;

namespace {

bool midrule(int rule) {
    return tables::yyrule[rule][0] == '$' && tables::yyrule[rule][1] == '$';
}

bool has_entry(int base, int symbol) {
    int at = base + symbol;
    return base != 0 && at >= 0 && at <= tables::kTableSize && tables::yycheck[at] == symbol;
}

// byacc gives a state a default only when it cannot shift, so a bad lookahead would be
// refused before the reductions that complete what was read. Here every state that cannot
// shift error reduces by its most common production (not a mid-rule action, which is the
// default only where it is the state's one reduction), so errors show where a token is
// consulted and recovery resumes after the completed phrase.
std::vector<int> make_defaults() {
    std::vector<int> defaults(tables::kStates, 0);
    std::vector<int> count(tables::kRules, 0);
    for (int s = 0; s < tables::kStates; ++s) {
        if (has_entry(tables::yysindex[s], tables::kErrCode)) continue;
        int base = tables::yyrindex[s];
        if (base == 0) continue;
        std::vector<int> seen;
        for (int t = 0; t <= tables::kMaxToken; ++t) {
            if (!has_entry(base, t)) continue;
            int rule = tables::yytable[base + t];
            if (count[rule]++ == 0) seen.push_back(rule);
        }
        int best = 0, best_count = 0;
        for (int rule : seen)
            if (!midrule(rule) && count[rule] > best_count) best = rule, best_count = count[rule];
        if (best == 0 && seen.size() == 1) best = seen[0];
        defaults[s] = best;
        for (int rule : seen)
            count[rule] = 0;
    }
    return defaults;
}

} // namespace

int default_reduction(int state) {
    static const std::vector<int> defaults = make_defaults();
    return state >= 0 && state < tables::kStates ? defaults[state] : 0;
}

// The function-qualifier word is shown while it is set, so a trace tells which declarators
// receive it.
void parse_trace(int rule) {
    if (!parse_trace_on) return;
    if (fqwork != 0)
        std::printf("%u: %s  [qualifiers 0x%X]\n", yylineno, tables::yyrule[rule], fqwork);
    else
        std::printf("%u: %s\n", yylineno, tables::yyrule[rule]);
}

int parser_state_count() {
    return tables::kStates;
}

int parser_rule_count() {
    return tables::kRules;
}

const char* parser_rule(int rule) {
    return rule >= 0 && rule < tables::kRules ? tables::yyrule[rule] : nullptr;
}

} // namespace q3v::front
