/* Random-program expressions whose waiting operand was spilled while the other side was
   computed, and whose register came back wrong or not at all (internal errors), reduced. */
/* crun settings: a12+nc, a12+nq, a12+ncnj, d16+nc, b48+nc, a12+asm+nc */
unsigned f_and, f_xor;
long f_or;
unsigned char f_cut, f_rem;
unsigned long gul = 0x12345678UL;
signed char gsc = -1;
long gl = 165535L;
unsigned gu = 3;
unsigned char f_loop;
long f_wide;
long gvl = 0x12345678L, gpl = 0x1000L;
unsigned long gpul = 5;
unsigned char gpuc = 200;

/* The long left waits in AX:BC while the right divides through the library: the release of
   its spill was refused half-way and left AX and BC claimed for nothing. */
void waiting_long(signed char psc, unsigned pu, long pl) {
    f_and = (pl >> 17) & ((psc >= 32767u) / (pu - 56504u));
    f_xor = (pl >> 17) ^ ((psc >= 32767u) / (pu - 56504u));
    f_or = (pl >> 3) | ((psc >= 32767u) / (pu - 56504u) + 6u);
}

/* The low byte of a library result waits in _@RTARG0 while the right divides through the
   library, which puts its left word there: the waiting byte was overwritten (and freed
   later as a byte of a pair held whole: C0104). */
void waiting_byte(void) {
    f_cut = (unsigned char)(~gul) + (gl / (gsc / gu));
    f_rem = (unsigned char)(-gul) % (gl / (gsc / gu));
}

/* A long sum waits in _@RTARG0-3 while the comparison's int is widened into that area: the
   compile spilled without end (each spill while releasing made one more entry to release),
   and the widened int, moved out of AX by that spill, was stored from AX all the same. */
void waiting_area(void) {
    f_loop = ((unsigned char)(gvl - gpl)) - ((gpul < gpuc) + (32767L + gpuc));
    f_wide = ((unsigned char)(gvl - gpl)) - ((signed char)(gpul < gpuc) + (32767L + gpuc));
}

/* A char in X (the low byte of a comparison in AX) tested by ! or &&: claiming AX moved it
   elsewhere, and the test read and freed X (freereg: Illegal register). */
unsigned char f_not, f_and2, f_or2;
int f_nots;
unsigned tpu = 3;
signed char tpsc = -1;
int ta = 5, tb = 7, ti = 255;
void moved_char(void) {
    f_not = !((signed char)(tpu < tpsc));
    f_nots = !((char)(ta > tb)) + !(unsigned char)(ta ^ ta);
    f_and2 = ti && ((unsigned char)(ti + 1));
    f_or2 = (ti - 255) || ((unsigned char)(ti + 2));
}

/* A byte cut from a library result waits in _@RTARG0 while a long division places its left
   operand there (freereg: Illegal register when the byte was widened). */
unsigned char f_sum, f_eq;
unsigned dpu = 40000u;
unsigned long dvul = 588UL;
long dvl = 7;
int dpi = 3;
signed char dvsc = -2;
void waiting_cut(void) {
    f_sum = ((unsigned char)(dpu % 1450L)) + ((dvul / dvl) - dpi);
    f_eq = ((unsigned char)(dpu % 1450L)) == ((dvul / dvl) - (dpi & dvsc));
}

/* A long from the library waits in AX:BC while the right divides through AX and is widened:
   the long could come back neither to AX:BC nor to BC:DE, and the subtraction read AX:BC
   all the same (the pairs were then left claimed: E0105 in the next statement). It now
   comes back to the upper argument area, AX's value kept in BC meanwhile. */
long f_back, f_rem2;
void long_comes_back(unsigned pu, int pi, unsigned char vuc, unsigned long vul, unsigned vu) {
    f_back = ((int)(pu ? vuc : (-38))) + ((vul - pi) - (1 / vu));
    f_rem2 = ((int)(pu ? vuc : (-38))) % ((vul - pi) - ((unsigned char)1 / vu));
}

/* The char side of || and && tested with a long waiting in AX:BC: the release put the long
   back into AX:BC and moved the decided result, owned by nobody, to DE, which stayed taken
   for the rest of the function; the end label's dec x then changed the long. */
