# src/app/windows/tarnyx.ico, which the Windows program and its installer
# carry, is what tarnyx-icono --ico writes from the program's own drawing
# today: a changed drawing needs the file written anew.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ICONO} --ico ${WORK}/tarnyx.ico RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "tarnyx-icono --ico failed (${r})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/tarnyx.ico ${FICHERO}
                RESULT_VARIABLE distinto)
if(NOT distinto EQUAL 0)
  message(FATAL_ERROR "${FICHERO} is not the program's drawing; write it anew with "
                      "tarnyx-icono --ico ${FICHERO}")
endif()
