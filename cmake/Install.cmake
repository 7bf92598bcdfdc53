# What a host installs: the component folder (the library, the engine and
# every data file the build lays out beside them), the public headers, a
# CMake package (find_package(Vantorel) gives Vantorel::vantorel) and a
# pkg-config file. The paths inside the package and the .pc file are
# relative to where they are installed, so an installation can be moved or
# made with cmake --install --prefix anywhere.
include(CMakePackageConfigHelpers)

set(VANTOREL_INSTALL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vantorel)
set(VANTOREL_INSTALL_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS vantorel EXPORT VantorelTargets
    LIBRARY DESTINATION ${VANTOREL_INSTALL_COMPONENT_DIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS vantorel_engine LIBRARY DESTINATION ${VANTOREL_INSTALL_COMPONENT_DIR})
# Cities.txt, Textures/, the help file, the type library, translations:
# whatever the build put into the component folder, so that a new data file
# needs no install rule of its own. The libraries come from the rules above.
install(DIRECTORY ${VANTOREL_COMPONENT_DIR}/ DESTINATION ${VANTOREL_INSTALL_COMPONENT_DIR}
    PATTERN "*.so" EXCLUDE PATTERN "*.so.*" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vantorel DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The constants the build writes from the type library, beside vantorel.h.
install(FILES ${VANTOREL_TYPES_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vantorel)

install(EXPORT VantorelTargets NAMESPACE Vantorel:: DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VantorelConfig.cmake.in
    ${CMAKE_BINARY_DIR}/cmake/VantorelConfig.cmake
    INSTALL_DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR}
    PATH_VARS VANTOREL_INSTALL_COMPONENT_DIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/cmake/VantorelConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/cmake/VantorelConfig.cmake ${CMAKE_BINARY_DIR}/cmake/VantorelConfigVersion.cmake
    DESTINATION ${VANTOREL_INSTALL_CMAKE_DIR})

file(RELATIVE_PATH VANTOREL_PKGCONFIG_TO_PREFIX /prefix/${VANTOREL_INSTALL_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" VANTOREL_PKGCONFIG_TO_PREFIX ${VANTOREL_PKGCONFIG_TO_PREFIX})
configure_file(${CMAKE_CURRENT_LIST_DIR}/vantorel.pc.in ${CMAKE_BINARY_DIR}/cmake/vantorel.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/cmake/vantorel.pc DESTINATION ${VANTOREL_INSTALL_PKGCONFIG_DIR})
