@ECHO OFF
CLS
ECHO.
ECHO  PUZLE SOLIDO - demo de Tarnyx
ECHO  -----------------------------
ECHO.
ECHO  Este juego llega en un archivo RAR 4 solido.
ECHO.
PAUSE
EXIT
