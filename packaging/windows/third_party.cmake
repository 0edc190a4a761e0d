# The third-party libraries the Windows installer carries, each with its licence and where its
# exact source is, into licenses/: Qt (LGPL-3.0) and the MinGW-w64 runtime (GCC's runtime under
# GPL-3.0 with the GCC Runtime Library Exception 3.1, winpthreads under MIT and BSD terms).

# The Debian binary package that holds a file of this machine, "SOURCE VERSION" of its source
# package, and the other sources it was built from (its Built-Using, "SOURCE (= VERSION)").
function(corvalen_debian_source file package_var source_var built_using_var)
  execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "No Debian package holds ${file}: its source cannot be named")
  endif()
  string(REGEX REPLACE ":.*" "" package "${owner}")
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
                  OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" ${package}
                  OUTPUT_VARIABLE built_using OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${package_var} "${package}" PARENT_SCOPE)
  set(${source_var} "${source}" PARENT_SCOPE)
  set(${built_using_var} "${built_using}" PARENT_SCOPE)
endfunction()

# Qt: the version of Debian's qt6-base source that scripts/build-qt-windows.sh builds. Another
# cross Qt (QT_WINDOWS=...) names its own.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh --source-version
                OUTPUT_VARIABLE qt_source_default OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CORVALEN_QT_SOURCE_VERSION "${qt_source_default}" CACHE STRING
    "Version of Debian's qt6-base source package the cross Qt was built from")
if(NOT CORVALEN_QT_SOURCE_VERSION MATCHES "^${Qt6Core_VERSION}\\+")
  message(FATAL_ERROR "The cross Qt is ${Qt6Core_VERSION}, but CORVALEN_QT_SOURCE_VERSION is "
          "\"${CORVALEN_QT_SOURCE_VERSION}\"; set it to the qt6-base source version it was built from")
endif()
string(REGEX REPLACE "-[^-]*$" "" CORVALEN_QT_UPSTREAM_VERSION "${CORVALEN_QT_SOURCE_VERSION}")
set(qt_patch ${PROJECT_SOURCE_DIR}/cmake/qt-windows/qwindowsintegration-directwrite.patch)
get_filename_component(CORVALEN_QT_PATCH_NAME ${qt_patch} NAME)
set(CORVALEN_QT_FILES "")
foreach(file ${CORVALEN_QT_DLLS})
  string(APPEND CORVALEN_QT_FILES "  bin/${file}\n")
endforeach()
foreach(file ${CORVALEN_QT_PLUGINS})
  string(APPEND CORVALEN_QT_FILES "  bin/${file}\n")
endforeach()

# The MinGW-w64 runtime: GCC's two libraries come from one source package, winpthreads from another.
corvalen_debian_source(${CORVALEN_RUNTIME_libstdc++-6.dll} gcc_runtime_package CORVALEN_GCC_RUNTIME_SOURCE
                       CORVALEN_GCC_RUNTIME_BUILT_USING)
if(CORVALEN_GCC_RUNTIME_BUILT_USING STREQUAL "")
  set(CORVALEN_GCC_RUNTIME_BUILT_USING "no other source package")
endif()
corvalen_debian_source(${CORVALEN_RUNTIME_libwinpthread-1.dll} winpthreads_package CORVALEN_WINPTHREADS_SOURCE
                       winpthreads_built_using)
corvalen_debian_source(/usr/share/doc/libqt6core6/copyright qt_package CORVALEN_QT_COPYRIGHT_SOURCE
                       qt_built_using)

# The runtime exception, cut from the GCC package's copyright file, where it stands in full.
file(READ /usr/share/doc/${gcc_runtime_package}/copyright gcc_copyright)
string(FIND "${gcc_copyright}" "GCC RUNTIME LIBRARY EXCEPTION" exception_start)
string(FIND "${gcc_copyright}" "requirements of the license of GCC." exception_end)
if(exception_start LESS 0 OR exception_end LESS exception_start)
  message(FATAL_ERROR "/usr/share/doc/${gcc_runtime_package}/copyright has no GCC Runtime Library Exception")
endif()
math(EXPR exception_length "${exception_end} + 35 - ${exception_start}")
string(SUBSTRING "${gcc_copyright}" ${exception_start} ${exception_length} gcc_exception)

# The written offer both texts end with.
configure_file(${CMAKE_CURRENT_LIST_DIR}/SOURCE-OFFER.txt.in ${CMAKE_CURRENT_BINARY_DIR}/windows/SOURCE-OFFER.txt @ONLY)
file(READ ${CMAKE_CURRENT_BINARY_DIR}/windows/SOURCE-OFFER.txt CORVALEN_SOURCE_OFFER)
set(licenses ${CMAKE_CURRENT_BINARY_DIR}/windows/licenses)
configure_file(${CMAKE_CURRENT_LIST_DIR}/QT-SOURCE.txt.in ${licenses}/QT-SOURCE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/MINGW-RUNTIME-SOURCE.txt.in ${licenses}/MINGW-RUNTIME-SOURCE.txt @ONLY
               NEWLINE_STYLE CRLF)
file(WRITE ${licenses}/GCC-runtime-library-exception-3.1.txt "${gcc_exception}\n")

install(FILES ${licenses}/QT-SOURCE.txt ${qt_patch} ${licenses}/MINGW-RUNTIME-SOURCE.txt
              ${licenses}/GCC-runtime-library-exception-3.1.txt DESTINATION licenses)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licenses RENAME Qt-copyright.txt)
install(FILES /usr/share/doc/${gcc_runtime_package}/copyright DESTINATION licenses RENAME GCC-runtime-copyright.txt)
install(FILES /usr/share/doc/${winpthreads_package}/copyright DESTINATION licenses RENAME mingw-w64-copyright.txt)
