/* csmith seed 532, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Pushes scalars, a struct passed by value and aliased pointers through nested expressions, then
   condenses the resulting globals into a CRC. func_1 evaluates func_9 first, as an argument of
   func_2, and then does one more calculation on what func_9 left in g_16 and g_46. Most of the
   state change happens in func_9, which works through pointers to the globals as well as by name.
   main must build the CRC table before hashing, and it hashes the globals only after func_1
   returns. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
   int8_t  f1;
};

union U2 {
   int32_t  f0;
   /* The const member means a whole U2 object cannot be assigned, so l_150 gets its value from an
      initialiser, which sets f0, the first member. */
   const struct S0  f1;
   uint32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_8[3][3] = {{0,0,0},{1,(-3),1},{0,0,0}};
static int32_t g_16 = 0x63AB1943;
/* The pointer is const but its target is not. Writes through g_15 change g_16, so a test of *g_15
   sees what a loop counting in g_16 left behind. */
static int32_t * const g_15 = &g_16;
/* The two elements play different parts: g_19[0] stops the g_16 loop in func_9, while g_19[1] is a
   divisor there and also func_1's return value. */
static uint16_t g_19[2] = {1U,1U};
static const int32_t g_25 = 0xEFA1E1C5;
static uint8_t g_46[4] = {0x15,0x15,0x15,0x15};
static struct S0 g_50 = {7,0};
static int16_t g_60 = 6;
/* Aliases g_46[0], so the byte func_9 stores through l_45 is the one func_1 later reads as *g_72. */
static uint8_t *g_72 = &g_46[0];
static uint8_t **g_71[1][1] = {{&g_72}};
static uint8_t g_92[3] = {0x5D,0x5D,0x5D};
static int16_t g_98 = 0x4C71;
static uint16_t g_116 = 0x7A38;
static int32_t g_127 = 0xA1361802;
static int32_t g_139[1][4] = {{(-1),(-1),(-1),(-1)}};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Returns null when its loop is entered. Because p_5 is reset to 0 before the test 0 <= 3, that
   happens on every call. */
static int32_t * func_2(int8_t  p_3, int32_t  p_4, uint32_t  p_5, int32_t * const  p_6, int32_t * p_7);
/* Each return path yields &g_16, so the effects on globals are what distinguish one path from
   another. p_11 is a copy, and changing it leaves the caller's l_26[0] alone. */