int f_orz, f_orn, f_andc;
unsigned long lgul = 100000UL;
int lgi = 0;
unsigned char lguc = 3, lgz = 0;
void char_test_waiting_long(void) {
    f_orz = (lgul & 23000u) + (lgi || lgz);
    f_orn = (lgul & 23000u) + (lgi || lguc);
    f_andc = (lgul & 23000u) - (lguc && lguc);
}

/* A signed word compare with the right in AX and the left in a pair (without optimisation):
   loading the left into AX spilled the right, and the compare read it from AX (cmp a,a). */
unsigned char f_lt, f_gt;
int f_cmps;
void signed_words(unsigned long pul, signed char vsc, int vi, unsigned char vuc) {
    f_lt = ((!vsc) & ((vi <= pul) < (!vuc)));
    f_gt = ((!vsc) & ((vi <= pul) > (!vuc)));
    f_cmps = (vi - 3 < vi + (int)vuc) + 2 * (vi + 300 > (int)vsc - 200);
}

/* A test of && or || deep inside an operand: the saved sibling was the nearest operator's
   other operand (the shift count, a constant), so the value waiting two levels up moved on
   one path to the end label and not on the other. */
long jgl = 0x1234564CL;
int jgi = 0, jone = 1, f_join0, f_join1;
void join_keeps_places(void) {
    f_join0 = (-((unsigned char)jgl)) + ((jgi && 65535L) << 15);
    f_join1 = (-((unsigned char)jgl)) + ((jone && 65535L) << 14);
}

/* An unsigned char divisor (a shifted word cut to a byte, in E) while C is taken goes to the
   library, which takes a word: it was loaded by movw ax,e. */
unsigned qgu1 = 0x8000u, qgu0 = 0xC000u, f_qrem, f_qdiv;
long qgl1 = -100000L;
unsigned char qguc1 = 7;
int qgi0 = 5;
void byte_divisor(void) {
    f_qrem = ((qgu1 << 1) % (qgu0 >> 14)) - ((qgl1 % qguc1) / (qgi0 && 171L));
    f_qdiv = ((qgu1 >> 1) / (qgu0 >> 14)) - ((qgl1 % qguc1) / (qgi0 && 171L));
}

/* The same compare with the right in AX with its bytes exchanged (an or of a sign-extended
   char): it was not seen in AX, and the left was loaded over it. */
int f_swge, f_swlt;
void swapped_word(unsigned long vul, signed char vsc, unsigned char puc, unsigned pu, int vi) {
    f_swge = ((vul > puc) + ((pu > vi) >= (vsc | vi)));
    f_swlt = ((vul > puc) + ((pu > vi) < (vsc | vi)));
}

/* An unsigned char divisor in the frame (its neighbour -1) while C holds the long waiting
   for the remainder: it went to the library's word division read as a word, and once
   widened into AX the dividend's load spilled it and the call divided the dividend by
   itself. */
unsigned long f_fdiv;
signed char fgsc = -1;
unsigned char fguc = 168;
void frame_divisor(unsigned pu, long pl) {
    signed char vsc = fgsc;
    unsigned char vuc = fguc;
    f_fdiv = (-((pl - pu) % (pu / vuc))) + vsc + 1;
}

/* The left of a word division spilled from AX when the right was loaded there (every pair
   taken): parking the right freed AX, but the left was then stored from AX as it stood. */
int f_back2;
unsigned char bguc = 3;
unsigned bgu = 1;
long bgl = 42L;
int bgi = 5;
signed char bgsc1 = -100, bgsc0 = 7;
void left_comes_back(void) {
    f_back2 = ((-bguc) == ((bgu ? bgl : bgi) / (bgsc1 / bgsc0)));
}

/* A long spilled while a byte waits in A and a word in DE: its release needs AX:BC, and
   moving the byte must not spill it (the new entry lay above the long's, which was then
   popped from the wrong words, one word too many; the frame was overwritten). */
long f_bmul, f_bkeep;
signed char bgsc2 = 36;
unsigned long bgul = 256UL;
void byte_under_release(signed char psc, int pi) {
    signed char vsc = bgsc2;
    unsigned char vuc = 22;
    unsigned long vul = bgul;
    f_bmul = (((vsc << (unsigned char)8) - 128L) * ((255UL >= psc) * (vuc & pi)));
    f_bkeep = vul;
}

