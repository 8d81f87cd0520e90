# Installation and the Debian package.
include(GNUInstallDirs)
install(TARGETS vantrell-subscriptions RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
