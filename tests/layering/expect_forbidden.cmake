# The include check run over fixture/src, which breaks each rule once beside files that keep
# them: it must fail, naming exactly the files that break a rule.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/fixture/src -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with forbidden includes:\n${out}")
endif()
foreach(expected
    "src/state/sees_engine.h: includes engine/engine.h"
    "src/world/sees_app.cpp: includes app/game_classes.h"
    "src/world/sees_app.cpp: includes ../engine/engine.h, a path out of its folder"
    "src/platform/sees_logic.h: includes state/names.h"
    "src/engine/sees_logic.cpp: includes player/my_move.h"
    "src/ui: a folder of no layer")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not reported: ${expected}\nthe check said:\n${out}")
  endif()
endforeach()
foreach(allowed "src/state/sees_logic.h" "src/app/")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "reported although allowed: ${allowed}\nthe check said:\n${out}")
  endif()
endforeach()
