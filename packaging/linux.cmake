# Linux install layout: what the two Debian packages hold besides the programs. Every file a
# distribution checks for is made here: man pages and the changelog gzipped without time
# stamps, icons at each size, the AppStream metainfo and the copyright file.

set(CORVALEN_PACKAGE_MAINTAINER "Quintrel <packages@quintrel.example>"
    CACHE STRING "Maintainer of the Debian packages, \"Name <address>\"")
set(CORVALEN_APPSTREAM_ID "com.quintrel.corvalen_recipe_manager" CACHE STRING "AppStream component id")
set(CORVALEN_SCREENSHOT_URL "${CORVALEN_HOMEPAGE}screenshots/" CACHE STRING
    "Address the README's screenshots (docs/screenshots/) are published under, ending in /")

set(docs_app ${CMAKE_INSTALL_DATADIR}/doc/corvalen-recipe-manager)
set(docs_cli ${CMAKE_INSTALL_DATADIR}/doc/corvalen-recipes)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/linux)
file(MAKE_DIRECTORY ${generated})

# CHANGELOG.md, "## VERSION - YYYY-MM-DD" sections of "- " items, becomes the Debian changelog
# and the AppStream release list.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_lines ENCODING UTF-8)
set(debian_changelog "")
set(appstream_releases "")
set(entry_open FALSE)
set(entry_trailer "")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^## ([0-9][^ ]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    math(EXPR month "${CMAKE_MATCH_3}")
    math(EXPR day "${CMAKE_MATCH_4}")
    # Day of the week (Sakamoto's method) and month name for the RFC 5322 date.
    math(EXPR month_index "${month} - 1")
    list(GET month_offsets ${month_index} offset)
    set(y ${year})
    if(month LESS 3)
      math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET weekday_names ${weekday} weekday_name)
    list(GET month_names ${month_index} month_name)
    if(day LESS 10)
      set(day "0${day}")
    endif()
    string(APPEND debian_changelog "${entry_trailer}corvalen-recipe-manager (${version}) unstable; urgency=medium\n\n")
    set(entry_trailer "\n -- ${CORVALEN_PACKAGE_MAINTAINER}  ${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000\n\n")
    string(APPEND appstream_releases
           "    <release version=\"${version}\" date=\"${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}\"/>\n")
    set(entry_open TRUE)
  elseif(entry_open AND line MATCHES "^- (.*)$")
    string(APPEND debian_changelog "  * ${CMAKE_MATCH_1}\n")
  elseif(entry_open AND line MATCHES "^  (.*)$")
    string(APPEND debian_changelog "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(NOT entry_open)
  message(FATAL_ERROR "CHANGELOG.md has no \"## VERSION - YYYY-MM-DD\" section")
endif()
string(APPEND debian_changelog "${entry_trailer}")
string(STRIP "${debian_changelog}" debian_changelog)
string(REGEX MATCH "^corvalen-recipe-manager \\(([^)]*)\\)" _ "${debian_changelog}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md starts with ${CMAKE_MATCH_1}; the project is ${PROJECT_VERSION}")
endif()
if(NOT CPACK_PACKAGE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The Debian packages take their version from CHANGELOG.md (${PROJECT_VERSION}); "
          "CORVALEN_PACKAGE_VERSION=${CPACK_PACKAGE_VERSION} is for the Windows installer")
endif()
file(CONFIGURE OUTPUT ${generated}/changelog CONTENT "${debian_changelog}\n" @ONLY)
string(STRIP "${appstream_releases}" CORVALEN_APPSTREAM_RELEASES)
configure_file(corvalen-recipe-manager.metainfo.xml.in ${generated}/${CORVALEN_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(copyright.in ${generated}/copyright @ONLY)
configure_file(corvalen-recipe-manager.1 ${generated}/corvalen-recipe-manager.1 @ONLY)
configure_file(corvalen-recipes.1 ${generated}/corvalen-recipes.1 @ONLY)

# gzip -9n: best compression, no name or time stamp, so two builds give the same bytes.
find_program(GZIP gzip REQUIRED)
set(gzipped "")
foreach(name changelog corvalen-recipe-manager.1 corvalen-recipes.1)
  add_custom_command(OUTPUT ${generated}/${name}.gz
                     COMMAND ${GZIP} -9nc ${generated}/${name} > ${generated}/${name}.gz
                     DEPENDS ${generated}/${name} VERBATIM)
  list(APPEND gzipped ${generated}/${name}.gz)
endforeach()

# The icon at the sizes desktops ask for, drawn from the SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons "")
foreach(size 48 64 128 256)
  add_custom_command(OUTPUT ${generated}/icons/${size}/corvalen-recipe-manager.png
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}
                     COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o
                             ${generated}/icons/${size}/corvalen-recipe-manager.png ${PROJECT_SOURCE_DIR}/assets/logo.svg
                     DEPENDS ${PROJECT_SOURCE_DIR}/assets/logo.svg VERBATIM)
  list(APPEND icons ${generated}/icons/${size}/corvalen-recipe-manager.png)
  install(FILES ${generated}/icons/${size}/corvalen-recipe-manager.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT app)
endforeach()
add_custom_target(corvalen_linux_files ALL DEPENDS ${gzipped} ${icons})

# Stripped as Debian's own tools strip: also the compiler's .comment and the .note section
# (CPack's strip, on for packages, removes the symbols).
foreach(program corvalen-recipe-manager corvalen-recipes)
  set(component ${CORVALEN_APP_COMPONENT})
  if(program STREQUAL "corvalen-recipes")
    set(component ${CORVALEN_CLI_COMPONENT})
  endif()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                                  COMMAND_ERROR_IS_FATAL ANY)
                endif()" COMPONENT ${component})
  install(FILES ${program}.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${program}
          COMPONENT ${component})
endforeach()

# Window program.
install(FILES ${PROJECT_SOURCE_DIR}/assets/logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME corvalen-recipe-manager.svg COMPONENT app)
install(FILES corvalen-recipe-manager.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES corvalen-recipe-manager.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT app)
install(FILES ${generated}/${CORVALEN_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT app)
install(FILES ${generated}/corvalen-recipe-manager.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docs_app} COMPONENT app)

# Command line.
install(FILES ${generated}/corvalen-recipes.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES corvalen-recipes.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME corvalen-recipes COMPONENT cli)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docs_cli} COMPONENT cli)
