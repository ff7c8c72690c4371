/* mathlib: small integer routines for firmware without a floating-point
 * unit, built as the static library libmathlib.a. */
#ifndef MATHLIB_H
#define MATHLIB_H

unsigned int ml_gcd(unsigned int a, unsigned int b);
unsigned int ml_isqrt(unsigned int value);
unsigned short ml_crc16(const unsigned char *data, unsigned int length);

#endif
