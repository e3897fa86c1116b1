/* csmith seed 3159, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Sets up a web of globals and pointers, runs func_1 on it and hashes the final values for
   comparison with one expected checksum. func_1 is built as a loop counting g_2 downwards, whose
   body calls func_5, which in turn calls func_13 to refresh a struct copied from g_41. With the
   start value given here the loop test fails on entry, so g_2 becomes 0 and the other hashed
   globals keep their initial values. Several pointers alias globals, notably g_68 and the pair
   g_103 and g_104, so a write to the target is visible through them. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int32_t, 32, INT32_MIN, INT32_MAX, long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   uint32_t  f0;
   int32_t  f1;
   uint8_t  f2;
};

/* Contains an S0 by value, so g_41.f0.f2 and g_41.f1 are separate uint8_t fields and assigning an
   S1 copies both levels. */
struct S1 {
   struct S0  f0;
   uint8_t  f1;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x94A18885;
/* Element 2 supplies the arguments of func_5 and is also read there directly. Its f1 of 0 and f2
   of 1 decide several of the worked results below. */
static struct S0 g_9[3] = {{4294967291U,0,1U},{4294967291U,0,1U},{4294967291U,0,1U}};
static uint16_t g_22 = 65531U;
static int8_t g_26 = (-1);
/* 0x86 is 134, beyond int8_t, and is stored as -122. */
static int8_t g_27 = 0x86;
static int8_t g_35 = (-1);
static struct S1 g_41 = {{9U,2,1U},0x46};
static int32_t g_51 = 0x49123D22;
/* Aliases the f2 of the last g_9 element, so *g_68 reads 1 for as long as that field is unchanged. */
static uint8_t *g_68 = &g_9[2].f2;
static uint32_t g_71 = 0x59947D9B;
static int8_t g_89 = (-8);
static int32_t g_91 = (-1);
static uint8_t g_94 = 255U;
static int32_t *g_104 = &g_2;
/* Two levels of indirection: **g_103 and *g_104 both read g_2, the counter of the loop in func_1. */
static int32_t **g_103 = &g_104;
static uint8_t g_130 = 247U;
static int32_t g_162 = (-4);
static uint32_t g_163[3] = {0x7F1D446C,0x7F1D446C,0x7F1D446C};
static int8_t g_186 = 0x94;
static uint16_t g_187 = 0x1D2A;
static int32_t g_206 = 0x926699BE;
static uint32_t g_207[2][3] = {{0U,0xCD6A9AA8,0U},{0U,0xCD6A9AA8,0U}};


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Works on a private copy of p_6 but publishes through g_22, g_26, g_27, g_35 and g_51. Both of
   its return statements yield a uint8_t field, so the result lies between 0 and 255 despite the
   uint32_t type. */
static uint32_t  func_5(struct S0  p_6, uint8_t  p_7, int16_t  p_8);
/* Returns a copy of g_41 taken after its own changes, so later writes to g_41 do not affect the
   caller's struct. It also reuses g_26 and g_22 as loop counters, which destroys the values func_5
   stored in them just before the call. */
static struct S1  func_13(int8_t  p_14, int32_t  p_15, uint32_t  p_16, const uint32_t  p_17, int32_t  p_18);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_9 g_35 g_26 g_22 g_41 g_94 g_103 g_89 g_104 g_71 g_51 g_130 g_68 g_163 g_187 g_207
 * writes: g_2 g_22 g_26 g_27 g_35 g_41 g_51 g_94 g_71 g_130 g_89 g_91 g_163 g_187 g_207
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* The value of func_1 comes from g_2, read through g_104 or g_103, except on the path that
       returns g_26. main ignores it and hashes the globals instead. */
    uint8_t l_115 = 0xC3;
    int32_t l_129 = 1;
    uint8_t *l_135 = &g_94;
    int32_t l_182 = (-2);
    /* The start value is tested before the first pass: 0 <= -24 is false, so control goes to the
       final return with g_2 at 0. Inside the body g_2 would be -24 or lower, so tests on *g_104
       there would be true. */
    for (g_2 = 0; (g_2 <= (-24)); g_2--)
    { /* block id: 3 */
        int16_t l_10 = 0xDDA3;
        struct S1 l_105[3] = {{{5U,0xE2A66278,255U},0x03},{{5U,0xE2A66278,255U},0x03},{{5U,0xE2A66278,255U},0x03}};
        int16_t *l_136 = &l_10;
        int32_t l_137 = (-1);
        int32_t l_161[1];
        int i;
        for (i = 0; i < 1; i++)
            l_161[i] = 3;
        /* The uint32_t result forces -10 to unsigned, so the comparison is against 4294967286. As
           func_5 yields at most 255, the else arm is the one selected. */
        if ((func_5(g_9[2], g_9[2].f2, l_10) >= (-10)))
        { /* block id: 49 */
            return g_26;
        }
        else
        { /* block id: 51 */
            int32_t *l_106 = &g_51;
            int8_t l_121 = 2;
            /* Here -22 is not 1, so the loop amounts to setting g_26 to -22. */
            for (g_26 = (-22); (g_26 == 1); ++g_26)
            { /* block id: 54 */
                int16_t l_80[2][4] = {{0x13E6,0x083B,0x13E6,0x13E6},{0x083B,0x083B,0x8490,0x083B}};
                int32_t *l_81 = &g_51;
                int32_t *l_82 = &g_51;
                int32_t l_83 = 9;
                int32_t *l_84 = &g_51;
                int32_t *l_85 = &g_51;
                int32_t *l_86 = (void*)0;
                int32_t *l_87 = &l_83;
                int32_t *l_88 = &g_51;
                int32_t *l_90 = &l_83;
                int32_t *l_92 = &g_51;
                int32_t *l_93 = &g_91;
                int i, j;
                g_94--;
            }
            (*l_106) = (safe_rshift_func_int8_t_s_u((((safe_lshift_func_uint16_t_u_u((((safe_add_func_int8_t_s_s((g_103 == &g_104), ((l_105[0] , (void*)0) == (void*)0))) , (void*)0) != (void*)0), 15)) != g_89) , 0x15), 0));
            /* The test 0 >= 32 fails at once, which leaves g_41.f1 at 0. */
            for (g_41.f1 = 0; (g_41.f1 >= 32); g_41.f1 = safe_add_func_uint8_t_u_u(g_41.f1, 2))
            { /* block id: 60 */
                struct S1 *l_119 = &l_105[0];
                struct S1 **l_118 = &l_119;
                int32_t l_120 = (-9);
                l_120 ^= (safe_div_func_int32_t_s_s(((safe_mod_func_uint8_t_u_u(((((safe_add_func_uint16_t_u_u((l_115 , ((safe_lshift_func_uint16_t_u_u(g_22, 15)) || 0)), ((&g_41 == ((*l_118) = &g_41)) > (**g_103)))) <= l_105[0].f0.f0) != l_115) == (*g_104)), 0x71)) , (**g_103)), g_26));
                if (l_121)
                    break;
            }
            /* g_71 is unsigned, so -26 becomes 4294967270. That is not below 17, and the variable
               keeps this large value. */
            for (g_71 = (-26); (g_71 < 17); g_71 = safe_add_func_int32_t_s_s(g_71, 2))
            { /* block id: 67 */
                int32_t *l_128[2][4] = {{&g_51,&g_91,&g_51,&g_91},{&g_51,&g_91,&g_51,&g_91}};
                int i, j;
                (*l_106) = (**g_103);
                l_129 ^= (safe_add_func_int16_t_s_s(l_105[0].f0.f0, (safe_add_func_uint8_t_u_u((*l_106), 0))));
                ++g_130;
            }
        }
        /* l_135 points to g_94, not g_130, so l_10 receives 1. The left part of the second
           argument is dropped by the comma, and 65535 is -1 as int16_t. The product is -1, which
           is nonzero, so the first arm is taken. */
        if ((safe_mul_func_int16_t_s_s(((*l_136) = (l_135 != (l_105[0].f1 , &g_130))), ((l_137 ^ 0x6879) , 65535U))))
        { /* block id: 74 */
            uint16_t l_141 = 0xD187;
            int32_t *l_142 = &g_91;
            int32_t l_145 = 0xEBDF65D5;
            int32_t l_159 = 4;
            int32_t l_166 = 0x81B4F394;
            int32_t l_183 = 0x3504CD9E;
            int32_t l_184 = 4;
            int32_t l_185 = 0x1C85B538;
            /* Counts from 13 down to -1, which is 15 passes, and leaves g_89 at -2. The constant
               stored in l_141 is cut to its low 16 bits, 0xDD0D. */
            for (g_89 = 13; (g_89 > (-2)); g_89--)
            { /* block id: 77 */
                int32_t *l_140[3];
                int i;
                for (i = 0; i < 3; i++)
                    l_140[i] = (void*)0;
                l_141 = 0x9CC6DD0D;
            }
            /* The AND with a uint8_t cannot exceed 255, so it differs from 0x4AFF and the right
               side is 1. The result is therefore 1 just when *g_68 is 0; with *g_68 at 1 it is 0. */
            l_137 = ((*g_68) < ((l_105[0].f0.f1 & (*g_68)) != 0x4AFF));
            /* Assigns and tests in one step. l_105[0].f0.f0 is 5, so g_91 becomes 5 and this arm
               runs, where g_91 is then overwritten with a constant. */
            if (((*l_142) = l_105[0].f0.f0))
            { /* block id: 82 */
                struct S0 *l_144 = (void*)0;
                struct S0 **l_143 = &l_144;
                int32_t *l_146 = &l_129;
                int32_t *l_147 = &g_91;
                int32_t *l_148 = &l_129;
                int32_t *l_149 = &g_51;
                int32_t *l_150 = &g_51;
                int32_t *l_151 = &g_91;
                int32_t *l_152 = &l_145;
                int32_t *l_153 = &g_91;
                int32_t *l_154 = &l_137;
                int32_t *l_155 = &l_137;
                int32_t *l_156 = &l_145;
                int32_t *l_157 = &g_51;
                int32_t *l_158 = (void*)0;
                int32_t *l_160[3][4] = {{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2}};
                int i, j;
                (*l_143) = &g_9[0];
                (*l_142) = 0xA25EAEA3;
                /* One decrement takes this element from 0x7F1D446C to 0x7F1D446B; its two
                   neighbours are untouched. */
                --g_163[2];
            }
            else
            { /* block id: 86 */
                int32_t *l_167 = &g_91;
                int32_t *l_168 = (void*)0;
                int32_t *l_169 = &g_91;
                int32_t *l_170 = &g_91;
                int32_t *l_171 = &l_145;
                int32_t *l_172 = &l_137;
                int32_t *l_173 = (void*)0;
                int32_t l_174 = (-1);
                int32_t *l_175 = &l_161[0];
                int32_t *l_176 = &l_161[0];
                int32_t *l_177 = &g_162;
                int32_t *l_178 = &l_129;
                int32_t *l_179 = (void*)0;
                int32_t *l_180 = &g_91;
                int32_t *l_181[2][1];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_181[i][j] = &l_161[0];
                }
                --g_187;
            }
            /* Both inner arms lead here, so taking this branch ends func_1 with the current g_2
               and not just the current pass. */
            return (*g_104);
        }
        else
        { /* block id: 90 */
            if ((**g_103))
                break;
        }
        if ((g_22 <= l_105[0].f0.f0))
        { /* block id: 93 */
            int32_t *l_190 = &l_182;
            int32_t *l_191 = &l_137;
            int32_t *l_192 = &l_161[0];
            int32_t *l_193 = &l_161[0];
            int32_t *l_194 = &g_91;
            int32_t *l_195[1];
            uint32_t l_196[2][2] = {{0x3C69C585,0x3C69C585},{0x3C69C585,0x3C69C585}};
            int i, j;
            for (i = 0; i < 1; i++)
                l_195[i] = &g_162;
            if ((**g_103))
                break;
            ++l_196[0][1];
            if ((*g_104))
                continue;
            if ((*g_104))
                break;
        }
        else
        { /* block id: 98 */
            int32_t l_199 = 0xB7989F28;
            l_199 ^= (*g_104);
        }
        /* The counter is a field of g_41, so its last value stays in the global. Left to finish,
           it takes 0, 7, 14 and 21 and stops at 28; a nonzero g_2 ends it on the first pass. */
        for (g_41.f0.f2 = 0; (g_41.f0.f2 <= 26); g_41.f0.f2 = safe_add_func_uint8_t_u_u(g_41.f0.f2, 7))
        { /* block id: 103 */
            int32_t l_202 = 0;
            int32_t *l_203 = (void*)0;
            int32_t *l_204 = &g_51;
            int32_t *l_205[1];
            int i;
            for (i = 0; i < 1; i++)
                l_205[i] = &g_91;
            /* This element starts at 0 and is unsigned, so the first decrement wraps it to
               4294967295. */
            --g_207[1][0];
            if ((**g_103))
                break;
        }
    }
    /* Follows g_103 to g_104 to g_2. After the loop test fails on entry, the value is 0. */
    return (**g_103);
}


