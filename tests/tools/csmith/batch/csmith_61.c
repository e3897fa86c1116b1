/* csmith seed 61, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs one deep nest of wrapped integer operations over static variables and then folds those
   variables into a checksum, so a difference in conversion, truncation or sequencing shows up as
   another final value. The macro lines create the safe_ helpers that the expressions call. main
   calls func_1 once, and func_1 passes the outcome of func_8 on to func_4 and tests what comes
   back. The functions share state through the g_ variables, often by way of local pointers, so
   moving a read across a call changes what it sees. The expected checksum holds for these exact
   initial values, operations and hash order. */
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   int32_t  f0;
};

/* --- GLOBAL VARIABLES --- */
static uint8_t g_27[1] = {249U};
static int8_t g_28 = 1;
static int16_t g_30 = 7;
static uint16_t g_33 = 0x65F4;
/* The constant exceeds INT32_MAX and becomes negative when stored. func_8 replaces it with g_30
   before anything reads it. */
static int32_t g_37 = 0xABF0A644;
static uint16_t g_44 = 65534U;
static uint16_t g_49 = 0x1717;
static int32_t g_58 = 8;
static uint8_t g_77 = 5U;
static uint8_t g_79 = 0x8C;
static uint32_t g_80 = 0U;
/* Each store through g_87 changes g_58, since func_4 reassigns the same address and nothing here
   points it elsewhere. */
static int32_t *g_87 = &g_58;
static int8_t g_93 = (-2);
static uint16_t g_94 = 0x66DE;
static uint16_t g_101 = 0U;
static uint32_t g_121 = 0U;
/* Null, and only ever copied into l_130, never dereferenced. */
static int32_t **g_129 = (void*)0;
static int32_t g_133 = 0xF7D8875C;
static int32_t g_134[4][4] = {{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)}};
static uint8_t g_136[1] = {0x54};
static int32_t g_178 = 0;
static union U0 g_185 = {0};
static uint16_t g_197 = 0xEB20;


/* --- FORWARD DECLARATIONS --- */
static uint16_t  func_1(void);
static uint8_t  func_4(int32_t  p_5, int32_t  p_6, int16_t  p_7);
static int32_t  func_8(int32_t  p_9, uint32_t  p_10, uint32_t  p_11, uint16_t  p_12);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_28 g_27 g_30 g_44 g_33 g_37 g_58 g_77 g_80 g_94 g_87 g_49 g_79 g_129 g_136 g_134 g_133 g_93 g_101 g_178 g_197
 * writes: g_27 g_30 g_33 g_37 g_28 g_49 g_44 g_58 g_77 g_79 g_87 g_94 g_101 g_80 g_121 g_136 g_93 g_197
 */
