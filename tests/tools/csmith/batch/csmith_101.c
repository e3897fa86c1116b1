/* csmith seed 101, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Applies a fixed run of integer, pointer and loop operations to static globals and folds the
   results into one CRC, so a single number reflects every conversion, wrap and branch on the way.
   main calls func_1 once; func_1 evaluates func_18 while preparing an argument for func_8, so
   func_18's changes to the globals land first. Several globals double as loop counters, so the
   value a counter holds after its loop is part of the result. The transparent_crc calls must
   follow func_1 and keep their order, because a CRC depends on sequence. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0;
static uint32_t g_28 = 8U;
static uint32_t g_53 = 0x66FA41D4;
static uint32_t g_63 = 0x6E85A6ED;
static int16_t g_70[3] = {0,0,0};
static int32_t g_72[2][2] = {{(-2),(-2)},{(-2),(-2)}};
static int16_t g_73 = 0xE5F6;
static int8_t g_74 = 3;
static uint8_t g_75 = 0x58;
static int16_t g_78 = 0x510C;
static int16_t g_79 = 0x6D38;
/* 0xA2 is outside int8_t and is stored as -94 (162 - 256). As the unsigned 32-bit divisor in
   func_1, g_96[1][0] therefore becomes 0xFFFFFFA2, not 0xA2. */
static int8_t g_96[2][4] = {{0xA2,7,0xA2,7},{0xA2,7,0xA2,7}};
static uint32_t g_100 = 0xAC353B00;
static uint32_t g_119 = 0xC479B9B3;
static uint16_t g_132 = 0xBFD8;
static int8_t g_148 = 0x1B;
static int32_t ** const *g_149 = (void*)0;
static int32_t g_154[1] = {1};
static int32_t ***g_165 = (void*)0;
static int32_t ****g_164[4] = {&g_165,&g_165,&g_165,&g_165};
static int32_t *****g_163 = &g_164[3];
static int16_t g_220 = (-1);
static uint32_t g_222 = 8U;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Returns p_10 unchanged; what it leaves behind is g_75 = 16, set by a loop header whose test then
   fails. */
static const uint16_t  func_8(const uint16_t  p_9, uint16_t  p_10, int16_t  p_11);
/* Returns p_19 when the first branch is taken with a non-zero p_20, and p_21 otherwise. The one
   call passes g_28, which is 8 and is not written anywhere, for both p_20 and p_21. */
static int16_t  func_18(int32_t  p_19, int32_t  p_20, int32_t  p_21);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_28 g_53 g_75 g_72 g_74 g_73 g_96 g_100 g_119 g_63 g_70 g_154 g_148 g_132 g_78 g_222
 * writes: g_2 g_53 g_63 g_75 g_100 g_119 g_132 g_154 g_148 g_222
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    int8_t l_195 = 0;
    int32_t l_196 = (-9);
    int32_t l_197[2];
    int16_t l_199[3][1];
    uint32_t l_200 = 1U;
    uint8_t l_215 = 253U;
    int32_t *l_216 = &l_196;
    int32_t *l_217 = &g_2;
    int32_t *l_218 = &l_197[1];
    int32_t *l_219[3];
    int8_t l_221 = (-1);
    int i, j;
    /* Element 1 is later ORed into g_154[0]. Bit 0 of 0x7661964D is already set, so 1 | 0x7661964D
       is 0x7661964D. */
    for (i = 0; i < 2; i++)
        l_197[i] = 0x7661964D;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_199[i][j] = (-1);
    }
    for (i = 0; i < 3; i++)
        l_219[i] = &g_154[0];
    /* The body ends in a break because l_215 is 253, so there is one pass and ++g_2 is not
       reached. g_2 stays at -24, which func_18 reads, func_1 returns and main hashes. */
    for (g_2 = (-24); (g_2 < (-4)); ++g_2)
    { /* block id: 3 */
        /* Wraps to -30629. In the first argument of func_18, -5 is compared with an unsigned 0 and
           so counts as a huge number, giving 0; 0 >= -30629 then gives 1. The shift helper returns
           its left operand unshifted when the count is negative, so p_19 is -24 < 1, that is 1. */
        int16_t l_29 = 0x885B;
        /* The next statement stores through this pointer twice. While func_8's arguments are
           evaluated, g_132 gets the low 16 bits of ~(1 * 0x431F), 0xBCE0. The comma then passes
           0x5E9E as p_10; 24222 * 3 = 72666 wraps to 7130, which is >= 0x66, so g_132 ends as 1. */
        uint16_t *l_131 = &g_132;
        int32_t *l_193 = (void*)0;
        int32_t *l_194 = &g_154[0];
        int32_t *l_198[1][2];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_198[i][j] = &l_197[1];
        }
        (*l_194) |= (+(((*l_131) = ((safe_mul_func_uint16_t_u_u(func_8(g_2, ((g_2 <= ((((*l_131) = (safe_mod_func_uint32_t_u_u((~(+(safe_mul_func_int16_t_s_s(func_18((g_2 < (safe_lshift_func_int16_t_s_s((((-5) <= (((safe_mod_func_int32_t_s_s((safe_rshift_func_uint16_t_u_u(65527U, g_28)), (-4))) <= 0x01) & g_28)) >= l_29), l_29))), g_28, g_28), 0x431F)))), g_96[1][0]))) && g_73) >= l_29)) , 0x5E9E), g_70[2]), g_74)) >= 0x66)) != 0U));
        ++l_200;
        /* Replaces the 16 left by func_8. The test is !=, so the counter has to land on 23
           exactly; from 0 in steps of one that takes 23 passes and leaves 23 for the checksum.
           Repeating the OR after the first pass changes nothing. */
        for (g_75 = 0; (g_75 != 23); g_75++)
        { /* block id: 96 */
            const uint32_t l_207 = 0xA4678B7D;
            int32_t l_213 = 0xE3814567;
            int32_t l_214 = 5;
            (*l_194) |= l_197[1];
            /* The body is skipped because 20 is not 5, yet the initialiser still runs, so main
               hashes 20 for g_148 instead of 0x1B. */
            for (g_148 = 20; (g_148 == 5); g_148--)
            { /* block id: 100 */
                int16_t l_208 = 0x08B5;
                l_208 |= (l_207 ^ l_207);
                l_214 = ((*l_194) = ((safe_mod_func_uint32_t_u_u((l_213 ^= ((g_132 , ((((g_96[1][0] > ((g_78 != (safe_div_func_int16_t_s_s(0xB204, 9U))) , g_78)) != g_148) <= l_208) == 0x161C)) < 65535U)), 4294967295U)) >= g_70[2]));
            }
        }
        if (l_215)
            break;
    }
    g_222++;
    return (*l_217);
}


