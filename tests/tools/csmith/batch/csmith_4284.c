/* csmith seed 4284, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a small fixed computation over the global struct g_5 and a few integers, then hashes the
   globals into one CRC. func_1 calls func_10 while building an argument for func_2, so the side
   effect of func_10 on g_38 comes before func_2 supplies the value folded into g_46. Later steps
   in func_1 overwrite g_38 again, and main hashes what remains. */
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
};

struct S1 {
   uint32_t  f0;
   int32_t  f1;
   int8_t  f2;
   struct S0  f3;
   /* The const member rules out assigning a struct S1 as a whole; f3 can still be assigned by
      itself, as func_1 does. */
   const uint16_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static struct S1 g_5 = {0U,0x3B3F3656,0x3D,{1},0U};
static int32_t g_23 = (-5);
static uint16_t g_38 = 0xEDF2;
static int16_t g_39 = 0xE09E;
static int16_t g_40 = 8;
static int32_t g_46 = (-1);
/* Points inside g_5, so a store through g_52 changes the hashed g_5.f3. */
static struct S0 *g_52 = &g_5.f3;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
static int32_t  func_2(struct S1  p_3, uint16_t  p_4);
static uint32_t  func_10(const uint32_t  p_11, uint32_t  p_12, int32_t  p_13, struct S0  p_14, int16_t  p_15);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_5 g_23 g_40 g_46 g_38 g_52 g_39
 * writes: g_23 g_38 g_46 g_5.f3
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    uint32_t l_21 = 1U;
    int32_t *l_22 = &g_23;
    int32_t *l_45[3];
    uint16_t *l_47 = &g_38;
    int i;
    for (i = 0; i < 3; i++)
        l_45[i] = &g_46;
    /* g_23 is set first: 0xE5010187 >= 0xFFFFFF01 is false, so it becomes 0, and the comma passes
       that 0 on as p_11. func_2 returns f1 from its own copy of g_5, so g_46 becomes -1 ^
       0x3B3F3656 = 0xC4C0C9A9. */
    g_46 ^= func_2(g_5, (safe_div_func_uint32_t_u_u((safe_mod_func_int32_t_s_s((func_10((((*l_22) = ((0xE713E19F & 0xE52509E7) >= ((safe_mul_func_uint8_t_u_u((~((safe_mod_func_uint16_t_u_u(0x5B38, g_5.f1)) , l_21)), l_21)) ^ (-1)))) , (*l_22)), l_21, g_5.f4, g_5.f3, l_21) > g_40), g_5.f0)), 0xF396434D)));
    if (((((*l_47) = 0x5DA7) | (safe_rshift_func_int16_t_s_s(((((void*)0 == &g_23) & ((g_5.f1 , (*l_22)) || 0xB9)) , (-9)), (*l_22)))) | 3U))
    { /* block id: 15 */
        int16_t l_50[4][2];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 2; j++)
                l_50[i][j] = 1;
        }
        /* The first pass returns g_40, which is 8. g_38, set to 0xFF91 by func_10 and to 0x5DA7 by
           the if above, is thereby left at 0. */
        for (g_38 = 0; (g_38 <= 2); g_38 += 1)
        { /* block id: 18 */
            return g_40;
        }
        return l_50[3][0];
    }
    else
    { /* block id: 22 */
        struct S0 *l_51 = &g_5.f3;
        struct S0 **l_53 = &l_51;
        (*l_51) = g_5.f3;
        (*l_53) = g_52;
    }
    return g_39;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_2(struct S1  p_3, uint16_t  p_4)
{ /* block id: 11 */
    return p_3.f1;
}


/* ------------------------------------------ */
/* 
 * reads : g_5.f2 g_5.f3.f0 g_5.f1
 * writes: g_38
 */
static uint32_t  func_10(const uint32_t  p_11, uint32_t  p_12, int32_t  p_13, struct S0  p_14, int16_t  p_15)
{ /* block id: 2 */
    const uint32_t l_24 = 0U;
    int32_t *l_35[2];
    int32_t *l_36 = &g_23;
    uint16_t *l_37 = &g_38;
    int32_t **l_44 = &l_35[0];
    int i;
    for (i = 0; i < 2; i++)
        l_35[i] = (void*)0;
    /* With p_11 at 0 the masked comparison is 0; 0 - 1 wraps to 0xFFFFFFFF, XOR 0x6E gives
       0xFFFFFF91, and g_38 keeps the low half, 0xFF91. Multiplied by g_5.f3.f0, which is 1, that
       is nonzero, so the first branch runs. */
    if ((l_24 | (safe_mul_func_uint16_t_u_u(((*l_37) = ((safe_sub_func_uint32_t_u_u(((((((safe_add_func_int32_t_s_s(((safe_div_func_uint8_t_u_u(5U, (safe_mul_func_int8_t_s_s(((void*)0 != l_35[1]), ((l_35[1] == l_36) >= p_15))))) , 0x2F4FE10E), g_5.f2)) && p_14.f0) != 0xBDAB6AC3) , 0xF544BD1A) >= p_11) & p_11), p_14.f0)) ^ 0x6E)), g_5.f3.f0))))
    { /* block id: 4 */
        uint8_t l_41 = 0xAC;
        l_41++;
    }
    else
    { /* block id: 6 */
        return g_5.f3.f0;
    }
    (*l_44) = l_35[0];
    /* The caller only tests whether this exceeds g_40: 0x3B3F3656 > 8 gives 1. */
    return g_5.f1;
}




/* ---------------------------------------- */
int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* Hashing member by member keeps any padding in g_5 out of the checksum. */
    transparent_crc(g_5.f0, "g_5.f0", print_hash_value);
    transparent_crc(g_5.f1, "g_5.f1", print_hash_value);
    transparent_crc(g_5.f2, "g_5.f2", print_hash_value);
    transparent_crc(g_5.f3.f0, "g_5.f3.f0", print_hash_value);
    transparent_crc(g_5.f4, "g_5.f4", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x6379C69A */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
