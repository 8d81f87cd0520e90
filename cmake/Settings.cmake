# Addresses shown in the About and terms windows; set them when building a release.
set(VANTRELL_WEBSITE_URL "https://www.example.com/" CACHE STRING "The maker's web site")
set(VANTRELL_DONATION_URL "https://www.example.com/donate" CACHE STRING "The donation page")
set(VANTRELL_SUPPORT_EMAIL "support@example.com" CACHE STRING "The support e-mail address")
