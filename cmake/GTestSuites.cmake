# One ctest entry per GoogleTest suite: the cases of a suite share one process, so a sanitized test program
# starts once per suite instead of once per case. `ctest -R Suite` selects a suite and the output of a failing
# entry names the failing case. The suites are listed when ctest starts, from the built program itself, so
# adding a suite needs no CMake edit.
function(kelvora_add_gtest_suites target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  string(REPLACE ";" "\\;" env_escaped "${ARG_ENVIRONMENT}")
  file(GENERATE OUTPUT "${ctest_file}" CONTENT "
set(exe \"$<TARGET_FILE:${target}>\")
set(env \"${env_escaped}\")
if(NOT EXISTS \"\${exe}\")
  add_test(${target}_NOT_BUILT \"\${exe}\")
  return()
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing the suites is no test: leaks at its exit are not looked for.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND \"\${exe}\" --gtest_list_tests OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  add_test(${target}_LISTING_FAILED \"\${exe}\" --gtest_list_tests)
  return()
endif()
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
foreach(line IN LISTS lines)
  if(line MATCHES \"^([^ #][^ ]*)\\\\.\")
    set(suite \"\${CMAKE_MATCH_1}\")
    add_test(\"${target}.\${suite}\" \"\${exe}\" \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${target}.\${suite}\" PROPERTIES ENVIRONMENT \"\${env}\" LABELS ${target})
  endif()
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_file}")
endfunction()
