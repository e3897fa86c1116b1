/* csmith seed 376, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Tests short-circuiting, comma operators and chained assignments through pointers to globals,
   then hashes the globals into a CRC compared with the closing expect comment. func_1 calls
   func_7, which calls func_20 and then updates several globals in one expression. Control returns
   to func_1, which overwrites g_31, so the value func_7 leaves there does not reach main. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* Initialisers and writes here go through this one-byte member, and it is the only view main
      hashes. */
   uint8_t  f0;
   uint32_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static int16_t g_6 = 0x2E08;
static union U0 g_15[2][4] = {{{3U},{3U},{3U},{3U}},{{3U},{3U},{3U},{3U}}};
/* Stays 9 throughout. The assignment through l_16 in func_1 is the right operand of 2U || ...,
   which is not evaluated because 2U is already true; p_10 therefore arrives as 1. */
static uint16_t g_17 = 9U;
static int32_t g_31 = (-5);
static uint32_t g_40[3] = {0xF3B06D9E,0xF3B06D9E,0xF3B06D9E};
static int16_t g_51 = 0xE251;
static int16_t g_53 = 0x6315;
static int8_t g_55 = 0x39;
static int8_t g_58 = (-2);


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
static const union U0  func_7(uint8_t  p_8, uint32_t  p_9, uint8_t  p_10, int32_t  p_11);
static union U0 * func_20(union U0  p_21, const union U0 * p_22, int32_t  p_23, uint16_t * const  p_24);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_6 g_15 g_40 g_17 g_15.f0 g_51 g_58
 * writes: g_17 g_40 g_15.f0 g_6 g_51 g_53 g_55 g_31
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    int32_t l_12 = 1;
    uint16_t *l_16 = &g_17;
    int32_t *l_59 = &g_31;
    (*l_59) = (safe_mod_func_uint8_t_u_u((safe_div_func_int8_t_s_s(((g_6 , ((func_7(l_12, l_12, (2U || (safe_rshift_func_uint16_t_u_s(((*l_16) = ((g_6 , g_15[0][0]) , 2U)), l_12))), l_12) , 0x0F1939EF) <= 0x132E8824)) ^ 3U), l_12)), g_58));
    /* In the statement above the comparison gives 1, and 1 ^ 3U is 2. Dividing by 1 leaves 2, and
       2 modulo 254 (g_58 = -2 as uint8_t) is still 2, so g_31 ends as 2. The value returned here
       is g_51, which func_7 has reduced to 1. */
    return g_51;
}


/* ------------------------------------------ */
/* 
 * reads : g_15 g_40 g_17 g_15.f0 g_51
 * writes: g_40 g_15.f0 g_6 g_51 g_53 g_55 g_31
 */
static const union U0  func_7(uint8_t  p_8, uint32_t  p_9, uint8_t  p_10, int32_t  p_11)
{ /* block id: 2 */
    const union U0 *l_25 = &g_15[1][3];
    uint16_t *l_26[2];
    int32_t *l_27[1][2];
    int32_t l_28[2];
    union U0 **l_44 = (void*)0;
    union U0 *l_46 = &g_15[0][0];
    union U0 **l_45 = &l_46;
    /* Points into g_15[0][0], so the store through it changes a global that main hashes. */
    uint8_t *l_49 = &g_15[0][0].f0;
    int16_t *l_50 = &g_6;
    int16_t *l_52[4][3] = {{&g_53,&g_53,&g_53},{&g_53,&g_53,&g_53},{&g_53,&g_53,&g_53},{&g_53,&g_53,&g_53}};
    int8_t *l_54 = &g_55;
    int32_t *l_56 = (void*)0;
    int32_t *l_57 = &g_31;
    int i, j;
    for (i = 0; i < 2; i++)
        l_26[i] = &g_17;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_27[i][j] = (void*)0;
    }
    for (i = 0; i < 2; i++)
        l_28[i] = 0x813C27F3;
    /* Sets p_10 to 0, and 0 == 19 is false, so the early return is skipped and execution continues
       with p_10 = 0. */
    for (p_10 = 0; (p_10 == 19); p_10 = safe_add_func_int16_t_s_s(p_10, 7))
    { /* block id: 5 */
        return g_15[1][0];
    }
    (*l_45) = func_20(g_15[0][0], l_25, (l_28[0] = ((void*)0 == l_26[1])), l_26[1]);
    (*l_57) = (g_40[1] & (((((*l_54) = ((!p_11) < (((g_53 = (g_51 &= ((*l_50) = ((((*l_49) = ((+g_17) | g_15[0][0].f0)) == (1U > p_8)) >= 0U)))) | 65526U) , 65528U))) , p_9) | g_40[0]) || p_10));
    /* The line above evaluates from the inside out. 9 | 3 puts 11 in g_15[0][0].f0; 11 == 0 is 0,
       and 0 >= 0U is 1, so g_6 becomes 1. g_51 is masked from 0xE251 to 1, and g_53 and g_55 also
       become 1. The right side of & is then 1, and as g_40[1] is even, g_31 becomes 0 for the
       moment. */
    return g_15[0][3];
}


/* ------------------------------------------ */
/* 
 * reads : g_40
 * writes: g_40
 */
static union U0 * func_20(union U0  p_21, const union U0 * p_22, int32_t  p_23, uint16_t * const  p_24)
{ /* block id: 9 */
    int32_t l_29[2];
    int32_t *l_30 = &g_31;
    int32_t *l_32 = &g_31;
    int32_t *l_33 = &g_31;
    int32_t l_34 = 0;
    int32_t *l_35 = &g_31;
    int32_t *l_36 = (void*)0;
    int32_t *l_37 = (void*)0;
    int32_t *l_38 = &l_34;
    int32_t *l_39 = (void*)0;
    union U0 *l_43 = &g_15[0][0];
    int i;
    for (i = 0; i < 2; i++)
        l_29[i] = 0xD1883800;
    /* Lowers element 0 to 0xF3B06D9D; func_7 reads it afterwards, so the call has to come before
       that expression. */
    g_40[0]--;
    /* Points to static storage, so it stays valid after the return, unlike the address of p_21
       would. */
    return l_43;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            /* Visits all eight elements; the first contributes 11 and the others 3. */
            transparent_crc(g_15[i][j].f0, "g_15[i][j].f0", print_hash_value);
        }
    }
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_40[i], "g_40[i]", print_hash_value);
    }
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x6A212796 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
