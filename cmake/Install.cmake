# What `cmake --install` copies. The program finds its data at ../share/drovik, so the prefix may be moved afterwards.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME application)

install(TARGETS drovik DESTINATION bin)
install(DIRECTORY ${DROVIK_DATA_DIR} DESTINATION share)
install(FILES src/App/drovik.desktop DESTINATION share/applications)
install(FILES src/Design/Painting/resources/application-icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME drovik.svg)

# `cmake --build build --target uninstall` takes back what the last `cmake --install` from this build copied.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
    COMMENT "Removing the installed program; the library and the settings stay")
