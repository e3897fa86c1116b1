#pragma name forms
/* Forms the assembler source once carried differently from the object: a char-sized
   enumeration's tag in the debug entries, a zero run longer than one source line takes,
   code labels as values (the return label of a call through a pointer, a jump table). */
enum level { low = -2, mid, high = 5 };
enum level lv = mid;
struct big { char head; char room[258]; char last; };
const struct big rom = {1, {2}, 3};
int seven(void) { return 7; }
int (*fp)(void) = seven;
int r, s;
int pick(int k) {
    switch (k) {
    case 0: return 10;
    case 1: return 11;
    case 2: return 12;
    case 3: return 13;
    case 4: return 14;
    default: return 0;
    }
}
void main(void) {
    r = fp();
    s = pick(2) + rom.last + lv;
}
