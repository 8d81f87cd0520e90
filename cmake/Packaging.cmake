# Installation and the Debian package.
include(GNUInstallDirs)
install(TARGETS vantrell-subscriptions RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrell-subscriptions)
set(CPACK_PACKAGE_VENDOR "Vantrell Software")
set(CPACK_PACKAGE_VERSION "${VANTRELL_PACKAGE_VERSION}")
set(CPACK_PACKAGE_CONTACT "Vantrell Software <${VANTRELL_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Subscription tracking tool")
set(CPACK_PACKAGE_DESCRIPTION [[
Keeps the list of your recurring payments: streaming, software and shopping
subscriptions, and bills. It rolls the payment dates of self-renewing ones
forward and shows what is still due this month and what is due next month.
The list can be exported as an Excel workbook or a PDF report, or printed.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VANTRELL_WEBSITE_URL}")
# The library dependencies are read from the executable itself (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The terms of use carry pictographs that only a colour emoji font draws.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-color-emoji)
set(CPACK_STRIP_FILES ON)
# cpack installs what has been built rather than building everything again first: the
# package is made after the build, and its test runs beside the other tests, whose
# programs must not be rebuilt under them.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

if(BUILD_TESTING)
    add_test(NAME test_packaging
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/check_package.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(test_packaging PROPERTIES TIMEOUT 600)
endif()
