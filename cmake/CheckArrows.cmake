# Run by the build for each folder of src/ (src/CMakeLists.txt): fails when a
# file of FOLDER includes a header of a folder outside ALLOWED, the folders
# its arrow points to. The link check there finds calls against the arrows;
# this finds what the linker cannot see (types, inline functions, templates).
#     cmake -DSOURCE_DIR=src -DFOLDER=controls -DALLOWED="frame;controls" -DSTAMP=file -P CheckArrows.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE_DIR}/${FOLDER}/*.cpp ${SOURCE_DIR}/${FOLDER}/*.h)
list(FILTER files EXCLUDE REGEX "/tools/")
list(JOIN ALLOWED ", " reach)
set(failed FALSE)
foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[A-Za-z_]+/")
    foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([A-Za-z_]+)/.*" "\\1" folder "${line}")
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
