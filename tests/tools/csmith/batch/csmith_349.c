/* csmith seed 349, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Computes on a few globals through XOR updates, safe-arithmetic wrappers and nested calls, then
   hashes them into a CRC that is compared with the closing expect comment. func_1 calls func_18
   from inside the argument list of func_13, so g_6 is updated before func_13 runs. The results
   reach main through g_4, g_6 and g_34, as func_1's return value is ignored. */
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   uint8_t  f0;
   int8_t  f1;
   /* The const members prevent assignment to the union, but it can still be returned by value. */
   const int8_t * const  f2;
   const int16_t  f3;
};

union U1 {
   int32_t  f0;
   int32_t  f1;
};

union U3 {
   uint32_t  f0;
};

/* --- GLOBAL VARIABLES --- */
static uint32_t g_2[4] = {4294967295U,4294967295U,4294967295U,4294967295U};
static int32_t g_4 = (-1);
static int32_t g_6 = 0x4185A1FA;
static int8_t g_12 = 1;
static int8_t *g_11[1][1] = {{&g_12}};
static int32_t g_34 = (-10);
/* The byte 0x84 reads as 132 through f0 and as -124 through f1. main hashes these two views and
   not the pointer or the wider f3, which extend past the initialised byte. */
static const union U0 g_36 = {0x84};


/* --- FORWARD DECLARATIONS --- */
static const union U0  func_1(void);
static const uint32_t  func_13(uint16_t  p_14, int16_t  p_15, union U3  p_16, int32_t  p_17);
static int32_t  func_18(const union U1  p_19);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_4 g_11 g_6 g_12 g_34 g_36
 * writes: g_4 g_6 g_34
 */
static const union U0  func_1(void)
{ /* block id: 0 */
    int32_t *l_3 = &g_4;
    int32_t *l_5 = &g_6;
    const union U1 l_20 = {0};
    union U3 l_31 = {5U};
    uint8_t l_32 = 246U;
    int32_t *l_33 = &g_34;
lbl_35:
    (*l_5) = ((*l_3) ^= g_2[3]);
    (*l_33) ^= ((safe_lshift_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_s((g_11[0][0] == (func_13((((*l_5) = func_18(l_20)) , g_4), (*l_3), l_31, l_32) , (void*)0)), g_2[3])) == g_4), 5)) && 0x0CA3);
    /* On arrival g_4 is 0, from -1 ^ 0xFFFFFFFF, and g_6 is -1. g_11[0][0] is not null, so the
       inner shift works on 0; 0 == g_4 gives 1, 1 << 5 is 32, and && makes it 1, so g_34 goes from
       -10 to -9. l_20.f1 shares the zeroed storage of f0, so no jump is made; a jump would apply
       both XORs again. */
    if (l_20.f1)
        goto lbl_35;
    return g_36;
}


/* ------------------------------------------ */
/* 
 * reads : g_2
 * writes:
 */
static const uint32_t  func_13(uint16_t  p_14, int16_t  p_15, union U3  p_16, int32_t  p_17)
{ /* block id: 7 */
    /* The caller drops this value through a comma operator; the call's arguments matter because
       evaluating them runs func_18. */
    return g_2[0];
}


/* ------------------------------------------ */
/* 
 * reads : g_6 g_12
 * writes: g_6
 */
static int32_t  func_18(const union U1  p_19)
{ /* block id: 3 */
    int16_t l_25[1][1];
    int8_t *l_28[2];
    int32_t *l_29 = (void*)0;
    int32_t *l_30 = &g_6;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_25[i][j] = (-1);
    }
    for (i = 0; i < 2; i++)
        l_28[i] = &g_12;
    (*l_30) = (safe_sub_func_uint32_t_u_u((0x8064 & (safe_mul_func_int16_t_s_s(g_6, ((l_25[0][0] || (safe_lshift_func_int8_t_s_s((&g_12 != l_28[1]), l_25[0][0]))) > l_25[0][0])))), g_12));
    /* With l_25[0][0] = -1 the || yields 1 without evaluating its right side, and 1 > -1 is 1. g_6
       enters as 0, so the masked product is 0; 0 - g_12 wraps to 0xFFFFFFFF, stored as -1. */
    return g_6;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Keep the order of the hash calls, because the CRC depends on it. */
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
    }
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    transparent_crc(g_36.f0, "g_36.f0", print_hash_value);
    transparent_crc(g_36.f1, "g_36.f1", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x9A5CA642 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
