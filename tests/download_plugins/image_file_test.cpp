// Telling images apart by name and content, and refusing files that are no
// image. (Images the kit's tools wrote are read in gdb_server_e2etest.cpp.)
#include "image_file.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "support/test_environment.h"

namespace flashwick {
namespace {

using corvane::test::TempDir;
using corvane::test::WriteFileBytes;

// A 32-bit little-endian ELF header with one program header of type and
// file bytes at offset (the data follows the headers).
std::string Elf32(uint32_t type, uint32_t offset, uint32_t size, uint32_t paddr) {
    // Starting from zero leaves every field not set below at 0. The offset and size arguments are
    // stored unchecked, so a test can describe a segment that does not fit the file.
    Elf32_Ehdr header{};
    memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS32;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    // The program header follows the ELF header directly, in the same order as the two are
    // appended below.
    header.e_phoff = sizeof header;
    header.e_phentsize = sizeof(Elf32_Phdr);
    header.e_phnum = 1;
    Elf32_Phdr program{};
    program.p_type = type;
    program.p_offset = offset;
    program.p_filesz = size;
    program.p_paddr = paddr;
    program.p_vaddr = 0x20000000;  // where it runs; the load address is paddr
    std::string file(reinterpret_cast<char*>(&header), sizeof header);
    file.append(reinterpret_cast<char*>(&program), sizeof program);
    // Four bytes of data end the file, so a segment starting there fits with size 4 and not with
    // size 5.
    return file + "DATA";
}

TEST(ImageFile, LoadsElfSegmentsAtTheirLoadAddress) {
    TempDir temp;
    // The headers take 52 and 32 bytes, so the data starts at offset 84 and the file is 88 bytes
    // long.
    const uint32_t data = sizeof(Elf32_Ehdr) + sizeof(Elf32_Phdr);
    WriteFileBytes(temp.path() / "app", Elf32(PT_LOAD, data, 4, 0x8000));
    Image image = ReadImage(temp / "app", 0);
    ASSERT_EQ(image.error, "");
    ASSERT_EQ(image.segments.size(), 1u);
    EXPECT_EQ(image.segments[0].address, 0x8000u);
    EXPECT_EQ(std::string(image.segments[0].bytes.begin(), image.segments[0].bytes.end()), "DATA");
}

TEST(ImageFile, RefusesWhatIsNoImage) {
    TempDir temp;
    const uint32_t data = sizeof(Elf32_Ehdr) + sizeof(Elf32_Phdr);
    std::string elf64 = Elf32(PT_LOAD, data, 4, 0);
    // The identification bytes open the file, so the field's index is also its index in the
    // string.
    elf64[EI_CLASS] = ELFCLASS64;
    std::string noPrograms = Elf32(PT_LOAD, data, 4, 0);
    // This replaces the lowest byte of the offset, turning 52 into 127, which is past the end of
    // the 88-byte file.
    noPrograms[offsetof(Elf32_Ehdr, e_phoff)] = 0x7f;
    // Each entry breaks one rule. In beyond.elf the segment would end at 84 + 5 = 89, one byte
    // after the end. In bad.HEX the first record is valid, so the message shows that lines are
    // counted from 1. The capital extensions must be recognised like small ones.
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"text", "hello", "not an ELF file (a raw image needs the extension .bin, Intel HEX .hex)"},
        {"wide.elf", elf64, "not a 32-bit little-endian ELF file"},
        {"headers.elf", noPrograms, "its program headers lie outside the file"},
        {"beyond.elf", Elf32(PT_LOAD, data, 5, 0), "a loadable segment lies outside the file"},
        {"note.elf", Elf32(PT_NOTE, data, 4, 0), "it has no loadable segment"},
        {"empty.BIN", "", "it is empty"},
        {"bad.HEX", ":0100000041BE\n:zz\n", "line 2 is not an Intel HEX record"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(temp.path() / c.name, c.bytes);
        Image image = ReadImage(temp / c.name, 0);
        EXPECT_EQ(image.error, temp / c.name + ": " + c.error) << c.name;
        EXPECT_TRUE(image.segments.empty() || !image.error.empty()) << c.name;
    }
}

TEST(ImageFile, TakesTheKindFromTheLastExtension) {
    // Only a dot in the last path component counts, so "/a.b/app" has no extension. A leading dot
    // does count, unlike in std::filesystem, so "/a/.hidden" gives HIDDEN.
    struct Case {
        const char* path;
        const char* extension;
    } cases[] = {{"/a/app.elf.bin", "BIN"},
                 {"/a/app.Hex", "HEX"},
                 {"/a.b/app", ""},
                 {"app", ""},
                 {"/a/.hidden", "HIDDEN"}};
    for (const auto& c : cases) EXPECT_EQ(UpperExtension(c.path), c.extension) << c.path;
}

TEST(ImageFile, RefusesAFifoWithoutWaitingForAWriter) {
    TempDir temp;
    // No process opens the other end, so an ordinary blocking open for reading would never return.
    // The .bin name makes the file look like a raw image, so the refusal has to come from its file
    // type.
    ASSERT_EQ(mkfifo((temp / "pipe.bin").c_str(), 0600), 0);
    Image image = ReadImage(temp / "pipe.bin", 0);
    EXPECT_EQ(image.error, temp / "pipe.bin" + " is not a regular file");
}

}  // namespace
}  // namespace flashwick