/* ------------------------------------------ */
/* 
 * reads : g_75
 * writes: g_75
 */
static const uint16_t  func_8(const uint16_t  p_9, uint16_t  p_10, int16_t  p_11)
{ /* block id: 42 */
    int32_t **l_133 = (void*)0;
    int32_t *l_135 = &g_2;
    int32_t **l_134 = &l_135;
    uint32_t *l_145 = &g_63;
    (*l_134) = &g_2;
    (*l_134) = &g_2;
    /* 16 > 58 is false on entry, so only the assignment to g_75 takes effect. */
    for (g_75 = 16; (g_75 > 58); g_75++)
    { /* block id: 47 */
        int32_t l_151 = 0xD61D1B06;
        int32_t l_155 = 0x36D62ACC;
        const int32_t *l_175[4][1];
        int16_t *l_178[3][1];
        int32_t l_179[3][4];
        const int32_t l_186 = (-1);
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_175[i][j] = &l_155;
        }
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_178[i][j] = &g_73;
        }
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 4; j++)
                l_179[i][j] = 0xEB9ED40C;
        }
    }
    return p_10;
}


/* ------------------------------------------ */
/* 
 * reads : g_2 g_28 g_53 g_75 g_72 g_74 g_73 g_96 g_100 g_119 g_63
 * writes: g_53 g_63 g_75 g_100 g_119
 */
static int16_t  func_18(int32_t  p_19, int32_t  p_20, int32_t  p_21)
{ /* block id: 4 */
    /* Converted to uint8_t in the condition below, -1 acts as 255: 8 + 255 wraps to 7. That same
       condition then overwrites l_48 and l_49 with 1, and the computation of g_63 depends on the
       new l_48. */
    int32_t l_48 = (-1);
    int32_t l_49 = 0;
    uint32_t *l_62[2];
    int32_t l_65[4];
    int32_t l_68 = 0;
    int32_t l_69 = 0;
    int32_t l_71 = 0x5676063A;
    uint8_t l_80 = 0xB6;
    const int32_t *l_129 = &l_68;
    int i;
    for (i = 0; i < 2; i++)
        l_62[i] = &g_63;
    for (i = 0; i < 4; i++)
        l_65[i] = 1;
    /* The left operand of the outer subtraction is a logical 0 or 1 and p_20 is 8, so the
       difference is -8 or -7. XOR with g_28 (8) cannot make either zero, so this call takes the
       first branch; here the sum is 1 - 8 = -7. */
    if (((safe_sub_func_int8_t_s_s(((0U == (safe_sub_func_int8_t_s_s((g_2 == (((l_49 = (((l_48 = (p_19 != ((safe_mul_func_int8_t_s_s(((safe_sub_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u(((0x7854 > (((safe_lshift_func_uint16_t_u_u((safe_sub_func_uint8_t_u_u(((safe_mul_func_uint8_t_u_u(((safe_add_func_uint8_t_u_u((p_21 | p_20), l_48)) != 1), g_2)) == 0x7C52), l_48)), l_48)) > p_19) > 0U)) >= l_48), 1)), p_21)) < g_2), g_28)) & 0xB8))) ^ l_49) && 0x4F)) == p_20) <= g_2)), 0))) && p_20), p_20)) ^ g_28))
    { /* block id: 7 */
        uint32_t *l_50 = (void*)0;
        int32_t l_51 = 0xF459CADF;
        uint32_t *l_52 = &g_53;
        int32_t l_66[3];
        int32_t l_94 = (-1);
        int i;
        for (i = 0; i < 3; i++)
            l_66[i] = 0;
        /* The commas make p_20 the tested value; the rest is evaluated for its stores. g_53 is
           incremented, and g_63 receives a 16-bit subtraction: 0x09D08179 narrows to -32391, minus
           l_48 (1) is -32392, which widens to 0xFFFF8178. */
        if (((0x7F & ((l_49 == (p_20 | (((*l_52)++) ^ ((g_63 = (safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((l_49 && ((safe_mod_func_uint32_t_u_u((l_50 != l_62[0]), 0x98973645)) >= 0x14A140C5)), 0x09D08179)), l_48))) <= (-1))))) , l_51)) , p_20))
        { /* block id: 10 */
            int32_t *l_64[2];
            int32_t l_67[4][1];
            int32_t **l_95 = &l_64[0];
            int32_t *l_97 = &l_66[1];
            int i, j;
            for (i = 0; i < 2; i++)
                l_64[i] = &l_48;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_67[i][j] = 0x297315BB;
            }
            --g_75;
            if (p_21)
                goto lbl_83;
