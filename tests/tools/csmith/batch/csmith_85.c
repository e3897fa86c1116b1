/* csmith seed 85, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int8_t g_15[2] = {0x0E,0x0E};
static int8_t *g_14 = &g_15[1];
static uint8_t g_22 = 4U;
static uint32_t g_24[1] = {0x5CA2589D};
static uint32_t *g_30[1][3] = {{&g_24[0],&g_24[0],&g_24[0]}};
static uint32_t **g_29[3][2] = {{&g_30[0][1],&g_30[0][1]},{&g_30[0][1],&g_30[0][1]},{&g_30[0][1],&g_30[0][1]}};
static int32_t g_32 = 1;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
static uint8_t  func_2(int8_t * p_3, int16_t  p_4, int8_t * p_5, int8_t * p_6);
static uint8_t  func_10(int16_t  p_11, uint16_t  p_12, int8_t  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_14 g_15 g_22 g_29 g_32 g_24
 * writes: g_22 g_24 g_29
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    int8_t *l_7 = (void*)0;
    int32_t l_21 = 1;
    uint32_t *l_23 = &g_24[0];
    int16_t *l_25 = (void*)0;
    int32_t l_26[4];
    int32_t *l_33 = &l_26[1];
    int i;
    for (i = 0; i < 4; i++)
        l_26[i] = (-2);
    (*l_33) = ((func_2(l_7, (l_26[2] ^= (((*l_23) = ((safe_add_func_uint8_t_u_u((g_22 = func_10(((l_7 != ((((void*)0 == g_14) && ((((((+((safe_add_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u(l_21, (*g_14))), l_21)) | (-3))) | g_15[1]) < (*g_14)) > 1U) != l_21) , l_21)) , (void*)0)) <= g_15[1]), g_15[1], l_21)), l_21)) , l_21)) , l_21)), l_7, &g_15[0]) >= l_21) && g_32);
    return g_24[0];
}


/* ------------------------------------------ */
/* 
 * reads : g_22 g_29
 * writes: g_22 g_29
 */
static uint8_t  func_2(int8_t * p_3, int16_t  p_4, int8_t * p_5, int8_t * p_6)
{ /* block id: 6 */
    for (g_22 = (-20); (g_22 < 14); g_22 = safe_add_func_int16_t_s_s(g_22, 8))
    { /* block id: 9 */
        uint32_t ***l_31 = &g_29[1][1];
        (*l_31) = g_29[1][1];
    }
    return p_4;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static uint8_t  func_10(int16_t  p_11, uint16_t  p_12, int8_t  p_13)
{ /* block id: 1 */
    return p_11;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_15[i], "g_15[i]", print_hash_value);
    }
    transparent_crc(g_22, "g_22", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_24[i], "g_24[i]", print_hash_value);
    }
    transparent_crc(g_32, "g_32", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x0F260FD3 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
