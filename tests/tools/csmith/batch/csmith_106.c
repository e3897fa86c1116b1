/* csmith seed 106, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Drives globals through aliasing pointers, comma expressions and loops whose headers reset their
   counters, then hashes the final values. func_1 calls func_9 while evaluating an argument of
   func_2, and func_2 depends on what func_9 left in g_38. The two large loops in func_1 are not
   entered, but their initialisers set g_20 and g_17, which decide the closing store and the return
   value. main hashes the globals in a fixed order after func_1 returns; changing that order would
   change the CRC. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_17 = 0x509CF13E;
static int8_t g_20 = (-2);
static uint32_t g_26 = 0x3147F59E;
static uint32_t g_32[1][2] = {{0U,0U}};
static const uint32_t *g_31[3] = {&g_32[0][1],&g_32[0][1],&g_32[0][1]};
static uint8_t g_38 = 0xF2;
static int32_t g_40[1][1] = {{(-1)}};
static uint16_t g_50 = 65533U;
static int16_t g_76[2] = {0xD10A,0xD10A};
static int8_t g_102 = 0x4B;
static int32_t *g_106 = &g_40[0][0];
/* g_105 leads to g_106, which leads to g_40[0][0]. As long as g_106 is not redirected, **g_105 and
   *g_106 both mean that element, and the closing store of func_1 reaches it this way. */
static int32_t **g_105 = &g_106;
static uint16_t g_115 = 1U;
static int32_t *g_136 = (void*)0;


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Stores a result through p_5, decrements g_32[0][1], overwrites g_40[0][0] and returns &g_17
   whatever the arguments. p_5 must point to a writable int32_t, as it is dereferenced without a
   test. */
static int32_t * func_2(uint32_t  p_3, int32_t  p_4, int32_t * p_5, int32_t  p_6);
/* The incoming p_10 does not affect the result: the loop reuses it as a counter and returns 0 on
   its first pass. */
