/* csmith bit-field seed 37, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Hashes a set of globals after func_1 has run and leaves the result for comparison with the CRC
   noted at the end. The start values and tests of the loops decide how much work happens: in
   func_1 the calls to func_14 and func_12 sit inside two nested loops, with func_14's result
   merged into g_33 and passed on to func_12. Those functions share state through the globals,
   among them g_17, g_28 and g_47, so the order of evaluation within an expression matters. A
   changed loop bound therefore changes the checksum as much as changed arithmetic does. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_UNARY_MINUS_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   int32_t  f0;
   uint16_t  f1;
   int8_t * f2;
};

/* f1 is const yet shares its bytes with f2 and f0, so storing to either of them changes f1. Which
   half of f0 the short members see depends on byte order. */
union U1 {
   int32_t  f0;
   const int16_t  f1;
   int16_t  f2;
};

union U2 {
   uint16_t  f0;
   unsigned int f1 : 16;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x50E6DA50;
static int8_t g_18 = (-1);
/* Aliases g_18: func_1 and func_12 write g_18 through this pointer and also read it by name. */
static int8_t *g_17 = &g_18;
static uint32_t g_28 = 4294967295U;
static uint32_t g_30 = 4294967292U;
static int16_t g_33 = 0x6DAB;
static int32_t g_47 = 4;
static int32_t g_57 = (-4);
static int16_t g_58 = 0x4C65;
static union U1 g_71 = {0xF427032C};
static union U1 *g_70 = &g_71;
static uint32_t g_84 = 0xC19ED05C;
static const int8_t g_90 = (-1);
static int32_t g_154 = (-1);
static union U2 g_162[4][3] = {{{0x2ACC},{0x2ACC},{0x2ACC}},{{0x2ACC},{0x2ACC},{0x2ACC}},{{0x2ACC},{0x2ACC},{0x2ACC}},{{0x2ACC},{0x2ACC},{0x2ACC}}};
/* Points into the middle of g_162. func_1 assigns the pointer to itself, so it still refers to
   g_162[1][2] when main runs its hashes. */
static union U2 *g_161 = &g_162[1][2];


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
/* Rewrites g_33, g_28 and g_47 on the way and, when the g_47 loop is not entered, returns p_13.
   The return type is signed, so an argument above 32767 comes back negative on a two's complement
   target. */
static int16_t  func_12(uint16_t  p_13);
/* Returns 0x440E whatever it is given. Its arguments still matter, because the caller nests stores
   to g_18, g_28 and g_30 inside them. */
static uint16_t  func_14(int8_t * p_15, uint32_t  p_16);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_17 g_33 g_18 g_30 g_47 g_28 g_58 g_70 g_57 g_84 g_71.f1 g_71.f2 g_90 g_154 g_161
 * writes: g_2 g_18 g_28 g_30 g_33 g_47 g_57 g_58 g_70 g_84 g_154 g_161
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    uint8_t l_5 = 0x85;
    union U1 **l_156 = &g_70;
    int32_t *l_163[4][4] = {{&g_2,&g_154,&g_2,&g_2},{&g_154,&g_154,&g_71.f0,&g_154},{&g_154,&g_2,&g_2,&g_154},{&g_2,&g_154,&g_2,&g_2}};
    uint8_t l_164[2][4];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_164[i][j] = 5U;
    }
    /* 29 < -6 fails on the first check, so the body is skipped and g_2 is left at 29. That store
       is the change to the hashed globals that this call makes. */
    for (g_2 = 29; (g_2 < (-6)); g_2 = safe_sub_func_uint32_t_u_u(g_2, 1))
    { /* block id: 3 */
        uint8_t l_25 = 247U;
        int32_t l_31 = 0x3ABEFA02;
        int32_t l_155[2];
        union U1 * const l_158 = &g_71;
        int i;
        for (i = 0; i < 2; i++)
            l_155[i] = 0;
        l_5++;
        /* The body needs l_5 to equal 12, but the loop starts at 0, so it ends at once and leaves
           l_5 at 0. */
        for (l_5 = 0; (l_5 == 12); l_5 = safe_add_func_int16_t_s_s(l_5, 2))
        { /* block id: 7 */
            union U2 l_26 = {0xBC9B};
            uint32_t *l_27 = &g_28;
            uint32_t *l_29 = &g_30;
            /* l_153 aliases g_154. The statement below ends in && 0, so it ORs 0 into g_154 and
               matters for its nested stores: g_18 takes l_25, then g_28, g_30 and l_31 are set,
               and g_33 is ORed with 0x440E before func_12 receives it. From 0x6DAB, g_33 would
               become 0x6DAF. */
            int32_t *l_153 = &g_154;
            uint32_t l_157 = 1U;
            int32_t *l_160 = &l_31;
            (*l_153) |= ((safe_lshift_func_uint16_t_u_s(0x5CA4, func_12((g_33 |= func_14(g_17, ((((((l_31 = ((*l_29) = (safe_div_func_int16_t_s_s(((safe_rshift_func_int8_t_s_u(((((*l_27) = (l_5 | ((safe_lshift_func_int8_t_s_u(((*g_17) = l_25), (l_26 , g_2))) | g_2))) & g_2) || l_26.f0), g_2)) , g_2), 0xF585)))) || 4294967295U) | 0xB6BD) >= l_25) && 3U) , 0x01D976D9)))))) && 0);
            /* Visits index 1, then 0, matching the two elements of l_155. The signed counter is
               needed because the loop ends when it reaches -1. */
            for (l_31 = 1; (l_31 >= 0); l_31 -= 1)
            { /* block id: 91 */
                union U1 **l_159 = &g_70;
                int i;
                l_156 = &g_70;
                l_157 |= l_155[l_31];
                if (g_84)
                    break;
                (*l_159) = l_158;
            }
            (*l_160) |= ((*l_153) = g_154);
        }
    }
    g_161 = g_161;
    l_164[1][2] = l_5;
    /* The signed g_33 is converted to uint16_t; main drops the result. */
    return g_33;
}


