# What Debian asks of a package beside its programs, in its documentation
# folder: the copyright file in the machine-readable format, and the
# changelog with an entry for this version, compressed. Included by
# Packaging.cmake where it makes the Debian package.
find_program(GZIP gzip REQUIRED)

# The copyright file takes the holder and the terms from LICENSE, so there is
# one text of them: the holder goes in the Copyright field, the terms become
# the MIT licence paragraph (each line set in one space, blank ones as " .").
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) ...\" line followed by the terms")
endif()
set(WIRECUBE_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" terms "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " terms "${terms}")
set(WIRECUBE_LICENSE_PARAGRAPH " ${terms}")
set(docs "${CMAKE_CURRENT_BINARY_DIR}/debian")
configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in" "${docs}/copyright" @ONLY)

# The changelog's latest entry is this version's, dated on its release date
# in the form Debian's tools read (RFC 5322). A new version gets a new entry
# on top; the ones below it are then kept as they were written.
execute_process(COMMAND date --utc --rfc-email --date "${WIRECUBE_RELEASE_DATE}"
  OUTPUT_VARIABLE WIRECUBE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in" "${docs}/changelog" @ONLY)
# -n leaves out the file's name and time, so the same sources give the same
# package.
add_custom_command(OUTPUT "${docs}/changelog.gz"
  COMMAND "${GZIP}" -9 -n -k -f "${docs}/changelog"
  DEPENDS "${docs}/changelog"
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(wirecube_debian_changelog ALL DEPENDS "${docs}/changelog.gz")

include(GNUInstallDirs)
install(FILES "${docs}/copyright" "${docs}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
