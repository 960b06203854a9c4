# Starts the real program headless on an empty base folder, asks it to close the
# way a desktop session does (SIGTERM) and checks that it shut down in order.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND sh -c "TARNYX_BASE='${WORK}' QT_QPA_PLATFORM=offscreen '${PROGRAM}' & pid=$!; sleep 4; kill -TERM $pid; wait $pid"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program ended with ${rc}")
endif()
if(NOT EXISTS ${WORK}/tarnyx.ini)
  message(FATAL_ERROR "the settings file was not written at close")
endif()
if(EXISTS ${WORK}/TEMP)
  message(FATAL_ERROR "the working folder was not removed at close")
endif()