/* ------------------------------------------ */
/* 
 * reads : g_9.f1 g_2 g_9.f2 g_9.f0 g_35 g_26 g_22 g_41
 * writes: g_22 g_26 g_27 g_35 g_41 g_51
 */
static uint32_t  func_5(struct S0  p_6, uint8_t  p_7, int16_t  p_8)
{ /* block id: 4 */
    /* Lets the large expression below store p_6.f0 in g_22 in passing. The uint16_t target keeps
       the low half, so 4294967291 becomes 65531. */
    uint16_t *l_21 = &g_22;
    int8_t *l_25 = (void*)0;
    /* Nonzero, so the (…, l_33) != 0 part gives 1 and g_35 has its lowest bit flipped: -1 becomes
       -2. The division before that comma matters just for its stores to g_22, g_26 and g_27. */
    uint32_t l_33 = 3U;
    int8_t *l_34[4][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
    /* These values are replaced when func_13 returns. The comma operator guarantees that
       l_52.f0.f0 is read after that assignment, so the multiplication sees the new contents. */
    struct S1 l_52 = {{0x9B53ABF6,0x420A61B3,0x23},9U};
    /* Targets g_51, which func_13 writes too. The store here comes later and wins: with g_41.f0.f0
       at 9, it is 9 * 3 = 27. */
    int32_t *l_53 = &g_51;
    int i, j;
lbl_77:
    (*l_53) = (safe_mul_func_uint16_t_u_u(((l_52 = func_13((g_35 ^= (((safe_div_func_uint16_t_u_u(((*l_21) = p_6.f0), (((safe_rshift_func_uint16_t_u_u(((p_6.f2 , (g_27 = (g_26 = g_9[2].f1))) == ((((((((0x74 == (safe_mod_func_int32_t_s_s((safe_unary_minus_func_int32_t_s((safe_mul_func_int16_t_s_s(((252U <= g_9[2].f1) > g_2), g_9[2].f2)))), p_6.f2))) >= l_33) ^ l_33) | (-1)) || g_9[2].f1) != g_9[2].f1) , g_9[2].f1) == 0x7C41)), g_9[2].f0)) && g_9[2].f2) & g_9[2].f0))) , l_33) != 0)), p_6.f0, g_2, l_33, g_9[2].f1)) , l_52.f0.f0), l_33));
    /* The field is uint8_t, so -24 is stored as 232. Counting goes up to 255, wraps to 0 and stops
       at 49, which makes 73 passes if p_7 is 0. A nonzero p_7 leaves on the first pass. */
    for (l_52.f0.f2 = (-24); (l_52.f0.f2 != 49); l_52.f0.f2++)
    { /* block id: 28 */
        if (p_7)
            break;
        /* 22 > 57 is false, so this resets g_41.f1 to 22 and moves on. */
        for (g_41.f1 = 22; (g_41.f1 > 57); ++g_41.f1)
        { /* block id: 32 */
            uint16_t l_72[2][4];
            struct S1 **l_74 = (void*)0;
            struct S1 ***l_73 = &l_74;
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 4; j++)
                    l_72[i][j] = 0xE33A;
            }
            for (l_52.f0.f1 = 0; (l_52.f0.f1 > (-13)); l_52.f0.f1--)
            { /* block id: 35 */
                uint8_t **l_69 = &g_68;
                uint32_t *l_70 = &g_71;
                struct S1 ****l_75 = &l_73;
                int32_t **l_76 = &l_53;
                if (g_9[2].f2)
                    break;
            }
            return g_41.f1;
        }
    }
    if (g_41.f0.f0)
        goto lbl_77;
    return g_9[2].f2;
}


