# Windows on 32-bit x86 with Debian's mingw-w64: SSE2 arithmetic, so that it
# computes exactly what the 64-bit build does. Tests run under Wine, on
# machines that can run 32-bit code.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(WIRECUBE_MINGW_TRIPLE i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")
