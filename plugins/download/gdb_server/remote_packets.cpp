/*
 * Converts between command text, framed packets and bytes written as hex, with no input or output
 * of its own. RemoteConnection frames commands and decodes received bodies with it; RemoteTarget
 * encodes memory data and interprets replies. The decoders return nothing for text they reject,
 * not a partial result.
 */
#include "remote_packets.h"

#include <cstdio>

#include "../support/hex_digit.h"

namespace flashwick {

uint8_t PacketChecksum(const std::string& body) {
    uint8_t sum = 0;
    for (char c : body) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    return sum;
}

std::string FramePacket(const std::string& payload) {
    std::string body;
    for (char c : payload) {
        // These characters have a meaning in the protocol, so each goes out as '}' and itself with
        // bit 0x20 flipped: '#' (0x23) becomes '}' and 0x03.
        if (c == '$' || c == '#' || c == '}' || c == '*') {
            body += '}';
            body += static_cast<char>(c ^ 0x20);
        } else {
            body += c;
        }
    }
    char sum[3];
    // The checksum covers the escaped body, as sent: "OK" is 0x4f + 0x4b = 0x9a, framed as
    // "$OK#9a".
    snprintf(sum, sizeof sum, "%02x", PacketChecksum(body));
    return "$" + body + "#" + sum;
}

std::optional<std::string> DecodePacketBody(const std::string& body) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '}' && i + 1 < body.size()) {
            out += static_cast<char>(body[++i] ^ 0x20);
        } else if (c == '*' && i + 1 < body.size()) {
            if (out.empty()) return std::nullopt;
            // "0* " gives "0000": the space is 32, and 32 - 29 = 3 more copies of the last decoded
            // character.
            int repeat = static_cast<unsigned char>(body[++i]) - 29;
            if (repeat < 0) return std::nullopt;
            out.append(static_cast<size_t>(repeat), out.back());
        } else {
            out += c;
        }
    }
    return out;
}

std::string HexEncode(const uint8_t* data, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    return text;
}

std::optional<std::vector<uint8_t>> HexDecode(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

std::optional<size_t> SupportedPacketSize(const std::string& reply) {
    const std::string key = "PacketSize=";
    size_t at = 0;
    while ((at = reply.find(key, at)) != std::string::npos) {
        // The key must start an item, so a longer name ending in it does not match. The value is
        // hex: "PacketSize=1000" means 4096.
        if (at == 0 || reply[at - 1] == ';') {
            size_t value = 0, i = at + key.size();
            bool any = false;
            for (; i < reply.size() && HexDigitValue(reply[i]) >= 0; ++i, any = true)
                value = value * 16 + static_cast<size_t>(HexDigitValue(reply[i]));
            if (any && (i == reply.size() || reply[i] == ';')) return value;
        }
        at += key.size();
    }
    return std::nullopt;
}

bool IsErrorReply(const std::string& reply) {
    // Memory data has an even number of digits, so the length of three keeps data starting with E
    // from passing for an error.
    return reply.size() >= 2 && reply[0] == 'E' &&
           (reply[1] == '.' ||
            (reply.size() == 3 && HexDigitValue(reply[1]) >= 0 && HexDigitValue(reply[2]) >= 0));
}

}  // namespace flashwick
