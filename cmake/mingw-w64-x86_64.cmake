# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and std::mutex need). The libraries built for Windows are found under the folder
# that TOVLIRA_WIN_PREFIX names (from the environment or -D); nothing is taken from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOVLIRA_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOVLIRA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVLIRA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TOVLIRA_MINGW}-windres)
if(NOT TOVLIRA_WIN_PREFIX AND DEFINED ENV{TOVLIRA_WIN_PREFIX})
  set(TOVLIRA_WIN_PREFIX $ENV{TOVLIRA_WIN_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${TOVLIRA_MINGW} ${TOVLIRA_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
