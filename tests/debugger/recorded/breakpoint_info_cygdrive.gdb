break main.c:121
hbreak uart.c:18
continue
continue
continue
info breakpoint > cygdrive
