# What the program loads at start: none of the client libraries that its
# modules carry (calendar, sound, secrets, external displays, and the shelf's
# file actions and PDF thumbnails with their image, PDF and archive
# libraries), which load on first use only.
# Run with -DPROGRAM=<the built program>.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE linked ERROR_VARIABLE told RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not read ${PROGRAM}: ${told}")
endif()
set(loaded_on_use ecal-2 pulse canberra secret-1 ddcutil heif exiv2 tesseract lept opencv_core opencv_imgproc qpdf zip
    Qt6Pdf)
foreach(library IN LISTS loaded_on_use)
  if(linked MATCHES "(^|[ \t/])lib${library}[^ \t/]*\\.so")
    message(SEND_ERROR "the program links lib${library} at start")
  endif()
endforeach()
