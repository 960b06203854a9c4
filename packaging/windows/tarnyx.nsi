; The Tarnyx installer for 64-bit Windows, made by `scripts/windows installer`
; from the folder of the portable zip:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.98 -DVERSION_WINDOWS=0.98.0.0
;            -DCARPETA=<package folder> -DLISTAS=<folder of instalar.nsh and
;            desinstalar.nsh> -DSALIDA=<setup.exe>
;            -DICONO=src/app/windows/tarnyx.ico packaging/windows/tarnyx.nsi
;
; instalar.nsh and desinstalar.nsh name each file of the package: the
; uninstaller removes those files and nothing else, so whatever a user or the
; program put beside them stays. An installed program keeps the user's files
; in %LOCALAPPDATA%\Tarnyx, told so by the marker file written here; the
; uninstaller never goes there.
;
; Silent use: setup.exe /S [/CurrentUser | /AllUsers] [/D=<folder>] (the
; folder last), uninstall.exe /S [/CurrentUser | /AllUsers].

; A 64-bit installer for a 64-bit program: it runs where the program runs, and
; sees the 64-bit Program Files and registry as they are.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!ifndef VERSION | VERSION_WINDOWS | CARPETA | LISTAS | SALIDA | ICONO
  !error "VERSION, VERSION_WINDOWS, CARPETA, LISTAS, SALIDA and ICONO must be given (-D)"
!endif

!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnyx"
; The name src/platform/rutas.h gives it.
!define MARCA "tarnyx-installed.txt"

Name "Tarnyx"
OutFile "${SALIDA}"
BrandingText "Tarnyx ${VERSION}"
; Four numbers, as Windows keeps a file's version.
VIProductVersion "${VERSION_WINDOWS}"
VIAddVersionKey /LANG=0 "ProductName" "Tarnyx"
VIAddVersionKey /LANG=0 "FileDescription" "Tarnyx ${VERSION} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 The Tarnyx developers"

; For the user alone (no administrator needed: %LOCALAPPDATA%\Programs) or for
; every user of the computer (Program Files, when the account may). A
; previous install decides the default; /CurrentUser and /AllUsers override.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INSTALLMODE_INSTDIR "Tarnyx"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_FUNCTION carpeta_anterior
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(texto_sin_permiso)"
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "$(texto_sin_permiso)"
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "$(texto_sin_permiso)"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION arrancar
; NSIS's own Spanish misspells this choice.
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "$(texto_todos)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one used where Windows speaks none of the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"

LangString texto_sin_permiso ${LANG_ENGLISH} "Your account may not install $(^NameDA) for all users of this computer. Install it for yourself alone, or ask an administrator."
LangString texto_sin_permiso ${LANG_SPANISH} "Su cuenta no puede instalar $(^NameDA) para todos los usuarios de este equipo. Instálelo solo para usted o pida ayuda a un administrador."
LangString texto_sin_permiso ${LANG_GERMAN} "Ihr Konto darf $(^NameDA) nicht für alle Benutzer dieses Computers installieren. Installieren Sie es nur für sich oder fragen Sie einen Administrator."
LangString texto_sin_permiso ${LANG_FRENCH} "Votre compte ne peut pas installer $(^NameDA) pour tous les utilisateurs de cet ordinateur. Installez-le pour vous seul ou demandez à un administrateur."
LangString texto_sin_permiso ${LANG_ITALIAN} "Il suo account non può installare $(^NameDA) per tutti gli utenti di questo computer. Lo installi solo per sé o chieda a un amministratore."

LangString texto_todos ${LANG_ENGLISH} "Install for anyone using this computer"
LangString texto_todos ${LANG_SPANISH} "Instalación para cualquier usuario de este ordenador"
LangString texto_todos ${LANG_GERMAN} "Installation für alle Benutzer dieses Computers"
LangString texto_todos ${LANG_FRENCH} "Installer pour tous les utilisateurs"
LangString texto_todos ${LANG_ITALIAN} "Installazione per tutti gli utenti"

