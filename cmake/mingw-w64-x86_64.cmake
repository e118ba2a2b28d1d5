# Cross-builds Pitboard for 64-bit Windows with Debian's mingw-w64, in its
# POSIX-threads flavour (std::thread and friends need it).
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PITBOARD_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PITBOARD_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PITBOARD_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PITBOARD_MINGW_TRIPLET}-windres)

# Only the target's own headers, libraries and packages: the host's GTest
# (or Qt) must not be taken for the target's. GoogleTest is then built from
# Debian's sources in /usr/src/googletest by tests/CMakeLists.txt.
set(CMAKE_FIND_ROOT_PATH /usr/${PITBOARD_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static programs run anywhere, Wine included, without the compiler's DLLs
# (libstdc++, libgcc, winpthread) beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets ctest run the Windows test programs, and gtest_discover_tests list
# their tests, through Wine where it is installed. Wine stores file names in
# the locale's character set, which must reach beyond ASCII for accented
# names, whatever locale the tests ask for; its code page stays 1252.
find_program(PITBOARD_WINE wine)
if(PITBOARD_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env LC_ALL=C.UTF-8 WINEDEBUG=-all ${PITBOARD_WINE})
endif()
