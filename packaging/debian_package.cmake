# The Debian package, pitboard_<version>_<arch>.deb: the window and the
# command-line tool, language.dic in the data folder the programs look in,
# the desktop entry and the file types of .trk and .trs (which the package
# registers, so the programs do not), the icon in the hicolor theme, the
# AppStream metainfo, the manual pages, and the copyright and changelog that
# every Debian package carries.
if(NOT TARGET pitboard)
  message(FATAL_ERROR "The Debian package needs the window, which needs Qt 6 Widgets "
                      "(scripts/setup installs it)")
endif()
find_program(PITBOARD_GZIP gzip REQUIRED)

set(generated ${CMAKE_CURRENT_BINARY_DIR}/linux)
set(linux ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(PITBOARD_APPSTREAM_ID org.pitboard.Pitboard)
set(PITBOARD_ICON_NAME pitboard)
set(PITBOARD_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PITBOARD_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pitboard)
cmake_path(APPEND CMAKE_INSTALL_PREFIX ${PITBOARD_INSTALL_DATA_DIR}
  OUTPUT_VARIABLE PITBOARD_INSTALLED_DATA_FOLDER)

# ---- The release: its version and date, from the changelog's newest entry ----
file(STRINGS ${linux}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^pitboard \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/linux/changelog begins with \"${changelog_top}\": "
                      "give version ${PROJECT_VERSION} an entry first")
endif()
file(STRINGS ${linux}/changelog changelog_dates REGEX "^ -- ")
list(GET changelog_dates 0 release_line)
if(NOT release_line MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/linux/changelog: no date in \"${release_line}\"")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month_index)
math(EXPR release_month "${month_index} + 1")
string(LENGTH "${release_day}" day_digits)
if(day_digits EQUAL 1)
  set(release_day 0${release_day})
endif()
if(release_month LESS 10)
  set(release_month 0${release_month})
endif()
set(PITBOARD_RELEASE_DATE ${release_year}-${release_month}-${release_day})

# ---- Files made when the build runs -------------------------------------------
# The tools that make them are no part of the package and stay out of bin.
add_executable(pitboard_write_desktop_files linux/write_desktop_files.cpp)
target_link_libraries(pitboard_write_desktop_files PRIVATE pitboard_files pitboard_settings)
add_executable(pitboard_render_icons linux/render_icons.cpp)
target_link_libraries(pitboard_render_icons PRIVATE pitboard_ui pitboard_settings)
set_target_properties(pitboard_write_desktop_files pitboard_render_icons PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# The desktop entry and the file types, from the code that registers them
# for a program without a package.
set(desktop_entry ${generated}/pitboard.desktop)
set(mime_types ${generated}/${PITBOARD_MIME_TYPES_FILE_NAME})
add_custom_command(OUTPUT ${desktop_entry} ${mime_types}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND pitboard_write_desktop_files ${desktop_entry} ${mime_types}
          ${CMAKE_INSTALL_FULL_BINDIR}/pitboard ${PITBOARD_ICON_NAME}
  DEPENDS pitboard_write_desktop_files
  COMMENT "Writing the desktop entry and the file types"
  VERBATIM)

# The icon as the window draws it, at the sizes of the hicolor theme.
set(icons)
foreach(size IN LISTS PITBOARD_ICON_SIZES)
  list(APPEND icons ${generated}/icons/${size}x${size}/apps/${PITBOARD_ICON_NAME}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:pitboard_render_icons> ${generated}/icons ${PITBOARD_ICON_SIZES}
  DEPENDS pitboard_render_icons
  COMMENT "Drawing the icon"
  VERBATIM)

# The manual pages: pitboard-cli's from its --help, the window's by hand.
configure_file(${linux}/pitboard.1.in ${generated}/pitboard.1 @ONLY)
add_custom_command(OUTPUT ${generated}/pitboard-cli.1
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:pitboard-cli> -DVERSION=${PROJECT_VERSION}
          -DDATA_FOLDER=${PITBOARD_INSTALLED_DATA_FOLDER} -DOUTPUT=${generated}/pitboard-cli.1
          -P ${linux}/man_page.cmake
  DEPENDS pitboard-cli ${linux}/man_page.cmake
  COMMENT "Writing pitboard-cli's manual page"
  VERBATIM)

# Compressed without name and time (gzip -n), so every build gives the same.
set(compressed)
foreach(file ${generated}/pitboard.1 ${generated}/pitboard-cli.1 ${linux}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${generated}/${name}.gz
    COMMAND ${PITBOARD_GZIP} -9 -n -c ${file} > ${generated}/${name}.gz
    DEPENDS ${file}
    VERBATIM)
  list(APPEND compressed ${generated}/${name}.gz)
endforeach()

add_custom_target(pitboard_package_files ALL
  DEPENDS ${desktop_entry} ${mime_types} ${icons} ${compressed})

# The AppStream metainfo, and the copyright in Debian's form with the
# licence's text.
configure_file(${linux}/metainfo.xml.in
  ${generated}/${PITBOARD_APPSTREAM_ID}.metainfo.xml @ONLY)
string(REGEX REPLACE "^Copyright \\(c\\) " "" PITBOARD_COPYRIGHT_HOLDERS "${PITBOARD_COPYRIGHT}")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
# The permission and the disclaimer: the lines after the copyright line.
list(FIND licence_lines "${PITBOARD_COPYRIGHT}" copyright_at)
math(EXPR permission_at "${copyright_at} + 1")
list(SUBLIST licence_lines ${permission_at} -1 licence_lines)
set(PITBOARD_LICENSE_TEXT "")
set(paragraph_started FALSE)
foreach(line IN LISTS licence_lines)
  if(line STREQUAL "")
    if(paragraph_started)
      string(APPEND PITBOARD_LICENSE_TEXT " .\n")
    endif()
  else()
    string(APPEND PITBOARD_LICENSE_TEXT " ${line}\n")
    set(paragraph_started TRUE)
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" PITBOARD_LICENSE_TEXT "${PITBOARD_LICENSE_TEXT}")
configure_file(${linux}/copyright.in ${generated}/copyright @ONLY)

# ---- Where each file goes -------------------------------------------------------
install(TARGETS pitboard pitboard-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/language.dic DESTINATION ${PITBOARD_INSTALL_DATA_DIR})
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${mime_types} DESTINATION ${PITBOARD_INSTALL_MIME_DIR})
install(DIRECTORY ${generated}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${generated}/${PITBOARD_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/pitboard.1.gz ${generated}/pitboard-cli.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${PITBOARD_DOC_DIR})

# ---- The package ------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
# The prefix the programs were built for is the one they are packaged under.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# cpack puts the summary before it as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pitboard replaces the installed season of Grand Prix 2 (GP2, 1996) with a
new one of up to 16 circuits. It lists the installed circuits, shows the
information of any circuit file, composes a new set, saves and opens it as a
track list (.trk), and installs it: it copies the circuit files over the
game's track files and patches gp2.exe for the game's language edition
(English, French, Dutch, Italian or Spanish).
.
The package holds the window, pitboard, and the command-line tool,
pitboard-cli.")