static uint16_t  func_1(void)
{ /* block id: 0 */
    int8_t l_25 = (-5);
    int8_t l_26[1];
    /* Aliases g_30, so the store through l_29 is what func_8 later copies into g_37. */
    int16_t *l_29 = &g_30;
    int32_t l_31[2];
    /* Aliases g_33, which func_8 increments again through its own pointer. */
    uint16_t *l_32 = &g_33;
    uint16_t l_34 = 3U;
    int32_t l_35 = 5;
    int32_t *l_78[3];
    /* Aliases l_35. The value 5 is read as the last argument of func_8 before the store through
       l_81 replaces it with 1. */
    int32_t *l_81 = &l_35;
    uint32_t l_102 = 2U;
    int32_t **l_120 = &l_78[0];
    int8_t *l_164 = &l_26[0];
    int32_t l_172[4][2];
    int i, j;
    /* 0xE6 does not fit int8_t and becomes -26. It serves as a shift count below, but g_30 ends up
       1 whatever that shift yields, because a comparison result of 0 or 1 is always <= g_28, which
       is 1. */
    for (i = 0; i < 1; i++)
        l_26[i] = 0xE6;
    /* 0x968CB667 becomes a negative int32_t. Its low 16 bits, 0xB667, are what the comma chain
       below finally stores in g_33. */
    for (i = 0; i < 2; i++)
        l_31[i] = 0x968CB667;
    for (i = 0; i < 3; i++)
        l_78[i] = &g_58;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
            l_172[i][j] = 0xF44ECFE5;
    }
    /* Innermost first: g_27[0] takes the low byte 0x3B (59), g_30 becomes 1 and g_33 becomes
       0xB667. The remainder of -101 by -4 is -1, negated to 1, and 1 - 3 = -2 is less than g_28,
       so the call is func_8(1, -5 as unsigned, 1, 5). It returns -5, stored in g_79 as 251; 251 >=
       0 makes l_35 1. func_4(1, 0, 0) then returns 57, so g_101 is 57 and the branch is taken. */
    if ((g_101 = (safe_add_func_uint8_t_u_u(func_4(((*l_81) = ((g_79 = func_8(((safe_sub_func_int8_t_s_s((safe_unary_minus_func_uint16_t_u((safe_mod_func_int8_t_s_s(((((*l_32) = (((((((!(safe_lshift_func_uint8_t_u_u(((safe_add_func_uint32_t_u_u((((*l_29) = (((safe_lshift_func_uint8_t_u_s(l_25, l_26[0])) <= (g_27[0] = 0x2280643B)) <= g_28)) > l_31[0]), g_28)) , g_27[0]), 2))) || 0x9785) >= g_28) , g_28) & 0) , l_26[0]) , l_31[0])) != g_28) , 0x9B), (-4))))), l_34)) < g_28), l_25, g_28, l_35)) >= g_80)), g_80, g_80), g_80))))
    { /* block id: 51 */
        ++l_102;
        /* g_44 was set to 1 inside func_8, so 1 is the result here, not the initial 65534. */
        return g_44;
    }
    else
    { /* block id: 54 */
        uint32_t l_113 = 2U;
        /* Points at g_87 itself, so **l_119 and *g_87 both read g_58. */
        int32_t **l_119 = &g_87;
        int32_t l_128 = 0x6BEBBADE;
        int32_t **l_130 = &l_81;
        /* Makes 48 passes and leaves g_33 at 48, which the next loop reads. */
        for (g_33 = 0; (g_33 <= 47); ++g_33)
        { /* block id: 57 */
            uint32_t *l_114 = (void*)0;
            uint32_t *l_115 = &g_80;
            int32_t l_118 = 0x4A54BB3B;
            /* The first operand of the subtraction is the 0 or 1 of a logical AND, so the unsigned
               result wraps to 0xFFFFFFFE or 0xFFFFFFFF. The same bits go to g_58, g_37 and g_121,
               which means -2 or -1 in the signed ones. g_80 also gains bit 1 from l_113. */
            g_121 = (g_37 = ((*g_87) = (safe_sub_func_uint32_t_u_u((((safe_rshift_func_int8_t_s_s((safe_rshift_func_uint16_t_u_s((((l_118 = (((*g_87) < ((*l_115) |= l_113)) && (safe_unary_minus_func_int16_t_s((((((+(l_118 == (l_113 , (((*g_87) & g_49) ^ l_113)))) || (-1)) , 0) , l_119) != l_120))))) == (**l_119)) , g_94), 9)), 2)) | (**l_119)) && (**l_119)), 2))));
        }
        /* g_79 is uint8_t, so -11 is stored as 245. The counter climbs to 255, wraps to 0 and
           stops at 35, which makes 46 passes; the test must stay != because 245 is already above
           35. */
        for (g_79 = (-11); (g_79 != 35); g_79++)
        { /* block id: 66 */
            uint8_t *l_127 = (void*)0;
            /* l_120 points at l_78[0], so the last store of each pass wins and l_78[0] ends as
               &g_37. From then on **l_120 reads g_37 instead of g_58. */
            for (l_102 = 0; (l_102 <= 2); l_102 += 1)
            { /* block id: 69 */
                int i;
                (*g_87) = (+g_33);
                (*l_120) = l_78[l_102];
                (*l_120) = &g_37;
            }
            /* The comma operator discards everything before the final *g_87, so this is l_128 &=
               g_58. With g_33 at 48, 0x6BEBBADE & 48 gives 16, and further passes keep it there. */
            l_128 &= ((((1U == (safe_mul_func_uint8_t_u_u(((l_127 != &g_27[0]) | (((**l_119) > (*g_87)) ^ (*g_87))), 253U))) , 0) <= g_80) , (*g_87));
        }
        l_130 = g_129;
        for (g_94 = 0; (g_94 >= 26); g_94 = safe_add_func_uint32_t_u_u(g_94, 3))
        { /* block id: 79 */
            uint32_t l_153 = 0U;
            if ((**l_119))
            { /* block id: 80 */
                return g_30;
            }
            else
            { /* block id: 82 */
                int16_t l_135 = 0x8A95;
                int8_t *l_152 = &g_93;
                ++g_136[0];
                l_153 ^= (safe_mod_func_uint32_t_u_u((((*l_152) = (((safe_lshift_func_uint16_t_u_u((g_134[1][2] > 0x69), 8)) >= (0 ^ ((safe_sub_func_int16_t_s_s((safe_lshift_func_uint8_t_u_u(((safe_mod_func_int8_t_s_s(((safe_lshift_func_int8_t_s_s((1U <= (~((l_135 >= (**l_119)) != (**l_120)))), g_33)) || 0), 1)) >= (**l_119)), (**l_120))), (**l_120))) <= g_94))) > 249U)) & g_134[3][0]), (*g_87)));
                if ((*g_87))
                    break;
            }
            for (g_79 = 0; (g_79 == 27); ++g_79)
            { /* block id: 90 */
                (**l_119) |= ((void*)0 == &g_87);
                if ((*g_87))
                    continue;
                if ((*g_87))
                    continue;
                (*l_120) = &g_37;
            }
            if ((*g_87))
                continue;
            return g_133;
        }
    }
