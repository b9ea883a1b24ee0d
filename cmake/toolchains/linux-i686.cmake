# Linux on 32-bit x86, run under qemu-i386: it proves the 32-bit arithmetic
# on every machine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(WIRECUBE_LINUX_TRIPLE i686-linux-gnu)
set(WIRECUBE_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu-common.cmake)
