/* csmith bit-field seed 507, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs one fixed mix of bit-field, union, pointer and wrapped integer operations over global
   variables, with no input, then folds the final values of those globals into a single CRC. These
   macro lines define the safe_* functions that the expressions call. main seeds the checksum,
   calls func_1 and hashes the globals; func_1 calls func_8, which calls func_11 twice. The three
   share state through globals, often reached by pointers such as g_80 or g_17 and not by name. A
   changed constant, loop bound or hash order can change the checksum, so the expected value at the
   end belongs to exactly this code. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* f0 and f2 are as wide as unsigned int itself, the most C allows for such a field, so they
      keep values modulo 65536; f1 keeps 3 bits. */
   unsigned int f0 : 16;
   unsigned int f1 : 3;
   unsigned int f2 : 16;
   /* With a const member a struct S0 can't be assigned as a whole; g_73 gets this value from its
      initializer, and func_11 copies the pointer g_72 instead. */
   const int32_t  f3;
};

union U1 {
   int8_t * f0;
   int32_t  f1;
};

union U2 {
   /* f0 and f1 are the unsigned and the signed view of one byte: 246 stored in f0 reads as -10
      through f1, while 0x11 reads as 17 through both. */
   uint8_t  f0;
   int8_t  f1;
   int8_t * f2;
   uint32_t  f3;
};

union U3 {
   int32_t  f0;
};

