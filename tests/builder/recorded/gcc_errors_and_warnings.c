#include <stdint.h>
int f(void) {
	int unused;
	return undefined_name;
}
int g(int x) {
    return x
}
