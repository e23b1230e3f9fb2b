# The installed game finds its assets relative to its executable, in ../share/dusk-raiders.
install(TARGETS dusk-raiders RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/dusk-raiders)
install(FILES packaging/dusk-raiders.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dusk-raiders.svg)
