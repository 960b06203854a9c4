@ECHO OFF
CLS
ECHO.
ECHO  LA CUEVA DEL ECO - demo de Tarnyx
ECHO  ---------------------------------
ECHO.
ECHO  Estas en una cueva. Al fondo brilla una luz.
ECHO  Si lees esto, DOSBox ha arrancado el juego que
ECHO  Tarnyx descargo y desempaqueto en TEMP.
ECHO.
PAUSE
EXIT
