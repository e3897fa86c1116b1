/* csmith seed 164, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"




static long __undefined;

/* --- Struct/Union Declarations --- */
union U2 {
   const int32_t  f0;
   const int32_t  f1;
   const int8_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static uint16_t g_3 = 0xC370;


/* --- FORWARD DECLARATIONS --- */
static const union U2  func_1(void);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3
 * writes: g_3
 */
static const union U2  func_1(void)
{ /* block id: 0 */
    int32_t *l_2 = (void*)0;
    const union U2 l_6 = {-7};
    g_3++;
    return l_6;
}




/* ---------------------------------------- */
int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x612E30FC */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
