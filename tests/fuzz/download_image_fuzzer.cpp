// What a download mode reads from outside: image files (Intel HEX, ELF) the
// user hands it, and the packets a remote debug server sends back.
// fuzz-sources: plugins/download/support/intel_hex.cpp
// fuzz-sources: plugins/download/support/elf_image.cpp
// fuzz-sources: plugins/download/support/image_file.cpp
// fuzz-sources: plugins/download/gdb_server/remote_packets.cpp
// fuzz-seeds: tests/download_plugins/recorded/tiny_cortex_m3.elf
// fuzz-seeds: tests/download_plugins/recorded/tiny_cortex_m3.hex
// fuzz-seeds: tests/download_plugins/recorded/qemu_lm3s6965evb_packets.txt
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../plugins/download/gdb_server/remote_packets.h"
#include "../plugins/download/support/elf_image.h"
#include "../plugins/download/support/intel_hex.h"

namespace {

// An image that was read without an error holds only what the file gave:
// never more bytes than the input could describe.
void CheckImage(const flashwick::Image& image, size_t inputSize, uint64_t bytesPerInputByte) {
    if (!image.error.empty()) return;
    if (image.TotalBytes() > inputSize * bytesPerInputByte) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // A HEX record's two digits make one byte.
    CheckImage(flashwick::ReadIntelHex(text), size, 1);
    CheckImage(flashwick::ReadElfImage(std::vector<uint8_t>(data, data + size)), size, 1);

    if (auto body = flashwick::DecodePacketBody(text)) {
        if (auto bytes = flashwick::HexDecode(*body)) {
            if (flashwick::HexEncode(bytes->data(), bytes->size()).size() != body->size())
                __builtin_trap();
        }
    }
    (void)flashwick::SupportedPacketSize(text);
    (void)flashwick::IsErrorReply(text);
    // A framed payload decodes back to itself.
    const std::string framed = flashwick::FramePacket(text);
    const size_t hash = framed.rfind('#');
    if (hash == std::string::npos || framed[0] != '$') __builtin_trap();
    auto back = flashwick::DecodePacketBody(framed.substr(1, hash - 1));
    if (!back || *back != text) __builtin_trap();
    return 0;
}
