# The Excel export: the list as shown, the totals and the date, as one .xlsx sheet.
add_library(vantrell_excel_export STATIC
    ${CMAKE_CURRENT_LIST_DIR}/ExcelExport.cpp ${CMAKE_CURRENT_LIST_DIR}/ExcelExport.h
    ${CMAKE_CURRENT_LIST_DIR}/ReportSnapshot.h
)
target_include_directories(vantrell_excel_export PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vantrell_excel_export
    PUBLIC vantrell_ledger Qt6::Core
    PRIVATE vantrell_book vantrell_kit_workbook)
set_target_properties(vantrell_excel_export PROPERTIES AUTOMOC OFF AUTORCC OFF)
