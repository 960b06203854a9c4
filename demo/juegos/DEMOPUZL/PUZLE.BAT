@ECHO OFF
CLS
ECHO.
ECHO  PUZLE DE BLOQUES - demo de Tarnyx
ECHO  ---------------------------------
ECHO.
ECHO  Coloca los bloques de colores en columnas.
ECHO.
PAUSE
EXIT
