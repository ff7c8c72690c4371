/* CRC-16/CCITT-FALSE (polynomial 0x1021, start value 0xFFFF). */
#include "mathlib.h"

unsigned short ml_crc16(const unsigned char *data, unsigned int length)
{
    unsigned short crc = 0xFFFFu;
    unsigned int i;
    int bit;

    for (i = 0; i < length; i++) {
        crc ^= (unsigned short)(data[i] << 8);
        for (bit = 0; bit < 8; bit++) {
            if (crc & 0x8000u) {
                crc = (unsigned short)((crc << 1) ^ 0x1021u);
            } else {
                crc = (unsigned short)(crc << 1);
            }
        }
    }
    return crc;
}
