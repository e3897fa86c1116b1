/* csmith seed 3119, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Exercises narrowing conversions, unsigned wraparound, the comma operator, short-circuit
   evaluation and a union passed by value, then checksums the globals. main calls func_1, which
   stores to several globals while evaluating one nested condition and picks an arm from the
   result. In the first arm func_23 builds a union that func_17 copies into g_30[1] and g_28.
   Several loops in func_1 use a global as counter, so even a loop with no passes changes the state
   that main hashes. */
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* With no const member the struct can be assigned whole, as func_17 does for g_30[1]. */
   int8_t  f0;
   uint32_t  f1;
};

union U1 {
   const uint16_t  f0;
};

/* The members overlap at offset zero. An initializer without a designator fills f0, the member
   func_17 reads back. */
union U2 {
   struct S0  f0;
   struct S0  f1;
   int32_t  f2;
   struct S0  f3;
   int8_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static uint8_t g_11 = 0x59;
/* Must be signed for the downward loop in func_1, whose g_13 >= 0 test ends only when the counter
   reaches -1. */
static int8_t g_13 = (-1);
static int16_t g_15 = 0x0F21;
/* Keeps just the low byte of what is assigned through it: 0xCCF8 from g_15 becomes 0xF8, or 248. */
static uint8_t g_16 = 246U;
static int32_t g_28 = 2;
/* The value 0xD574417F survives to the checksum in element 0, while func_17 replaces element 1. */
static struct S0 g_30[2] = {{-2,0xD574417F},{-2,0xD574417F}};
static int32_t g_48[2] = {1,1};
static struct S0 *g_91 = &g_30[1];
static uint16_t g_111 = 65535U;
/* Stays null: the one store to it, in func_1, writes back its own value. */
static int32_t * const *g_113 = (void*)0;
static uint8_t g_129 = 0U;


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
static int32_t  func_17(int16_t  p_18, const uint32_t  p_19, int8_t  p_20, union U2  p_21);
static union U2  func_23(int16_t * p_24);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_11 g_28 g_16 g_15 g_13 g_30.f0 g_30.f1 g_48 g_30 g_113 g_111
 * writes: g_13 g_15 g_16 g_28 g_30 g_11 g_48 g_91 g_111 g_113 g_129
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    /* Narrowed to uint16_t in the condition below: 0x544D + 0x78AB = 0xCCF8, which still fits in
       16 bits. */
    uint32_t l_8 = 0x2C36544D;
    int8_t *l_12[2];
    int16_t *l_14 = &g_15;
    int32_t *l_36 = (void*)0;
    int32_t l_54 = (-6);
    int32_t l_75 = 0xB496A2A5;
    int32_t l_80[4] = {9,9,9,9};
    union U1 l_90 = {1U};
    struct S0 l_94 = {0x1A,4294967288U};
    uint8_t *l_112 = &g_16;
    const int16_t l_126 = 0x6E46;
    int32_t *l_130 = &g_28;
    int32_t *l_131 = &g_48[0];
    int32_t *l_132 = &l_75;
    int32_t *l_133 = &g_48[0];
    int32_t *l_134 = (void*)0;
    int32_t *l_135[2][2];
    int16_t l_136 = 0;
    uint16_t l_137 = 8U;
    int i, j;
    for (i = 0; i < 2; i++)
        l_12[i] = &g_13;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_135[i][j] = &l_54;
    }
/* Jumping back here evaluates the condition again, with its stores to g_13, g_15 and g_16, using
   the current g_11. */
