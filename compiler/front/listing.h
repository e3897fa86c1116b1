// The harness's listings of the lexer's tokens and of the preprocessed text, run by the pass
// in place of the parse.
#pragma once

namespace q3v::front {

bool listing_wanted();
void run_listing();

} // namespace q3v::front
