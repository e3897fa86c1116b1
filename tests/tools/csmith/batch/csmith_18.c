/* csmith seed 18, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"




static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_2[3][4] = {{0,0x2AB60E70,0xE58D020B,0xE58D020B},{0xF3D4E677,0xF3D4E677,0,0xE58D020B},{0x59951EA6,0x2AB60E70,0x59951EA6,0}};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2
 * writes: g_2
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    g_2[1][1] &= (-7);
    return g_2[1][1];
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xB84AA96F */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
