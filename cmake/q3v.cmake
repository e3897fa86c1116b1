# Shared helpers for the project's CMake files.
include(GoogleTest)

# The build tree mirrors the install layout so that tools find their data
# files ("beside the program", ../dev) in both places.
set(Q3V_STAGE ${CMAKE_BINARY_DIR}/stage)
set(Q3V_STAGE_BIN ${Q3V_STAGE}/bin)
set(Q3V_STAGE_LIB ${Q3V_STAGE}/lib)
set(Q3V_STAGE_DEV ${Q3V_STAGE}/dev)
set(Q3V_STAGE_INC ${Q3V_STAGE}/inc)
# Folders are globbed at configure time only, and `make` configures before every build: a
# glob that ninja re-checked on each run would make `ninja -n` report work that is never
# there. A file added between two `make` runs is found by the next one (or by `cmake -B`).
#
# Build steps that run the project's own tools go through Q3V_QUIET: a tool's banner and
# closing lines are shown only when the step fails, so a good build's log holds none.
set(Q3V_QUIET sh ${CMAKE_CURRENT_LIST_DIR}/quiet-step.sh)
file(MAKE_DIRECTORY ${Q3V_STAGE_BIN} ${Q3V_STAGE_LIB} ${Q3V_STAGE_DEV} ${Q3V_STAGE_INC})
# The tools find the C run-time library and start-up files in lib and the C headers in inc
# beside their own bin folder (platform/install_layout.h), so both exist in every tree.
install(DIRECTORY DESTINATION lib)
install(DIRECTORY DESTINATION inc)

# The console tools are started thousands of times a day; binding the C++ runtime
# statically saves most of a short run's start-up (symbol relocation of libstdc++).
# Programs that share objects with the project's own shared libraries (SHARED_RUNTIME) keep
# the shared runtime, so exceptions and the heap are one across the boundary.
option(Q3V_STATIC_RUNTIME "Link the console tools with the static C++ runtime" ON)

# q3v_program(name sources... [SHARED_RUNTIME] LIBS libs...): a console tool, staged and
# installed in bin.
function(q3v_program name)
  cmake_parse_arguments(P "SHARED_RUNTIME" "" "LIBS" ${ARGN})
  add_executable(${name} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  if(Q3V_STATIC_RUNTIME AND NOT P_SHARED_RUNTIME)
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  # The staged tree has the installed layout, so the program is linked with its installed
  # run path; a build-time path would be padded with empty entries for the install step to
  # rewrite, and an empty entry makes the loader look for libraries in the current folder.
  # Only the programs on the shared runtime use the package's libraries in ../lib; the
  # others get no run path, so the loader goes straight to the system's.
  if(P_SHARED_RUNTIME)
    set(rpath "$ORIGIN/../lib")
  else()
    set(rpath "")
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${Q3V_STAGE_BIN}
                                           INSTALL_RPATH "${rpath}"
                                           BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# q3v_shared_library(name sources... LIBS libs...): a deliverable shared library.
function(q3v_shared_library name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_library(${name} SHARED ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PUBLIC ${P_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${Q3V_STAGE_LIB}
                                           BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# q3v_gtest(name sources... LIBS libs...): a GoogleTest unit test under CTest.
function(q3v_gtest name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  add_executable(${name} ${P_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${P_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "Q3V_STAGE=${Q3V_STAGE}")
endfunction()

# q3v_stage_data(dest files...): copy data files into the staged tree and install them.
function(q3v_stage_data dest)
  foreach(f ${ARGN})
    get_filename_component(n ${f} NAME)
    configure_file(${f} ${Q3V_STAGE}/${dest}/${n} COPYONLY)
    install(FILES ${f} DESTINATION ${dest})
  endforeach()
endfunction()

# q3v_runtime_files(files...): C run-time libraries and start-up files built into the
# staged lib folder (${Q3V_STAGE_LIB}), installed into PREFIX/lib.
function(q3v_runtime_files)
  install(FILES ${ARGN} DESTINATION lib)
endfunction()

# q3v_header_files(files...): C headers from the source tree, staged in inc and installed
# into PREFIX/inc.
function(q3v_header_files)
  q3v_stage_data(inc ${ARGN})
endfunction()

# q3v_e2e(dir): one CTest test per case folder below dir (see tests/e2e/README.md).
function(q3v_e2e dir)
  file(GLOB cases LIST_DIRECTORIES true ${dir}/*)
  foreach(c ${cases})
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/cmd)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${c})
      add_test(NAME ${rel}
               COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/e2e/run_case.py
                       --bin ${Q3V_STAGE_BIN} --stage ${Q3V_STAGE} ${c})
    endif()
  endforeach()
endfunction()

# q3v_sources(var dir): the library sources of a folder: every .cpp that is not a test
# (*_test.cpp) and not a program's main (main.cpp or *_main.cpp).
function(q3v_sources var dir)
  file(GLOB all ${dir}/*.cpp)
  list(FILTER all EXCLUDE REGEX "(_test|_main|/main)\\.cpp$")
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# q3v_tests(var dir): the unit-test sources of a folder.
function(q3v_tests var dir)
  file(GLOB all ${dir}/*_test.cpp)
  set(${var} ${all} PARENT_SCOPE)
endfunction()
