#include "bare_metal_files.h"

#include <cstring>

namespace corvane::wizard {

namespace {

constexpr const char* kStartup = R"(@ Start-up code for the @CORE@ core.
@ The vector table sits at address 0; the core loads its stack pointer and
@ the reset address from the first two words.

        .syntax unified
        .thumb

        .section .vectors, "a"
        .global vector_table
vector_table:
        .word   _stack_top              @ initial stack pointer
        .word   Reset_Handler           @ reset
        .word   Default_Handler         @ NMI
        .word   Fault_Handler           @ hard fault
        .word   Fault_Handler           @ memory management fault
        .word   Fault_Handler           @ bus fault
        .word   Fault_Handler           @ usage fault
        .word   0, 0, 0, 0              @ reserved
        .word   Default_Handler         @ SVCall
        .word   Default_Handler         @ debug monitor
        .word   0                       @ reserved
        .word   Default_Handler         @ PendSV
        .word   Default_Handler         @ SysTick

        .text
        .thumb_func
        .global Reset_Handler
        .type   Reset_Handler, %function
Reset_Handler:
        @ A debugger "load" restarts here without a reset, so set the stack
        @ pointer again instead of trusting the one the core loaded.
        ldr     r0, =_stack_top
        mov     sp, r0

        @ Copy the initial values of .data from code memory to RAM.
        ldr     r1, =_data_load
        ldr     r2, =_data_start
        ldr     r3, =_data_end
copy_data:
        cmp     r2, r3
        bhs     clear_bss
        ldr     r0, [r1]
        str     r0, [r2]
        adds    r1, r1, #4
        adds    r2, r2, #4
        b       copy_data

        @ Clear .bss.
clear_bss:
        ldr     r2, =_bss_start
        ldr     r3, =_bss_end
        movs    r0, #0
clear_loop:
        cmp     r2, r3
        bhs     call_main
        str     r0, [r2]
        adds    r2, r2, #4
        b       clear_loop

call_main:
        bl      main
        @ main returned: stay here, waiting for interrupts.
idle:
        wfi
        b       idle
        .size   Reset_Handler, . - Reset_Handler

        .thumb_func
        .type   Default_Handler, %function
Default_Handler:
        b       Default_Handler
        .size   Default_Handler, . - Default_Handler

        .thumb_func
        .type   Fault_Handler, %function
Fault_Handler:
        bkpt    #0
        b       Fault_Handler
        .size   Fault_Handler, . - Fault_Handler
)";

constexpr const char* kLinkScript =
    R"(/* Memory layout of the @CORE@ core's @BOARD@: @FLASH@ of code memory at 0,
 * @RAM@ of RAM at 0x20000000. */
ENTRY(Reset_Handler)

MEMORY
{
    FLASH (rx)  : ORIGIN = 0x00000000, LENGTH = @FLASH@
    RAM   (rwx) : ORIGIN = 0x20000000, LENGTH = @RAM@
}

_stack_top = ORIGIN(RAM) + LENGTH(RAM);

SECTIONS
{
    .text :
    {
        KEEP(*(.vectors))
        *(.text*)
        *(.rodata*)
        . = ALIGN(4);
    } > FLASH

    .data :
    {
        _data_start = .;
        *(.data*)
        . = ALIGN(4);
        _data_end = .;
    } > RAM AT > FLASH
    _data_load = LOADADDR(.data);

    .bss (NOLOAD) :
    {
        _bss_start = .;
        *(.bss*)
        *(COMMON)
        . = ALIGN(4);
        _bss_end = .;
    } > RAM

    /DISCARD/ : { *(.ARM.exidx*) }
}
)";

constexpr const char* kBoard = R"(/* The @CORE@ core's @BOARD@: the UART this program reports on. */
#ifndef BOARD_H
#define BOARD_H

#define REG32(addr) (*(volatile unsigned int *)(addr))

@REGISTERS@
void uart_init(void);
void uart_putc(char c);
void uart_puts(const char *text);

#endif
)";

constexpr const char* kUart = R"(/* Polled UART driver of the @CORE@ core's @BOARD@. */
#include "board.h"

void uart_init(void)
{
@INIT@}

void uart_putc(char c)
{
@PUTC@}

void uart_puts(const char *text)
{
    while (*text != '\0') {
        if (*text == '\n') {
            uart_putc('\r');
        }
        uart_putc(*text++);
    }
}
)";

constexpr const char* kMain = R"(/* @NAME@: a bare-metal C program for the @CORE@ core.
 * start.S sets up the stack and the data and calls main; uart.c drives the
 * board's UART. The project's debugger script starts the core's board under
 * QEMU and loads the program; the UART's output is written to uart.log in
 * the project directory and shown in the Debug pane. */
#include "board.h"

unsigned int g_count;

