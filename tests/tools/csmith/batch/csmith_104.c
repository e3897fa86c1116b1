/* csmith seed 104, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Passes unions by value through nested calls, updates globals through pointers to them, and
   reduces the final globals to a CRC. func_1 calls func_10 to produce an argument for func_2, so
   func_10's writes to g_21, g_43 and g_44 are complete before func_2 starts and resets g_43. Both
   work on shared globals, and func_1 then folds the outcome into g_138. main must hash only after
   func_1 returns, in a fixed order, because the CRC depends on it. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
};

struct S1 {
   int8_t  f0;
};

union U2 {
   /* As the first member, f0 is what a plain brace initialiser sets: {0xD589} fills these 16 bits.
      Moving another member ahead of it would change what the initialisers of g_47 and l_52 mean. */
   uint16_t  f0;
   struct S0  f1;
   /* The const member makes a whole union U2 non-assignable in C. It can still be initialised,
      passed and returned by value, which is how the functions here use it. */
   const struct S1  f2;
};

/* --- GLOBAL VARIABLES --- */
static int16_t g_8[2] = {0x1328,0x1328};
static int32_t g_21[1] = {(-5)};
static uint16_t g_41 = 0x1FA6;
static int16_t g_43 = 0x7C8A;
static uint32_t g_44[2][2] = {{7U,7U},{7U,7U}};
static union U2 g_47[2][1] = {{{0xD589}},{{0xD589}}};
static uint8_t g_102 = 0x7A;
static int8_t g_110[4][3] = {{4,4,0x7E},{0x51,0x7E,0x7E},{0x7E,(-1),0x1E},{0x51,(-1),0x51}};
static struct S0 g_114 = {0U};
static struct S0 *g_113 = &g_114;
static uint16_t g_116 = 0xB93D;
static uint32_t g_119 = 0x6E9995DD;
static int32_t *g_136 = (void*)0;
static int32_t g_138 = 0xEBD512F4;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Returns l_82 once both loops are done. p_5 and p_7 are copies, so counting in p_7.f0 leaves the
   caller's l_52 alone. */
static int32_t  func_2(int32_t  p_3, const uint8_t  p_4, union U2  p_5, int8_t  p_6, union U2  p_7);
/* Returns a copy of g_47[0][0], which it does not modify; its lasting effects are on g_21, g_43
   and g_44. */
static union U2  func_10(int32_t  p_11, int8_t  p_12, int16_t  p_13, uint16_t  p_14, int16_t  p_15);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_8 g_21 g_41 g_44 g_47 g_47.f0 g_43 g_138
 * writes: g_41 g_43 g_21 g_44 g_136 g_138
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    const uint8_t l_9 = 255U;
    union U2 l_52 = {0xB167};
    /* The inner comparison gives 0 or 1, neither equal to 8, so the outer one is 1 whatever func_2
       returns. The XOR flips bit 0: 0xEBD512F4 becomes 0xEBD512F5. */
    int32_t *l_137 = &g_138;
    (*l_137) ^= ((0x801FC3EE <= func_2(g_8[1], l_9, func_10(g_8[1], (safe_sub_func_uint16_t_u_u((safe_sub_func_int32_t_s_s(g_8[0], g_8[1])), l_9)), g_8[0], g_8[1], g_8[1]), g_47[0][0].f0, l_52)) != 8U);
    return (*l_137);
}


/* ------------------------------------------ */
/* 
 * reads : g_43 g_8
 * writes: g_43 g_21 g_136
 */