lbl_83:
            --l_80;
            /* Returns on the first pass, since 0 <= 2 holds at once. g_53 has been reset to 0 by
               then, so the increment made in the condition above does not survive. */
            for (g_53 = 0; (g_53 <= 2); g_53 += 1)
            { /* block id: 16 */
                return p_19;
            }
            (*l_97) &= (((((((((safe_add_func_uint8_t_u_u(((g_72[0][1] , 0x8D280D01) <= ((((((((*l_95) = ((safe_mod_func_int8_t_s_s((safe_mul_func_int16_t_s_s((l_51 , 0x19AA), (safe_add_func_int16_t_s_s((safe_mod_func_uint8_t_u_u((p_20 >= 0xEB), l_94)), p_20)))), g_74)) , (void*)0)) == (void*)0) , 0xABB59224) ^ g_73) || g_96[1][0]) && 0x26E5) == 0)), 0xB4)) <= p_21) & g_2) == p_21) || p_20) == 4294967291U) , p_20) , p_19) <= 254U);
        }
        else
        { /* block id: 21 */
            int32_t *l_104 = &l_71;
            /* Counts from 0 down to -17 inclusive, 18 passes, so g_100 falls by 18 and l_49 is
               left at -18. */
            for (l_49 = 0; (l_49 >= (-17)); --l_49)
            { /* block id: 24 */
                --g_100;
            }
            (*l_104) |= (+p_20);
            for (l_69 = (-3); (l_69 <= (-21)); l_69 = safe_sub_func_int16_t_s_s(l_69, 8))
            { /* block id: 30 */
                const uint32_t l_107 = 4294967294U;
                if (l_107)
                    break;
            }
        }
    }
    else
    { /* block id: 34 */
        int32_t *l_108 = (void*)0;
        int32_t *l_109 = &l_48;
        int32_t *l_110 = (void*)0;
        int32_t *l_111 = &l_68;
        int32_t *l_112 = &l_68;
        int32_t *l_113 = &l_69;
        int32_t *l_114 = &l_68;
        int32_t *l_115 = &l_71;
        int32_t *l_116 = (void*)0;
        int32_t *l_117 = &l_69;
        int32_t *l_118[2];
        /* Refers to slot 1 of l_118, so the store through it redirects that slot from l_69 to
           l_49. The l_68 assignment then keeps only the right side of its comma: both l_62 entries
           are &g_63, so it is g_63 != 0. */
        int32_t **l_122 = &l_118[1];
        const int32_t **l_130 = &l_129;
        int i;
        for (i = 0; i < 2; i++)
            l_118[i] = &l_69;
        --g_119;
        (*l_122) = &l_49;
        (*l_112) = ((safe_rshift_func_uint8_t_u_u(0xC3, (safe_lshift_func_int16_t_s_u(((void*)0 == (*l_122)), 5)))) , (g_63 != (l_62[1] != l_62[0])));
        (*l_130) = l_129;
    }
    return p_21;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* The lookup table has to be built before the first transparent_crc call. */
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_70[i], "g_70[i]", print_hash_value);
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_72[i][j], "g_72[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    transparent_crc(g_79, "g_79", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_96[i][j], "g_96[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_100, "g_100", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_148, "g_148", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_154[i], "g_154[i]", print_hash_value);
    }
    transparent_crc(g_220, "g_220", print_hash_value);
    transparent_crc(g_222, "g_222", print_hash_value);
    /* Inverting all bits is the closing step of CRC-32; without it the result would be the
       complement of the expected value. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA57AD7CD */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