/* Sends value in decimal. */
static void uart_number(unsigned int value)
{
    char digits[10];
    int count = 0;
    do {
        digits[count++] = (char)('0' + value % 10u);
        value /= 10u;
    } while (value != 0u);
    while (count > 0) {
        uart_putc(digits[--count]);
    }
}

int main(void)
{
    uart_init();
    uart_puts("@NAME@ on the @CORE@ core\n");
    for (g_count = 1; g_count <= 5; g_count++) {
        uart_puts("count ");
        uart_number(g_count);
        uart_puts("\n");
    }
    uart_puts("done\n");
    return 0;
}
)";

struct Uart {
    const char* registers;
    const char* init;
    const char* putc;
};

// LM3S6965: PL011 UART0 behind a clock gate.
constexpr Uart kPl011 = {
    R"(#define SYSCTL_RCGC1 REG32(0x400FE104u) /* clock gate: bit 0 = UART0 */

#define UART0_BASE 0x4000C000u
#define UART0_DR REG32(UART0_BASE + 0x000u)
#define UART0_FR REG32(UART0_BASE + 0x018u)
#define UART0_IBRD REG32(UART0_BASE + 0x024u)
#define UART0_FBRD REG32(UART0_BASE + 0x028u)
#define UART0_LCRH REG32(UART0_BASE + 0x02Cu)
#define UART0_CTL REG32(UART0_BASE + 0x030u)
#define UART_FR_TXFF (1u << 5)
)",
    R"(    SYSCTL_RCGC1 |= 1u;
    UART0_CTL = 0;
    /* 50 MHz / (16 * 115200) = 27.13: integer 27, fraction 0.13 * 64 = 8 */
    UART0_IBRD = 27;
    UART0_FBRD = 8;
    UART0_LCRH = 0x60; /* 8 data bits, no parity, one stop bit */
    UART0_CTL = 0x301; /* UART, transmitter and receiver enabled */
)",
    R"(    while (UART0_FR & UART_FR_TXFF) {
    }
    UART0_DR = (unsigned int)(unsigned char)c;
)"};

// nRF51822: the UART with its start task and ready event.
constexpr Uart kNrf51 = {
    R"(#define UART_BASE 0x40002000u
#define UART_STARTTX REG32(UART_BASE + 0x008u)
#define UART_TXDRDY REG32(UART_BASE + 0x11Cu)
#define UART_ENABLE REG32(UART_BASE + 0x500u)
#define UART_TXD REG32(UART_BASE + 0x51Cu)
)",
    R"(    UART_ENABLE = 4u;
    UART_STARTTX = 1u;
)",
    R"(    UART_TXDRDY = 0u;
    UART_TXD = (unsigned int)(unsigned char)c;
    while (UART_TXDRDY == 0u) {
    }
)"};

// MPS2: the CMSDK APB UART0.
constexpr Uart kCmsdk = {
    R"(#define UART0_BASE 0x40004000u
#define UART0_DATA REG32(UART0_BASE + 0x00u)
#define UART0_STATE REG32(UART0_BASE + 0x04u)
#define UART0_CTRL REG32(UART0_BASE + 0x08u)
#define UART0_BAUDDIV REG32(UART0_BASE + 0x10u)
#define UART_STATE_TXFULL 1u
#define UART_CTRL_TXEN 1u
)",
    R"(    UART0_BAUDDIV = 16u;
    UART0_CTRL = UART_CTRL_TXEN;
)",
    R"(    while (UART0_STATE & UART_STATE_TXFULL) {
    }
    UART0_DATA = (unsigned int)(unsigned char)c;
)"};

const Uart& UartOf(const CoreBoard& core) {
    if (std::strcmp(core.core, "kestrel") == 0) return kPl011;
    if (std::strcmp(core.core, "merlin") == 0) return kNrf51;
    return kCmsdk;
}

std::string Size(unsigned kb) {
    return kb % 1024 == 0 ? std::to_string(kb / 1024) + "M" : std::to_string(kb) + "K";
}

}  // namespace

std::string LinkScriptName(const CoreBoard& core) {
    return std::string(core.core) + ".ld";
}

std::vector<ProjectFile> BareMetalFiles(const CoreBoard& core, const std::string& stem) {
    const Uart& uart = UartOf(core);
    auto fill = [&](const char* text) {
        return Fill(text, {{"CORE", core.core},
                           {"BOARD", core.board},
                           {"NAME", stem},
                           {"FLASH", Size(core.flashKb)},
                           {"RAM", Size(core.ramKb)},
                           {"REGISTERS", uart.registers},
                           {"INIT", uart.init},
                           {"PUTC", uart.putc}});
    };
    return {
        {kStartupFile, fill(kStartup)}, {LinkScriptName(core), fill(kLinkScript)},
        {kBoardHeader, fill(kBoard)},   {kUartFile, fill(kUart)},
        {kMainFile, fill(kMain)},
    };
}

}  // namespace corvane::wizard
