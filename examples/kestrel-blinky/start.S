@ Start-up code of the kestrel blinky example.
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

        @ Copy the initial values of .data from flash to RAM.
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
