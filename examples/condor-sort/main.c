/* Condor sort: sorts a table of readings with insertion sort and prints it
 * before and after on UART0 of the condor board (a CMSDK APB UART). */

#define UART0_DATA (*(volatile unsigned int *)0x40004000u)
#define UART0_STATE (*(volatile unsigned int *)0x40004004u)
#define UART0_CTRL (*(volatile unsigned int *)0x40004008u)
#define UART0_BAUDDIV (*(volatile unsigned int *)0x40004010u)

#define COUNT 8

struct reading {
    char label;
    int value;
};

struct reading g_readings[COUNT] = {
    {'a', 42}, {'b', -7}, {'c', 1000}, {'d', 0}, {'e', 13}, {'f', -250}, {'g', 99}, {'h', 5},
};

static void put(char c)
{
    while (UART0_STATE & 1u) {
    }
    UART0_DATA = (unsigned int)(unsigned char)c;
}

static void put_text(const char *text)
{
    while (*text != '\0') {
        put(*text++);
    }
}

static void put_int(int value)
{
    char digits[11];
    int count = 0;
    unsigned int rest = value < 0 ? 0u - (unsigned int)value : (unsigned int)value;
    if (value < 0) {
        put('-');
    }
    do {
        digits[count++] = (char)('0' + rest % 10u);
        rest /= 10u;
    } while (rest != 0u);
    while (count > 0) {
        put(digits[--count]);
    }
}

static void print_table(const char *title, const struct reading *table, int count)
{
    int i;
    put_text(title);
    for (i = 0; i < count; i++) {
        put(' ');
        put(table[i].label);
        put('=');
        put_int(table[i].value);
    }
    put_text("\r\n");
}

static void insertion_sort(struct reading *table, int count)
{
    int i;
    for (i = 1; i < count; i++) {
        struct reading moving = table[i];
        int j = i - 1;
        while (j >= 0 && table[j].value > moving.value) {
            table[j + 1] = table[j];
            j--;
        }
        table[j + 1] = moving;
    }
}

int main(void)
{
    UART0_BAUDDIV = 16u;
    UART0_CTRL = 1u;
    print_table("before:", g_readings, COUNT);
    insertion_sort(g_readings, COUNT);
    print_table("after: ", g_readings, COUNT);
    return 0;
}
