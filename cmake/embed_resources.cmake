# Build-time generator for the embedded resource tree.
# Writes an assembly file that pulls every file under DATA_DIR in with .incbin,
# and a C++ table that maps each relative path to its bytes.
# Inputs: DATA_DIR, OUT_ASM, OUT_CPP.
file(GLOB_RECURSE files RELATIVE "${DATA_DIR}" "${DATA_DIR}/*")
list(SORT files)

set(asm ".section .rodata\n")
set(decls "")
set(rows "")
set(i 0)
foreach(rel IN LISTS files)
    if(IS_DIRECTORY "${DATA_DIR}/${rel}")
        continue()
    endif()
    string(REPLACE "\\" "/" rel "${rel}")
    string(APPEND asm
        ".balign 16\n"
        ".global marbolix_res_${i}\n"
        "marbolix_res_${i}:\n"
        ".incbin \"${DATA_DIR}/${rel}\"\n"
        ".global marbolix_res_${i}_end\n"
        "marbolix_res_${i}_end:\n"
        ".byte 0\n")
    string(APPEND decls
        "extern const unsigned char marbolix_res_${i}[];\n"
        "extern const unsigned char marbolix_res_${i}_end[];\n")
    string(APPEND rows
        "    {\"${rel}\", marbolix_res_${i}, marbolix_res_${i}_end},\n")
    math(EXPR i "${i} + 1")
endforeach()
string(APPEND asm ".section .note.GNU-stack,\"\",@progbits\n")

if(i EQUAL 0)
    set(rows "    {nullptr, nullptr, nullptr},\n")
endif()

set(cpp "// Generated at build time from the data folder; do not edit.\n")
string(APPEND cpp "#include \"util/EmbeddedResources.h\"\n\n")
string(APPEND cpp "extern \"C\" {\n${decls}}\n\n")
string(APPEND cpp "namespace lumenfell::util {\n\nnamespace {\n")
string(APPEND cpp "const EmbeddedResource kTable[] = {\n${rows}};\n}  // namespace\n\n")
string(APPEND cpp "std::span<const EmbeddedResource> embeddedResources() {\n")
string(APPEND cpp "    return {kTable, ${i}};\n}\n\n}  // namespace lumenfell::util\n")

# Only touch the outputs when they change, so an unchanged tree rebuilds nothing.
function(write_if_changed path content)
    set(old "")
    if(EXISTS "${path}")
        file(READ "${path}" old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE "${path}" "${content}")
    endif()
endfunction()
write_if_changed("${OUT_ASM}" "${asm}")
write_if_changed("${OUT_CPP}" "${cpp}")
