# cmake -DSRC=file -DDEST=file [-DRUNPATH=path] -P stage_medium_file.cmake: puts a file on the
# medium template, its run path replaced by RUNPATH when given (a program of the installed
# tree that the medium carries too, finding its libraries beside it there). The file is
# written only when its content changes.
cmake_minimum_required(VERSION 3.25)
# The run path is changed by a nested run of this script, whose notice of the change the
# outer run keeps out of the build's log.
if(DEFINED CHANGE_RUNPATH_OF)
  file(RPATH_CHANGE FILE ${CHANGE_RUNPATH_OF} OLD_RPATH "$ORIGIN/../lib" NEW_RPATH "${RUNPATH}")
  return()
endif()
get_filename_component(dest_dir ${DEST} DIRECTORY)
file(MAKE_DIRECTORY ${dest_dir})
if(DEFINED RUNPATH)
  set(tmp ${DEST}.staging)
  file(REMOVE_RECURSE ${tmp})
  file(MAKE_DIRECTORY ${tmp})
  file(COPY ${SRC} DESTINATION ${tmp})
  get_filename_component(name ${SRC} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGE_RUNPATH_OF=${tmp}/${name} -DRUNPATH=${RUNPATH}
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  OUTPUT_VARIABLE notice RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "cannot change the run path of ${tmp}/${name}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tmp}/${name} ${DEST}
                  RESULT_VARIABLE rc)
  file(REMOVE_RECURSE ${tmp})
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SRC} ${DEST} RESULT_VARIABLE rc)
endif()
if(rc)
  message(FATAL_ERROR "cannot put ${SRC} on the medium as ${DEST}")
endif()
