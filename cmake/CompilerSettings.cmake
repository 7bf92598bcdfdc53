# The language level, warnings, visibility and sanitizer options of every
# target, shared by the whole project and the engine when it builds alone.
option(VANTOREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Warnings stop our own builds (scripts/test turns this on) but never a
# user's or a packager's: another compiler or another -O level may warn
# where ours does not, and that must not break their build.
option(VANTOREL_WERROR "Treat compiler warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

add_compile_options(-Wall -Wextra)
if(VANTOREL_WERROR)
    add_compile_options(-Werror)
endif()
# The libFuzzer targets of tests/fuzz (Clang only): everything is built with
# the fuzzer's coverage instrumentation and both sanitizers.
option(VANTOREL_FUZZ "Build the libFuzzer targets under tests/fuzz (needs Clang)" OFF)
if(VANTOREL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VANTOREL_FUZZ needs Clang: configure with CC=clang CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VANTOREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The component folder: the component library and everything that lives beside
# it. The build tree lays it out exactly as an installation does, so tests and
# the demo run against the same arrangement a host sees.
set(VANTOREL_COMPONENT_DIR ${CMAKE_BINARY_DIR}/lib/vantorel)
file(MAKE_DIRECTORY ${VANTOREL_COMPONENT_DIR})
