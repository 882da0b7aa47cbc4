# Runs the layering check on the fault tree FIXTURE and expects it to fail with
# exactly the faults in FIXTURE/expected.txt, each naming file, line and include.

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -DQT_INCLUDE_DIR=${QT_INCLUDE_DIR}
    -DTARGETS_FILE=${FIXTURE}/targets.cmake -P ${CHECK_SCRIPT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree full of faults")
endif()

file(STRINGS ${FIXTURE}/expected.txt expected)
list(LENGTH expected expected_count)
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${FIXTURE}/${fault}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing fault: ${FIXTURE}/${fault}")
  endif()
endforeach()
if(NOT output MATCHES "check-layering: ${expected_count} fault\\(s\\)")
  message(FATAL_ERROR "expected exactly ${expected_count} faults")
endif()
