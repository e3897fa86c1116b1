# Software floating point: the shared library ccq3v0f and its unit tests.
file(GLOB softfloat_src ${CMAKE_CURRENT_LIST_DIR}/softfloat*.cpp)
list(FILTER softfloat_src EXCLUDE REGEX "_test\\.cpp$")
q3v_shared_library(ccq3v0f ${softfloat_src})

file(GLOB softfloat_tests ${CMAKE_CURRENT_LIST_DIR}/softfloat*_test.cpp)
if(softfloat_tests)
  q3v_gtest(softfloat_test ${softfloat_tests} LIBS ccq3v0f)
  # The host reference must do each IEEE operation on its own, with flags observable.
  target_compile_options(softfloat_test PRIVATE -ffp-contract=off -frounding-math)
endif()
