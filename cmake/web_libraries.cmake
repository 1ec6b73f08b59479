# The browser build's libraries, in place of the system's: scripts/web_deps builds SDL2,
# SDL2_ttf, freetype, harfbuzz and Bullet into KELSO_WEB_PREFIX and copies the header-only
# nlohmann-json and GLM there, so that nothing of the host's /usr/include is seen.
set(KELSO_WEB_PREFIX "$ENV{KELSO_WEB_PREFIX}" CACHE PATH "Where scripts/web_deps installed the browser's libraries")
if(NOT KELSO_WEB_PREFIX OR NOT EXISTS "${KELSO_WEB_PREFIX}/include/nlohmann/json.hpp")
  message(FATAL_ERROR "KELSO_WEB_PREFIX (${KELSO_WEB_PREFIX}) holds no browser libraries; build with scripts/web")
endif()

function(kelso_web_library name)
  set(file "${KELSO_WEB_PREFIX}/lib/lib${name}.a")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing; scripts/web builds it")
  endif()
  add_library(kelso_web::${name} STATIC IMPORTED)
  set_target_properties(kelso_web::${name} PROPERTIES IMPORTED_LOCATION "${file}")
endfunction()
foreach(lib BulletDynamics BulletCollision LinearMath SDL2 SDL2_ttf harfbuzz freetype)
  kelso_web_library(${lib})
endforeach()

set(BULLET_INCLUDE_DIRS "${KELSO_WEB_PREFIX}/include/bullet")
set(BULLET_LIBRARIES kelso_web::BulletDynamics kelso_web::BulletCollision kelso_web::LinearMath)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${KELSO_WEB_PREFIX}/include")
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${KELSO_WEB_PREFIX}/include")

# SDL2_ttf shapes text with harfbuzz over freetype, in that link order.
add_library(kelso_web_window_deps INTERFACE)
target_link_libraries(kelso_web_window_deps INTERFACE kelso_web::SDL2_ttf kelso_web::harfbuzz kelso_web::freetype kelso_web::SDL2)
target_include_directories(kelso_web_window_deps SYSTEM INTERFACE "${KELSO_WEB_PREFIX}/include/SDL2" "${CMAKE_CURRENT_SOURCE_DIR}/web/include")
