# Starts the real program headless on an empty base folder, waits until its
# main window is up, asks it to close the way a desktop session does (SIGTERM)
# and checks that it shut down in order.
set(AVISO ${WORK}.ventana)
file(REMOVE_RECURSE ${WORK} ${AVISO})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND sh -c "
TARNYX_BASE='${WORK}' TARNYX_AVISO_VENTANA='${AVISO}' QT_QPA_PLATFORM=offscreen '${PROGRAM}' &
pid=$!
n=0
while [ ! -e '${AVISO}' ]; do
  if ! kill -0 $pid 2>/dev/null; then
    wait $pid
    echo \"the program ended (status $?) before its main window was up\" >&2
    exit 101
  fi
  n=$((n + 1))
  if [ $n -gt 900 ]; then
    kill -KILL $pid
    echo 'the main window was not up after 90 s' >&2
    exit 102
  fi
  sleep 0.1
done
kill -TERM $pid
wait $pid"
  RESULT_VARIABLE rc)
file(REMOVE ${AVISO})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program ended with ${rc}")
endif()
if(NOT EXISTS ${WORK}/tarnyx.ini)
  message(FATAL_ERROR "the settings file was not written at close")
endif()
if(EXISTS ${WORK}/TEMP)
  message(FATAL_ERROR "the working folder was not removed at close")
endif()