lbl_118:
    /* g_13 takes g_11 (89), and the comparison gives 1, so the inner shift count is (1 ^ 89) mod
       0x2985 = 88. Where a helper returns its left operand for an out-of-range count, as csmith's
       safe math does, g_15 gets 0xCCF8 and g_16 gets 248. The outer shift by 89 then also yields
       248, and the first arm is taken. */
    if ((safe_lshift_func_int16_t_s_s((g_16 = ((*l_14) = (safe_rshift_func_uint16_t_u_s((safe_add_func_uint16_t_u_u(l_8, 0x78AB)), (safe_mod_func_int16_t_s_s(((((g_13 = g_11) ^ ((((l_8 , (g_11 , g_11)) && 1U) | 0x9DF9481F) | 4294967295U)) != 0x955A63A7) ^ g_11), 0x2985)))))), g_11)))
    { /* block id: 4 */
        const int32_t l_22 = 0xDFA01480;
        int16_t *l_25 = &g_15;
        int32_t l_65[1];
        int32_t l_76[4] = {0,0,0,0};
        uint8_t l_87 = 246U;
        int i;
        for (i = 0; i < 1; i++)
            l_65[i] = (-1);
        /* func_17 returns its second argument, so l_22 decides the branch; being nonzero it
           selects the first arm. The stores to g_28 and g_30[1] happen either way. */
        if (func_17((&g_15 != (void*)0), l_22, l_8, func_23(l_25)))
        { /* block id: 12 */
            /* The mask is 0x2438 - 0x33B9 = -3969, whose low seven bits are all set. g_28 holds
               0x76 after func_17, so it stays 118. */
            int32_t *l_33 = &g_28;
            (*l_33) &= (safe_sub_func_int16_t_s_s(0x2438, 0x33B9));
            /* As a uint8_t, g_11 starts at 240, not -16. It counts up to 255, wraps to 0 and fails
               the test, giving 16 passes and a final g_11 of 0. */
            for (g_11 = (-16); (g_11 >= 54); g_11++)
            { /* block id: 16 */
                int32_t **l_37[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_37[i] = (void*)0;
                l_33 = l_36;
            }
        }
        else
        { /* block id: 19 */
            int32_t *l_42 = (void*)0;
            int32_t *l_43 = &g_28;
            int16_t l_70 = 1;
            int32_t l_78 = 0xD104A743;
            int32_t l_79 = (-2);
            int32_t l_81 = 1;
            int32_t l_82 = 1;
            int32_t l_83 = 0xE5CD9F56;
            int32_t l_84 = (-6);
            int32_t l_85 = 0xF243A456;
            int32_t l_86[4][2] = {{0xBF2B79F9,0xBF2B79F9},{0xBF2B79F9,0xBF2B79F9},{0xBF2B79F9,0xBF2B79F9},{0xBF2B79F9,0xBF2B79F9}};
            int i, j;
            /* 0x20F9 is nonzero, so || never evaluates its right side, and the stores to g_28,
               g_48[0] and g_15 written there do not take place. */
            if ((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((0x20F9 || (((*l_43) &= g_16) > ((safe_sub_func_int16_t_s_s((safe_rshift_func_int16_t_s_s((g_48[0] = ((*l_25) ^= 0x6F0D)), 1)), ((safe_mod_func_int32_t_s_s(0, (safe_lshift_func_uint16_t_u_u((safe_unary_minus_func_int32_t_s(g_11)), g_13)))) > g_30[1].f0))) ^ l_22))), g_30[1].f1)), 0x7C2B)))
            { /* block id: 23 */
                int32_t *l_55 = &g_48[0];
                int32_t *l_56 = &g_48[0];
                int32_t l_57 = 0xB7C392AD;
                int32_t *l_58 = (void*)0;
                int32_t *l_59 = &g_48[0];
                int32_t *l_60 = &g_48[0];
                int32_t l_61 = 0x07742427;
                int32_t *l_62 = &l_57;
                int32_t *l_63 = &l_54;
                int32_t *l_64 = &l_57;
                int32_t *l_66 = &l_65[0];
                int32_t *l_67 = (void*)0;
                int32_t *l_68 = (void*)0;
                int32_t *l_69 = (void*)0;
                int32_t *l_71 = &l_65[0];
                int32_t *l_72 = &g_48[0];
                int32_t *l_73 = (void*)0;
                int32_t *l_74[3][3];
                int32_t l_77 = 0xA4365C17;
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_74[i][j] = (void*)0;
                }
                l_87--;
            }
            else
            { /* block id: 25 */
                /* The comma discards l_90, leaving g_91 with the address it was initialized with. */
                g_91 = (l_90 , &g_30[1]);
            }
        }
        /* 0 > 24 is false, so the body is passed over and l_54 is left at 0. */
        for (l_54 = 0; (l_54 > 24); l_54 = safe_add_func_uint16_t_u_u(l_54, 7))
        { /* block id: 31 */
            uint32_t l_95 = 4294967293U;
            g_48[0] |= (((0x076915C5 && ((((0xD7E6 & (l_76[0] < (((((l_94 , (0x5E > g_16)) , g_30[1].f1) , &l_22) != &g_28) & g_15))) && l_95) & l_95) < 0x7931)) && l_76[1]) & g_30[1].f0);
            for (g_16 = 21; (g_16 >= 50); g_16 = safe_add_func_uint32_t_u_u(g_16, 3))
            { /* block id: 35 */
                uint32_t l_98 = 0x8A2FE657;
                return l_98;
            }
            g_48[1] = 0x9CB40E94;
        }
    }
    else
    { /* block id: 40 */
        int32_t l_105 = (-1);
        for (g_13 = 1; (g_13 >= 0); g_13 -= 1)
        { /* block id: 43 */
            int32_t l_102 = 0x6FFDE101;
            int32_t **l_115 = &l_36;
            int i;
            /* The entries of l_80 start at 9, so the first pass, with g_13 equal to 1, leaves the
               loop here. */
            if (l_80[g_13])
                break;
            for (g_11 = 0; (g_11 <= 1); g_11 += 1)
            { /* block id: 47 */
                uint8_t *l_99 = &g_16;
                uint16_t *l_110 = &g_111;
                int32_t * const **l_114 = &g_113;
                int i;
                /* g_13 is at most 1, so the index is at most 2 and within the four entries. The
                   increment of g_16 comes first, and the comparison uses the new value. */
                l_80[(g_13 + 1)] |= ((++(*l_99)) == ((0x36 > g_48[g_11]) <= (0xC88E9F24 && ((g_30[g_11] , l_102) | g_30[1].f1))));
                /* g_111 takes g_13 on the way. The comma then passes on the old g_113, so the
                   store through l_114 changes nothing. */
                l_80[g_13] = (safe_sub_func_uint32_t_u_u((((l_105 | (safe_mod_func_int8_t_s_s((g_30[1].f0 |= (((*l_114) = ((safe_add_func_uint16_t_u_u(((*l_110) = g_13), (0 == (&g_11 != l_112)))) , g_113)) != l_115)), (-7)))) || g_48[0]) & g_15), g_48[0]));
                g_30[g_13] = g_30[g_13];
                if (g_48[1])
                    continue;
            }
            /* l_115 is the address of l_36, so this makes l_36 point at g_28 instead of null. */
            for (g_11 = 0; (g_11 <= 1); g_11 += 1)
            { /* block id: 59 */
                (*l_115) = &g_28;
            }
        }
    }
    /* Sets g_15 to 0, which fails the test at once, so the value computed in the condition above
       does not reach the checksum. */
    for (g_15 = 0; (g_15 > 6); g_15++)
    { /* block id: 66 */
        int32_t l_121 = 0xA9382BCC;
        if (g_28)
            goto lbl_118;
        for (l_75 = 0; (l_75 == 13); ++l_75)
        { /* block id: 70 */
            uint8_t *l_127 = (void*)0;
            uint8_t *l_128[1][3];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_128[i][j] = &g_129;
            }
            /* The comma drops the whole comparison with the product, keeping only its stores to
               g_30[1].f0, g_16 and g_129. g_48[0] is masked with l_80[2] == g_13, which is 0 or 1. */
            g_48[0] &= ((((g_30[1].f0 |= (l_121 | g_11)) <= (safe_mul_func_uint8_t_u_u(0x95, (g_129 = (((g_111 | ((*l_112) = (safe_sub_func_uint8_t_u_u(0x3B, g_30[1].f1)))) & l_126) == 0))))) , l_80[2]) == g_13);
        }
    }
    --l_137;
    /* Narrowed to int8_t; main ignores the result, so only the stores to globals matter for the
       checksum. */
    return g_48[0];
}


