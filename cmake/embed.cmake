# Writes the compiled-in file table of www/. Each file's bytes are pulled in by the assembler
# (.incbin), which is fast for large files and works for both ELF and the mingw (COFF) build.
# Inputs: WWW_DIR, LIST (the sorted relative names, a CMake list), OUT.
file(READ ${LIST} files)
set(asm "")
set(decl "")
set(rows "")
set(i 0)
foreach(f IN LISTS files)
  set(abs "${WWW_DIR}/${f}")
  string(REPLACE "\\" "\\\\" abs_esc "${abs}")
  string(REPLACE "\"" "\\\"" abs_esc "${abs_esc}")
  string(REPLACE "\\" "\\\\" name_esc "${f}")
  string(REPLACE "\"" "\\\"" name_esc "${name_esc}")
  string(APPEND asm
    "    \".balign 16\\n\"\n"
    "    \".globl pelmira_www_${i}\\n\"\n"
    "    \"pelmira_www_${i}:\\n\"\n"
    "    \".incbin \\\"${abs_esc}\\\"\\n\"\n"
    "    \".globl pelmira_www_${i}_end\\n\"\n"
    "    \"pelmira_www_${i}_end:\\n\"\n"
    "    \".byte 0\\n\"\n")
  string(APPEND decl
    "extern \"C\" const unsigned char w${i}[] __asm__(\"pelmira_www_${i}\");\n"
    "extern \"C\" const unsigned char w${i}e[] __asm__(\"pelmira_www_${i}_end\");\n")
  string(APPEND rows "    {\"${name_esc}\", w${i}, static_cast<std::size_t>(w${i}e - w${i})},\n")
  math(EXPR i "${i} + 1")
endforeach()

file(WRITE ${OUT}.new
"// Generated from www/ by cmake/embed.cmake; do not edit.
#include \"embedded.h\"

#if defined(_WIN32)
#define PELMIRA_RODATA \".section .rdata,\\\"dr\\\"\\n\"
#else
#define PELMIRA_RODATA \".section .rodata\\n\"
#endif

__asm__(PELMIRA_RODATA
${asm}    \".text\\n\");

${decl}
namespace www {
const EmbeddedFile kFiles[] = {
${rows}    {nullptr, nullptr, 0},
};
const std::size_t kFileCount = ${i};
}  // namespace www
")
file(RENAME ${OUT}.new ${OUT})
