/* csmith seed 3829, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Evaluates deeply nested expressions whose side effects land in globals, then hashes those
   globals into a CRC compared with the closing expect comment. func_1 first runs a loop on
   g_2[0][2], then calls func_17 and func_13 inside one if condition. func_13 writes g_6 through
   its pointer parameter and returns the new value, which func_1 ORs into g_63 to choose a branch.
   The order matters because later operands read what earlier ones stored. */
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
   uint16_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2[1][4] = {{0x20E83C77,0x20E83C77,0x20E83C77,0x20E83C77}};
static int32_t g_6 = 0;
static struct S0 g_21[4] = {{0x3526C715,65535U},{0x3526C715,65535U},{0x3526C715,65535U},{0x3526C715,65535U}};
static int8_t g_28[3] = {0,0,0};
static uint32_t g_48 = 0xAD1DC2CB;
static int8_t g_49 = 0;
static int32_t g_51 = 0x9C84D8BC;
static int32_t g_63 = 0x3E38F49D;
/* Not hashed by main, since an address varies with memory layout; only the structs in g_21 are. */
static struct S0 *g_77 = &g_21[3];


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
static int32_t  func_13(const uint16_t  p_14, int32_t * const  p_15, uint32_t  p_16);
static uint16_t  func_17(int32_t * p_18, int32_t * p_19);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_6 g_28 g_21.f1 g_49 g_51 g_21 g_63
 * writes: g_2 g_21 g_28 g_48 g_49 g_51 g_6 g_63 g_77
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_10 = 0xCD;
    /* Copied whole into g_21[3] while the if condition is evaluated, so main sees 4294967294 and
       65528 in that element. */
    struct S0 l_20 = {4294967294U,65528U};
    uint16_t l_26 = 0U;
    int8_t *l_27 = &g_28[0];
    int32_t *l_29 = &g_6;
    int32_t l_30[2][1];
    int32_t *l_62 = &g_63;
    int32_t **l_99 = &l_62;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_30[i][j] = (-1);
    }
    /* Makes one pass. 0 - 9 wraps in unsigned arithmetic and is stored as -9, which fails the >=
       -7 test. g_2[0][2] then stays at -9 and feeds the expressions below. */
    for (g_2[0][2] = 0; (g_2[0][2] >= (-7)); g_2[0][2] = safe_sub_func_uint32_t_u_u(g_2[0][2], 9))
    { /* block id: 3 */
        int32_t *l_5 = &g_6;
        int32_t l_7 = 1;
        int32_t *l_8 = &l_7;
        int32_t *l_9[2][1];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_9[i][j] = &g_6;
        }
        /* The single pass takes l_10 from 0xCD to 0xCC. */
        l_10--;
    }
    /* The && evaluates its right side because g_2[0][2] is -9; a zero there would skip the writes
       to g_21[3] and g_28[0]. The value for g_28[0] has the form (c | x) & x, which is x, so it
       becomes -9. func_17 returns a nonzero value, so p_14 is 1, and p_16 is -1 converted to
       0xFFFFFFFF. func_13 returns -3, and 0x3E38F49D | -3 is -3, so g_63 is nonzero and the first
       branch runs. */
    if (((*l_62) |= func_13((g_2[0][2] && func_17((((*l_27) = (((l_10 < ((l_10 , ((((((g_21[3] = l_20) , ((((safe_mul_func_int8_t_s_s((safe_rshift_func_int8_t_s_u(((((void*)0 != &g_6) | g_6) >= 0x6F80366E), l_20.f0)), 0xC6)) > l_26) == l_26) == l_10)) , (-1)) < (-1)) & 0xE2E0) | g_2[0][0])) & 0xDC)) | g_2[0][2]) & g_2[0][2])) , (void*)0), l_29)), &g_6, l_30[1][0])))
    { /* block id: 17 */
        int32_t *l_64 = &l_30[1][0];
        int32_t *l_65 = &g_51;
        int32_t *l_66 = (void*)0;
        int32_t *l_67 = (void*)0;
        int32_t *l_68 = &l_30[0][0];
        int32_t *l_69[3];
        uint8_t l_70 = 0x2B;
        uint8_t l_73 = 0x61;
        struct S0 *l_76[2];
        int i;
        for (i = 0; i < 3; i++)
            l_69[i] = &l_30[0][0];
        for (i = 0; i < 2; i++)
            l_76[i] = &g_21[3];
        l_70--;
        --l_73;
        /* Both entries of l_76 hold &g_21[3], so g_77 keeps the address it started with. */
        g_77 = l_76[1];
    }
    else
    { /* block id: 21 */
        uint16_t l_78 = 0x8589;
        uint16_t *l_79 = &l_20.f1;
        uint32_t *l_92 = &g_48;
        int16_t l_97[4] = {1,1,1,1};
        /* Aliases l_78, which is also the left operand of the && below. That operand is read
           before the right side runs, so the store through l_98 cannot affect the test. */
        uint16_t *l_98 = &l_78;
        int i;
        (*l_29) = (l_78 && (((--(*l_79)) == (safe_add_func_uint16_t_u_u((safe_div_func_uint16_t_u_u(((*l_98) = ((-1) && (((safe_lshift_func_uint16_t_u_s((g_21[3].f1--), 10)) ^ (safe_add_func_int8_t_s_s((l_92 == (void*)0), ((safe_sub_func_uint16_t_u_u(((safe_lshift_func_uint8_t_u_s((((-1) >= g_2[0][2]) , l_97[2]), (*l_29))) && 1), (*l_29))) , g_63)))) || l_97[0]))), 65535U)), 0xF564))) == (-6)));
    }
    (*l_99) = &l_30[1][0];
    /* The assignment above redirects the local l_62 through l_99, after g_63 has been updated, so
       g_63 is unaffected. The returned g_49 is 0. */
    return g_49;
}


