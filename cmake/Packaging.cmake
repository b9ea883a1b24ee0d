# Packages of what `cmake --install` puts in place (cpack in a build tree):
# a Debian package on Linux, a zip on Windows. Each backend's folder
# installs its own files; the page makes its own zip.
set(CPACK_PACKAGE_NAME wirecube)
set(CPACK_PACKAGE_VENDOR wirecube)
set(CPACK_PACKAGE_CONTACT "wirecube maintainers <maintainers@users.noreply.c-seed-10c01c2a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${WIRECUBE_SUMMARY}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "One fixed-size window in which a wireframe cube with a lettered face\n"
  "spins before a navy background; its panel chooses the axis, the speed\n"
  "and the colours. wirecube-frames, beside it, plays a script of clicks on\n"
  "the same window without a screen and writes every frame it draws, as\n"
  "text, a PNG or an animated GIF.")
set(CPACK_STRIP_FILES ON)
if(WIN32 OR EMSCRIPTEN)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
  # wirecube_<version>_<architecture>.deb
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The dependencies are the libraries the programs really load.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
endif()
include(CPack)
