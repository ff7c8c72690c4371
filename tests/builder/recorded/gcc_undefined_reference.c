int main(void){ extern int missing(void); return missing(); }
