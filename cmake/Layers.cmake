# One static library a folder of src/, found by globbing, and one test program a folder of tests/.
# Which layer may include which is checked by tools/check-layers (the `layers` test), which reads
# the USES lists of the runefell_layer() calls in CMakeLists.txt.

function(runefell_layer name)
  cmake_parse_arguments(L "" "" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/platform/main/")
  if(sources)
    add_library(runefell_${name} STATIC ${sources})
  else()
    add_library(runefell_${name} INTERFACE)
  endif()
  get_target_property(kind runefell_${name} TYPE)
  set(scope PUBLIC)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(runefell_${name} ${scope} ${CMAKE_SOURCE_DIR}/src)
  foreach(dep IN LISTS L_USES)
    target_link_libraries(runefell_${name} ${scope} runefell_${dep})
  endforeach()

  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(tests)
    add_executable(runefell-tests-${name} ${tests})
    target_include_directories(runefell-tests-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(runefell-tests-${name} PRIVATE runefell_${name} GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(runefell-tests-${name}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "RUNEFELL_SOURCE=${CMAKE_SOURCE_DIR};RUNEFELL_BUILD=${CMAKE_BINARY_DIR}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