/* Target of the backward goto in the l_180 loop. l_164 points at l_26[0], so each arrival XORs
   that element again. The address comparison yields 1, hence g_58 receives the new l_26[0]
   unchanged by the multiplication. */
lbl_183:
    (*g_87) = (safe_mul_func_int8_t_s_s(((void*)0 != &g_80), ((*l_164) ^= (safe_lshift_func_int8_t_s_u(((0x5A00D3CD & (+(**l_120))) != (!(((((safe_lshift_func_uint16_t_u_u(g_58, (**l_120))) | g_134[2][0]) | 4294967288U) || g_136[0]) || g_136[0]))), g_33)))));
    /* The test runs before the first pass, and 0 < -16 is false, so g_93 becomes 0 and control
       goes on to return g_178. */
    for (g_93 = 0; (g_93 < (-16)); g_93--)
    { /* block id: 104 */
        const uint16_t l_179 = 1U;
        int32_t l_193 = 0xB73D5C98;
        int32_t l_196 = 0xAF589615;
        for (g_79 = 0; (g_79 != 59); ++g_79)
        { /* block id: 107 */
            int32_t l_180 = 2;
            union U0 *l_184 = &g_185;
            uint32_t l_194 = 4294967288U;
            int32_t l_195[2];
            int i;
            for (i = 0; i < 2; i++)
                l_195[i] = 1;
            (*g_87) = (((safe_mul_func_uint8_t_u_u((+l_172[1][1]), (safe_sub_func_int16_t_s_s((g_101 || 4294967291U), ((*l_29) ^= ((((safe_sub_func_int16_t_s_s((~g_178), g_136[0])) ^ l_179) >= g_44) > l_180)))))) , g_30) , l_179);
            for (l_180 = 0; (l_180 >= (-21)); l_180 = safe_sub_func_int32_t_s_s(l_180, 6))
            { /* block id: 112 */
                union U0 **l_186 = &l_184;
                int32_t l_189[2][3] = {{0x65D7B44C,8,0x65D7B44C},{0x65D7B44C,8,0x65D7B44C}};
                uint8_t *l_190 = &g_27[0];
                int i, j;
                if (l_35)
                    goto lbl_183;
                (*l_186) = l_184;
                (*g_87) = (safe_lshift_func_uint8_t_u_u(((*l_190) &= l_189[0][2]), ((safe_add_func_uint16_t_u_u(l_193, (l_194 | ((((-2) == g_134[0][3]) , &g_80) != &g_80)))) > 7U)));
            }
            --g_197;
        }
    }
    return g_178;
}


