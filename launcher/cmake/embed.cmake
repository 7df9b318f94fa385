# Generates the assembler file that carries every file of the built page folder (.incbin) and the
# C++ index of those files. Run on every build; an output is rewritten only when its text changes,
# and the text holds each file's digest, so an edited file re-assembles and a deleted one disappears.
# The folder is the bundler's output (tools/sayfa-derle.js); nothing here reads what a file says.
#   cmake -DWWW_DIR=... -DOUT_DIR=... -DSECTION=... -P embed.cmake

cmake_minimum_required(VERSION 3.21)

function(write_if_changed target text)
  set(old "")
  if(EXISTS "${target}")
    file(READ "${target}" old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE "${target}" "${text}")
  endif()
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WWW_DIR}" "${WWW_DIR}/*")
list(SORT files)

set(asm "/* generated from the page folder; do not edit */\n\t.section ${SECTION}\n")
set(index "// generated from the page folder; do not edit\n#include \"file_tree.h\"\n\nextern \"C\" {\n")
set(entries "")
file(MAKE_DIRECTORY "${OUT_DIR}/gz")
set(n 0)
foreach(name IN LISTS files)
  set(path "${WWW_DIR}/${name}")
  file(SIZE "${path}" size)
  file(SHA1 "${path}" digest)
  string(SUBSTRING "${digest}" 0 20 tag)
  string(REPLACE "\\" "\\\\" asm_path "${path}")
  string(REPLACE "\"" "\\\"" asm_path "${asm_path}")
  string(REPLACE "\\" "\\\\" c_name "${name}")
  string(REPLACE "\"" "\\\"" c_name "${c_name}")
  string(APPEND asm "\t.balign 16\n\t.globl kfn_www_${n}\nkfn_www_${n}: /* ${digest} */\n\t.incbin \"${asm_path}\"\n\t.byte 0\n")
  string(APPEND index "extern const unsigned char kfn_www_${n}[];\n")
  # Text files also travel gzip-coded, made once per content (named by digest) and kept only when
  # smaller; the server sends them to a browser that takes gzip.
  set(gz_entry "")
  if(name MATCHES "\\.(html|js|mjs|css|json|webmanifest|txt|svg)$" AND size GREATER 1024)
    set(gz "${OUT_DIR}/gz/${digest}.gz")
    if(NOT EXISTS "${gz}")
      file(ARCHIVE_CREATE OUTPUT "${gz}" PATHS "${path}" FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
    endif()
    file(SIZE "${gz}" gz_size)
    math(EXPR limit "${size} * 9 / 10")
    if(gz_size LESS limit)
      string(APPEND asm "\t.balign 16\n\t.globl kfn_www_gz_${n}\nkfn_www_gz_${n}:\n\t.incbin \"${gz}\"\n")
      string(APPEND index "extern const unsigned char kfn_www_gz_${n}[];\n")
      set(gz_entry ", kfn_www_gz_${n}, ${gz_size}u")
    endif()
  endif()
  string(APPEND entries "        {\"${c_name}\", kfn_www_${n}, ${size}u, \"\\\"${tag}\\\"\"${gz_entry}},\n")
  math(EXPR n "${n} + 1")
endforeach()
if(NOT SECTION MATCHES "rdata")
  # ELF: the data needs no executable stack.
  string(APPEND asm "\t.section .note.GNU-stack,\"\",@progbits\n")
endif()
string(APPEND index "}\n\nnamespace kfn {\n\nconst EmbeddedTree& embeddedWww() {\n  static const EmbeddedTree tree({\n${entries}  });\n  return tree;\n}\n\n}  // namespace kfn\n")

foreach(out IN ITEMS "embedded_www.S;${asm}" "embedded_www_index.cpp;${index}")
  list(GET out 0 out_name)
  list(SUBLIST out 1 -1 text)
  string(JOIN ";" text ${text})
  write_if_changed("${OUT_DIR}/${out_name}" "${text}")
endforeach()
