# The browser build (emcmake, see tools/web_build.sh): the engine and the game as for the
# desktop, the web backend instead of the SDL window and the headless runner, linked against
# the libraries tools/web_libs.sh built from Debian's sources. The art is the desktop build's.
if(NOT STARDOOR_WEB_LIBS)
  message(FATAL_ERROR "STARDOOR_WEB_LIBS: the prefix printed by tools/web_libs.sh")
endif()
set(BUILD_TESTING OFF)
set(STARDOOR_BENCH OFF)

# The names the engine's build links by, served from our prefix (emscripten's own sysroot
# carries an SDL2 config of its ports that must not be picked up).
function(stardoor_web_lib name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(f ${ARGN})
    list(APPEND files ${STARDOOR_WEB_LIBS}/lib/${f})
  endforeach()
  target_link_libraries(${name} INTERFACE ${files})
  target_include_directories(${name} INTERFACE ${STARDOOR_WEB_LIBS}/include
                                               ${STARDOOR_WEB_LIBS}/include/SDL2)
endfunction()
stardoor_web_lib(PkgConfig::SDL2 libSDL2.a)
stardoor_web_lib(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a)
stardoor_web_lib(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
stardoor_web_lib(PkgConfig::SDL2_IMAGE)
stardoor_web_lib(PkgConfig::PNG libpng16.a libz.a)
stardoor_web_lib(PkgConfig::WEBP libwebp.a)
stardoor_web_lib(Threads::Threads)
# nlohmann's header-only library, from the host, without the rest of the host's headers.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/hostinc)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/hostinc/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/hostinc)

# SDL's browser audio needs these two library functions; the `$` does not survive
# target_link_options, so they go in the linker flags as one word.
set(CMAKE_EXE_LINKER_FLAGS
    "${CMAKE_EXE_LINKER_FLAGS} -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]")

add_subdirectory(src)
