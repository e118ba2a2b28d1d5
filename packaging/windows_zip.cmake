# The zip for Windows players: pitboard-<version>-windows-x64.zip, one folder
# of that name holding the programs, language.dic beside them, the README and
# the licence as Windows text. Unpacked anywhere, pitboard.exe starts as it
# is; nothing is installed.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME pitboard-${PROJECT_VERSION}-windows-x64)

install(TARGETS pitboard pitboard-cli RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/language.dic DESTINATION .)

# Text files with CR LF line ends, as Notepad and every Windows editor read
# them; made again whenever the source changes.
foreach(text README.md:README.txt LICENSE:LICENSE.txt)
  string(REPLACE ":" ";" text ${text})
  list(GET text 0 source)
  list(GET text 1 target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  file(READ ${PROJECT_SOURCE_DIR}/${source} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target} "${content}")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${target} DESTINATION .)
endforeach()
