# Building for Windows: cross-compiled with mingw-w64 (windows/mingw-w64.cmake) against a static Qt
# and static simdjson and libxml2, each built from Debian's source packages (scripts/windows-qt.sh,
# scripts/windows-deps.sh) and named in CMAKE_PREFIX_PATH; scripts/windows-build.sh does it all.
# Every program is one exe that needs nothing but Windows' own DLLs.

# The prefixes hold Windows libraries: searched as the compiler's own folder is.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# Speed baselines and fuzzing are the Linux build's (the fuzzed readers are the same sources).
set(PERUMOA_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(PERUMOA_BUILD_FUZZ OFF CACHE BOOL "" FORCE)

enable_language(RC)

# libxml2's own CMake package says it is static (LIBXML_STATIC) and what it links; the find
# module the formats library calls then keeps this target.
find_package(libxml2 CONFIG REQUIRED)

# GoogleTest from the sources Debian ships in /usr/src/googletest: no Windows build is packaged.
macro(perumoa_windows_googletest)
  set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endmacro()

# The record reads through the SQLite of Qt's SQLite driver, on that driver's own connection: the
# library is the driver plugin (Qt's bundled SQLite is inside it), the header the one
# scripts/windows-deps.sh made from the same SQLite sources. SQLite's find module then takes these.
function(perumoa_windows_sqlite)
  get_target_property(driver Qt6::QSQLiteDriverPlugin IMPORTED_LOCATION_RELEASE)
  find_path(header_dir sqlite3.h REQUIRED NO_CACHE)
  set(SQLite3_INCLUDE_DIR ${header_dir} CACHE PATH "SQLite's header (Qt's bundled SQLite)")
  set(SQLite3_LIBRARY ${driver} CACHE FILEPATH "Qt's SQLite driver, which holds SQLite")
  add_library(SQLite::SQLite3 INTERFACE IMPORTED GLOBAL)
  target_include_directories(SQLite::SQLite3 INTERFACE ${header_dir})
  target_link_libraries(SQLite::SQLite3 INTERFACE Qt6::QSQLiteDriverPlugin)
endfunction()

# Version, publisher and icon in an exe's resources: perumoa_windows_resources(<target> <description>).
function(perumoa_windows_resources target description)
  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  set(PERUMOA_EXE_NAME ${name}.exe)
  set(PERUMOA_EXE_DESCRIPTION ${description})
  set(PERUMOA_ICON ${PROJECT_SOURCE_DIR}/windows/perumoa.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
