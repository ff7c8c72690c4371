info breakpoint > none
break main.c:121
hbreak main.c:124
break twice
break uart_putc
disable 4
continue
continue
info breakpoint > table
