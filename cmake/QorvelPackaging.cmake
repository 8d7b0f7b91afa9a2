# What the Debian package adds to `cmake --install`, and the CPack settings that make it:
# `cpack -G DEB` in the build folder (tools/check-package.sh builds and checks it).

# The date of this version's release, for the metainfo; change it with the version in project().
set(QORVEL_RELEASE_DATE "2026-12-13")
# Where software centres fetch the pictures from: the published copy of docs/screenshots/.
set(QORVEL_SCREENSHOTS_URL "https://qorvel.example/docs/screenshots" CACHE STRING
    "Web address of the folder holding docs/screenshots/ (for the metainfo)")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
# Named after the package, as Debian wants, not after the project.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/qorvel)
configure_file(${packaging}/org.example.qorvel.metainfo.xml.in ${generated}/org.example.qorvel.metainfo.xml @ONLY)
configure_file(${packaging}/Qorvel.1.in ${generated}/Qorvel.1 @ONLY)

# Debian wants the changelog and the man page compressed, without a time stamp in the gzip header.
find_program(QORVEL_GZIP gzip)
if(QORVEL_GZIP)
  foreach(pair "${packaging}/changelog;changelog.gz" "${generated}/Qorvel.1;Qorvel.1.gz")
    list(GET pair 0 source)
    list(GET pair 1 name)
    add_custom_command(OUTPUT ${generated}/${name}
      COMMAND ${QORVEL_GZIP} -9n -c ${source} > ${generated}/${name}
      DEPENDS ${source} VERBATIM)
  endforeach()
  add_custom_target(qorvel_package_docs ALL DEPENDS ${generated}/changelog.gz ${generated}/Qorvel.1.gz)
  install(FILES ${generated}/Qorvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${generated}/changelog.gz DESTINATION ${docdir})
endif()
install(FILES ${generated}/org.example.qorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/copyright DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)  # `cpack` alone, or `cmake --build build --target package`
set(CPACK_PACKAGE_NAME qorvel)
set(CPACK_PACKAGE_VENDOR "Qorvel developers")
set(CPACK_PACKAGE_CONTACT "Qorvel developers <qorvel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reminder of God (dhikr) at regular intervals")
set(CPACK_PACKAGE_DESCRIPTION "Qorvel is a reminder of God (dhikr) with an Arabic, right-to-left
interface. While its schedule runs, every few seconds or minutes a small
window slides out of a corner of the screen, shows a remembrance picked at
random from the active group, stays a moment and slides back. The main
window hides in the notification area.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QORVEL_SITE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared-library scan can't see what is only looked for at run time: the Arabic fonts the program
# maps the Windows font names to, the screen saver library the desktop probe loads when first asked, and Qt's
# own words (OK, Cancel) in Arabic.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-ui-core | fonts-noto-core | fonts-hosny-amiri, libxss1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-hosny-amiri, qt6-translations-l10n")

include(CPack)
