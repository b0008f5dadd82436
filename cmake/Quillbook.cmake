# One library target per source folder; a folder's sources are picked up as they are added.
function(qb_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  set(target qb_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    foreach(dep IN LISTS ARGN)
      target_link_libraries(${target} PUBLIC qb_${dep})
    endforeach()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    foreach(dep IN LISTS ARGN)
      target_link_libraries(${target} INTERFACE qb_${dep})
    endforeach()
  endif()
endfunction()

# A test that hangs fails after this many seconds instead of holding the whole run until CI's limit;
# the slowest take seconds, with the sanitizers too.
set(QB_TEST_TIMEOUT 300)

# Registers each test of a Google Test executable with ctest, each with the time limit above and
# any further test properties given after the target.
function(qb_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${QB_TEST_TIMEOUT} ${ARGN})
endfunction()

# One test executable per tests/ folder, linked against the library of the same name.
function(qb_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE qb_${folder} GTest::gmock GTest::gtest_main ${ARGN})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${target} PRIVATE QB_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  qb_discover_tests(${target})
endfunction()
