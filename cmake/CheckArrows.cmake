# Run by the build for each folder of src/ (src/CMakeLists.txt): fails when a
# file of FOLDER includes a header of a folder of src/ outside ALLOWED, the
# folders its arrow points to. The link check there finds calls against the
# arrows; this finds what the linker cannot see (types, inline functions,
# templates). Every form of include counts: quotes or angle brackets, any
# spacing, indented, and paths through ".." that climb into another folder.
#     cmake -DSOURCE_DIR=src -DFOLDER=controls -DALLOWED="frame;controls" -DSTAMP=file -P CheckArrows.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE_DIR}/${FOLDER}/*.cpp ${SOURCE_DIR}/${FOLDER}/*.h)
file(GLOB children LIST_DIRECTORIES true ${SOURCE_DIR}/*)
set(folders)
foreach(child ${children})
    if(IS_DIRECTORY ${child})
        get_filename_component(child ${child} NAME)
        list(APPEND folders ${child})
    endif()
endforeach()
list(JOIN ALLOWED ", " reach)
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(failed FALSE)
foreach(file ${files})
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        if(NOT line MATCHES "${include_line}")
            continue()
        endif()
        set(target ${CMAKE_MATCH_1})
        # A path that starts with . or .. is read from the including file's
        # folder; any other is read from src/, as the compiler would.
        if(target MATCHES "^\\.")
            get_filename_component(target ${here}/${target} ABSOLUTE)
            file(RELATIVE_PATH target ${SOURCE_DIR} ${target})
        endif()
        string(REGEX REPLACE "/.*" "" folder "${target}")
        if(folder STREQUAL target OR NOT folder IN_LIST folders)
            continue() # a file beside this one, or a header outside src/
        endif()
        if(NOT folder IN_LIST ALLOWED)
            file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
            message(SEND_ERROR "${name}: ${line}: ${FOLDER}/ may use only ${reach}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(NOT failed)
    file(TOUCH ${STAMP})
endif()
