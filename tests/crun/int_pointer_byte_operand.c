/* An unsigned char (an element) with an int read through a pointer kept in BC: settling the
   pointer in DE for the read moves the byte out of DE, and it must not land in A, through
   which the int's bytes are read. In a function with a frame, so that HL is taken. */
/* crun settings: default, a12+nc, a12+nc+nq, d16+nc */
int gi1 = -27012, gi2 = 300;
unsigned char gauc[4] = {215, 111, 180, 30};
int gai[4] = {20284, 19660, 2744, 255};
int *qi = &gi1, *qj = &gi2;
unsigned char gk0 = 1;
unsigned char r_c[2];
int r_i[4];

unsigned calc(unsigned p0)
{
    unsigned char la[4] = {145, 66, 127, 0};
    r_c[0] = gai[((gauc[gk0] + (+(*qi)))) & 3];
    r_i[0] = (gauc[gk0] + (*qi));
    r_i[1] = (gauc[gk0 + 1] - (*qj));
    r_i[2] = (gauc[gk0 + 2] | (*qj));
    r_i[3] = (gauc[gk0] ^ (*qi));
    r_c[1] = la[(gauc[gk0 + 1] + (*qj)) & 3];
    return la[p0 & 3];
}

void main(void)
{
    calc(1);
}
/* expect r_c: unsigned char[2] = {255, 145} */
/* expect r_i: int[4] = {111 - 27012, 180 - 300, 30 | 300, 111 ^ -27012} */
