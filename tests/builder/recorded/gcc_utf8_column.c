int f(void) {
	int a = 1; /* été */ return b;
}
