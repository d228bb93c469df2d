# The page's build (emscripten, the `web` preset; docs/web.md): the libraries of the game and the
# page's own app (app/web), nothing else — no tests, benchmarks, window, package or man page.
#
# The game's libraries that the desktop links as compiled Debian packages are header-only here,
# taken from the build machine's own headers (fmt, spdlog, glm, nlohmann-json: Debian's -dev
# packages, which the desktop build installs too). Only their folders are put on the include
# path, through links in the build tree, so the rest of /usr/include never reaches emscripten.
set(VZ_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${VZ_WEB_INCLUDE}")
foreach(pair "fmt;fmt/format.h" "spdlog;spdlog/spdlog.h" "glm;glm/glm.hpp" "nlohmann;nlohmann/json.hpp")
  list(GET pair 0 dir)
  list(GET pair 1 probe)
  find_path(VZ_HOST_${dir} ${probe} PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VZ_HOST_${dir})
    message(FATAL_ERROR "The page needs the build machine's ${probe} (make web installs the Debian packages)")
  endif()
  file(CREATE_LINK "${VZ_HOST_${dir}}/${dir}" "${VZ_WEB_INCLUDE}/${dir}" SYMBOLIC)
endforeach()

add_library(vz_web_headers INTERFACE)
target_include_directories(vz_web_headers SYSTEM INTERFACE "${VZ_WEB_INCLUDE}")
add_library(fmt::fmt ALIAS vz_web_headers)
add_library(glm::glm ALIAS vz_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS vz_web_headers)
add_library(vz_web_spdlog INTERFACE)
target_link_libraries(vz_web_spdlog INTERFACE vz_web_headers)
target_compile_definitions(vz_web_spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(spdlog::spdlog ALIAS vz_web_spdlog)
target_compile_definitions(vz_web_headers INTERFACE FMT_HEADER_ONLY)
# No threads in the page: the drawing's band workers run on the main thread, and the engine's
# background checks run there at their interval (engine/async/BackgroundPoller.cpp).
add_library(Threads::Threads INTERFACE IMPORTED)
add_compile_definitions(VZ_NO_THREADS)

# C++ exceptions as WebAssembly's own (the game guards its hooks with them); they must be on
# for every object and for the link.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A timed sequence hands over to the one it awaits by a tail call (the coroutines' symmetric
# transfer), which WebAssembly has as its own feature.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Only those: clang 14 turns other calls into tail calls too, and gets it wrong where an
# argument lives in the caller's stack frame (a string_view handed on read garbage: every record
# field of the content went unknown at -O2).
add_compile_options(-fno-optimize-sibling-calls)

# What the compiler's library lacks of C++20 (app/web/compat/StdCompat.h): its header
# `coroutine` on the include path, and the shims included first in every file.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/app/web/compat")
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/app/web/compat/StdCompat.h")
# clang 14 warns at every coroutine that its experimental names go away in LLVM 15.
add_compile_options(-Wno-deprecated-experimental-coroutine)
