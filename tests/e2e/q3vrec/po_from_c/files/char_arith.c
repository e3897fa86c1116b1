/* Character sums and steps by constants, some of which could be folded into one addition. */
unsigned char ua, ub, uc;
char sc;
/* Adding 200 twice is 400, which leaves uc 144 higher modulo 256. */
void sums(void) { ua = ub + 3 + 4; uc += 200; uc += 200; }
void steps(void) { ub++; ub += 2; sc--; sc -= 5; }
void mixed(void) { uc = (ua ^ ub) + uc; }
