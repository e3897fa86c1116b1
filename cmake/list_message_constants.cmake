# Writes OUT: a header that includes each header of the environment (ROOT/ide/**.h, test
# data left out) that declares `inline constexpr int k... = ...;` at namespace scope, and lists
# every such constant with its header, its name and its value as the compiler sees it (the
# name is spelled with its namespace, so a value that drifts or a constant that is not where
# the scan thinks it is fails to compile). DEPFILE names, for OUT, the headers read and the
# folders searched (a header added or removed).
#   cmake -DROOT=<source dir> -DOUT=<file> -DDEPFILE=<file> -P list_message_constants.cmake
file(GLOB_RECURSE HEADERS RELATIVE ${ROOT} ${ROOT}/ide/*.h)
list(FILTER HEADERS EXCLUDE REGEX "/testdata/")
list(SORT HEADERS)
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${ROOT}/ide/*)
set(searched ${ROOT}/ide)
foreach(entry ${entries})
  if(IS_DIRECTORY ${entry} AND NOT entry MATCHES "/testdata(/|$)")
    list(APPEND searched ${entry})
  endif()
endforeach()
set(read)
foreach(header ${HEADERS})
  list(APPEND read ${ROOT}/${header})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/write_depfile.cmake)
q3v_write_depfile(${DEPFILE} ${OUT} ${searched} ${read})

set(includes "")
set(rows "")
foreach(header ${HEADERS})
  file(READ "${ROOT}/${header}" body)
  if(NOT body MATCHES "\ninline constexpr int k")
    continue()
  endif()
  string(APPEND includes "#include \"${header}\"\n")
  # One line per element; a semicolon would split a line into list elements, so it is
  # taken out first (no pattern below needs it).
  string(REPLACE ";" "" body "${body}")
  string(REPLACE "\n" ";" lines "${body}")
  # The open namespaces, each with the brace depth it was opened at.
  set(ns_names "")
  set(ns_depths "")
  set(depth 0)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    string(REGEX REPLACE "'.'" "" code "${code}")
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "" code "${code}")
    if(line MATCHES "^inline constexpr int (k[A-Za-z0-9_]+) = ")
      set(name "${CMAKE_MATCH_1}")
      string(REPLACE ";" "::" qualified "${ns_names}")
      if(qualified STREQUAL "")
        set(qualified "::${name}")
      else()
        set(qualified "::${qualified}::${name}")
      endif()
      string(APPEND rows "    {\"${header}\", \"${name}\", ${qualified}},\n")
    endif()
    if(code MATCHES "^namespace ([A-Za-z0-9_:]+) {")
      list(APPEND ns_names "${CMAKE_MATCH_1}")
      list(APPEND ns_depths "${depth}")
    endif()
    string(REGEX MATCHALL "{" opens "${code}")
    string(REGEX MATCHALL "}" closes "${code}")
    list(LENGTH opens n_open)
    list(LENGTH closes n_close)
    math(EXPR depth "${depth} + ${n_open} - ${n_close}")
    # A namespace ends when the depth falls back to the one it was opened at.
    list(LENGTH ns_depths n_ns)
    while(n_ns GREATER 0)
      list(GET ns_depths -1 opened_at)
      if(depth GREATER opened_at)
        break()
      endif()
      list(POP_BACK ns_depths)
      list(POP_BACK ns_names)
      list(LENGTH ns_depths n_ns)
    endwhile()
  endforeach()
endforeach()
set(text "// Written by cmake/list_message_constants.cmake from the environment's headers; do not edit.
#pragma once
${includes}
namespace q3v::ide::messages_headers {
struct DeclaredConstant {
    const char* header;
    const char* name;
    int value;
};
inline constexpr DeclaredConstant kMessagesHeaderConstants[] = {
${rows}};
} // namespace q3v::ide::messages_headers
")
# Rewrite only on a change, so that the test is not rebuilt for nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
