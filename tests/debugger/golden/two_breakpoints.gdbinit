set confirm off
set print repeats 0
set prompt (kestrel-gdb)
set width 0
set height 0
break main.c:12
hbreak main.c:20
target remote /dev/com1
load
set radix 16
