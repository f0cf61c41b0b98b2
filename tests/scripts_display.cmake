# run.sh starts the desktop program only when a display answers: without one, and
# with one that cannot be reached, it gives the reason and decodes the sample
# report with velmora-cli instead (Qt would abort on a display it cannot reach).
function(no_display_reason env expected)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${env}
                          bash -c ". scripts/common.sh && why_no_display"
                  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expected}")
    message(SEND_ERROR "with '${env}': status ${rc}, reason '${out}' (expected '${expected}') ${err}")
  endif()
endfunction()

no_display_reason("" "^No display")
no_display_reason("DISPLAY=:97531" "^The display \":97531\" cannot be reached")
no_display_reason("WAYLAND_DISPLAY=/nonexistent/wayland-9" "^The Wayland display .* cannot be reached")
