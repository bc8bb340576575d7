# What `cmake --install` puts where, and the Debian package CPack makes of it
# (scripts/package runs `cpack -G DEB`). Installing changes nothing in the build folder: the
# program folder of a development build (bin/) stays as the build leaves it.
#
# Installed layout, below the prefix (/usr in the package):
#   bin/brisella                                    the program
#   share/brisella/                                 the user guide, the first password file and
#                                                   the example trattoria, examples/ with archivio/
#   share/applications, share/metainfo              the desktop entry and the AppStream data
#   share/icons/hicolor/<size>/apps, scalable/apps  the icon, painted at build time, and its SVG
#   share/man/man1/brisella.1.gz, share/doc/brisella  the manual page, copyright and changelog
#   share/lintian/overrides/brisella                what lintian should not hold against the package

include(GNUInstallDirs)

set(BRISELLA_APP_ID it.brisella.Brisella)
set(BRISELLA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/brisella)
set(BRISELLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/brisella)
set(BRISELLA_ICON_SIZES 16 24 32 48 64 128 256)
set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

# The icon, painted by the program's own artwork at every size of the theme whenever the
# painter changes (the tool is relinked then).
add_subdirectory(${PROJECT_SOURCE_DIR}/src/icons ${CMAKE_BINARY_DIR}/src/icons)
set(icon_files)
foreach(size IN LISTS BRISELLA_ICON_SIZES)
    list(APPEND icon_files ${packaging_build}/icons/brisella-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:brisella_icons> ${packaging_build}/icons ${BRISELLA_ICON_SIZES}
    DEPENDS brisella_icons
    COMMENT "Painting the program's icon"
    VERBATIM)
add_custom_target(brisella_icon_theme ALL DEPENDS ${icon_files})

# The dates of the release notes and the changelog: the configure's, or SOURCE_DATE_EPOCH's
# when it is set, so that a rebuild of the same sources makes the same package.
string(TIMESTAMP BRISELLA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP BRISELLA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${packaging_source}/${BRISELLA_APP_ID}.metainfo.xml.in
    ${packaging_build}/${BRISELLA_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_source}/changelog.in ${packaging_build}/changelog @ONLY)
configure_file(${packaging_source}/brisella.1 ${packaging_build}/brisella.1 COPYONLY)
# Debian wants the manual page and the changelog compressed at the highest level, without
# the name and time stamp that would make two builds differ.
foreach(file brisella.1 changelog)
    execute_process(COMMAND gzip -9nkf ${packaging_build}/${file} RESULT_VARIABLE gzipped)
    if(NOT gzipped EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${packaging_build}/${file}")
    endif()
endforeach()

install(TARGETS brisella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BRISELLA_USER_GUIDE} ${PROJECT_SOURCE_DIR}/resources/firstrun/unins000.dll
    DESTINATION ${BRISELLA_SHARE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${BRISELLA_SHARE_DIR}/examples)
install(FILES ${packaging_source}/${BRISELLA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_build}/${BRISELLA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS BRISELLA_ICON_SIZES)
    install(FILES ${packaging_build}/icons/brisella-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${BRISELLA_APP_ID}.png)
endforeach()
install(FILES ${packaging_source}/${BRISELLA_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_build}/brisella.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz DESTINATION ${BRISELLA_DOC_DIR})
install(FILES ${packaging_source}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brisella)

# Everything the rules above install, so that scripts/package builds only that and not the tests.
add_custom_target(brisella_installed_files)
add_dependencies(brisella_installed_files brisella brisella_user_guide brisella_icon_theme)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisella)
set(CPACK_PACKAGE_VENDOR "Brisella Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brisella Software <info@brisella.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "till for restaurants, trattorias and pizzerias")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brisella Software <info@brisella.it>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.brisella.it)
# The extended description below the summary; CPack indents it and marks the empty line
# between the paragraphs as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brisella composes a customer's order (comanda) at the till: the table, the
dishes and drinks picked from twelve course price lists, and the total. The
order is saved in the archive, printed on A4 and sent to the kitchen through
WhatsApp Web. A second app keeps the price lists and the table list.

Every datum is a plain text file in one folder, so copying the folder is a
full backup and several tills can share it. The user interface is Italian.")
# The Qt libraries come from the libraries the program links; the fonts its pictures and
# columns are drawn with, the opener of links and Qt's own Italian texts are needed only at
# run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-color-emoji, fonts-liberation, fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Which packages scripts/setup installs for the package alone and for the tests
# (tests/package/check-setup): it only reads the lists and asks dpkg who holds the tools.
if(BUILD_TESTING)
    add_test(NAME setup_lists COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-setup)
    set_tests_properties(setup_lists PROPERTIES LABELS package TIMEOUT 60)
endif()

# The package's own check (tests/package/check-package): it makes the package from this
# build, inspects it with dpkg-deb, lintian and the desktop validators and starts the program
# it holds. Off by default, as it needs the packaging tools; the test command turns it on for
# its optimised build.
option(BRISELLA_PACKAGE_CHECK "Make the Debian package and check it as a test" OFF)
if(BRISELLA_PACKAGE_CHECK)
    add_test(NAME package_check
        COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-package ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(package_check PROPERTIES TIMEOUT 600 LABELS package)
endif()
