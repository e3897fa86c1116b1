/* csmith seed 3378, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static uint16_t g_10 = 1U;
static int32_t g_13[2][2] = {{0x6F084217,0x6F084217},{0x6F084217,0x6F084217}};


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_10 g_13
 * writes: g_13
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_8 = 0x59;
    int8_t l_9 = (-1);
    uint32_t l_11 = 4294967295U;
    int32_t *l_12 = &g_13[0][1];
    (*l_12) |= (safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u(((safe_sub_func_uint8_t_u_u(l_8, l_8)) > l_9), g_10)), l_11));
    return (*l_12);
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_10, "g_10", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_13[i][j], "g_13[i][j]", print_hash_value);
        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x96BDE997 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
