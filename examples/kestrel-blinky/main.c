/* Kestrel blinky: blinks the status LED a few times, reports every change on
 * UART0 and prints a small table, then waits for interrupts. */
#include "board.h"

#define BLINKS 6
#define ROWS 3
#define COLS 4

struct led_state {
    int on;
    unsigned int toggles;
    char name[8];
};

unsigned int g_ticks;                     /* rounds of the main loop so far */
volatile unsigned int g_delay_loops = 500; /* length of one blink phase */
const char g_banner[] = "Kestrel blinky on UART0\n";

static void delay(unsigned int loops)
{
    volatile unsigned int count;
    for (count = 0; count < loops; count++) {
    }
}

static void led_init(struct led_state *led)
{
    SYSCTL_RCGC2 |= 1u << 5;
    GPIOF_DIR |= 1u;
    GPIOF_DEN |= 1u;
    led->on = 0;
    led->toggles = 0;
}

static void led_set(struct led_state *led, int on)
{
    GPIOF_PIN0 = on ? 1u : 0u;
    led->on = on;
    led->toggles++;
}

/* Copies text to end and returns the new end (a terminating NUL follows). */
static char *append(char *end, const char *text)
{
    while (*text != '\0') {
        *end++ = *text++;
    }
    *end = '\0';
    return end;
}

/* Writes value in decimal into text (at least 12 bytes) and returns the end. */
static char *format_number(char *text, int value)
{
    char digits[12];
    int count = 0;
    int pos = 0;
    unsigned int rest = value < 0 ? 0u - (unsigned int)value : (unsigned int)value;

    do {
        digits[count++] = (char)('0' + rest % 10u);
        rest /= 10u;
    } while (rest != 0u);
    if (value < 0) {
        text[pos++] = '-';
    }
    while (count > 0) {
        text[pos++] = digits[--count];
    }
    text[pos] = '\0';
    return text + pos;
}

/* Sends one whole report line, so a stop never leaves half a line behind. */
static void report(const struct led_state *led, int round)
{
    char line[40];
    char *end = append(line, led->name);
    end = append(end, led->on ? " LED on, round " : " LED off, round ");
    end = format_number(end, round);
    append(end, "\n");
    uart_puts(line);
}

static void fill_grid(int grid[ROWS][COLS], int base)
{
    int row;
    int col;
    for (row = 0; row < ROWS; row++) {
        for (col = 0; col < COLS; col++) {
            grid[row][col] = base + row * 10 + col;
        }
    }
}

static int grid_sum(int grid[ROWS][COLS])
{
    int sum = 0;
    int row;
    int col;
    for (row = 0; row < ROWS; row++) {
        for (col = 0; col < COLS; col++) {
            sum += grid[row][col];
        }
    }
    return sum;
}

int main(void)
{
    int round;
    char message[24];
    int grid[ROWS][COLS];
    struct led_state led = {0, 0, "STATUS"};

    uart_init();
    led_init(&led);
    uart_puts(g_banner);

    for (round = 0; round < BLINKS; round++) {
        led_set(&led, !led.on);
        g_ticks++;
        report(&led, round + 1);
        delay(g_delay_loops);
    }

    fill_grid(grid, (int)g_ticks);
    append(format_number(append(message, "grid sum "), grid_sum(grid)), "\n");
    uart_puts(message);
    uart_puts("done\n");
    return 0;
}
