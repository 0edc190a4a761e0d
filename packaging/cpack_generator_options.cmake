# Read by cpack for each generator. A Debian package's synopsis is the first line of its own
# description; CPack would otherwise put the shared summary above it.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
endif()
