# Compares the dynamic symbols that LIBRARY defines with the committed list
# EXPECTED (demangled, one a line, sorted). Run with -DUPDATE=ON to rewrite
# the list after a deliberate change of the ABI.
execute_process(COMMAND ${NM} -D --defined-only -C --format=posix ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(symbols)
foreach(line IN LISTS lines)
    # posix format: NAME TYPE VALUE [SIZE]; the name may hold spaces.
    string(REGEX REPLACE " [A-Za-z] [0-9a-f]*( [0-9a-f]*)? *$" "" name "${line}")
    string(REGEX REPLACE "@@?[A-Z0-9_.]+$" "" name "${name}")
    # The version node itself.
    if(name STREQUAL "" OR name MATCHES "^VANTOREL_[0-9]+$")
        continue()
    endif()
    list(APPEND symbols "${name}")
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
string(REPLACE ";" "\n" actual "${symbols}")
set(actual "${actual}\n")
if(UPDATE)
    file(WRITE ${EXPECTED} "${actual}")
    return()
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/exported-symbols.actual "${actual}")
    execute_process(COMMAND diff -u ${EXPECTED} ${CMAKE_CURRENT_BINARY_DIR}/exported-symbols.actual)
    message(FATAL_ERROR "The exported symbols of ${LIBRARY} changed (diff above). If the change of the ABI "
        "is meant, update the list: cmake -DNM=${NM} -DLIBRARY=${LIBRARY} -DEXPECTED=${EXPECTED} -DUPDATE=ON "
        "-P ${CMAKE_CURRENT_LIST_FILE}")
endif()
