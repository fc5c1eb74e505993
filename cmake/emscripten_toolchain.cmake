# The Emscripten toolchain, wherever it is installed: where the EMSCRIPTEN
# environment variable says (as emsdk sets it), else where Emscripten's own
# em-config says, else Debian's place. Read again for each of CMake's trial
# builds, which are handed the place found first.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GEOVANTA_EMSCRIPTEN_ROOT)
if(NOT GEOVANTA_EMSCRIPTEN_ROOT)
  if(DEFINED ENV{EMSCRIPTEN})
    set(geovanta_root "$ENV{EMSCRIPTEN}")
  else()
    find_program(GEOVANTA_EM_CONFIG em-config)
    if(GEOVANTA_EM_CONFIG)
      execute_process(COMMAND ${GEOVANTA_EM_CONFIG} EMSCRIPTEN_ROOT
        OUTPUT_VARIABLE geovanta_root OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT geovanta_root)
      set(geovanta_root /usr/share/emscripten)
    endif()
  endif()
  set(GEOVANTA_EMSCRIPTEN_ROOT "${geovanta_root}" CACHE PATH "Where Emscripten is installed")
endif()
set(geovanta_toolchain "${GEOVANTA_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
if(NOT EXISTS "${geovanta_toolchain}")
  message(FATAL_ERROR "No Emscripten toolchain at ${geovanta_toolchain}: install Emscripten "
    "(scripts/setup --web), or set EMSCRIPTEN or GEOVANTA_EMSCRIPTEN_ROOT to where it is")
endif()
include("${geovanta_toolchain}")
