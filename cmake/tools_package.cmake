# cmake -DBUILD=folder -DSOURCE=folder -DPAYLOAD=folder -DINI_IN=file -DINI_OUT=file
#       -DSTAMP=file -DDEPFILE=file -P tools_package.cmake:
# the installed tree of the build in PAYLOAD (the medium's tools package) and the medium's
# control file with the package's size in bytes. Files are rewritten only when they change.
# DEPFILE names, for STAMP, what the install read: the install scripts, and every file and
# folder of the source and build trees they name (the staged programs, libraries and data,
# the folders installed whole, the scripts install(CODE) runs).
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

# The install scripts name what they read as quoted absolute paths (a -DNAME= in front when
# install(CODE) hands one to a script); the scripts of subfolders come in through include().
set(scripts ${BUILD}/cmake_install.cmake)
set(reads)
while(scripts)
  list(POP_FRONT scripts script)
  list(APPEND reads ${script})
  file(READ ${script} code)
  # The default prefix is where the install goes, not what it reads.
  string(REGEX REPLACE "set\\(CMAKE_INSTALL_PREFIX [^\n]*" "" code "${code}")
  string(REPLACE "\\\"" "" code "${code}")
  string(REPLACE ";" "" code "${code}")
  string(REGEX MATCHALL "\"[^\"\n]*\"" quoted "${code}")
  foreach(q IN LISTS quoted)
    string(REGEX REPLACE "^\"(-D[A-Za-z0-9_]+=)?(.*)\"$" "\\2" path "${q}")
    if(NOT (path MATCHES "^/" AND EXISTS "${path}"))
      continue()
    endif()
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "/$" "" path "${path}")
    cmake_path(IS_PREFIX PAYLOAD "${path}" in_payload)
    cmake_path(IS_PREFIX BUILD "${path}" in_build)
    cmake_path(IS_PREFIX SOURCE "${path}" in_source)
    if(in_payload OR path STREQUAL BUILD OR path STREQUAL SOURCE OR NOT (in_build OR in_source))
      continue()
    endif()
    if(path MATCHES "/cmake_install\\.cmake$")
      list(APPEND scripts ${path})
    elseif(IS_DIRECTORY "${path}")
      # A folder installed whole: its files, and its folders (a file added or removed).
      file(GLOB_RECURSE inside LIST_DIRECTORIES true "${path}/*")
      list(APPEND reads "${path}" ${inside})
    else()
      list(APPEND reads "${path}")
    endif()
  endforeach()
endwhile()
list(REMOVE_DUPLICATES reads)
include(${CMAKE_CURRENT_LIST_DIR}/write_depfile.cmake)
q3v_write_depfile(${DEPFILE} ${STAMP} ${reads})
file(TOUCH ${STAMP})
