# Runs "kuzeyfeni test" as an installation script would and checks its whole verdict:
# the exit code, every check passed, the source line and the closing TAMAM.
# Besides the 23 fixed checks there is one per script and stylesheet that the carried page names
# (its scripts mostly in bundles); their number is counted here from that page itself.
#   cmake -DEXE=... [-DEMULATOR=...] -DDATA=... -DPAGE=<the carried index.html> -P self_test.cmake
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
file(READ "${PAGE}" page)
string(REGEX MATCHALL "<script[^>]* src=\"[^\":]+\"" scripts "${page}")
string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\":]+\"" styles "${page}")
list(LENGTH scripts script_count)
list(LENGTH styles style_count)
string(REGEX MATCHALL "✓ betik [^\n]*\n" script_lines "${out}")
string(REGEX MATCHALL "✓ stil [^\n]*\n" style_lines "${out}")
list(LENGTH script_lines script_lines_count)
list(LENGTH style_lines style_lines_count)
if(script_count EQUAL 0 OR NOT script_lines_count EQUAL script_count OR NOT style_lines_count EQUAL style_count)
  message(FATAL_ERROR "${script_lines_count} script and ${style_lines_count} stylesheet checks, "
                      "the page names ${script_count} and ${style_count}")
endif()
# The files the page build listed to be carried, one check each, besides the list itself, its
# being non-empty, the three sibling files and the seven server checks.
get_filename_component(page_dir "${PAGE}" DIRECTORY)
file(STRINGS "${page_dir}/tasinacaklar.txt" carried)
list(LENGTH carried carried_count)
math(EXPR expected "12 + ${carried_count} + ${script_count} + ${style_count}")
if(NOT passed_count EQUAL expected)
  message(FATAL_ERROR "${passed_count} passed checks, expected ${expected}")
endif()
if(NOT out MATCHES "\nkaynak: gömülü\nTAMAM\n$")
  message(FATAL_ERROR "the output does not end with the source line and TAMAM")
endif()
