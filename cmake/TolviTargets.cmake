# Shared compile settings for every target of the project.
add_library(tolvi_warnings INTERFACE)
target_compile_options(tolvi_warnings INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(tolvi_warnings INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# The crash handler walks a crashed thread's stack by its call-frame information, which
# must hold at every instruction, not only at calls (the compiler's default on x86-64
# and AArch64, kept whatever the build type).
target_compile_options(tolvi_warnings INTERFACE -fasynchronous-unwind-tables)

if(TOLVI_SANITIZE)
  target_compile_options(tolvi_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tolvi_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Every library is instrumented for libFuzzer's coverage feedback; only the fuzz
# targets link libFuzzer itself (tests/fuzz). Clang 14 cannot emit the function-type
# check of UndefinedBehaviorSanitizer into coroutines that also carry coverage
# ("Cannot represent a difference across sections"), so that one check is left out.
if(TOLVI_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOLVI_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  target_compile_options(tolvi_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tolvi_warnings INTERFACE -fsanitize=address,undefined -fno-sanitize=function)
endif()

# tolvi_library(NAME <target> SOURCES ... LINKS ...)
# One static library per source folder; its public headers are included as "<folder>/Header.h".
function(tolvi_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE tolvi_warnings)
endfunction()
