# Addresses shown in the About and terms windows; set them when building a release.
set(VANTRELL_WEBSITE_URL "https://www.example.com/" CACHE STRING "The maker's web site")
set(VANTRELL_DONATION_URL "https://www.example.com/donate" CACHE STRING "The donation page")
set(VANTRELL_SUPPORT_EMAIL "support@example.com" CACHE STRING "The support e-mail address")

# Where the package puts things. The Debian package installs under /usr; paths the program
# is told about at build time (the user guide's) are taken from here.
include(GNUInstallDirs)
set(VANTRELL_PACKAGE_PREFIX /usr)
set(VANTRELL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vantrell-subscriptions)