/* ------------------------------------------ */
/* 
 * reads : g_28
 * writes: g_28 g_30
 */
static int32_t  func_17(int16_t  p_18, const uint32_t  p_19, int8_t  p_20, union U2  p_21)
{ /* block id: 7 */
    /* g_28 is written twice: the OR result is replaced by p_21.f0.f0, so the argument from func_23
       leaves 0x76, or 118. */
    int32_t *l_27 = &g_28;
    struct S0 *l_29 = &g_30[1];
    (*l_27) |= 0xD7BA9668;
    (*l_29) = p_21.f0;
    (*l_27) = p_21.f0.f0;
    /* The unsigned value is converted to int32_t: 0xDFA01480 comes back as -543157120, still
       nonzero for the caller's test. */
    return p_19;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static union U2  func_23(int16_t * p_24)
{ /* block id: 5 */
    /* Sets f0.f0 to 0x76 and f0.f1 to 0x5A7DD9AE. The union is returned by value, so the caller
       does not depend on this local's lifetime, and p_24 is not read. */
    union U2 l_26 = {{0x76,0x5A7DD9AE}};
    return l_26;
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    /* Fills the table that the transparent_crc calls below work from, so it has to stay ahead of
       them. */
    crc32_gentab();
    func_1();
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    /* Element 0 still has its initial fields here, while element 1 holds the 0x76 and 0x5A7DD9AE
       copied by func_17. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_30[i].f0, "g_30[i].f0", print_hash_value);
        transparent_crc(g_30[i].f1, "g_30[i].f1", print_hash_value);
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_48[i], "g_48[i]", print_hash_value);
    }
    /* Written only in the else arm of func_1, so it is still 65535 when the first arm ran. */
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    /* The inverted CRC must match the expect line below; changing the order or set of hashed
       globals changes it. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x3809608B */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
