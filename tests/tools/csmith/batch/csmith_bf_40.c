/* csmith bit-field seed 40, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   int8_t * const  f0;
   unsigned int f1 : 16;
   int32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_13[1][2] = {{(-4),(-4)}};
static int32_t *g_12 = &g_13[0][1];
static uint32_t g_15 = 0xA4C924B5;
static uint32_t g_28 = 0U;
static uint32_t g_29 = 0x8E5161E3;
static int8_t g_43 = 1;
static union U0 g_49[3] = {{0},{0},{0}};


/* --- FORWARD DECLARATIONS --- */
static const int16_t  func_1(void);
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4);
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_12 g_13 g_15 g_29
 * writes: g_15 g_12
 */
static const int16_t  func_1(void)
{ /* block id: 0 */
    int32_t l_8 = (-9);
    union U0 **l_50 = (void*)0;
    union U0 *l_52 = &g_49[0];
    union U0 **l_51 = &l_52;
    int32_t **l_53 = &g_12;
    (*l_51) = func_2(func_5(l_8, l_8), (safe_div_func_uint32_t_u_u(((safe_mod_func_int32_t_s_s((*g_12), 1U)) < 0x59CD), 0x4F989879)));
    (*l_53) = &g_13[0][0];
    return g_29;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4)
{ /* block id: 43 */
    union U0 * const l_48 = &g_49[2];
    return l_48;
}


/* ------------------------------------------ */
/* 
 * reads : g_12 g_13 g_15
 * writes: g_15
 */
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7)
{ /* block id: 1 */
    int32_t *l_14[4] = {&g_13[0][1],&g_13[0][1],&g_13[0][1],&g_13[0][1]};
    uint32_t *l_24 = (void*)0;
    uint32_t *l_25 = (void*)0;
    uint32_t *l_26 = &g_15;
    uint32_t *l_27 = &g_28;
    uint8_t l_39 = 251U;
    int8_t *l_42 = &g_43;
    int i;
    for (p_7 = 27; (p_7 <= 27); ++p_7)
    { /* block id: 4 */
        union U0 l_11 = {0};
        l_14[0] = (l_11 , g_12);
        for (p_6 = 0; (p_6 <= 3); p_6 += 1)
        { /* block id: 8 */
            int i;
            g_15 &= (*g_12);
            for (g_15 = 0; (g_15 <= 0); g_15 += 1)
            { /* block id: 12 */
                if ((*g_12))
                    break;
            }
        }
    }
    return l_42;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_13[i][j], "g_13[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA944A878 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
