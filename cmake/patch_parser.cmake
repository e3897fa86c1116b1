# Patches the parser that byacc generated: a lookahead that has neither a shift nor a
# reduction of its own takes the state's default reduction instead of the syntax-error
# branch, and every reduction passes the trace hook. Each change is made at one anchor line;
# a byacc whose skeleton lacks an anchor fails the build rather than giving another parser.
# Usage: cmake -DIN=generated.c -DOUT=patched.inc -P patch_parser.cmake
file(READ "${IN}" text)

set(error_anchor "    if (yyerrflag != 0) goto yyinrecovery;\n")
set(reduce_anchor "yyreduce:\n")
foreach(anchor IN ITEMS "${error_anchor}" "${reduce_anchor}")
  string(FIND "${text}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "patch_parser: anchor line not found in ${IN}: ${anchor}")
  endif()
  string(FIND "${text}" "${anchor}" last REVERSE)
  if(NOT at EQUAL last)
    message(FATAL_ERROR "patch_parser: anchor line found more than once in ${IN}: ${anchor}")
  endif()
endforeach()

string(REPLACE "${error_anchor}"
  "    if ((yyn = default_reduction(yystate)) != 0) goto yyreduce;\n${error_anchor}"
  text "${text}")
string(REPLACE "${reduce_anchor}" "${reduce_anchor}    parse_trace(yyn);\n" text "${text}")
file(WRITE "${OUT}" "${text}")