/* ------------------------------------------ */
/* 
 * reads : g_33 g_17 g_18 g_30 g_47 g_28 g_58 g_70 g_57 g_84 g_2 g_71.f1 g_71.f2 g_90
 * writes: g_33 g_18 g_28 g_47 g_57 g_58 g_70 g_84
 */
static int16_t  func_12(uint16_t  p_13)
{ /* block id: 15 */
    uint16_t l_38 = 0x7E91;
    uint32_t *l_42[4] = {&g_28,&g_28,&g_28,&g_28};
    uint32_t **l_41 = &l_42[2];
    uint32_t *l_43 = &g_28;
    int8_t *l_52 = &g_18;
    int32_t l_81 = (-1);
    int32_t l_82 = 0x6D0B4E55;
    int32_t l_83[4];
    union U0 l_99 = {1};
    union U1 l_100 = {1};
    int8_t **l_124 = &l_52;
    int i;
    for (i = 0; i < 4; i++)
        l_83[i] = (-1);
    /* -11 == 29 is false, so the early return is skipped. The assignment still replaces g_33 by
       -11, whatever the caller had just stored there. */
    for (g_33 = (-11); (g_33 == 29); g_33 = safe_add_func_uint8_t_u_u(g_33, 4))
    { /* block id: 18 */
        return g_33;
    }
    /* Nulling *l_41 clears l_42[2] but not l_43, which still points at g_28. The remainder of 1 is
       0 or 1, and l_38 cut to a byte is -111, so the sum stays below -9. g_28 therefore becomes 1,
       and 1 | p_13 is nonzero, which selects the first block. */
    if ((((*l_43) = ((safe_add_func_int8_t_s_s(l_38, (safe_mod_func_int8_t_s_s(((((*l_41) = (void*)0) == &g_30) != (((((0 == ((*g_17) |= ((void*)0 == l_43))) | p_13) < l_38) , l_38) , g_33)), g_30)))) < (-9))) | p_13))
    { /* block id: 24 */
        uint8_t l_45 = 0xE9;
        union U1 l_53 = {-7};
        uint32_t * const l_69[2][3] = {{&g_30,(void*)0,(void*)0},{&g_30,(void*)0,(void*)0}};
        uint32_t **l_72 = &l_42[2];
        int i, j;
        /* With 32-bit int, ~p_13 is nonzero for each 16-bit value. With 16-bit int it is 0 for
           p_13 == 65535, and that value takes the else path. */
        if ((~p_13))
        { /* block id: 25 */
            int32_t *l_46 = &g_47;
            int32_t *l_56 = &g_57;
            (*l_46) = l_45;
            /* The == yields 0 or 1, and either one divided by 0x6FA4 is 0, so g_47 becomes 0 and
               g_58 keeps its value. The nested store to g_57, 246 shifted right by p_13, is the
               effect that stays. */
            g_58 ^= ((*l_46) = (safe_div_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_s((&g_18 == l_52), (l_53 , (*l_46)))) == ((((*l_56) = (safe_rshift_func_uint8_t_u_s(246U, p_13))) == g_28) || (*g_17))), 0x6FA4)));
            (*l_46) = (safe_unary_minus_func_uint16_t_u(g_18));
        }
        else
        { /* block id: 31 */
            int32_t l_60[2];
            int32_t *l_78 = &g_57;
            int i;
            for (i = 0; i < 2; i++)
                l_60[i] = 2;
            /* Comparing with 1U converts -7 to a large unsigned number, so the left side is 1 and
               the element records whether p_13 is nonzero. */
            l_60[0] = ((1U <= (-7)) && p_13);
            /* 13 <= -24 fails at once; g_47 is left at 13 and the l_60 entries are untouched. */
            for (g_47 = 13; (g_47 <= (-24)); g_47 = safe_sub_func_uint16_t_u_u(g_47, 5))
            { /* block id: 35 */
                int16_t l_68 = 0xA38A;
                uint32_t ***l_73 = (void*)0;
                uint32_t ***l_74 = &l_72;
                int32_t *l_75 = &l_60[0];
                /* The comma operators discard the comparisons and keep g_70, so the pointer is
                   assigned to itself. */
                g_70 = ((((((((*g_17) != (safe_unary_minus_func_int8_t_s((((safe_mod_func_uint16_t_u_u((65535U != (g_18 , g_47)), (safe_lshift_func_uint16_t_u_u(l_60[1], 15)))) ^ p_13) , l_68)))) , (void*)0) != l_69[0][2]) & l_53.f0) ^ p_13) == 0x9B0B) , g_70);
                (*l_75) &= (((*l_74) = l_72) != (void*)0);
            }
            (*l_78) ^= ((safe_rshift_func_uint16_t_u_u(p_13, 11)) ^ 1U);
        }
    }
    else
    { /* block id: 42 */
        int32_t l_79 = 0;
        int32_t *l_80[3];
        int32_t **l_87 = &l_80[2];
        const int8_t *l_89 = &g_90;
        const int8_t **l_88 = &l_89;
        int32_t *l_91 = &l_83[2];
        int i;
        for (i = 0; i < 3; i++)
            l_80[i] = &g_57;
        /* The statement after this increment points l_80[2] at g_57 through l_87 and masks l_83[2]
           with 1, because 6 exceeds either outcome of a comparison. l_83[2] goes from -1 to 1. */
        g_84++;
        (*l_91) &= (6 > (((*l_87) = l_80[1]) == ((((*l_88) = &g_18) == &g_90) , &l_83[2])));
        /* Twenty passes, all storing g_47 & g_28 in g_57 through **l_87. Inside, p_13 < p_13 is 0,
           so l_38 is cleared as well. */
        for (l_81 = 0; (l_81 != 20); l_81++)
        { /* block id: 49 */
            uint32_t *l_101 = &g_28;
            int32_t l_102 = 0xA8E5F853;
            uint16_t *l_103 = &l_38;
            (**l_87) = (((0xB2 > (((*l_103) = ((((safe_mod_func_uint8_t_u_u((((safe_unary_minus_func_int8_t_s((*g_17))) > ((((safe_mul_func_int16_t_s_s(g_2, (0xD2 > ((l_99 , l_100) , p_13)))) , l_101) == &g_30) > g_2)) || 0x2875F205), p_13)) <= l_102) , p_13) < p_13)) , l_38)) , g_47) & g_28);
        }
    }
    /* 0 <= -16 is false, so control passes to the final return with g_47 set to 0. */
    for (g_47 = 0; (g_47 <= (-16)); g_47 = safe_sub_func_uint16_t_u_u(g_47, 9))
    { /* block id: 56 */
        const int16_t l_118 = (-1);
        int32_t *l_119 = (void*)0;
        int32_t *l_120 = (void*)0;
        int32_t *l_121 = &l_99.f0;
        int8_t **l_122 = &g_17;
        int32_t l_146 = 0x6927BAF6;
        int32_t l_149[4][3] = {{0xD0C8DCDB,0x62D4CACF,0x62D4CACF},{0x22C8C089,0xB8CDD756,0xB8CDD756},{0xD0C8DCDB,0x62D4CACF,0},{0xB8CDD756,0x71FFC78F,0x71FFC78F}};
        int i, j;
        /* The product has a factor of 0, so l_99.f0 becomes 0 through l_121 and the else block
           runs. */
        if (((*l_121) = ((safe_mul_func_uint16_t_u_u((safe_div_func_uint8_t_u_u((p_13 > ((safe_lshift_func_int8_t_s_s(0, ((safe_mul_func_int8_t_s_s(0xB4, 0x8E)) & ((safe_mod_func_uint16_t_u_u(g_71.f1, p_13)) & l_118)))) < g_30)), p_13)), 0)) | 0U)))
        { /* block id: 58 */
            int8_t ***l_123 = &l_122;
            (*l_121) = (((*l_123) = l_122) == (l_124 = &g_17));
        }
        else
        { /* block id: 62 */
            /* Steps of 4 allow two passes at most. A nonzero g_71.f2 leaves on the first one, with
               g_28 at 0. */
            for (g_28 = 0; (g_28 != 8); g_28 = safe_add_func_int32_t_s_s(g_28, 4))
            { /* block id: 65 */
                if (g_71.f2)
                    break;
            }
            /* Leaves the g_47 loop, so the code below it in this pass runs for p_13 == 0. */
            if (p_13)
                break;
        }
        /* The comma makes l_146 decide, and it is nonzero, so the first block is taken. The
           discarded part still increments g_28, copies l_100.f2 to g_84 and l_81, and stores 0 or
           1 in g_18 through l_124. */
        if (((l_99.f1 >= ((&g_18 == ((safe_div_func_uint8_t_u_u((safe_mod_func_int8_t_s_s(((**l_124) = (((((*l_43)++) >= (safe_lshift_func_uint8_t_u_u((safe_add_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_s(((void*)0 == l_122), (+(safe_add_func_uint8_t_u_u(((safe_div_func_uint32_t_u_u((l_81 = (g_84 = l_100.f2)), p_13)) != g_57), p_13))))) < p_13), p_13)), p_13))) , 0x16) && p_13)), p_13)), l_99.f0)) , &g_18)) >= 6U)) , l_146))
        { /* block id: 74 */
            for (l_82 = 0; (l_82 != 12); l_82 = safe_add_func_uint32_t_u_u(l_82, 6))
            { /* block id: 77 */
                if (p_13)
                    break;
                /* A nonzero g_84 goes on to the next step, which adds 6, so l_82 reaches 12 after
                   two passes. */
                if (g_84)
                    continue;
            }
            return g_90;
        }
        else
        { /* block id: 82 */
            uint32_t l_150 = 4294967295U;
            if (p_13)
                break;
            l_150--;
        }
    }
    return p_13;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static uint16_t  func_14(int8_t * p_15, uint32_t  p_16)
{ /* block id: 12 */
    int16_t l_32 = 0x440E;
    return l_32;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_71.f0, "g_71.f0", print_hash_value);
    transparent_crc(g_71.f1, "g_71.f1", print_hash_value);
    transparent_crc(g_71.f2, "g_71.f2", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    transparent_crc(g_154, "g_154", print_hash_value);
    /* Covers the whole array, which also takes in the element g_161 points to. The element's value
       is hashed instead of the pointer, since an address would vary between builds. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_162[i][j].f0, "g_162[i][j].f0", print_hash_value);
        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x0932A5AF */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
