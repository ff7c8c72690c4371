/* Polled driver for UART0 of the kestrel board: 115200 baud, 8N1. */
#include "board.h"

void uart_init(void)
{
    SYSCTL_RCGC1 |= 1u;
    UART0_CTL = 0;
    /* 50 MHz / (16 * 115200) = 27.13: integer 27, fraction 0.13 * 64 = 8 */
    UART0_IBRD = 27;
    UART0_FBRD = 8;
    UART0_LCRH = 0x60; /* 8 data bits, no parity, one stop bit */
    UART0_CTL = 0x301; /* UART, transmitter and receiver enabled */
}

void uart_putc(char c)
{
    while (UART0_FR & UART_FR_TXFF) {
    }
    UART0_DR = (unsigned int)c;
}

void uart_puts(const char *text)
{
    while (*text != '\0') {
        if (*text == '\n') {
            uart_putc('\r');
        }
        uart_putc(*text++);
    }
}
