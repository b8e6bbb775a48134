find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Finds a library through pkg-config as the target lib::NAME. Only its link flags and include folders are taken,
# so that every target compiles with the same definitions and can share one precompiled header.
function(vrillo_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
endfunction()

vrillo_library(crypto libcrypto)
vrillo_library(curl libcurl)
vrillo_library(ffmpeg libavformat libavcodec libavutil libswscale)
vrillo_library(fmt fmt)
vrillo_library(fontconfig fontconfig)
vrillo_library(freetype freetype2)
vrillo_library(gles glesv2)
vrillo_library(icu icu-uc)
vrillo_library(mpg123 libmpg123)
vrillo_library(sdl sdl2)
vrillo_library(spdlog spdlog)
vrillo_library(sqlite sqlite3)
vrillo_library(stb stb)
vrillo_library(swresample libswresample libavutil)

add_compile_definitions(SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB SPDLOG_FMT_EXTERNAL FMT_SHARED)
