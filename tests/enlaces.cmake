# The program's own file names the libraries it is linked with (its NEEDED
# entries). Those that are loaded on first use must not be among them: linked,
# they would be loaded at every start again, and no test program can show it
# by itself, since some link them for their fixtures.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE cabecera RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED[ \t]+[^ \t\r\n]+" enlazadas "${cabecera}")
# An empty list would mean the entries were not read at all.
if(NOT enlazadas)
  message(FATAL_ERROR "no NEEDED entries read from ${PROGRAM}:\n${cabecera}")
endif()
foreach(prohibida libarchive libcurl)
  if(enlazadas MATCHES "NEEDED[ \t]+${prohibida}[.-]")
    message(FATAL_ERROR "${PROGRAM} is linked with ${prohibida}, which it loads on first use")
  endif()
endforeach()
