# Writes OUT: a header that includes each of HEADERS (paths below ROOT) and lists every
# `inline constexpr int k... = ...;` they declare, with its header, its name and its value
# as the compiler sees it (the name is spelled with its namespace, so a value that drifts
# or a constant that is not where the scan thinks it is fails to compile).
#   cmake -DROOT=<source dir> -DOUT=<file> "-DHEADERS=a.h;b.h" -P list_message_constants.cmake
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
