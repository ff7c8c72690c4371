/* Osprey primes: sieves the primes below 100 and prints them on UART0 of
 * the osprey board (a CMSDK APB UART). */

#define UART0_BASE 0x40004000u
#define UART0_DATA (*(volatile unsigned int *)(UART0_BASE + 0x00u))
#define UART0_STATE (*(volatile unsigned int *)(UART0_BASE + 0x04u))
#define UART0_CTRL (*(volatile unsigned int *)(UART0_BASE + 0x08u))
#define UART0_BAUDDIV (*(volatile unsigned int *)(UART0_BASE + 0x10u))
#define UART_STATE_TXFULL 1u
#define UART_CTRL_TXEN 1u

#define LIMIT 100

static unsigned char g_composite[LIMIT];
unsigned int g_prime_count;

static void uart_init(void)
{
    UART0_BAUDDIV = 16u;
    UART0_CTRL = UART_CTRL_TXEN;
}

static void uart_putc(char c)
{
    while (UART0_STATE & UART_STATE_TXFULL) {
    }
    UART0_DATA = (unsigned int)(unsigned char)c;
}

static void uart_puts(const char *text)
{
    while (*text != '\0') {
        uart_putc(*text++);
    }
}

static void uart_number(int value)
{
    if (value >= 10) {
        uart_number(value / 10);
    }
    uart_putc((char)('0' + value % 10));
}

static void sieve(void)
{
    int n;
    int multiple;
    for (n = 2; n * n < LIMIT; n++) {
        if (!g_composite[n]) {
            for (multiple = n * n; multiple < LIMIT; multiple += n) {
                g_composite[multiple] = 1;
            }
        }
    }
}

int main(void)
{
    int n;

    uart_init();
    uart_puts("osprey primes below 100:\r\n");
    sieve();
    for (n = 2; n < LIMIT; n++) {
        if (!g_composite[n]) {
            uart_number(n);
            uart_putc(' ');
            g_prime_count++;
        }
    }
    uart_puts("\r\ncount ");
    uart_number((int)g_prime_count);
    uart_puts("\r\n");
    return 0;
}
