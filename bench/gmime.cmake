# The GMime peer of tavrin-parse, built only where GMime 3 is installed.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(GMIME3 QUIET IMPORTED_TARGET gmime-3.0)
  if(GMIME3_FOUND)
    add_executable(gmime-parse ${CMAKE_CURRENT_SOURCE_DIR}/gmime/gmime-parse.c)
    target_link_libraries(gmime-parse PRIVATE PkgConfig::GMIME3)
  endif()
endif()
