# Where `cmake --install` puts the program, and the Debian package CPack makes of that.
include(GNUInstallDirs)
if(WIN32)
  # The stage folder of scripts/build-windows.sh: the program beside its DLLs.
  install(TARGETS tovlira tovlira-relaunch RUNTIME DESTINATION .)
  return()
endif()

# Every relocation is resolved at start, so the tables they use can be made read-only.
target_link_options(tovlira PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS tovlira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/tovlira.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/images/logo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME tovlira.png)

# What Debian's policy asks of a package beside the program: the licences of all it carries, a
# changelog and a manual page, the last two compressed as dpkg and man expect (gzip -9n: no name
# or time stamp, so the package builds the same each time).
set(TOVLIRA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tovlira)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright DESTINATION ${TOVLIRA_DOC_DIR})
find_program(TOVLIRA_GZIP gzip REQUIRED)
function(tovlira_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${TOVLIRA_GZIP} -9n -c ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  add_custom_target(tovlira_gzip_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
tovlira_install_gzipped(${CMAKE_SOURCE_DIR}/packaging/linux/changelog ${TOVLIRA_DOC_DIR})
tovlira_install_gzipped(${CMAKE_SOURCE_DIR}/packaging/linux/tovlira.1 ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovlira)
set(CPACK_PACKAGE_VENDOR Tovlira)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "examination centre's halls, exams and seats")
set(CPACK_PACKAGE_DESCRIPTION "Tovlira - PC Edition is the desktop program with which an examination centre
runs its halls. Staff sign in under one of four roles. It keeps colleges,
courses, exam types, halls, users and exams in one local SQLite file, books
exams into time slots and allocates seat ranges without collisions (all, odd
or even seats), shows the day's schedule, computes five reports and exports
them as CSV, printable pages and text. It backs up locally and to Google
Drive and checks for updates.

The whole interface is Arabic, laid out right to left.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovlira <support@tovlira.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the Debian packages of the libraries the program links (Qt, SQLite); Qt's
# X11 platform plugin, its Arabic texts and OpenSSL's libcrypto are loaded at run time, so they are
# named, and so are the certificates the update check and the Drive upload verify HTTPS against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libssl3 (>= 3.0.0), ca-certificates")
include(CPack)
