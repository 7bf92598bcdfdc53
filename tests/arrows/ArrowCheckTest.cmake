# Builds a tree with the folders frame/, materials/ and render/ and runs the
# include check for materials/ (which may use frame/ only) once per case: a
# file with the case's include line must pass or fail as the case says.
cmake_minimum_required(VERSION 3.25)

# Each case: PASS or FAIL, then the include line (a | stands for a tab).
set(cases
    "PASS|#include \"frame/Twips.h\""
    "PASS|#include \"materials/MaterialFile.h\""
    "PASS|#include \"Beside.h\""
    "PASS|#include <QString>"
    "PASS|#include <vantorel/clsMaterial.h>"
    "PASS|#include \"../frame/Twips.h\""
    "PASS|#include \"./Beside.h\""
    "FAIL|#include \"render/RenderOptionsForm.h\""
    "FAIL|#include <render/RenderOptionsForm.h>"
    "FAIL|#include \"../render/RenderOptionsForm.h\""
    "FAIL|    #include \"render/RenderOptionsForm.h\""
    "FAIL|#include  \"render/RenderOptionsForm.h\""
    "FAIL|# include \"render/RenderOptionsForm.h\""
    "FAIL|#include\t<render/RenderOptionsForm.h>"
    "FAIL|#include \"./../render/RenderOptionsForm.h\"")

set(failures 0)
set(index 0)
foreach(case ${cases})
    math(EXPR index "${index} + 1")
    string(REGEX REPLACE "^([A-Z]+)\\|.*" "\\1" expected "${case}")
    string(REGEX REPLACE "^[A-Z]+\\|" "" line "${case}")
    string(REPLACE "\\t" "\t" line "${line}")
    set(tree ${WORK}/case${index})
    file(REMOVE_RECURSE ${tree})
    file(WRITE ${tree}/frame/Twips.h "")
    file(WRITE ${tree}/render/RenderOptionsForm.h "")
    file(WRITE ${tree}/materials/Beside.h "")
    file(WRITE ${tree}/materials/MaterialFile.h "")
    file(WRITE ${tree}/materials/Case.cpp "${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DFOLDER=materials
                            "-DALLOWED=frame;materials" -DSTAMP=${tree}/stamp -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(result EQUAL 0 AND EXISTS ${tree}/stamp)
        set(outcome PASS)
    else()
        set(outcome FAIL)
    endif()
    if(NOT outcome STREQUAL expected)
        message(SEND_ERROR "expected ${expected}, the check gave ${outcome}: ${line}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "all ${index} include forms judged as expected")
endif()
