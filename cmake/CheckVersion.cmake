# cmake -DVERSION=x.y.z -DSOURCE_DIR=... -P CheckVersion.cmake: the version of
# project(VERSION) is the one the newest entries of debian/changelog and
# CHANGELOG.md give, so a release changes it in one place and the check
# says where else to write it.
file(STRINGS ${SOURCE_DIR}/debian/changelog debian LIMIT_COUNT 1)
if(NOT debian MATCHES "^vantorel \\(${VERSION}(-[^)]*)?\\)")
    message(FATAL_ERROR "debian/changelog begins with \"${debian}\", not version ${VERSION} of CMakeLists.txt: add an entry (dch -v ${VERSION})")
endif()
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md releases REGEX "^## \\[[0-9]")
list(GET releases 0 newest)
if(NOT newest MATCHES "^## \\[${VERSION}\\]")
    message(FATAL_ERROR "The newest release of CHANGELOG.md is \"${newest}\", not version ${VERSION} of CMakeLists.txt")
endif()