static int16_t  func_9(uint8_t  p_10);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_17 g_31 g_20 g_40 g_32 g_38 g_76 g_26 g_102 g_105 g_106 g_115
 * writes: g_20 g_26 g_38 g_40 g_50 g_17 g_32 g_76 g_102 g_105 g_106 g_115 g_136
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_7 = 1U;
    int32_t *l_16[4][3];
    int32_t *l_18 = &g_17;
    /* Through this alias the next call sets g_20 to -1 before func_9 divides by g_20. The shift
       helper returns a negative left operand unchanged, so ~(-1) is 0, the sum is 0x5F84, and
       func_9 receives its low byte, 0x84. */
    int8_t *l_19 = &g_20;
    int32_t **l_60 = (void*)0;
    uint16_t *l_139 = &g_50;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
            l_16[i][j] = &g_17;
    }
    /* Commas discard func_9's result, so the call matters for its writes to g_26, g_38 and g_40.
       The value kept is 0xFA, -6 as int8_t; negated it is 6, and the && turns that into p_4 = 1.
       func_9 does not touch g_32, so p_6 is 0 in whatever order the arguments are evaluated. */
    l_16[0][2] = func_2(l_7, ((safe_unary_minus_func_int8_t_s(((((((func_9((safe_add_func_uint16_t_u_u((~(safe_lshift_func_int8_t_s_s(((*l_19) = ((l_7 == (l_16[0][0] != (l_18 = l_18))) , (((g_17 == 0x01874DA8) > g_17) , (-1)))), 2))), 0x5F84))) || 0x84A0) , 4294967295U) | 0x219FA4A6) , &g_40[0][0]) == l_16[3][0]) , 0xFA))) && 0xB040), &g_17, g_32[0][1]);
    /* 22 is not -20, so the body is skipped and g_20 stays at 22. g_76, g_102, g_115 and g_106
       thus keep their starting values. */
    for (g_20 = 22; (g_20 == (-20)); g_20 = safe_sub_func_uint16_t_u_u(g_20, 5))
    { /* block id: 25 */
        uint16_t l_73 = 0xE0DE;
        int32_t l_74 = 0x7550B109;
        int16_t *l_75 = &g_76[0];
        uint32_t *l_80 = &g_26;
        int32_t l_99 = 3;
        int32_t *l_112 = &g_17;
        int32_t l_114 = (-8);
        for (l_7 = (-15); (l_7 != 18); l_7++)
        { /* block id: 28 */
            int32_t ***l_65[4];
            int i;
            for (i = 0; i < 4; i++)
                l_65[i] = (void*)0;
            l_60 = (void*)0;
        }
        if ((+((*l_75) = (safe_add_func_uint32_t_u_u(((safe_mul_func_int8_t_s_s(g_40[0][0], (safe_mod_func_int8_t_s_s((l_74 = (l_73 , (g_32[0][1] == (&g_40[0][0] != &g_40[0][0])))), (-1))))) < (*l_18)), g_17)))))
        { /* block id: 33 */
            uint32_t *l_81 = &g_32[0][1];
            int32_t l_84 = (-4);
            (*l_18) ^= ((safe_unary_minus_func_int32_t_s((g_20 <= (4294967295U < ((*l_80) |= (((safe_lshift_func_uint8_t_u_s((&g_26 != l_80), ((void*)0 == l_81))) , l_74) >= g_76[0])))))) , (-1));
            if ((((void*)0 == &l_74) || (safe_add_func_uint32_t_u_u(l_84, ((((g_26 ^ ((((safe_sub_func_uint8_t_u_u((g_40[0][0] ^ 0xFAE9), g_20)) || 0x9A62DAC3) , l_74) , l_74)) , g_26) | l_84) && g_32[0][1])))))
            { /* block id: 36 */
                const int32_t l_97 = 0;
                int32_t l_98 = 3;
                l_99 ^= ((l_98 &= ((((safe_div_func_uint8_t_u_u((safe_sub_func_int8_t_s_s((safe_div_func_int16_t_s_s(0xD3DE, g_17)), (7U < (l_84 < ((safe_add_func_uint32_t_u_u(((((safe_sub_func_uint8_t_u_u(((l_74 != 5) , l_97), g_40[0][0])) && l_97) && 0x5992B028) & g_20), 0xD153B42E)) <= l_97))))), g_32[0][1])) , g_32[0][1]) | g_76[0]) >= l_84)) , l_84);
                (*l_18) = (safe_mul_func_uint16_t_u_u(0x8670, l_97));
            }
            else
            { /* block id: 40 */
                g_102 |= (((-1) || g_40[0][0]) , (g_26 | (*l_18)));
            }
        }
        else
        { /* block id: 43 */
            /* Three levels of indirection: *l_107 is g_105 itself, so the store through it below
               writes g_105 back to itself. */
            int32_t ***l_107 = &g_105;
            int32_t *l_110[4][2];
            int32_t **l_111[1];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_110[i][j] = &l_74;
            }
            for (i = 0; i < 1; i++)
                l_111[i] = &l_18;
            /* *g_106 is stored while the arguments are evaluated, before the call. func_2 then
               writes l_74 through l_110[0][1] and returns &g_17, so g_106 moves from g_40[0][0] to
               g_17 and the tests of *g_106 below read g_17. */
            g_106 = func_2(l_74, ((*g_106) = ((safe_sub_func_int16_t_s_s(((((*l_107) = g_105) == &g_106) || ((g_38 & (((*l_80) = (safe_div_func_uint16_t_u_u(((((void*)0 == l_75) ^ g_40[0][0]) , g_32[0][1]), 0x285F))) & 7)) , (-4))), g_20)) ^ 0x661F)), l_110[0][1], l_99);
            if ((*g_106))
            { /* block id: 48 */
                l_112 = (void*)0;
            }
            else
            { /* block id: 50 */
                uint32_t l_113[1][3];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_113[i][j] = 4294967287U;
                }
                return l_113[0][2];
            }
            if ((*g_106))
                break;
            /* g_50 serves as the inner counter, so this refill of l_16 also leaves g_50 at 3. */
            for (l_73 = 0; l_73 < 4; l_73 += 1)
            {
                for (g_50 = 0; g_50 < 3; g_50 += 1)
                {
                    l_16[l_73][g_50] = &g_17;
                }
            }
        }
        --g_115;
        for (g_38 = 0; (g_38 <= 2); g_38 += 1)
        { /* block id: 59 */
            return l_74;
        }
    }
    /* 0 >= 22 is false, so the body is skipped, but g_17 has changed from the -124 written by
       func_2 to 0. The closing store ends in && (*l_18), which reads g_17, so g_40[0][0] becomes
       0. */
    for (g_17 = 0; (g_17 >= 22); g_17 = safe_add_func_uint32_t_u_u(g_17, 4))
    { /* block id: 65 */
        uint32_t l_132[2];
        uint16_t *l_133[2];
        int16_t *l_134 = &g_76[0];
        int32_t **l_135 = &l_18;
        int i;
        for (i = 0; i < 2; i++)
            l_132[i] = 0U;
        for (i = 0; i < 2; i++)
            l_133[i] = &g_50;
        /* The left side of the comma reads **g_105 before the null is stored in g_106, l_18 and
           g_136. The return two statements later leaves before the closing store, which
           dereferences both g_106 and l_18. */
        g_136 = ((*l_135) = ((*g_105) = ((((g_26 < (((safe_mod_func_int16_t_s_s((-6), ((safe_lshift_func_int16_t_s_u((safe_sub_func_int16_t_s_s(((*l_134) = ((safe_rshift_func_uint16_t_u_s((((safe_sub_func_uint8_t_u_u((safe_mod_func_uint8_t_u_u(((((g_115 , (l_132[0] > 4294967291U)) , l_133[0]) != (void*)0) & g_32[0][1]), l_132[0])), g_26)) | (**g_105)) > g_115), g_32[0][1])) && 0xDA225054)), g_32[0][1])), g_115)) || 0x5FF2B429))) | l_132[1]) <= l_132[0])) < g_102) <= g_17) , (void*)0)));
        (*l_135) = (*g_105);
        return g_102;
    }
    (*g_106) = ((safe_div_func_uint32_t_u_u((((((void*)0 != l_139) , &g_20) == (void*)0) < (safe_add_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u(((l_139 != &g_50) != 0xF397), (*l_18))) < (*l_18)), (*l_18)))), 4294967295U)) && (*l_18));
    return g_20;
}