/* ------------------------------------------ */
/* 
 * reads : g_37 g_80 g_58 g_94 g_28 g_27
 * writes: g_87 g_28 g_79 g_58 g_94
 */
static uint8_t  func_4(int32_t  p_5, int32_t  p_6, int16_t  p_7)
{ /* block id: 37 */
    /* Used only for its address: comparing it with &g_58 always gives 1. */
    int32_t * const l_84 = &g_37;
    int32_t *l_86[2];
    int32_t **l_85[3];
    /* Aliases g_28, which the expression below resets through this pointer. */
    int8_t *l_90 = &g_28;
    uint8_t *l_91 = (void*)0;
    uint8_t *l_92[1][3];
    int i, j;
    for (i = 0; i < 2; i++)
        l_86[i] = &g_58;
    for (i = 0; i < 3; i++)
        l_85[i] = &l_86[0];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_92[i][j] = &g_79;
    }
    /* The address of p_7 is never null, so g_28 becomes 0 * g_37 = 0. Then 1 != 0 gives 1, which
       is below 4294967295, and g_79 becomes 1 - p_7. Called with p_6 and p_7 both 0 and g_58 at
       -15, the mask is 1 and g_58 ends as -15 & 1 = 1. */
    g_58 &= (((g_79 = (safe_sub_func_uint8_t_u_u((4294967295U > ((l_84 != (g_87 = &g_58)) != ((*l_90) = (safe_mul_func_int8_t_s_s((&p_7 == (void*)0), g_37))))), p_7))) ^ p_6) | g_80);
    /* Takes g_94 from 0x66DE to 0x66DD; being unsigned, it would wrap from 0 to 65535. */
    g_94--;
    if (g_58)
        goto lbl_100;
lbl_100:
    /* Sets g_28 to 0 and fails its first test, since 0 <= -17 is false, so the value returned is
       g_27[0]. */
    for (g_28 = 0; (g_28 <= (-17)); --g_28)
    { /* block id: 45 */
        int16_t l_99 = 7;
        return l_99;
    }
    return g_27[0];
}


/* ------------------------------------------ */
/* 
 * reads : g_30 g_28 g_44 g_33 g_37 g_27 g_58 g_77
 * writes: g_37 g_28 g_33 g_49 g_44 g_27 g_58 g_77
 */
