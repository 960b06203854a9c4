# Fails on an #include that goes against the folders' layering: a folder of
# src may include only itself and the folders below it. The order, bottom
# first, is the one docs/architecture.md draws; folders on one step do not
# include each other.
set(capas
    "platform"
    "interaccion;unrar"
    "settings"
    "i18n"
    "catalogue"
    "download"
    "launch"
    "inicio"
    "ui"
    "app")
set(nivel 0)
foreach(capa ${capas})
  string(REPLACE ";" "|" capa "${capa}")
  string(REPLACE "|" ";" carpetas "${capa}")
  foreach(c ${carpetas})
    set(nivel_${c} ${nivel})
  endforeach()
  math(EXPR nivel "${nivel} + 1")
endforeach()

file(GLOB_RECURSE fuentes RELATIVE ${ROOT}/src ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/src/*.c)
set(faltas)
foreach(f ${fuentes})
  string(REGEX REPLACE "/.*" "" desde "${f}")
  if(NOT DEFINED nivel_${desde})
    list(APPEND faltas "${f}: folder src/${desde} has no place in the layering")
    continue()
  endif()
  file(STRINGS ${ROOT}/src/${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(l ${lineas})
    string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*" "\\1" hacia "${l}")
    if(hacia STREQUAL desde OR NOT IS_DIRECTORY ${ROOT}/src/${hacia})
      continue()
    endif()
    if(NOT DEFINED nivel_${hacia})
      list(APPEND faltas "${f}: includes src/${hacia}, which has no place in the layering")
    elseif(NOT nivel_${hacia} LESS nivel_${desde})
      list(APPEND faltas "${f}: ${desde} may not include ${hacia} (${l})")
    endif()
  endforeach()
endforeach()
# The core below the windows never names Qt's window or painting modules (the
# bare headers would not be found there; the prefixed ones would).
set(nivel_ventanas ${nivel_ui})
foreach(f ${fuentes})
  string(REGEX REPLACE "/.*" "" desde "${f}")
  if(DEFINED nivel_${desde} AND nivel_${desde} LESS nivel_ventanas)
    file(STRINGS ${ROOT}/src/${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt(Widgets|Gui)/")
    foreach(l ${lineas})
      list(APPEND faltas "${f}: the core may not use Qt's windows (${l})")
    endforeach()
  endif()
endforeach()

if(faltas)
  list(JOIN faltas "\n  " texto)
  message(FATAL_ERROR "includes against the layering:\n  ${texto}")
endif()
