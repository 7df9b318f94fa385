# Runs "kuzeyfeni test" as an installation script would and checks its whole verdict:
# the exit code, every check passed, the source line and the closing TAMAM.
#   cmake -DEXE=... [-DEMULATOR=...] -DDATA=... -P self_test.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{LOCALAPPDATA} "${DATA}")
execute_process(COMMAND ${EMULATOR} "${EXE}" test
  OUTPUT_VARIABLE out RESULT_VARIABLE code TIMEOUT 120)
message("${out}")
string(REGEX MATCHALL "✓ [^\n]*\n" passed "${out}")
list(LENGTH passed passed_count)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}, expected 0")
endif()
if(out MATCHES "✗")
  message(FATAL_ERROR "a check failed")
endif()
if(NOT passed_count EQUAL 23)
  message(FATAL_ERROR "${passed_count} passed checks, expected 23")
endif()
if(NOT out MATCHES "\nkaynak: gömülü\nTAMAM\n$")
  message(FATAL_ERROR "the output does not end with the source line and TAMAM")
endif()