static int32_t  func_8(int32_t  p_9, uint32_t  p_10, uint32_t  p_11, uint16_t  p_12)
{ /* block id: 4 */
    int32_t *l_36[4][1];
    int16_t *l_73 = &g_30;
    int8_t l_74[1][2];
    uint32_t l_75 = 8U;
    uint8_t *l_76[3];
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_36[i][j] = (void*)0;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_74[i][j] = 0x62;
    }
    for (i = 0; i < 3; i++)
        l_76[i] = &g_77;
    /* Carries the 1 that the caller has just stored in g_30; the loop below overwrites it at once. */
    g_37 = g_30;
    /* g_28 is a global used as the counter. The return in the g_37 loop ends the function during
       the first pass, which leaves g_28 at 0 for the caller. */
    for (g_28 = 0; (g_28 >= (-24)); --g_28)
    { /* block id: 8 */
        const int8_t l_40 = 6;
        int16_t * const l_43[2][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0}};
        int32_t l_63 = 0xEEFFBB89;
        int i, j;
        g_37 = l_40;
        /* p_10 is unsigned, so -7 is 0xFFFFFFF9 and adding 8 wraps to 1. It therefore takes the
           values 0xFFFFFFF9 and 1, and stops at exactly 9. The caller's p_10 is overwritten. */
        for (p_10 = (-7); (p_10 != 9); p_10 = safe_add_func_uint32_t_u_u(p_10, 8))
        { /* block id: 12 */
            /* Aliases g_33, so each pass raises it by one: 0xB667 ends as 0xB669, and g_49
               receives the same value. */
            uint16_t *l_45 = &g_33;
            uint16_t *l_48[3];
            int32_t l_50 = 0;
            int32_t l_64 = (-10);
            uint16_t l_65 = 2U;
            int i;
            for (i = 0; i < 3; i++)
                l_48[i] = &g_49;
            /* With p_12 at 5 the AND is reached and g_44 becomes 1. 1 < l_50 is 0, and p_10 is
               nonzero in both passes, so the first branch runs each time. */
            if ((((g_44 = ((p_12 > ((void*)0 == l_43[0][1])) && (g_44 ^ ((g_49 = (++(*l_45))) ^ g_37)))) < l_50) != p_10))
            { /* block id: 16 */
                uint8_t *l_53 = &g_27[0];
                int32_t l_61 = (-1);
                const uint32_t l_62 = 0xDE151060;
                /* The final comma makes g_37 equal l_61, which is -1; the rest matters for its
                   side effects. g_27[0] drops by one per pass, 59 to 57. g_58 is XORed with the
                   old g_37, first 8 ^ 6 = 14, then 14 ^ -1 = -15. That XOR sits behind p_9 &&, so
                   a zero p_9 would skip it. */
                g_37 = (((g_28 > ((safe_lshift_func_uint8_t_u_u((--(*l_53)), 1)) >= (((p_9 && (safe_mul_func_uint8_t_u_u((g_58 ^= g_37), (((((*l_45) ^= l_50) >= ((safe_rshift_func_uint8_t_u_s(l_61, 5)) , p_9)) || l_62) || 0x3E23)))) , l_40) <= p_12))) > (-1)) , l_61);
            }
            else
            { /* block id: 21 */
                return p_12;
            }
            --l_65;
        }
        /* Returns -5 in its first pass and thereby leaves g_37 at 25, the value func_4 multiplies
           and main hashes. */
        for (g_37 = 25; (g_37 >= (-3)); g_37 = safe_sub_func_uint32_t_u_u(g_37, 6))
        { /* block id: 28 */
            int32_t l_70 = (-5);
            return l_70;
        }
    }
    p_9 ^= ((safe_lshift_func_uint8_t_u_u((g_77 |= ((((l_73 == &g_30) != p_10) == (((l_74[0][0] != (l_75 && p_11)) , g_27[0]) , 65535U)) > p_11)), 5)) , p_10);
    return p_9;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is dropped; only the changes left in the globals reach the checksum. */
    func_1();
    /* A CRC depends on order, so adding, removing or swapping any of these calls changes the final
       value. The pointers g_87 and g_129 are left out. */
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_27[i], "g_27[i]", print_hash_value);
    }
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_33, "g_33", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_58, "g_58", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_79, "g_79", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_94, "g_94", print_hash_value);
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_121, "g_121", print_hash_value);
    transparent_crc(g_133, "g_133", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_134[i][j], "g_134[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_136[i], "g_136[i]", print_hash_value);
    }
    transparent_crc(g_178, "g_178", print_hash_value);
    transparent_crc(g_185.f0, "g_185.f0", print_hash_value);
    transparent_crc(g_197, "g_197", print_hash_value);
    /* The XOR with all ones is the usual last step of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA0846C4A */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