static int32_t  func_2(int32_t  p_3, const uint8_t  p_4, union U2  p_5, int8_t  p_6, union U2  p_7)
{ /* block id: 10 */
    uint16_t l_69[4][1] = {{65534U},{0x1A0E},{65534U},{0x1A0E}};
    int32_t l_82 = 0x81C31070;
    int32_t l_86[1][3];
    uint32_t l_99 = 4294967295U;
    struct S0 *l_115 = (void*)0;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_86[i][j] = 1;
    }
    /* 0 < -24 is false, so the body is not entered, but g_43 has already lost the 0x1328 stored by
       func_10 and is hashed as 0. */
    for (g_43 = 0; (g_43 < (-24)); g_43 = safe_sub_func_uint16_t_u_u(g_43, 2))
    { /* block id: 13 */
        uint32_t l_55 = 0x65901810;
        int32_t *l_56 = &g_21[0];
        int32_t l_81 = (-5);
        int32_t l_83 = (-1);
        int32_t l_85 = 1;
        int32_t l_92 = 0xBB8EBACA;
        int32_t l_93 = 0;
        int32_t l_94 = 0x1A24168C;
        int32_t l_95 = 1;
        int32_t l_98[3];
        int8_t l_130[4];
        int i;
        for (i = 0; i < 3; i++)
            l_98[i] = 0xBCB13712;
        for (i = 0; i < 4; i++)
            l_130[i] = 0x9F;
        if (((*l_56) = l_55))
        { /* block id: 15 */
            int16_t l_57[3];
            int32_t *l_58 = (void*)0;
            int32_t *l_59 = &g_21[0];
            int32_t *l_60 = (void*)0;
            int32_t l_61 = (-1);
            int32_t *l_62 = &l_61;
            int32_t *l_63 = &l_61;
            int32_t l_64 = (-10);
            int32_t *l_65 = &l_64;
            int32_t *l_66 = (void*)0;
            int32_t *l_67 = &g_21[0];
            int32_t *l_68[3];
            int i;
            for (i = 0; i < 3; i++)
                l_57[i] = 9;
            for (i = 0; i < 3; i++)
                l_68[i] = &g_21[0];
            (*l_56) = (-7);
            l_69[0][0]++;
            for (p_5.f1.f0 = 18; (p_5.f1.f0 < 55); p_5.f1.f0++)
            { /* block id: 20 */
                return g_8[1];
            }
        }
        else
        { /* block id: 23 */
            return g_8[1];
        }
    }
    /* Visits 0, 9, 18, 27 and 36 and stops at 45. The step is added in int8_t, so a limit close to
       127 would run into that type's range. Each pass stores the same address in g_136. */
    for (p_7.f0 = 0; (p_7.f0 <= 43); p_7.f0 = safe_add_func_int8_t_s_s(p_7.f0, 9))
    { /* block id: 48 */
        int32_t *l_135 = &l_86[0][0];
        int32_t **l_134 = &l_135;
        g_136 = ((*l_134) = &g_21[0]);
    }
    return l_82;
}


/* ------------------------------------------ */
/* 
 * reads : g_21 g_41 g_44 g_47
 * writes: g_41 g_43 g_21 g_44
 */
static union U2  func_10(int32_t  p_11, int8_t  p_12, int16_t  p_13, uint16_t  p_14, int16_t  p_15)
{ /* block id: 1 */
    int32_t *l_20[2][1];
    /* Both l_20 slots hold &g_21[0], so **l_22 and g_21[0] are one object. The last store through
       it computes 1 + 1 = 2, minus 0x1328 (4904), which wraps to 0xFFFFECDA, or -4902. */
    int32_t **l_22 = &l_20[1][0];
    uint16_t *l_40 = &g_41;
    int16_t *l_42 = &g_43;
    union U2 *l_46[3];
    /* Refers to l_46[1], so the null stored through it clears a local slot and leaves g_47 intact. */
    union U2 **l_45 = &l_46[1];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_20[i][j] = &g_21[0];
    }
    for (i = 0; i < 3; i++)
        l_46[i] = &g_47[0][0];
    (*l_22) = l_20[1][0];
    /* Stores happen from the inside out. The shifted value 26 is not below -4, so g_41 is ORed
       with 0 and stays 0x1FA6; the comma gives g_43 the value of p_11; the && gives g_21[0] the
       value 1; and g_44[1][1] becomes 7 & 1 = 1. The division still sees the old g_21[0], -5. */
    g_44[1][1] &= ((**l_22) = (((*l_42) = ((safe_mul_func_int32_t_s_s((safe_lshift_func_int8_t_s_s(g_21[0], 4)), (!((*l_40) |= ((safe_lshift_func_int8_t_s_s((safe_sub_func_int32_t_s_s((safe_lshift_func_int8_t_s_u((safe_add_func_uint16_t_u_u(((void*)0 != &l_20[0][0]), ((safe_div_func_int8_t_s_s((safe_add_func_int16_t_s_s(p_13, ((&l_20[1][0] == &l_20[1][0]) , p_13))), (**l_22))) == (**l_22)))), 3)), (-5))), 1)) < (-4)))))) , p_11)) && p_14));
    (*l_45) = (void*)0;
    (**l_22) = (safe_sub_func_uint32_t_u_u((safe_add_func_uint8_t_u_u((((**l_22) > ((g_21[0] < (**l_22)) > g_41)) & ((65530U != p_13) && g_41)), g_21[0])), p_13));
    return g_47[0][0];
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
        transparent_crc(g_8[i], "g_8[i]", print_hash_value);
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_21[i], "g_21[i]", print_hash_value);
    }
    transparent_crc(g_41, "g_41", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_44[i][j], "g_44[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_47[i][j].f0, "g_47[i][j].f0", print_hash_value);
        }
    }
    transparent_crc(g_102, "g_102", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_110[i][j], "g_110[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_114.f0, "g_114.f0", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    /* g_136 is written by func_2 but not hashed: it holds an address, which depends on where g_21
       is placed. */
    transparent_crc(g_138, "g_138", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xAC01DF72 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
