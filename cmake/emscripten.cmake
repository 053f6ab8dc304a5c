# Builds the browser's page with Debian's emscripten. Its JavaScript
# optimiser needs acorn, which Debian puts where only Debian's own node
# looks by itself; another node is pointed there too.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
