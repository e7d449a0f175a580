# Cooks every SVG of assets/art into build/assets/art at build time and copies sounds and fonts,
# so build/stardoor finds all it needs beside itself.
set(STARDOOR_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)
file(GLOB STARDOOR_SYMBOL_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/symbols/*.svg)
file(GLOB STARDOOR_SCREEN_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/screens/*.svg)
file(GLOB STARDOOR_WATER_SVGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/water/*.svg)

set(STARDOOR_COOKED "")
set(STARDOOR_COOK_FLAGS "")
if(NOT STARDOOR_WEB_PAGES)
  set(STARDOOR_COOK_FLAGS --png-only)
endif()
function(stardoor_cook svg kind)
  get_filename_component(stem ${svg} NAME_WE)
  set(out ${STARDOOR_ASSETS_OUT}/art/${kind})
  set(stamp ${out}/${stem}.json)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    # Under the sanitizer preset, leaks inside the font and SVG libraries are not ours to fail on.
    COMMAND ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp
            $<TARGET_FILE:artcook> --out ${out} --symbols ${CMAKE_SOURCE_DIR}/assets/art/symbols
            --fonts ${CMAKE_SOURCE_DIR}/assets/fonts ${STARDOOR_COOK_FLAGS} ${svg}
    # A screen may place any symbol, so a changed symbol re-cooks what could use it.
    DEPENDS ${svg} ${STARDOOR_SYMBOL_SVGS} artcook
    COMMENT "Cooking ${kind}/${stem}"
    VERBATIM)
  set(STARDOOR_COOKED ${STARDOOR_COOKED} ${stamp} PARENT_SCOPE)
endfunction()

foreach(svg ${STARDOOR_SYMBOL_SVGS})
  stardoor_cook(${svg} symbols)
endforeach()
foreach(svg ${STARDOOR_SCREEN_SVGS})
  stardoor_cook(${svg} screens)
endforeach()
foreach(svg ${STARDOOR_WATER_SVGS})
  stardoor_cook(${svg} water)
endforeach()

file(GLOB STARDOOR_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.ogg)
file(GLOB STARDOOR_FONTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/*)
set(STARDOOR_COPIED "")
foreach(f ${STARDOOR_SOUNDS} ${STARDOOR_FONTS})
  get_filename_component(name ${f} NAME)
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(sub ${dir} NAME)
  set(dst ${STARDOOR_ASSETS_OUT}/${sub}/${name})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${dst} DEPENDS ${f} VERBATIM)
  list(APPEND STARDOOR_COPIED ${dst})
endforeach()

add_custom_target(assets ALL DEPENDS ${STARDOOR_COOKED} ${STARDOOR_COPIED})
