# cmake -DLIB=path -DEXPECT="a;b" -P check_exports.cmake: fails unless the shared library's
# dynamic symbol table defines exactly the names in EXPECT (the linker's own section-bound
# symbols, the sanitizers' instrumentation symbols, the C++ library's unique globals and its
# weak template instances aside).
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(found "")
foreach(line ${lines})
  # "u": unique globals the compiler makes for the C++ library's inline variables.
  if(line MATCHES "^[0-9a-fA-F]* *u ")
    continue()
  endif()
  # "W": weak instances of the C++ library's own templates and their const members
  # (std::from_chars, std::unordered_map::find and the like)
  # that a build without hidden inlines leaves visible.
  if(line MATCHES "^[0-9a-fA-F]* *W _ZN?K?St")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  if(name STREQUAL "" OR name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$"
     OR name MATCHES "^__(odr_asan|asan_|ubsan_|sanitizer_)")
    continue()
  endif()
  list(APPEND found ${name})
endforeach()
list(SORT found)
set(want ${EXPECT})
list(SORT want)
if(NOT found STREQUAL want)
  message(FATAL_ERROR "${LIB} exports '${found}', expected '${want}'")
endif()
