/* Greatest common divisor and integer square root. */
#include "mathlib.h"

unsigned int ml_gcd(unsigned int a, unsigned int b)
{
    while (b != 0u) {
        unsigned int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

/* Largest r with r * r <= value, bit by bit (no division needed). */
unsigned int ml_isqrt(unsigned int value)
{
    unsigned int root = 0;
    unsigned int bit = 1u << 30;

    while (bit > value) {
        bit >>= 2;
    }
    while (bit != 0u) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}
