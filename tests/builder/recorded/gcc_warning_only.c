int h(void) {
	int unused = 1;
	return 0;
}
