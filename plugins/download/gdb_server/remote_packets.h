#pragma once
// The text of the GDB remote serial protocol: framing, checksums, the hex
// and run-length encodings of replies, and the few replies this mode reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flashwick {

// "$payload#cs" with the payload's "$", "#", "}" and "*" escaped.
std::string FramePacket(const std::string& payload);

// The modulo-256 sum of the bytes, as the two hex digits after "#".
uint8_t PacketChecksum(const std::string& body);

// A received packet body with run-length ("X*n") and escape ("}c") codings
// undone; nothing when a repeat count has no character to repeat.
std::optional<std::string> DecodePacketBody(const std::string& body);

std::string HexEncode(const uint8_t* data, size_t count);
// Nothing when the text has an odd length or a character that is no hex digit.
std::optional<std::vector<uint8_t>> HexDecode(const std::string& text);

// The PacketSize=... of a qSupported reply, or nothing when it has none.
std::optional<size_t> SupportedPacketSize(const std::string& reply);

// True for an error reply "Enn" (and "E.text").
bool IsErrorReply(const std::string& reply);

}  // namespace flashwick