union U4 {
   uint32_t  f0;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2[2] = {0,0};
static int32_t g_5 = 0xF644ACCB;
static union U3 g_14 = {0x51C6076F};
/* Also the loop counter of func_11 and the target of g_80, so each call of func_11 overwrites what
   was stored here before. */
static int32_t g_18 = 3;
static int32_t *g_17[4][2] = {{&g_18,&g_18},{&g_18,&g_18},{&g_18,&g_18},{&g_18,&g_18}};
static int32_t *g_20[1] = {(void*)0};
static union U4 g_22 = {0U};
static union U4 *g_21[4] = {&g_22,&g_22,&g_22,&g_22};
static uint32_t g_46 = 0x160DD4F9;
/* 0x9F is 159, beyond int8_t, and is held as -97. */
static int8_t g_55 = 0x9F;
static union U1 g_58 = {0};
/* The 16-bit fields wrap the negative values: -992 becomes 64544 and -7724 becomes 57812, and
   these are the numbers hashed. */
static struct S0 g_73 = {-992,0,-7724,0x09842105};
static struct S0 *g_72 = &g_73;
static union U2 g_77 = {0x11};
static int32_t *g_80 = &g_18;
static int32_t **g_116 = &g_17[0][0];
static int32_t *** const g_115 = &g_116;
static int32_t *** const *g_114 = &g_115;
static int16_t g_131 = 1;


/* --- FORWARD DECLARATIONS --- */
static int16_t  func_1(void);
static int32_t * func_8(int32_t * p_9);
static int32_t * func_11(union U3  p_12, const union U2  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_14 g_21 g_5 g_18 g_46 g_22.f0 g_14.f0 g_58 g_55 g_72 g_77 g_77.f0 g_114 g_73.f1 g_73.f0 g_131 g_80 g_116
 * writes: g_2 g_5 g_17 g_20 g_18 g_46 g_55 g_72 g_80 g_22.f0 g_114 g_131 g_14.f0
 */
static int16_t  func_1(void)
{ /* block id: 0 */
    int32_t l_98 = 0x626FBE56;
    uint32_t l_111 = 0U;
    int32_t l_156 = 0xCC78C8CD;
    union U3 l_158 = {0x5124C238};
    const union U2 l_159[3] = {{0x9D},{0x9D},{0x9D}};
    int i;
    /* The != test depends on the step hitting 3 exactly, as 21, 12, 3 does; another start or step
       could run past it. */
    for (g_2[0] = 21; (g_2[0] != 3); g_2[0] = safe_sub_func_int32_t_s_s(g_2[0], 9))
    { /* block id: 3 */
        int16_t l_109 = 0x0C55;
        union U4 l_150 = {0xD53BA19E};
        union U2 l_155 = {0xAD};
        uint32_t l_157 = 0x028E1C96;
        /* Makes 18 calls of func_8, for g_5 from 0 down to -17, and leaves g_5 at -18. func_11
           reads this global during the calls. */
        for (g_5 = 0; (g_5 > (-18)); --g_5)
        { /* block id: 6 */
            int32_t *l_10 = (void*)0;
            int32_t l_92 = 0x6A0D2C13;
            int32_t *l_93 = (void*)0;
            int32_t *l_94 = &g_18;
            int32_t *l_95 = &g_18;
            int32_t *l_96 = &g_18;
            int32_t *l_97 = &g_18;
            int32_t *l_99 = (void*)0;
            int32_t l_100 = (-1);
            int32_t *l_101 = &l_92;
            int32_t *l_102 = &g_18;
            int32_t *l_103 = &g_18;
            int32_t *l_104 = &l_92;
            int32_t *l_105 = &g_18;
            int32_t *l_106 = &l_100;
            int32_t *l_107 = &g_18;
            int32_t *l_108 = &l_92;
            int32_t *l_110[1];
            int32_t *** const **l_117 = &g_114;
            int i;
            for (i = 0; i < 1; i++)
                l_110[i] = &l_98;
            /* func_8 ends with &g_2[1], which lands here; by then func_11 has set the neighbour
               g_17[2][0] to &g_2[0]. */
            g_17[2][1] = func_8(l_10);
            /* l_111 starts at 0, so the first decrement wraps to 4294967295 and the 18th leaves
               4294967278. */
            --l_111;
            (*l_101) = (((*l_117) = g_114) == (void*)0);
        }
        for (l_98 = 1; (l_98 >= 0); l_98 -= 1)
        { /* block id: 71 */
            int32_t l_124[4];
            /* Lets the long expression below store into g_131 on its way. The shift count 3157 is
               out of range, so 0x48 comes back unshifted; the later steps reduce to 1, g_131
               becomes 1, and 1 * 0x66D7 = 26327 goes through g_80 into g_18. */
            int16_t *l_132 = &g_131;
            union U2 l_135[2] = {{1U},{1U}};
            int8_t l_145[2];
            int i, j;
            for (i = 0; i < 4; i++)
                l_124[i] = 1;
            for (i = 0; i < 2; i++)
                l_145[i] = 1;
            (*g_80) = (safe_mul_func_int16_t_s_s(((*l_132) = ((safe_lshift_func_int16_t_s_u((((safe_div_func_int16_t_s_s(l_124[0], (safe_div_func_uint16_t_u_u(g_5, (safe_sub_func_int16_t_s_s(((safe_rshift_func_int8_t_s_s(0x48, (((l_124[0] != 0xB78C740E) , l_98) , l_109))) >= 0xF7), 1U)))))) && g_73.f1) <= g_73.f0), g_2[1])) && g_131)), 0x66D7));
            /* The first pass returns, so func_1 ends with g_46 at 0, g_2[0] at 21 and g_14.f0 at
               its initial value, and main hashes them like that. */
            for (g_46 = 0; (g_46 <= 1); g_46 += 1)
            { /* block id: 76 */
                return g_55;
            }
            for (g_14.f0 = 1; (g_14.f0 >= 0); g_14.f0 -= 1)
            { /* block id: 81 */
                union U2 *l_136 = &l_135[1];
                int32_t l_149 = 0xB716CAE9;
                int32_t ** const *l_152[3][2] = {{&g_116,&g_116},{&g_116,&g_116},{&g_116,&g_116}};
                int32_t ** const **l_151 = &l_152[1][0];
                int i, j;
                l_149 &= (safe_div_func_int8_t_s_s((((*l_136) = l_135[1]) , (safe_mod_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((safe_lshift_func_uint8_t_u_u((((safe_sub_func_uint32_t_u_u(l_145[0], ((*g_80) <= (!(safe_rshift_func_int8_t_s_s(l_98, l_98)))))) || 0x75) || 0x26CF), 4)), 8)), l_109))), l_111));
                (*g_80) = l_109;
                (*g_80) |= (l_150 , (((l_156 &= (((void*)0 == l_151) , (safe_add_func_uint8_t_u_u((l_155 , l_155.f1), g_22.f0)))) & 0x77BD324C) == l_157));
            }
        }
    }
    (*g_116) = func_11(l_158, l_159[2]);
    return l_158.f0;
}


