# What both Linux cross toolchains share: Debian's cross compiler for
# WIRECUBE_LINUX_TRIPLE, a static program on the headless backend, and qemu's
# user-mode emulator WIRECUBE_QEMU to run it, which needs no support for the
# target from the kernel. Without the emulator the tests are reported as
# skipped, saying so.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${WIRECUBE_LINUX_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${WIRECUBE_LINUX_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${WIRECUBE_LINUX_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${WIRECUBE_QEMU})
set(WIRECUBE_BACKEND headless CACHE STRING "The program's backend")
find_program(wirecube_qemu_found ${WIRECUBE_QEMU} NO_CACHE)
if(NOT wirecube_qemu_found)
  set(WIRECUBE_CANNOT_RUN_TESTS "no ${WIRECUBE_QEMU} (Debian's qemu-user) to run ${CMAKE_SYSTEM_PROCESSOR} programs")
endif()
