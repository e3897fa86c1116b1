/* csmith seed 95, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Evaluates one nested expression over a few globals and checks the outcome through a CRC. func_1
   calls func_13 for a pointer, hands it to func_6, and stores the results in g_30, g_32 and g_33.
   main then hashes the globals, including the constant table, in a fixed order that the expected
   checksum relies on. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   const int8_t  f0;
   uint8_t  f1;
   int8_t  f2;
};

/* f1 overlaps half of f0, so its value follows the byte order: for 0x7BC8B421 it is 0xB421 on a
   little-endian target and 0x7BC8 on a big-endian one. */
union U1 {
   int32_t  f0;
   uint16_t  f1;
   const int8_t * f2;
};

/* --- GLOBAL VARIABLES --- */
static const int8_t g_12[3][2] = {{0xE7,0x27},{0x27,0xE7},{0x27,0x27}};
static int8_t g_20 = 1;
static int8_t *g_19 = &g_20;
static union U1 g_22 = {0x7BC8B421};
static int32_t g_30 = 1;
static uint8_t g_32 = 0x3F;
static int8_t g_33 = 0xB9;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* Returns p_8 unchanged. The local arithmetic ends at 0x66E5DC65 in either byte order and is
   dropped. */
static int32_t  func_6(const int8_t * p_7, int32_t  p_8, const int8_t * p_9, const int8_t * p_10);
/* Ignores its arguments and returns &g_20, a static object, so the pointer outlives the call. */
static const int8_t * func_13(int8_t * p_14, int8_t * p_15, int8_t * p_16, union U1  p_17, int8_t  p_18);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_19 g_22 g_20 g_22.f1 g_22.f0 g_12 g_33
 * writes: g_30 g_32 g_33
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    const int8_t *l_11 = &g_12[1][1];
    int8_t *l_21 = &g_20;
    int32_t *l_29[1];
    uint8_t *l_31 = &g_32;
    int i;
    for (i = 0; i < 1; i++)
        l_29[i] = &g_30;
    /* l_11 equals &g_12[1][1], so func_6 gets 0 and g_30 becomes 0. The || then yields 1 from
       g_12[2][0], 1 + (-25) is -24, and g_32 stores 232. The last || gives 1, 1 mod 65511 is 1,
       and g_33 goes from 0xB9 to 1. */
    g_33 &= (safe_mod_func_uint16_t_u_u((((*l_31) = (safe_add_func_int16_t_s_s((((g_30 = func_6(l_11, (l_11 != &g_12[1][1]), func_13(g_19, l_21, &g_20, g_22, (*g_19)), l_21)) && 4) || g_12[2][0]), g_12[1][1]))) || (*g_19)), g_12[1][1]));
    return g_12[2][0];
}


/* ------------------------------------------ */
/* 
 * reads : g_22.f1 g_22.f0
 * writes:
 */
static int32_t  func_6(const int8_t * p_7, int32_t  p_8, const int8_t * p_9, const int8_t * p_10)
{ /* block id: 3 */
    int8_t *l_25 = (void*)0;
    struct S0 l_26 = {9,0x49,0x9E};
    int32_t l_27 = 1;
    int32_t *l_28 = &l_27;
    l_27 = (((safe_div_func_uint16_t_u_u(g_22.f1, g_22.f0)) != (l_25 != (l_26 , p_7))) | 0x66E5DC64);
    (*l_28) |= 1;
    return p_8;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static const int8_t * func_13(int8_t * p_14, int8_t * p_15, int8_t * p_16, union U1  p_17, int8_t  p_18)
{ /* block id: 1 */
    return &g_20;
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
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_12[i][j], "g_12[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    /* Reads the same storage as f0, so this step ties the checksum to one byte order. */
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x78C4E8A5 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