/* A long in BC:DE that makes way for a claim of AX:BC while a word waits in AX: it is spilled
   from its own place (spilled as AX:BC with the word's record, its release refused with 105;
   moved, it slid into the claimed pairs), nothing is spilled while a release runs, and an
   operand whose own place is taken comes back into another free long place before the
   operator reads it. */
unsigned char f_twoeq;
unsigned long f_twosum;
long tgl = -2147483647L - 1;
void long_makes_way(unsigned pu, unsigned long pul) {
    long vl = tgl;
    f_twoeq = ((pu - 66) == ((vl ? (signed char)-1 : (signed char)-108) % (26745L + pul)));
    f_twosum = (pu - 66) + ((vl ? -1 : -108) + (26745L + pul));
}

/* A word moved out of AX for a subtraction while BC and DE are taken: it goes where the
   register choice puts it (it was put into HL, the frame's pointer, and the next local was
   read through it). */
unsigned char f_hlcmp;
unsigned f_hlkeep;
unsigned char hguc = 102;
unsigned hgu = 59320u;
void frame_pointer_kept(signed char psc, int pi, unsigned pu) {
    unsigned char vuc = hguc;
    unsigned vu = hgu;
    f_hlcmp = (((pi <= pu) & vuc) ^ ((pu + psc) >= (pi - psc)));
    f_hlkeep = vu;
}

void main(void) {
    waiting_long(-1, 56505u, 0x7FFFFFFFL);
    waiting_byte();
    waiting_area();
    moved_char();
    waiting_cut();
    long_comes_back(0, -5, 200, 100000UL, 1);
    char_test_waiting_long();
    signed_words(1, 0, 3, 0);
    join_keeps_places();
    byte_divisor();
    swapped_word(5, -2, 3, 7, 4);
    frame_divisor(2943u, -1495776260L);
    left_comes_back();
    byte_under_release(100, 6);
    long_makes_way(1u, 3111065457UL);
    frame_pointer_kept(-29, 22871, 28197u);
}

/* expect f_and: unsigned = 1 */
/* expect f_xor: unsigned = 0x3FFF ^ 1 */
/* expect f_or: long = 0x0FFFFFFF | 7 */
/* expect f_cut: unsigned char = (0x87 + 165535 / 21845) & 0xFF */
/* expect f_rem: unsigned char = 0x88 % (165535 / 21845) */
/* expect f_loop: unsigned char = (0x78 - (1 + 32767 + 200)) & 0xFF */
/* expect f_wide: long = 0x78 - (1 + 32767 + 200) */
/* expect f_not: unsigned char = 0 */
/* expect f_nots: int = 2 */
/* expect f_and2: unsigned char = 0 */
/* expect f_or2: unsigned char = 1 */
/* expect f_sum: unsigned char = ((40000 % 1450 & 0xFF) + 588 / 7 - 3) & 0xFF */
/* expect f_eq: unsigned char = 1 */
/* expect f_back: long = -38 + (100000 + 5 - 1) */
/* expect f_rem2: long = 4294967258 % 100004 */
/* expect f_orz: int = 100000 & 23000 */
/* expect f_orn: int = (100000 & 23000) + 1 */
/* expect f_andc: int = (100000 & 23000) - 1 */
/* expect f_lt: unsigned char = 1 */
/* expect f_gt: unsigned char = 0 */
/* expect f_cmps: int = 3 */
/* expect f_join0: int = -0x4C */
/* expect f_join1: int = 0x4000 - 0x4C */
/* expect f_qrem: unsigned = 0 % 3 - (-100000 % 7) */
/* expect f_qdiv: unsigned = 0x4000 / 3 - (-100000 % 7) */
/* expect f_swge: int = 2 */
/* expect f_swlt: int = 1 */
/* expect f_fdiv: unsigned long = -((-1495776260 - 2943) % (2943 / 168)) */
/* expect f_back2: int = 1 */
/* expect f_bmul: long = ((36 << 8) - 128) * 6 */
/* expect f_bkeep: long = 256 */
/* expect f_twoeq: unsigned char = 0 */
/* expect f_twosum: unsigned long = 65471 + 3111092201 */
/* expect f_hlcmp: unsigned char = 1 */
/* expect f_hlkeep: unsigned = 59320 */
