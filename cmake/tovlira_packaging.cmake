# Where `cmake --install` puts the program, and the Debian package CPack makes of that.
include(GNUInstallDirs)
if(WIN32)
  # The stage folder of scripts/build-windows.sh: the program beside its DLLs.
  install(TARGETS tovlira tovlira_update RUNTIME DESTINATION .)
  return()
endif()

install(TARGETS tovlira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/tovlira.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/images/logo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME tovlira.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovlira)
set(CPACK_PACKAGE_VENDOR Tovlira)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tovlira - PC Edition: an examination centre's halls, exams and seats")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovlira <support@tovlira.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the Debian packages of the libraries the program links (Qt, SQLite); Qt's
# X11 platform plugin, its Arabic texts and OpenSSL's libcrypto are loaded at run time, so they are
# named, and so are the certificates the update check and the Drive upload verify HTTPS against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libssl3 (>= 3.0.0), ca-certificates")
include(CPack)