/* ------------------------------------------ */
/* 
 * reads : g_26 g_22 g_41 g_9.f2 g_9.f1
 * writes: g_26 g_22 g_41 g_51
 */
static struct S1  func_13(int8_t  p_14, int32_t  p_15, uint32_t  p_16, const uint32_t  p_17, int32_t  p_18)
{ /* block id: 9 */
    uint16_t l_40 = 0x797B;
    struct S1 l_46 = {{0x86B464BB,0xDFA81871,255U},255U};
    /* The counter must be signed, since the loop ends when g_26 passes 0 and reaches -1. That -1
       remains in the global afterwards. */
    for (g_26 = 2; (g_26 >= 0); g_26 -= 1)
    { /* block id: 12 */
        int32_t l_39 = 1;
        /* Aliases g_41.f1, so the store in the last statement of this loop changes the struct that
           is returned. l_46.f0.f0 is cut to its low byte, 0xBB, or 187. */
        uint8_t *l_49 = &g_41.f1;
        /* Receives the outcome of each outer pass. With g_41.f0.f2 at 1 and g_9[2].f1 at 0, the !=
           gives 1, then 1 >> 1 is 0, and 0 >= 1 stores 0 in g_51. */
        int32_t *l_50 = &g_51;
        /* Leaves g_22 at 3, whatever it held before the call. */
        for (g_22 = 0; (g_22 <= 2); g_22 += 1)
        { /* block id: 15 */
            int8_t *l_38 = &g_27;
            struct S1 *l_42 = &g_41;
            struct S1 **l_43 = &l_42;
            /* The product has a zero factor, so || falls through to l_39 and l_40 becomes 1. */
            l_40 = ((safe_mul_func_int16_t_s_s(((-1) <= ((void*)0 != l_38)), 0U)) || l_39);
            (*l_42) = g_41;
            (*l_43) = l_42;
        }
        (*l_50) = ((safe_rshift_func_uint16_t_u_s(((p_16 | (l_46 , g_41.f0.f0)) != (safe_mul_func_int8_t_s_s(g_9[2].f2, (((*l_49) = l_46.f0.f0) , g_9[2].f1)))), g_41.f0.f2)) >= g_41.f0.f2);
    }
    /* Returned by value. Starting from the initial g_41, the copy is {{9,2,1},187}. */
    return g_41;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Builds the lookup table and so has to precede the first hashing call. */
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    /* Hashes each array element and struct field as a separate number, so neither padding nor
       pointer values enter the result. The sequence is part of the expected checksum. */
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_9[i].f0, "g_9[i].f0", print_hash_value);
        transparent_crc(g_9[i].f1, "g_9[i].f1", print_hash_value);
        transparent_crc(g_9[i].f2, "g_9[i].f2", print_hash_value);
    }
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_35, "g_35", print_hash_value);
    transparent_crc(g_41.f0.f0, "g_41.f0.f0", print_hash_value);
    transparent_crc(g_41.f0.f1, "g_41.f0.f1", print_hash_value);
    transparent_crc(g_41.f0.f2, "g_41.f0.f2", print_hash_value);
    transparent_crc(g_41.f1, "g_41.f1", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_89, "g_89", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_130, "g_130", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_163[i], "g_163[i]", print_hash_value);
    }
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_187, "g_187", print_hash_value);
    transparent_crc(g_206, "g_206", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_207[i][j], "g_207[i][j]", print_hash_value);
        }
    }
    /* Applies the closing CRC-32 inversion. Pass the value on after the last transparent_crc call,
       or later globals would not count. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x4521FF88 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
