# Writes OUT: a header that includes each messages header of the environment
# (ROOT/ide/*/messages.h and ROOT/ide/*/*_messages.h) and lists every
# `inline constexpr int k... = ...;` they declare, with its header, its name and its value
# as the compiler sees it (the name is spelled with its namespace, so a value that drifts
# or a constant that is not where the scan thinks it is fails to compile). DEPFILE names,
# for OUT, the headers read and the folders searched (a header added or removed).
#   cmake -DROOT=<source dir> -DOUT=<file> -DDEPFILE=<file> -P list_message_constants.cmake
file(GLOB HEADERS RELATIVE ${ROOT} ${ROOT}/ide/*/messages.h ${ROOT}/ide/*/*_messages.h)
list(SORT HEADERS)
file(GLOB entries LIST_DIRECTORIES true ${ROOT}/ide/*)
set(searched ${ROOT}/ide)
foreach(entry ${entries})
  if(IS_DIRECTORY ${entry})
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
  string(APPEND includes "#include \"${header}\"\n")
  file(STRINGS "${ROOT}/${header}" lines)
  set(ns "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^namespace ([A-Za-z0-9_:]+) {")
      set(ns "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^} // namespace")
      set(ns "")
    elseif(line MATCHES "^inline constexpr int (k[A-Za-z0-9_]+) = ")
      set(name "${CMAKE_MATCH_1}")
      if(ns STREQUAL "")
        set(qualified "::${name}")
      else()
        set(qualified "::${ns}::${name}")
      endif()
      string(APPEND rows "    {\"${header}\", \"${name}\", ${qualified}},\n")
    endif()
  endforeach()
endforeach()
set(text "// Written by cmake/list_message_constants.cmake from the messages headers; do not edit.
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
