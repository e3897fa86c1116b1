/* csmith seed 102, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 1;
static int32_t g_7 = 0x19AC196A;


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_7
 * writes: g_2 g_7
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    uint32_t l_5 = 0U;
    for (g_2 = (-21); (g_2 != (-16)); g_2 = safe_add_func_int16_t_s_s(g_2, 1))
    { /* block id: 3 */
        int32_t *l_6 = &g_7;
        (*l_6) |= l_5;
    }
    return g_2;
}




/* ---------------------------------------- */
int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x076A39EE */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