LangString texto_en_uso ${LANG_ENGLISH} "$(^NameDA) is running. Close it and press Retry."
LangString texto_en_uso ${LANG_SPANISH} "$(^NameDA) está abierto. Ciérrelo y pulse Reintentar."
LangString texto_en_uso ${LANG_GERMAN} "$(^NameDA) läuft noch. Schließen Sie es und klicken Sie auf Wiederholen."
LangString texto_en_uso ${LANG_FRENCH} "$(^NameDA) est ouvert. Fermez-le puis cliquez sur Réessayer."
LangString texto_en_uso ${LANG_ITALIAN} "$(^NameDA) è in esecuzione. Lo chiuda e prema Riprova."

Var carpeta_pedida

Function .onInit
  ; A folder given with /D= is kept over the install mode's default.
  StrCpy $carpeta_pedida $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $carpeta_pedida != ""
    StrCpy $INSTDIR $carpeta_pedida
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; An update goes where the program already is, for the install mode chosen.
Function carpeta_anterior
  ReadRegStr $0 SHCTX "${CLAVE_DESINSTALAR}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

; A program that runs cannot be replaced or removed: the user closes it first
; (a silent run gives up).
!macro ESPERAR_CIERRE PROGRAMA
  ${Do}
    ClearErrors
    ${IfNot} ${FileExists} "${PROGRAMA}"
      ${Break}
    ${EndIf}
    FileOpen $1 "${PROGRAMA}" a
    ${IfNot} ${Errors}
      FileClose $1
      ${Break}
    ${EndIf}
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(texto_en_uso)" /SD IDCANCEL IDCANCEL`
      SetErrorLevel 3
      Quit
    ${EndIf}
  ${Loop}
!macroend

; The program started from the last page runs as the user who is at the
; desktop: an install for all users runs elevated, and the program would
; otherwise keep the administrator's files instead of the user's.
Function arrancar
  ${If} $MultiUser.InstallMode == "AllUsers"
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tarnyx.exe"'
  ${Else}
    Exec '"$INSTDIR\tarnyx.exe"'
  ${EndIf}
FunctionEnd

Section
  !insertmacro ESPERAR_CIERRE "$INSTDIR\tarnyx.exe"
  ; The previous version's own uninstaller takes its files away (the user's
  ; files are elsewhere), so nothing the new version dropped stays behind.
  ReadRegStr $0 SHCTX "${CLAVE_DESINSTALAR}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    !insertmacro ESPERAR_CIERRE "$0\tarnyx.exe"
    ExecWait '"$0\uninstall.exe" /S /$MultiUser.InstallMode _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}

  !include "${LISTAS}\instalar.nsh"

  SetOutPath "$INSTDIR"
  FileOpen $1 "$INSTDIR\${MARCA}" w
  FileWrite $1 "Tarnyx was installed in this folder by its installer. It keeps its settings,$\r$\n"
  FileWrite $1 "games and saves in the user's data folder (%LOCALAPPDATA%\Tarnyx), which$\r$\n"
  FileWrite $1 "uninstalling leaves in place. A copy of this folder without this file, in a$\r$\n"
  FileWrite $1 "folder its user may write, is portable: it keeps everything beside itself.$\r$\n"
  FileClose $1
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut starts the program in its own folder.
  CreateShortcut "$SMPROGRAMS\Tarnyx.lnk" "$INSTDIR\tarnyx.exe" "" "$INSTDIR\tarnyx.exe" 0

  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayName" "Tarnyx"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "Publisher" "The Tarnyx developers"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\tarnyx.exe,0"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "EstimatedSize" "$0"
SectionEnd

; The files the installer put here, and nothing else: never the user's base
; folder, nor anything the program or the user wrote.
Section "Uninstall"
  !insertmacro ESPERAR_CIERRE "$INSTDIR\tarnyx.exe"
  Delete "$SMPROGRAMS\Tarnyx.lnk"
  !include "${LISTAS}\desinstalar.nsh"
  Delete "$INSTDIR\${MARCA}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CLAVE_DESINSTALAR}"
SectionEnd