/* ------------------------------------------ */
/* 
 * reads : g_14 g_21 g_5 g_18 g_2 g_46 g_22.f0 g_14.f0 g_58 g_55 g_72 g_77 g_77.f0
 * writes: g_17 g_20 g_18 g_46 g_55 g_72 g_80 g_22.f0
 */
static int32_t * func_8(int32_t * p_9)
{ /* block id: 7 */
    /* That f0 is nonzero matters: func_11 tests it to leave its counting loop early. */
    const union U2 l_15[1][3] = {{{246U},{246U},{246U}}};
    int32_t **l_76 = &g_17[1][0];
    union U3 l_78 = {0};
    int32_t **l_79[1];
    uint32_t l_85 = 0x750A3B4B;
    int i, j;
    for (i = 0; i < 1; i++)
        l_79[i] = &g_20[0];
lbl_81:
    (*l_76) = func_11(g_14, l_15[0][0]);
    /* The comma drops g_77 and passes l_78. Unions go by value, so func_11 can count in p_12
       without touching l_78 or g_14. The result, &g_18, lands in g_17[1][0] and g_80 alike. */
    g_80 = ((*l_76) = func_11((g_77 , l_78), g_77));
    /* No value is greater than itself, so the else arm runs and the jump back is not taken. */
    if ((g_46 > g_46))
    { /* block id: 48 */
        if (g_77.f0)
            goto lbl_81;
    }
    else
    { /* block id: 50 */
        int32_t l_84 = 0;
        /* The parameter is uint8_t, so just the low byte of g_46 counts: 0xF9 - 1 = 0xF8, or 248. */
        l_84 |= (safe_sub_func_uint8_t_u_u(g_46, 1U));
        l_85++;
    }
    for (l_85 = 14; (l_85 != 13); --l_85)
    { /* block id: 56 */
        /* g_22.f0 is unsigned, so -20 becomes 4294967276 and the test against 49 fails at once.
           The return inside is passed over, func_8 goes on to return &g_2[1], and g_22.f0 keeps
           4294967276 for the checksum. */
        for (g_22.f0 = (-20); (g_22.f0 <= 49); g_22.f0++)
        { /* block id: 59 */
            return &g_2[0];
        }
    }
    return &g_2[1];
}


/* ------------------------------------------ */
/* 
 * reads : g_21 g_5 g_18 g_2 g_46 g_22.f0 g_14.f0 g_58 g_55 g_72
 * writes: g_17 g_20 g_18 g_46 g_55 g_72
 */
