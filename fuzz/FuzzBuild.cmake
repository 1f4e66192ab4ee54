# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz build (build-fuzz, clang): the core and the fuzz targets only. The core is compiled
# with coverage instrumentation so that libFuzzer sees which branches of the parsers an input
# reaches, and with the address and undefined-behaviour sanitizers, which stop at the first fault.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Sql)
set(CMAKE_AUTOMOC OFF)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
enable_testing()
add_subdirectory(src)
add_subdirectory(fuzz)
