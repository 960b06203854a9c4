@ECHO OFF
CLS
ECHO.
ECHO  CARRERA NOCTURNA - demo de Tarnyx
ECHO  ---------------------------------
ECHO.
ECHO  3... 2... 1... YA!
ECHO  La carretera sigue en la oscuridad.
ECHO.
PAUSE
EXIT
