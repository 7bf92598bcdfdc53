# What an installation holds, each item named by its own rule: the
# component library (LIBDIR), the preview engine (LIBDIR/vantorel), the data
# (DATADIR/vantorel: Cities.txt, Textures/, the help files, translations and
# the type library, from the rules of data/ and src/), the public headers, a
# CMake package (find_package(Vantorel) gives Vantorel::vantorel) and a
# pkg-config file. Nothing is copied from the build's component folder, so
# what tests or benchmarks leave there never reaches an installation. The
# paths inside the package and the .pc file are relative to where they are
# installed, so an installation can be moved or made with
# cmake --install --prefix anywhere.
include(CMakePackageConfigHelpers)

set(VANTOREL_INSTALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)
set(VANTOREL_INSTALL_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS vantorel EXPORT VantorelTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vantorel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The constants the build writes from the type library, beside vantorel.h.
install(FILES ${VANTOREL_TYPES_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantorel)

install(EXPORT VantorelTargets NAMESPACE Vantorel:: DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VantorelConfig.cmake.in
    ${CMAKE_BINARY_DIR}/cmake/VantorelConfig.cmake
    INSTALL_DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR}
    PATH_VARS VANTOREL_INSTALL_DATA_DIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/VantorelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/VantorelConfig.cmake ${CMAKE_BINARY_DIR}/cmake/VantorelConfigVersion.cmake
    DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR})

file(RELATIVE_PATH VANTOREL_PKGCONFIG_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VANTOREL_PKGCONFIG_TO_PREFIX "${VANTOREL_PKGCONFIG_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantorel.pc.in ${CMAKE_BINARY_DIR}/cmake/vantorel.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/cmake/vantorel.pc DESTINATION ${VANTOREL_INSTALL_PKGCONFIG_DIR})

# The list of what the build's component folder holds when nothing but the
# build wrote there; scripts/check-component-folder compares the folder
# with it after the tests and benchmarks have run.
get_property(VANTOREL_COMPONENT_FILES GLOBAL PROPERTY VANTOREL_COMPONENT_FILES)
list(SORT VANTOREL_COMPONENT_FILES)
list(JOIN VANTOREL_COMPONENT_FILES "\n" VANTOREL_COMPONENT_FILES)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/component-files.txt CONTENT "${VANTOREL_COMPONENT_FILES}\n")