/* ------------------------------------------ */
/* 
 * reads : g_6 g_28 g_2 g_21.f1 g_49 g_51 g_21
 * writes: g_48 g_49 g_51 g_6
 */
static int32_t  func_13(const uint16_t  p_14, int32_t * const  p_15, uint32_t  p_16)
{ /* block id: 10 */
    uint16_t l_46[2][4] = {{0x7E8E,0x7E8E,0x7E8E,0x7E8E},{0x7E8E,0x7E8E,0x7E8E,0x7E8E}};
    uint32_t *l_47 = &g_48;
    /* Not read below; the globals are reached by name or through p_15 and l_47. */
    int32_t *l_50[2][4] = {{&g_2[0][2],&g_2[0][1],&g_2[0][2],&g_2[0][1]},{&g_2[0][2],&g_2[0][1],&g_2[0][2],&g_2[0][1]}};
    uint32_t l_57 = 0xD129AC07;
    struct S0 l_60[4][3] = {{{0xC49480DD,0x043B},{0xC49480DD,0x043B},{0xC49480DD,0x043B}},{{0xC49480DD,0x043B},{0xC49480DD,0x043B},{0xC49480DD,0x043B}},{{0xC49480DD,0x043B},{0xC49480DD,0x043B},{0xC49480DD,0x043B}},{{0xC49480DD,0x043B},{0xC49480DD,0x043B},{0xC49480DD,0x043B}}};
    uint8_t l_61[3];
    int i, j;
    for (i = 0; i < 3; i++)
        l_61[i] = 0U;
    /* 3U != 0xFFFFFFFF is 1, and 1 >= 0 or 1 is true either way, so bit 0 of g_51 flips to give
       0x9C84D8BD. The nested stores still count: a remainder modulo 1 is 0 and *p_15 is still 0,
       so the product stored in g_48 and g_49 is 0. */
    g_51 ^= ((3U != p_16) >= ((*p_15) != (safe_unary_minus_func_int16_t_s((safe_add_func_int8_t_s_s((((safe_mod_func_int16_t_s_s(((((safe_sub_func_int32_t_s_s(((((g_28[0] >= (g_49 = ((*l_47) = (safe_mul_func_int8_t_s_s(((safe_mul_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((safe_sub_func_uint8_t_u_u((((0x71 != (-1)) ^ (-1)) , 0xA7), l_46[0][3])), 1U)), 0x381C)) || (*p_15)), g_2[0][2]))))) < g_21[3].f1) != 0x65) < g_28[0]), 0xB104B5BC)) != g_2[0][2]) , (-1)) > g_2[0][1]), l_46[0][0])) || g_49) <= 0x1F), 3U))))));
    (*p_15) = (~(safe_lshift_func_uint8_t_u_s(((safe_mul_func_int16_t_s_s(l_57, ((safe_rshift_func_uint16_t_u_s(p_16, (((((((l_60[3][0] , g_21[3]) , ((p_16 != g_49) | p_14)) <= 0x08DB) && 1U) >= p_16) & 9) > p_16))) ^ l_61[1]))) > 255U), p_14)));
    /* In the store above the shift count works out as 0, leaving 0xFFFF, or -1 as an int16_t. The
       low half of l_57 is -21497, so the product is 21497; this exceeds 255, giving 1. 1 << p_14
       is 2, and ~2 is -3, which goes to g_6 through p_15. */
    return (*p_15);
}


/* ------------------------------------------ */
/* 
 * reads : g_2
 * writes:
 */
static uint16_t  func_17(int32_t * p_18, int32_t * p_19)
{ /* block id: 8 */
    /* The -9 becomes 65527 as a uint16_t; the caller only tests it for nonzero. The pointer
       arguments are not dereferenced, so passing null for p_18 is fine. */
    return g_2[0][2];
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Must precede the hash calls below, which rely on the table. */
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        /* Each field is hashed separately, so any padding in the struct stays out of the checksum. */
        transparent_crc(g_21[i].f0, "g_21[i].f0", print_hash_value);
        transparent_crc(g_21[i].f1, "g_21[i].f1", print_hash_value);
    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_28[i], "g_28[i]", print_hash_value);
    }
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x4015F102 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
