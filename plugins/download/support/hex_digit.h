#pragma once
// One hexadecimal digit of the texts the modes read (Intel HEX records,
// remote protocol replies).

namespace flashwick {

// The digit's value, or -1 when c is no hex digit (either case).
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace flashwick