/* ------------------------------------------ */
/* 
 * reads : g_32 g_38
 * writes: g_50 g_17 g_32 g_40
 */
static int32_t * func_2(uint32_t  p_3, int32_t  p_4, int32_t * p_5, int32_t  p_6)
{ /* block id: 14 */
    int32_t *l_45 = (void*)0;
    int32_t **l_46 = &l_45;
    uint8_t *l_47 = &g_38;
    uint16_t *l_48 = (void*)0;
    /* The address of p_6 cannot equal the null in l_45, so the && below stops early and g_50 keeps
       65533. What remains is 0 <= 0x7D, giving 1, then 1 <= p_3, also 1; 1 - 125 = -124 goes
       through p_5 into g_17. */
    uint16_t *l_49 = &g_50;
    uint8_t l_51 = 0x7D;
    int32_t *l_52[3];
    uint32_t l_53[2];
    uint32_t *l_56[2];
    int32_t *l_59 = &g_17;
    int i;
    for (i = 0; i < 3; i++)
        l_52[i] = &g_17;
    for (i = 0; i < 2; i++)
        l_53[i] = 0x468F5B79;
    for (i = 0; i < 2; i++)
        l_56[i] = &g_26;
    (*p_5) = (safe_sub_func_uint32_t_u_u((((((&p_6 == ((*l_46) = l_45)) && ((*l_49) = (l_47 == (void*)0))) != 0) <= l_51) <= p_3), l_51));
    l_53[1]--;
    /* g_32[0][1] wraps from 0 to 0xFFFFFFFF. g_38 holds the 0xF6 written by func_9, which differs
       from 0 ^ 0xF5, so g_40[0][0] becomes 1 and replaces func_9's -10. */
    g_40[0][0] = ((((--g_32[0][1]) , g_38) | (&l_51 != &l_51)) != ((p_4 , ((void*)0 == l_56[0])) ^ 0xF5));
    return l_59;
}


/* ------------------------------------------ */
/* 
 * reads : g_17 g_31 g_20 g_40
 * writes: g_26 g_38 g_40
 */
static int16_t  func_9(uint8_t  p_10)
{ /* block id: 3 */
    /* Through this pointer g_26 takes the value g_17 has before func_2 overwrites it, 0x509CF13E. */
    uint32_t *l_25 = &g_26;
    /* Element 1 is stored in g_38, where -10 becomes 0xF6; as an int8_t divisor it is -10 again,
       so it is not zero. The last comma discards the quotients and yields -10, so g_40[0][0] goes
       from -1 to -1 & -10 = -10. */
    int32_t l_36[3];
    uint8_t *l_37 = &g_38;
    int32_t *l_39 = &g_40[0][0];
    int i;
    for (i = 0; i < 3; i++)
        l_36[i] = (-10);
    (*l_39) &= ((safe_div_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(((*l_25) = g_17), ((safe_mul_func_uint16_t_u_u((safe_add_func_int16_t_s_s(((void*)0 != g_31[2]), (((!(safe_div_func_int8_t_s_s(0x5B, ((*l_37) = l_36[1])))) , (void*)0) != (void*)0))), l_36[1])) , l_36[1]))), g_20)) , l_36[1]);
    /* 0 <= 2 holds at once, so the function leaves here and the store after the loop does not
       replace the -10 in g_40[0][0]. */
    for (p_10 = 0; (p_10 <= 2); p_10 += 1)
    { /* block id: 9 */
        return p_10;
    }
    (*l_39) = (safe_sub_func_uint16_t_u_u(0x1E34, ((void*)0 != &g_38)));
    return p_10;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_32[i][j], "g_32[i][j]", print_hash_value);
        }
    }
    /* By now g_38 is 0xF6, the value func_9 gave it, because the loop in func_1 that would reset
       it to 0 was not reached. */
    transparent_crc(g_38, "g_38", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_40[i][j], "g_40[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_50, "g_50", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_76[i], "g_76[i]", print_hash_value);
    }
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x7AF66127 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
