# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, for GoogleTest's
# std::mutex); the programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# GCC's interprocedural register allocation trusts what it saw of a callee; with a static Qt the
# linker may keep another object's copy of a template, which then clobbers a register the caller
# kept (a crash seen in QRandomGenerator). Qt and everything linked against it go without.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")
# No DLLs of the compiler's runtime to carry along: the C++ and thread libraries are linked in;
# the C runtime is Windows' own msvcrt.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
