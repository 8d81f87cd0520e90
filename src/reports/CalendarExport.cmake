# The calendar export: every subscription's renewals as an iCalendar file, over libical.
add_library(vantrell_calendar_export STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CalendarExport.cpp ${CMAKE_CURRENT_LIST_DIR}/CalendarExport.h
    ${CMAKE_CURRENT_LIST_DIR}/EventUids.cpp ${CMAKE_CURRENT_LIST_DIR}/EventUids.h
    ${CMAKE_CURRENT_LIST_DIR}/RenewalRule.cpp ${CMAKE_CURRENT_LIST_DIR}/RenewalRule.h
)
target_include_directories(vantrell_calendar_export PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vantrell_calendar_export
    PUBLIC vantrell_ledger Qt6::Core
    PRIVATE vantrell_book PkgConfig::LIBICAL)
set_target_properties(vantrell_calendar_export PROPERTIES AUTOMOC OFF AUTORCC OFF)
