# cmake -DSRC=file -DDEST=file [-DRUNPATH=path] -P stage_medium_file.cmake: puts a file on the
# medium template, its run path replaced by RUNPATH when given (a program of the installed
# tree that the medium carries too, finding its libraries beside it there). The file is
# written only when its content changes.
cmake_minimum_required(VERSION 3.25)
get_filename_component(dest_dir ${DEST} DIRECTORY)
file(MAKE_DIRECTORY ${dest_dir})
if(DEFINED RUNPATH)
  set(tmp ${DEST}.staging)
  file(REMOVE_RECURSE ${tmp})
  file(MAKE_DIRECTORY ${tmp})
  file(COPY ${SRC} DESTINATION ${tmp})
  get_filename_component(name ${SRC} NAME)
  file(RPATH_CHANGE FILE ${tmp}/${name} OLD_RPATH "$ORIGIN/../lib" NEW_RPATH "${RUNPATH}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tmp}/${name} ${DEST}
                  RESULT_VARIABLE rc)
  file(REMOVE_RECURSE ${tmp})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SRC} ${DEST} RESULT_VARIABLE rc)
endif()
if(rc)
  message(FATAL_ERROR "cannot put ${SRC} on the medium as ${DEST}")
endif()
