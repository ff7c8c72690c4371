/* Registers of the kestrel board used by the blinky example:
 * system control, UART0 and GPIO port F (status LED on pin 0). */
#ifndef BOARD_H
#define BOARD_H

#define REG32(addr) (*(volatile unsigned int *)(addr))

#define SYSCTL_RCGC1 REG32(0x400FE104u) /* clock gate: bit 0 = UART0 */
#define SYSCTL_RCGC2 REG32(0x400FE108u) /* clock gate: bit 5 = GPIO F */

#define UART0_BASE 0x4000C000u
#define UART0_DR REG32(UART0_BASE + 0x000u)
#define UART0_FR REG32(UART0_BASE + 0x018u)
#define UART0_IBRD REG32(UART0_BASE + 0x024u)
#define UART0_FBRD REG32(UART0_BASE + 0x028u)
#define UART0_LCRH REG32(UART0_BASE + 0x02Cu)
#define UART0_CTL REG32(UART0_BASE + 0x030u)
#define UART_FR_TXFF (1u << 5)

#define GPIOF_BASE 0x40025000u
#define GPIOF_PIN0 REG32(GPIOF_BASE + (0x01u << 2)) /* masked data access */
#define GPIOF_DIR REG32(GPIOF_BASE + 0x400u)
#define GPIOF_DEN REG32(GPIOF_BASE + 0x51Cu)

void uart_init(void);
void uart_putc(char c);
void uart_puts(const char *text);

#endif
