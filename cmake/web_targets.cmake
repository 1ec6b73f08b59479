# The browser build's programs (see README.md, "In the browser"):
#   kelso.js + kelso.wasm + kelso.data   the game for web/index.html, its data preloaded, the
#                                        save folder on IndexedDB (web/pre.js), every file also
#                                        gzipped for the server
#   kelso-node.js + kelso-node.wasm      the same program for node, on the real file system,
#                                        for comparing headless runs with the native build
set(KELSO_WEB_OUT ${CMAKE_BINARY_DIR}/site)
file(MAKE_DIRECTORY ${KELSO_WEB_OUT})

# Emscripten turns catching off unless asked, and the game reports its errors by exceptions.
set(KELSO_WEB_LINK -fexceptions -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
                   # SDL built from source needs these JS helpers; CMake would mangle the `$`.
                   "@${CMAKE_CURRENT_SOURCE_DIR}/web/link.rsp")

# The Japanese font, cut down to the characters of the game's texts.
set(KELSO_FONT_SOURCE /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf CACHE FILEPATH "The font the browser build subsets")
file(GLOB_RECURSE KELSO_TEXT_FILES CONFIGURE_DEPENDS data/* src/*.cpp src/*.h)
set(KELSO_WEB_FONT ${CMAKE_BINARY_DIR}/fonts/kelso.ttf)
# Debian's python3, which has python3-fonttools (scripts/web_deps), whatever python3 PATH finds.
set(KELSO_PYTHON /usr/bin/python3 CACHE FILEPATH "A python3 with fontTools")
add_custom_command(
  OUTPUT ${KELSO_WEB_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  COMMAND ${KELSO_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/web/font_glyphs.py ${CMAKE_BINARY_DIR}/fonts/glyphs.txt ${CMAKE_CURRENT_SOURCE_DIR}/data
          ${CMAKE_CURRENT_SOURCE_DIR}/src
  COMMAND ${KELSO_PYTHON} -m fontTools.subset ${KELSO_FONT_SOURCE} --text-file=${CMAKE_BINARY_DIR}/fonts/glyphs.txt --output-file=${KELSO_WEB_FONT}
          --layout-features=* --notdef-outline --name-IDs=* --no-hinting
  DEPENDS ${KELSO_TEXT_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/web/font_glyphs.py
  COMMENT "Subsetting the Japanese font to the game's texts")
add_custom_target(kelso_web_font DEPENDS ${KELSO_WEB_FONT})

add_executable(kelso src/app/main.cpp)
target_link_libraries(kelso PRIVATE kelso_window kelso_app)
add_dependencies(kelso kelso_web_font)
set_target_properties(kelso PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELSO_WEB_OUT} SUFFIX ".js")
target_link_options(kelso PRIVATE ${KELSO_WEB_LINK} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js -sINITIAL_MEMORY=64MB
                    "-sEXPORTED_FUNCTIONS=[_main,_kelso_dump]" "-sEXPORTED_RUNTIME_METHODS=[FS,ccall]"
                    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/data@/data"
                    "SHELL:--preload-file ${KELSO_WEB_FONT}@/fonts/kelso.ttf")
set_property(TARGET kelso APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js ${CMAKE_CURRENT_SOURCE_DIR}/web/link.rsp
                                          ${KELSO_TEXT_FILES} ${KELSO_WEB_FONT})
# The page and its files, each also gzipped: the server sends the .gz where the browser takes it.
add_custom_command(
  TARGET kelso
  POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${KELSO_WEB_OUT}/index.html
  COMMAND gzip -9 -k -f -n ${KELSO_WEB_OUT}/kelso.js ${KELSO_WEB_OUT}/kelso.wasm ${KELSO_WEB_OUT}/kelso.data ${KELSO_WEB_OUT}/index.html
  VERBATIM)

add_executable(kelso-node src/app/main.cpp)
target_link_libraries(kelso-node PRIVATE kelso_window kelso_app)
set_target_properties(kelso-node PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
target_link_options(kelso-node PRIVATE ${KELSO_WEB_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/node_pre.js)
set_property(TARGET kelso-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/link.rsp ${CMAKE_CURRENT_SOURCE_DIR}/web/node_pre.js)
