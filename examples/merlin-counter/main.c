/* Merlin counter: counts down from 10, prints each value with its square
 * and quotient by 3 on the UART of the merlin board. The core has no divide
 * instruction, so "/" and "%" call the compiler's run-time library. */

#define UART_BASE 0x40002000u
#define UART_STARTTX (*(volatile unsigned int *)(UART_BASE + 0x008u))
#define UART_TXDRDY (*(volatile unsigned int *)(UART_BASE + 0x11Cu))
#define UART_ENABLE (*(volatile unsigned int *)(UART_BASE + 0x500u))
#define UART_TXD (*(volatile unsigned int *)(UART_BASE + 0x51Cu))

struct step {
    unsigned int value;
    unsigned int square;
    unsigned int third;
};

unsigned int g_steps_done;

static void uart_start(void)
{
    UART_ENABLE = 4u;
    UART_STARTTX = 1u;
}

static void uart_send(char c)
{
    UART_TXDRDY = 0u;
    UART_TXD = (unsigned int)(unsigned char)c;
    while (UART_TXDRDY == 0u) {
    }
}

static void uart_text(const char *text)
{
    while (*text != '\0') {
        uart_send(*text++);
    }
}

static void uart_decimal(unsigned int value)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10u);
        value /= 10u;
    } while (value != 0u);
    while (count > 0) {
        uart_send(digits[--count]);
    }
}

static struct step make_step(unsigned int value)
{
    struct step s;
    s.value = value;
    s.square = value * value;
    s.third = value / 3u;
    return s;
}

int main(void)
{
    unsigned int value;
    struct step s;

    uart_start();
    uart_text("merlin counter\r\n");
    for (value = 10u; value > 0u; value--) {
        s = make_step(value);
        uart_decimal(s.value);
        uart_text(" squared ");
        uart_decimal(s.square);
        uart_text(", third ");
        uart_decimal(s.third);
        uart_text("\r\n");
        g_steps_done++;
    }
    uart_text("lift-off\r\n");
    return 0;
}
