# A Windows build made on Linux with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) against the
# cross Qt of scripts/build-qt-windows.sh. Tests run under Wine.

# nlohmann/json is header-only: the host's headers are copied apart, so that no other
# Linux header can reach a Windows compile through /usr/include.
find_path(CORVALEN_HOST_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${CORVALEN_HOST_NLOHMANN_DIR}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/host-headers)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)

# Every program in one folder with the DLLs and plugins it needs, as it is installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The Unicode (wide) Windows API throughout.
add_compile_definitions(UNICODE _UNICODE)
# Static C++ and GCC runtimes would be smaller to ship, but Qt's DLLs already need the shared
# ones, and two copies of libstdc++ in one process do not mix; they are deployed beside the
# programs instead.
set(CORVALEN_MINGW_RUNTIME_DIRS /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  find_file(CORVALEN_RUNTIME_${dll} ${dll} PATHS ${CORVALEN_MINGW_RUNTIME_DIRS} NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND CORVALEN_MINGW_RUNTIME ${CORVALEN_RUNTIME_${dll}})
endforeach()

# The Qt libraries and plugins the programs load. An explicit list, each required: a
# Windows build or installer without them cannot be made by accident.
get_filename_component(CORVALEN_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
# No Qt6Network.dll: a later start reaches the running copy over a named pipe (QtCore and Win32).
set(CORVALEN_QT_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
set(CORVALEN_QT_PLUGINS platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
                        imageformats/qico.dll)
foreach(dll ${CORVALEN_QT_DLLS} Qt6Test.dll)
  if(NOT EXISTS ${CORVALEN_QT_PREFIX}/bin/${dll})
    message(FATAL_ERROR "The cross Qt in ${CORVALEN_QT_PREFIX} has no bin/${dll}")
  endif()
endforeach()
foreach(plugin ${CORVALEN_QT_PLUGINS})
  if(NOT EXISTS ${CORVALEN_QT_PREFIX}/plugins/${plugin})
    message(FATAL_ERROR "The cross Qt in ${CORVALEN_QT_PREFIX} has no plugins/${plugin}")
  endif()
endforeach()

# Copies them into the programs' folder once per build (the tests need Qt6Test.dll too).
set(_runtime_outputs)
set(_runtime_commands)
foreach(dll ${CORVALEN_QT_DLLS} Qt6Test.dll)
  list(APPEND _runtime_outputs ${CMAKE_BINARY_DIR}/bin/${dll})
  list(APPEND _runtime_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CORVALEN_QT_PREFIX}/bin/${dll}
       ${CMAKE_BINARY_DIR}/bin/${dll})
endforeach()
foreach(plugin ${CORVALEN_QT_PLUGINS})
  get_filename_component(_dir ${plugin} DIRECTORY)
  list(APPEND _runtime_outputs ${CMAKE_BINARY_DIR}/bin/${plugin})
  list(APPEND _runtime_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/${_dir}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CORVALEN_QT_PREFIX}/plugins/${plugin}
       ${CMAKE_BINARY_DIR}/bin/${plugin})
endforeach()
foreach(dll ${CORVALEN_MINGW_RUNTIME})
  get_filename_component(_name ${dll} NAME)
  list(APPEND _runtime_outputs ${CMAKE_BINARY_DIR}/bin/${_name})
  list(APPEND _runtime_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} ${CMAKE_BINARY_DIR}/bin/${_name})
endforeach()
add_custom_command(OUTPUT ${_runtime_outputs} ${_runtime_commands} VERBATIM)
add_custom_target(windows_runtime ALL DEPENDS ${_runtime_outputs})

# Mount-based fault tests need Linux mounts; the write-fault seam tests run everywhere.
set(CORVALEN_MOUNT_TESTS OFF CACHE BOOL "" FORCE)
