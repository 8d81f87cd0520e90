# Installation and the Debian package.
include(GNUInstallDirs)
install(TARGETS vantrell-subscriptions RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The exports' module, where the program looks for it; not executable, as Debian wants of
# shared objects.
install(TARGETS vantrell-subscriptions-features LIBRARY DESTINATION ${VANTRELL_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripped install (the package's) also drops the sections Debian's own tools drop (the
# compiler's signature in .comment), as lintian asks.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(installed ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vantrell-subscriptions>
                          ${VANTRELL_MODULE_DIR}/$<TARGET_FILE_NAME:vantrell-subscriptions-features>)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${installed}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# Desktop integration: the menu entry, the icons and the software-centre description.
set(VANTRELL_APP_ID com.vantrellsoftware.Subscriptions)
set(VANTRELL_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(VANTRELL_RELEASE_DATE 2026-12-13)
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${VANTRELL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/vantrell-subscriptions.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantrell-subscriptions.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/resources/linux/${VANTRELL_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${VANTRELL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VANTRELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The data files' type (*.msd), which the menu entry and the description name, and its icon:
# the program's own, under the type's icon name.
set(VANTRELL_MIME_TYPE application/x-vantrell-subscriptions)
string(REPLACE "/" "-" VANTRELL_MIME_ICON ${VANTRELL_MIME_TYPE})
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/vantrell-subscriptions.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}x${size}/vantrell-subscriptions.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
            RENAME ${VANTRELL_MIME_ICON}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantrell-subscriptions.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME ${VANTRELL_MIME_ICON}.svg)

# The manual page, the copyright file and the changelog. Debian wants the page and the
# changelog compressed with gzip -9n (no name or time stamp, so the result is reproducible).
# The package's version has no Debian revision, so it is a native package, whose changelog
# Debian policy (12.7) names changelog.gz rather than changelog.Debian.gz.
set(VANTRELL_MAINTAINER "Vantrell Software <${VANTRELL_SUPPORT_EMAIL}>")
find_program(VANTRELL_GZIP gzip)
if(VANTRELL_GZIP)
    set(package_docs_dir ${PROJECT_BINARY_DIR}/package-docs)
    configure_file(${PROJECT_SOURCE_DIR}/resources/linux/vantrell-subscriptions.1.in
                   ${package_docs_dir}/vantrell-subscriptions.1 @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/linux/changelog.in ${package_docs_dir}/changelog @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/linux/copyright.in ${package_docs_dir}/copyright @ONLY)
    set(compressed)
    foreach(name vantrell-subscriptions.1 changelog)
        add_custom_command(
            OUTPUT ${package_docs_dir}/${name}.gz
            COMMAND ${VANTRELL_GZIP} -9n --force --keep ${package_docs_dir}/${name}
            DEPENDS ${package_docs_dir}/${name}
            VERBATIM)
        list(APPEND compressed ${package_docs_dir}/${name}.gz)
    endforeach()
    add_custom_target(vantrell_package_docs ALL DEPENDS ${compressed})
    install(FILES ${package_docs_dir}/vantrell-subscriptions.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${package_docs_dir}/changelog.gz ${package_docs_dir}/copyright DESTINATION ${VANTRELL_DOC_DIR})
endif()
# The user guide (resources/guide) registered with doc-base, so documentation browsers list it.
if(VANTRELL_USER_GUIDE)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/vantrell-subscriptions.doc-base
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME vantrell-subscriptions)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrell-subscriptions)
set(CPACK_PACKAGE_VENDOR "Vantrell Software")
set(CPACK_PACKAGE_VERSION "${VANTRELL_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VANTRELL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${VANTRELL_PACKAGE_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Subscription tracking tool")
set(CPACK_PACKAGE_DESCRIPTION [[
Keeps the list of your recurring payments: streaming, software and shopping
subscriptions, and bills. It rolls the payment dates of self-renewing ones
forward, weekly to yearly, marks payments due soon or overdue, and shows what
is still due this month and what is due next month. It can remind you of
coming payments at login. The list can be exported as an Excel workbook, a PDF
report, a CSV file or an iCalendar file, or printed, and CSV files from
spreadsheet programs can be imported.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTRELL_WEBSITE_URL}")
# The library dependencies are read from the executable itself (dpkg-shlibdeps). Qt's
# plug-ins are loaded at run time, so they are named here: the platform plug-ins (X11 itself
# lives in libqt6gui6, which the libraries bring) and the SVG icon engine and image format,
# which draw the desktop theme's icons in the file dialogs and menus. Wayland works through
# XWayland without its plug-in, natively with it. The reports are set in Helvetica, whose
# metrics Liberation Sans shares: with a wider stand-in a date no longer fits its column.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation2")
# The terms of use carry pictographs that only a colour emoji font draws.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, qt6-wayland")
set(CPACK_STRIP_FILES ON)
# cpack installs what has been built rather than building everything again first: the
# package is made after the build, and its test runs beside the other tests, whose
# programs must not be rebuilt under them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

if(BUILD_TESTING)
    add_test(NAME test_packaging
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/check_package.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(test_packaging PROPERTIES TIMEOUT 600 LABELS packaging)
endif()
