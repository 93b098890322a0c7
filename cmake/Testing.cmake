include(GoogleTest)

# add_project_test(NAME SOURCES a.cpp b.cpp LIBRARIES lib1 lib2)
# One GoogleTest executable. Its source folder is TEST_DATA_DIR, so fixtures sit beside the tests;
# every test case runs in the build folder under Qt's offscreen platform.
function(add_project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    TIMES_TTF_SOURCE="${TIMES_TTF_SOURCE}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
