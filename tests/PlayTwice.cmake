# Plays one script twice on one seed, each run on a fresh data folder of its own, and fails unless both runs leave
# the same files with the same bytes: the saved keys, the remote cache, the analytics and attribution records.
#   cmake -DPLAYTEST=... -DSCRIPT=... -DSEED=... -DWORK=... [-DEMULATOR=...] -P PlayTwice.cmake
# EMULATOR runs the playtest of a build for another machine (qemu-aarch64 for the Arm one).
foreach(var PLAYTEST SCRIPT SEED WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PlayTwice: ${var} is not set")
  endif()
endforeach()

foreach(run first second)
  set(data ${WORK}/${run})
  file(REMOVE_RECURSE ${data})
  execute_process(COMMAND ${EMULATOR} ${PLAYTEST} --seed ${SEED} --data ${data} ${SCRIPT} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "PlayTwice: the ${run} run failed (${rc}):\n${out}")
  endif()
  file(GLOB_RECURSE files_${run} RELATIVE ${data} ${data}/*)
  list(SORT files_${run})
endforeach()

if(NOT files_first)
  message(FATAL_ERROR "PlayTwice: the runs saved nothing in ${WORK}/first")
endif()
if(NOT files_first STREQUAL files_second)
  message(FATAL_ERROR "PlayTwice: the runs saved different files:\n  ${files_first}\n  ${files_second}")
endif()
foreach(f ${files_first})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${f} ${WORK}/second/${f} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    execute_process(COMMAND diff ${WORK}/first/${f} ${WORK}/second/${f} OUTPUT_VARIABLE d)
    message(FATAL_ERROR "PlayTwice: ${f} differs between the runs:\n${d}")
  endif()
endforeach()
list(LENGTH files_first n)
message(STATUS "PlayTwice: both runs of ${SCRIPT} left the same ${n} files")
