# WebAssembly with Debian's Emscripten, offline on its frozen prebuilt cache
# (never point EM_CACHE elsewhere). Command-line programs (the frame driver,
# the tests, the benchmarks) run under Node.js, which Emscripten's own file
# makes the emulator that runs them, and use the real file system through it.

# Emscripten's own file would call the target 32-bit x86, for projects that
# guess the word size from it; it is WebAssembly, and has no SSE to ask for.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Linking runs Emscripten's JavaScript optimiser, which loads acorn. Debian's
# node-acorn is found by Debian's node; a node from elsewhere must be told.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Exceptions unwound with JavaScript's help: the one mode of this Emscripten
# that Asyncify can instrument. Every object must agree on it.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# A program for node: the host's files as they are (NODERAWFS), memory that
# grows with the script, its streams flushed and atexit run when main
# returns; the process's environment (Emscripten's own is a fixed one). A
# program for a page sets its own (a later -s setting wins).
# Compiled synchronously: this Emscripten's asynchronous loader passes the
# .wasm's file path to fetch() wherever a global fetch exists, as in Node.js
# 18 and later, which rejects a path that is not a URL.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0 \
--pre-js ${CMAKE_CURRENT_LIST_DIR}/emscripten-node-environment.js")

# The program is a page (platform/web); the frame driver, the tests and the
# benchmarks run on the headless backend under node as before.
set(WIRECUBE_BACKEND web CACHE STRING "The program's backend")
