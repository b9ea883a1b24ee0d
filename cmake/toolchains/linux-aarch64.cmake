# Linux on 64-bit ARM, run under qemu-aarch64. ARM has fused multiply-adds
# in every float unit, and compilers use them unless told not to: this build
# proves that the arithmetic is the host's there too.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(WIRECUBE_LINUX_TRIPLE aarch64-linux-gnu)
set(WIRECUBE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-qemu-common.cmake)
