/* csmith seed 35, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int16_t  f0;
   int8_t  f1;
   uint8_t  f2;
   int8_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_4 = 0x5F1DBECC;
static int8_t g_5 = (-1);
static int32_t **g_13 = (void*)0;
static uint8_t g_21 = 0U;
static uint32_t g_28 = 0x6C8951BB;
static struct S0 g_33 = {0,4,0xFB,0xD4};
static struct S0 *g_32 = &g_33;


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
static struct S0 * func_7(int32_t ** p_8, int16_t  p_9, int32_t ** p_10, int16_t  p_11, int8_t  p_12);
static int16_t  func_16(int32_t * p_17);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_4 g_5 g_21 g_28 g_32 g_33.f0
 * writes: g_4 g_5 g_13 g_21 g_32
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_2 = (void*)0;
    int32_t *l_3 = &g_4;
    int32_t **l_6 = &l_2;
    uint8_t *l_20 = &g_21;
    int8_t *l_26 = &g_5;
    struct S0 **l_34 = &g_32;
    g_5 &= ((*l_3) ^= (-1));
    (*l_6) = l_2;
    (*l_34) = func_7((g_13 = &l_2), (safe_rshift_func_int16_t_s_u(func_16(((safe_lshift_func_uint8_t_u_s((((*l_20)--) > g_4), ((*l_26) = (safe_mul_func_int16_t_s_s(0x68A0, (g_4 > ((-9) || 0x593F9BEA))))))) , (*l_6))), 14)), &l_2, g_28, g_28);
    return g_33.f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_21 g_32
 * writes: g_21
 */
static struct S0 * func_7(int32_t ** p_8, int16_t  p_9, int32_t ** p_10, int16_t  p_11, int8_t  p_12)
{ /* block id: 10 */
    struct S0 l_31[2] = {{7,0xD2,0xB1,9},{7,0xD2,0xB1,9}};
    int i;
    for (g_21 = 29; (g_21 <= 27); --g_21)
    { /* block id: 13 */
        l_31[0] = l_31[1];
    }
    return g_32;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes: g_5 g_4
 */
static int16_t  func_16(int32_t * p_17)
{ /* block id: 7 */
    uint32_t l_27[4][4];
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_27[i][j] = 0x49EC71CB;
    }
    for (g_5 = 0; g_5 < 4; g_5 += 1)
    {
        for (g_4 = 0; g_4 < 4; g_4 += 1)
        {
            l_27[g_5][g_4] = 0x94BB489F;
        }
    }
    return l_27[1][1];
}




/* ---------------------------------------- */
int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_21, "g_21", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_33.f0, "g_33.f0", print_hash_value);
    transparent_crc(g_33.f1, "g_33.f1", print_hash_value);
    transparent_crc(g_33.f2, "g_33.f2", print_hash_value);
    transparent_crc(g_33.f3, "g_33.f3", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xB9198E84 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
