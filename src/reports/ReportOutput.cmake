# The subscription report: its template, printing, the PDF file and the window that shows it.
add_library(vantrell_report_output STATIC
    ${CMAKE_CURRENT_LIST_DIR}/HeadTailDevice.cpp ${CMAKE_CURRENT_LIST_DIR}/HeadTailDevice.h
    ${CMAKE_CURRENT_LIST_DIR}/PdfExport.cpp ${CMAKE_CURRENT_LIST_DIR}/PdfExport.h
    ${CMAKE_CURRENT_LIST_DIR}/PdfInfoUpdate.cpp ${CMAKE_CURRENT_LIST_DIR}/PdfInfoUpdate.h
    ${CMAKE_CURRENT_LIST_DIR}/PrintedReport.cpp ${CMAKE_CURRENT_LIST_DIR}/PrintedReport.h
    ${CMAKE_CURRENT_LIST_DIR}/PrinterSetupFile.cpp ${CMAKE_CURRENT_LIST_DIR}/PrinterSetupFile.h
    ${CMAKE_CURRENT_LIST_DIR}/ReportSnapshot.h
    ${CMAKE_CURRENT_LIST_DIR}/SnapshotDataset.cpp ${CMAKE_CURRENT_LIST_DIR}/SnapshotDataset.h
    ${CMAKE_CURRENT_LIST_DIR}/SReport.cpp ${CMAKE_CURRENT_LIST_DIR}/SReport.h
    ${CMAKE_CURRENT_LIST_DIR}/window_PDFView.cpp ${CMAKE_CURRENT_LIST_DIR}/window_PDFView.h
)
target_include_directories(vantrell_report_output PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vantrell_report_output
    PUBLIC vantrell_kit_report vantrell_kit_pdf vantrell_ledger Qt6::PrintSupport Qt6::Widgets
    PRIVATE vantrell_book vantrell_kit_widgets)
