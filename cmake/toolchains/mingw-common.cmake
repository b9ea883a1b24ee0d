# What both Windows toolchains share: the compilers, a self-contained
# executable (static runtime) and Wine to run the tests.
set(CMAKE_C_COMPILER ${WIRECUBE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WIRECUBE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WIRECUBE_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${WIRECUBE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(WIRECUBE_BACKEND win32 CACHE STRING "The program's backend")
# A Windows program's files sit side by side, not in a bin folder.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where programs are installed")

# Each build tree has a Wine prefix of its own, made at first use.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../run-on-wine.sh;${CMAKE_BINARY_DIR}/wine-prefix")
# 32-bit programs run only where the kernel runs 32-bit code; elsewhere the
# tests are reported as skipped.
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../run-on-wine.sh" --can-run ${CMAKE_SYSTEM_PROCESSOR}
  RESULT_VARIABLE can_run OUTPUT_VARIABLE reason OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT can_run EQUAL 0)
  set(WIRECUBE_CANNOT_RUN_TESTS "${reason}")
endif()