static int32_t * func_9(int32_t * const  p_10, struct S0  p_11, int8_t  p_12, int32_t  p_13, int32_t * p_14);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_8 g_15 g_19 g_16 g_46 g_50.f1 g_50 g_98 g_25 g_116 g_127 g_139 g_72 g_92
 * writes: g_19 g_46 g_16 g_50 g_60 g_71 g_98 g_116 g_139
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    const int32_t *l_24[4][2] = {{&g_25,&g_25},{&g_25,&g_25},{&g_25,&g_25},{&g_25,&g_25}};
    /* 0xE7 becomes -25 in the int8_t field. func_9 copies this element into g_50, and the -25 goes
       on into g_60. */
    struct S0 l_26[4] = {{0x6B42BE19,0xE7},{0x6B42BE19,0xE7},{0x6B42BE19,0xE7},{0x6B42BE19,0xE7}};
    int8_t l_27 = 4;
    int32_t *l_126 = &g_127;
    /* Storing func_2's result through l_144 replaces l_126 with null, so l_126 must not be
       dereferenced after the call. In that call g_19[1]++ completes before func_9 starts, so
       func_9 sees 2. The zero divisors taken from g_8[2][0] are harmless because the safe_mod
       wrappers return the left operand in that case. */
    int32_t **l_144 = &l_126;
    union U2 l_150 = {0xF915BDED};
    uint16_t *l_153 = &g_19[1];
    uint16_t **l_154 = &l_153;
    uint32_t l_155 = 0U;
    int32_t l_156[2];
    int32_t *l_157 = &l_156[0];
    int32_t *l_158 = &g_139[0][1];
    int32_t *l_159 = &g_127;
    int32_t *l_160 = &g_139[0][1];
    int32_t *l_161 = &g_139[0][2];
    int32_t *l_162 = &g_139[0][1];
    int32_t *l_163 = &g_139[0][1];
    int32_t *l_164[2][4] = {{&g_139[0][2],(void*)0,(void*)0,&g_139[0][2]},{(void*)0,&g_139[0][2],(void*)0,(void*)0}};
    uint32_t l_165 = 0x804023D1;
    int i, j;
    for (i = 0; i < 2; i++)
        l_156[i] = 0x988067FC;
    (*l_144) = func_2(g_8[2][0], g_8[2][0], g_8[2][0], func_9(g_15, ((safe_mod_func_uint32_t_u_u((g_19[1]++), (safe_mod_func_int16_t_s_s(((l_24[1][0] = &g_16) == (void*)0), g_8[2][0])))) , l_26[0]), g_8[2][0], l_27, &g_16), l_126);
    /* func_9 has set g_46[0] to 0, so 0 ^ 1 = 1, and 1 / 21 stores 0 in g_16. Then 0 < 0U is 0, 0
       / 0x5D is 0, ~0 is -1, and -1 / 70 truncates to 0 for l_156[0]. */
    l_156[0] = (safe_div_func_int8_t_s_s((~(safe_div_func_uint16_t_u_u((l_150 , (((*g_15) = (safe_div_func_int32_t_s_s(((*g_72) ^ (((*l_154) = l_153) != (void*)0)), g_46[2]))) < l_155)), g_92[2]))), 0x46));
    ++l_165;
    /* The value is 2: the initial 1 plus the increment in the argument list above. */
    return g_19[1];
}


/* ------------------------------------------ */
/* 
 * reads : g_16 g_50.f1 g_127 g_19 g_15 g_139
 * writes: g_50.f1 g_19 g_98 g_139
 */
static int32_t * func_2(int8_t  p_3, int32_t  p_4, uint32_t  p_5, int32_t * const  p_6, int32_t * p_7)
{ /* block id: 66 */
    int32_t *l_128 = (void*)0;
    int8_t *l_129 = &g_50.f1;
    uint8_t **l_132 = &g_72;
    uint16_t *l_133 = (void*)0;
    uint16_t *l_134 = &g_19[1];
    int16_t *l_137 = &g_98;
    int32_t *l_138 = &g_139[0][1];
    struct S0 l_141 = {0x0C446B92,0xD0};
    struct S0 *l_142 = &l_141;
    int32_t **l_143 = &l_138;
    /* The first pass returns l_128, which is null, before any global is touched. */
    for (p_5 = 0; (p_5 <= 3); p_5 += 1)
    { /* block id: 69 */
        return l_128;
    }
    if (p_5)
        goto lbl_140;
lbl_140:
    (*l_138) |= (((*l_129) |= g_16) | ((safe_rshift_func_int16_t_s_s(((*l_137) = (((*p_7) == (((*l_134) |= ((void*)0 == l_132)) >= (safe_lshift_func_int8_t_s_u((0xE182C0C4 > (*g_15)), 4)))) , g_16)), p_4)) <= 1U));
    (*l_143) = &p_4;
    return &g_16;
}


/* ------------------------------------------ */
/* 
 * reads : g_8 g_19 g_16 g_46 g_50.f1 g_15 g_50 g_98 g_25 g_116
 * writes: g_46 g_16 g_50 g_60 g_71 g_19 g_98 g_116
 */
