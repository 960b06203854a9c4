# Cross build for 64-bit Windows with Debian's MinGW-w64. The POSIX-thread
# compilers are named outright: the plain names follow an alternative that
# defaults to the win32-thread ones, which lack std::thread and friends.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNYX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNYX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNYX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNYX_MINGW}-windres)
set(CMAKE_AR ${TARNYX_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TARNYX_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# The Windows libraries built by scripts/windows live in their own prefix;
# the rest (zlib, the Windows API) in MinGW's sysroot.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNYX_MINGW})
if(DEFINED ENV{TARNYX_WINDOWS_PREFIX})
    list(PREPEND CMAKE_FIND_ROOT_PATH "$ENV{TARNYX_WINDOWS_PREFIX}")
endif()
if(TARNYX_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TARNYX_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
