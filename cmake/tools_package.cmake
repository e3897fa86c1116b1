# cmake -DBUILD=folder -DPAYLOAD=folder -DINI_IN=file -DINI_OUT=file -P tools_package.cmake:
# the installed tree of the build in PAYLOAD (the medium's tools package) and the medium's
# control file with the package's size in bytes. Files are rewritten only when they change.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PAYLOAD}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the install step into ${PAYLOAD} failed:\n${said}")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false ${PAYLOAD}/*)
set(size 0)
foreach(f ${files})
  if(NOT IS_SYMLINK ${f})
    file(SIZE ${f} s)
    math(EXPR size "${size} + ${s}")
  endif()
endforeach()
file(READ ${INI_IN} text)
string(REPLACE "@SIZE@" "${size}" text "${text}")
# The control file is read as CR LF lines.
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${INI_OUT}.new "${text}")
file(COPY_FILE ${INI_OUT}.new ${INI_OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${INI_OUT}.new)