static int32_t * func_9(int32_t * const  p_10, struct S0  p_11, int8_t  p_12, int32_t  p_13, int32_t * p_14)
{ /* block id: 3 */
    uint32_t l_30 = 0xE6A4137D;
    int32_t l_44 = (-1);
    uint8_t **l_93 = (void*)0;
    for (p_13 = 0; (p_13 <= 29); p_13 = safe_add_func_int16_t_s_s(p_13, 2))
    { /* block id: 6 */
        /* Set afresh on each pass and never zero, so the test of l_43 near the end of the body
           returns during the first pass, while p_13 is still 0. */
        uint32_t l_43 = 0x2601C8D5;
        uint8_t *l_45 = &g_46[0];
        uint8_t **l_63 = &l_45;
        int16_t *l_64 = &g_60;
        struct S0 l_99 = {-10,-6};
        int32_t l_120 = (-2);
        int32_t l_121 = 0xC6425F0F;
        int32_t **l_125 = (void*)0;
        /* The left side compares a 0-or-1 result with >= 0, so the branch is always taken and the
           condition matters for its stores. On the first pass 0 >= 0 gives 1, and 1 / g_19[1] = 1
           / 2 puts 0 in l_44. Shifting g_8[2][0] = 0 then stores 0 in g_46[0]. */
        if (((l_30 , ((((safe_mul_func_uint8_t_u_u(((*l_45) = ((safe_lshift_func_uint16_t_u_s(g_8[2][0], (p_11.f1 && (l_44 = (safe_div_func_uint8_t_u_u((p_13 >= (safe_mod_func_uint8_t_u_u(0U, l_43))), g_19[1])))))) & (-10))), l_43)) & l_30) && g_19[1]) >= 0)) || 0x07903899))
        { /* block id: 9 */
            struct S0 *l_48 = (void*)0;
            struct S0 *l_49 = &g_50;
            /* The global itself is the counter, so its old value is lost. g_19[0] is 1, so the
               break leaves g_16 at 0; running to the end would leave 2 and trigger the *g_15 break
               further down. */
            for (g_16 = 0; (g_16 <= 1); g_16 += 1)
            { /* block id: 12 */
                int32_t *l_47 = &l_44;
                int i;
                /* Redirects only the local copy of the pointer; the caller's argument is
                   unaffected. */
                p_14 = l_47;
                if (g_19[g_16])
                    break;
            }
            (*l_49) = p_11;
        }
        else
        { /* block id: 17 */
            int16_t *l_58 = (void*)0;
            int16_t *l_59 = &g_60;
            int32_t l_61 = 0x6FEF6F1A;
            int32_t *l_62 = &g_50.f0;
            (*p_10) &= (safe_add_func_uint32_t_u_u(((!(&g_46[3] == l_45)) >= (safe_div_func_uint8_t_u_u((safe_div_func_int32_t_s_s((((*l_59) = g_46[1]) && (-2)), (((((*l_62) = l_61) , &g_50) != &p_11) , (-8)))), 0x4A))), l_30));
        }
        /* The comparison is unsigned. g_60 receives -25, which converts to 0xFFFFFFE7, and
           0xE6A4137D is below that, so this branch is taken. g_50 must already hold p_11 here,
           since its initial f1 of 0 would make the test false. */
        if (((g_46[0] | (((*l_63) = l_45) != (void*)0)) , (l_30 < ((*l_64) = g_50.f1))))
        { /* block id: 24 */
            int8_t l_77[1];
            int32_t *l_78 = &g_16;
            int i;
            for (i = 0; i < 1; i++)
                l_77[i] = 0x92;
            /* Leaves the outer p_13 loop, not just this block. With g_16 at 0 it is not taken. */
            if ((*g_15))
                break;
            if ((!(*g_15)))
            { /* block id: 26 */
                uint8_t **l_70[3];
                uint16_t *l_73 = &g_19[0];
                int32_t * const l_76 = &g_16;
                int i;
                for (i = 0; i < 3; i++)
                    l_70[i] = (void*)0;
                /* Run for its side effects: g_71[0][0] becomes null, and null != null stores 0 in
                   g_19[0]. The divisor *l_76 is 0, which the safe_div wrapper handles by returning
                   its left operand. The comma then yields *g_15 = 0, so l_77[0] is unchanged. */
                l_77[0] |= ((safe_div_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u(((*l_73) = ((p_11 , l_70[0]) != (g_71[0][0] = (void*)0))), ((safe_rshift_func_int16_t_s_u((((p_11 , l_76) == (void*)0) & l_44), (*l_76))) ^ g_8[2][1]))), (*l_76))) , (*g_15));
            }
            else
            { /* block id: 30 */
                return l_78;
            }
        }
        else
        { /* block id: 33 */
            uint16_t l_82 = 0xDCF6;
            /* -9 already fails the test >= -3, so what this loop does is set g_16 to -9, which the
               XOR below reads through p_10. */
            for (g_16 = (-9); (g_16 >= (-3)); g_16++)
            { /* block id: 36 */
                uint8_t * const l_91 = &g_92[2];
                uint8_t * const *l_90 = &l_91;
                uint8_t * const **l_89 = &l_90;
                int32_t *l_94 = &l_44;
                int32_t **l_95 = &l_94;
                (*l_94) = (+((l_82 , (((p_11.f0 <= (safe_lshift_func_int8_t_s_u(((safe_mod_func_int8_t_s_s((g_50 , ((safe_lshift_func_int16_t_s_u((((*l_89) = &g_72) == l_93), 6)) > p_11.f0)), p_12)) , p_11.f0), 4))) ^ (*g_15)) >= l_82)) >= l_43));
                (*l_94) &= (*g_15);
                (*l_95) = &g_16;
            }
            /* Counting from 15 down to -13 makes 29 passes. *p_10 stays constant, so the XORs
               cancel in pairs and g_98 ends up XORed with it once. */
            for (p_11.f0 = 15; (p_11.f0 >= (-13)); p_11.f0--)
            { /* block id: 44 */
                g_98 ^= (*p_10);
            }
        }
        /* The comma discards l_99, so l_43 alone decides. */
        if ((l_99 , l_43))
        { /* block id: 48 */
            return &g_16;
        }
        else
        { /* block id: 50 */
            uint8_t *l_104 = &g_92[2];
            uint16_t *l_109 = (void*)0;
            int32_t *l_117 = &l_44;
            (*l_117) = (safe_div_func_int8_t_s_s((safe_mul_func_int16_t_s_s((l_104 != ((safe_div_func_uint16_t_u_u((g_116 ^= (p_13 != ((((((((safe_mul_func_uint16_t_u_u((g_19[1]++), (safe_mod_func_uint16_t_u_u(((((safe_rshift_func_uint8_t_u_s(1U, 7)) || ((*g_15) = (l_109 == (void*)0))) , p_12) | p_13), 65535U)))) , 0xC5CB2EA7) || 0x198010E0) < g_25) < l_99.f1) ^ g_25) ^ l_44) == 1U))), 0xCCF6)) , (void*)0)), p_11.f1)), p_13));
            for (l_30 = 0; (l_30 == 21); l_30++)
            { /* block id: 57 */
                uint16_t l_122 = 1U;
                if ((*p_14))
                    break;
                --l_122;
                if (l_122)
                    continue;
            }
        }
        p_14 = &l_44;
    }
    return &g_16;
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
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_8[i][j], "g_8[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_16, "g_16", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_19[i], "g_19[i]", print_hash_value);
    }
    transparent_crc(g_25, "g_25", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_46[i], "g_46[i]", print_hash_value);
    }
    /* The struct is hashed field by field, which keeps padding bytes out of the checksum. */
    transparent_crc(g_50.f0, "g_50.f0", print_hash_value);
    transparent_crc(g_50.f1, "g_50.f1", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_92[i], "g_92[i]", print_hash_value);
    }
    transparent_crc(g_98, "g_98", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_139[i][j], "g_139[i][j]", print_hash_value);
        }
    }
    /* The XOR with all ones is the usual final inversion of a CRC-32, so it has to follow the last
       transparent_crc call. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xDA290743 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
