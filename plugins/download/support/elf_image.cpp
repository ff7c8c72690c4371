/*
 * Turns an ELF file held in memory into the segments to write, one for each loadable program
 * header with bytes in the file. On failure error is set, and segments found before may remain in
 * the image, so callers must check error first.
 */
#include "elf_image.h"

#include <elf.h>

#include <cstring>

namespace flashwick {

Image ReadElfImage(const std::vector<uint8_t>& file) {
    Image image;
    Elf32_Ehdr header;
    if (file.size() < sizeof header || memcmp(file.data(), ELFMAG, SELFMAG) != 0) {
        image.error = "not an ELF file (a raw image needs the extension .bin, Intel HEX .hex)";
        return image;
    }
    memcpy(&header, file.data(), sizeof header);
    if (header.e_ident[EI_CLASS] != ELFCLASS32 || header.e_ident[EI_DATA] != ELFDATA2LSB) {
        image.error = "not a 32-bit little-endian ELF file";
        return image;
    }
    if (header.e_phentsize != sizeof(Elf32_Phdr) ||
        header.e_phoff + uint64_t{header.e_phnum} * sizeof(Elf32_Phdr) > file.size()) {
        image.error = "its program headers lie outside the file";
        return image;
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf32_Phdr program;
        memcpy(&program, file.data() + header.e_phoff + i * sizeof program, sizeof program);
        if (program.p_type != PT_LOAD || program.p_filesz == 0) continue;
        // Added in 64 bits: an offset of 0xfffffff0 plus a size of 0x20 would wrap to 0x10 in 32
        // bits and pass.
        if (uint64_t{program.p_offset} + program.p_filesz > file.size()) {
            image.error = "a loadable segment lies outside the file";
            return image;
        }
        const uint8_t* data = file.data() + program.p_offset;
        // Uses the physical address, where the bytes are loaded, which may differ from the address
        // they run at (p_vaddr).
        image.segments.push_back({program.p_paddr, {data, data + program.p_filesz}});
    }
    if (image.segments.empty()) image.error = "it has no loadable segment";
    return image;
}

}  // namespace flashwick