static int32_t * func_11(union U3  p_12, const union U2  p_13)
{ /* block id: 8 */
    int32_t *l_16 = &g_5;
    int32_t **l_19[4][1];
    int32_t *l_75 = &g_18;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_19[i][j] = &l_16;
    }
    g_20[0] = (g_17[1][0] = l_16);
    /* Resets p_12.f0, so the value passed in for it has no effect on the result. */
    for (p_12.f0 = 0; (p_12.f0 <= 1); p_12.f0 += 1)
    { /* block id: 13 */
        union U4 *l_23 = &g_22;
        struct S0 l_26[1] = {{-13757,0,6055,1}};
        const union U1 l_59 = {0};
        int i;
        /* g_18 must be signed here: the loop ends when it reaches -1. */
        for (g_18 = 1; (g_18 >= 0); g_18 -= 1)
        { /* block id: 16 */
            uint32_t l_27 = 0x08CDAC36;
            int i, j;
            l_23 = g_21[3];
            /* The comparison gives 0 or 1, and either one shifted right by 1 is 0, so l_27 is 0xF8
               each time. */
            l_27 = ((safe_rshift_func_uint8_t_u_u((p_13.f1 > ((l_26[0] , g_5) > p_12.f0)), (1 == 1U))) | 0xF8);
        }
        for (g_18 = 0; (g_18 <= 1); g_18 += 1)
        { /* block id: 22 */
            int32_t l_64 = 0xC96F5CA2;
            int32_t ***l_69 = &l_19[1][0];
            int32_t ****l_68 = &l_69;
            /* f0 starts as -13757 modulo 65536 = 51779, and OR can only set bits, so the first arm
               is taken. With p_13.f1 at -10 the field becomes 0xCA43 | 0xFFF6 = 0xFFF7. */
            if ((l_26[0].f0 |= p_13.f1))
            { /* block id: 24 */
                int8_t *l_53 = (void*)0;
                int8_t *l_54 = &g_55;
                uint16_t l_56 = 1U;
                int32_t l_57 = (-7);
                int i, j;
                /* p_12.f0 is 0 or 1, which picks row 2 or 3 and stays inside the four rows of
                   g_17. */
                g_20[0] = (g_17[(p_12.f0 + 2)][g_18] = &g_2[0]);
                /* The callers pass 246, 17 and 0x9D, so the loop stops here with g_18 at 0. The
                   expression below, which increments g_46 and writes g_55, needs p_13.f0 to be 0. */
                if (p_13.f0)
                    break;
                l_57 = ((safe_sub_func_uint16_t_u_u(((safe_add_func_uint8_t_u_u((safe_lshift_func_int8_t_s_s((p_12.f0 != 0xA54F), ((*l_54) = ((safe_div_func_int8_t_s_s((safe_mul_func_uint8_t_u_u((safe_mod_func_int16_t_s_s((safe_mul_func_uint8_t_u_u(g_18, (g_2[1] ^ (safe_div_func_int32_t_s_s(((safe_mul_func_uint8_t_u_u((++g_46), (safe_add_func_uint8_t_u_u((safe_sub_func_uint32_t_u_u(0x93A29ADD, l_26[0].f2)), p_13.f0)))) > g_22.f0), 0xBB4D05C4))))), (-1))), g_2[0])), 0x13)) , 1)))), g_5)) >= g_14.f0), 65535U)) & l_56);
            }
            else
            { /* block id: 31 */
                int8_t *l_65[2];
                int32_t l_66 = 0xE22E7E12;
                int32_t l_67 = 0x4CAE1FAD;
                int i;
                for (i = 0; i < 2; i++)
                    l_65[i] = &g_55;
                l_67 &= ((g_58 , l_59) , ((safe_sub_func_uint8_t_u_u(g_5, (g_55 |= (l_66 |= (safe_add_func_uint32_t_u_u((g_2[0] , p_12.f0), l_64)))))) & p_13.f1));
            }
            (*l_68) = &l_19[1][0];
        }
    }
    /* Three passes, at 0, 9 and 18; 27 ends the loop. */
    for (p_12.f0 = 0; (p_12.f0 <= 18); p_12.f0 = safe_add_func_int16_t_s_s(p_12.f0, 9))
    { /* block id: 41 */
        struct S0 **l_74 = &g_72;
        (*l_74) = g_72;
    }
    return l_75;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Sets the start value of the checksum, so it must come before the first transparent_crc. */
    crc32_gentab();
    func_1();
    /* A CRC depends on the order of its input, so these calls can't be reordered without changing
       the result. */
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2[i], "g_2[i]", print_hash_value);
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_14.f0, "g_14.f0", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    /* The sign is extended first: -97 is hashed as 0xFFFFFF9F. */
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_73.f0, "g_73.f0", print_hash_value);
    transparent_crc(g_73.f1, "g_73.f1", print_hash_value);
    transparent_crc(g_73.f2, "g_73.f2", print_hash_value);
    transparent_crc(g_73.f3, "g_73.f3", print_hash_value);
    transparent_crc(g_77.f0, "g_77.f0", print_hash_value);
    transparent_crc(g_77.f1, "g_77.f1", print_hash_value);
    transparent_crc(g_131, "g_131", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x78AB84B2 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
