/* mathlib demo: calls the routines of the static library libmathlib.a and
 * prints the results on UART0 of the kestrel board. */
#include "mathlib.h"

#define UART0_DR (*(volatile unsigned int *)0x4000C000u)
#define UART0_FR (*(volatile unsigned int *)0x4000C018u)
#define UART0_CTL (*(volatile unsigned int *)0x4000C030u)
#define UART_FR_TXFF (1u << 5)

struct sample {
    unsigned int a;
    unsigned int b;
};

static const struct sample g_samples[] = {{12u, 18u}, {1071u, 462u}, {17u, 5u}, {4096u, 1024u}};
static const char g_message[] = "123456789";

static void put_char(char c)
{
    while (UART0_FR & UART_FR_TXFF) {
    }
    UART0_DR = (unsigned int)c;
}

static void put_text(const char *text)
{
    while (*text != '\0') {
        put_char(*text++);
    }
}

static void put_hex(unsigned int value, int digits)
{
    static const char hex[] = "0123456789abcdef";
    while (digits-- > 0) {
        put_char(hex[(value >> (4 * digits)) & 0xFu]);
    }
}

int main(void)
{
    unsigned int i;
    unsigned int gcd;
    unsigned short crc;

    UART0_CTL = 0x301;
    put_text("mathlib demo\r\n");
    for (i = 0; i < sizeof g_samples / sizeof g_samples[0]; i++) {
        gcd = ml_gcd(g_samples[i].a, g_samples[i].b);
        put_text("gcd 0x");
        put_hex(gcd, 4);
        put_text(", isqrt 0x");
        put_hex(ml_isqrt(g_samples[i].a * g_samples[i].b), 4);
        put_text("\r\n");
    }
    crc = ml_crc16((const unsigned char *)g_message, sizeof g_message - 1u);
    put_text("crc16 0x");
    put_hex(crc, 4);
    put_text("\r\n");
    return 0;
}
