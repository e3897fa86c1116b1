/* csmith seed 290, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Computes a checksum over a set of globals after running integer, union and pointer expressions
   on them. main builds the CRC table, calls func_1 and then hashes the globals. func_1 first
   evaluates func_9, which changes g_26, then hands a copy of a U2 to func_7 and divides by what
   comes back. g_31[0] points at g_14.f0, so func_7's writes through it change the union that
   func_1 reads again at the end. Several loops start with their condition already false; there the
   assignment to the loop variable is the whole effect. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* All three members share storage, so storing f0 also changes what f1 and f2 read; on a
      little-endian target a 1 in f0 reads back as 1 through both. Because f2 is const, C does not
      allow assigning a whole U0: it can be initialized, or changed through f0 or f1. */
   int32_t  f0;
   int16_t  f1;
   const int16_t  f2;
};

union U1 {
   /* Overlays only the first byte of f1, so what f1 reads after a store to f0 depends on byte
      order. The const member rules out whole-union assignment here too. */
   uint8_t  f0;
   const uint32_t  f1;
};

union U2 {
   int32_t  f0;
};

/* --- GLOBAL VARIABLES --- */
static union U0 g_14 = {1};
/* Goes from 0x60D7 to 14 in func_9 and then to 0 in func_1's loop; main hashes that 0. */
static int16_t g_26 = 0x60D7;
/* This alias is how func_7 reaches g_14. Pointing it elsewhere would change both func_7's result
   and the value func_1 returns. */
static int32_t *g_31[1] = {&g_14.f0};
static uint8_t g_39 = 0xFE;
static union U2 g_44[1] = {{-5}};
static uint8_t g_46[3][1] = {{0U},{0U},{0U}};
static uint8_t g_47[3][2] = {{0U,0U},{0U,0U},{0U,0U}};
static uint8_t g_49 = 0x44;
static int8_t g_61 = (-1);
static uint32_t g_103[2] = {0U,0U};
/* Like g_31, this pointer is not hashed, since an address is not stable from one build to another. */
static int32_t ***g_194 = (void*)0;
static union U1 g_213 = {255U};


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* p_8 is a copy, so setting p_8.f0 leaves the caller's l_30 alone. The result is g_14.f0 read
   through g_31[0] and narrowed to int8_t. */
static int8_t  func_7(union U2  p_8);
/* The parameters do not enter the body; the result comes from g_14.f1. The caller only compares
   that result inside an || with the nonzero l_6, so what lasts from the call is the new value of
   g_26. */
static const int16_t  func_9(union U0  p_10, uint32_t  p_11, uint8_t  p_12, union U0  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_14 g_14.f2 g_14.f0 g_14.f1 g_26 g_31 g_44 g_46 g_61 g_47 g_49 g_44.f0 g_103
 * writes: g_26 g_31 g_39 g_46 g_47 g_61 g_14.f0 g_103
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* Being nonzero, it makes the || before the comma yield 1 whatever func_9 returned. Narrowed
       to int8_t it is 0xD9, or -39, the dividend of the division. */
    int32_t l_6 = 0xFAFD11D9;
    int16_t l_22[2];
    uint32_t l_23 = 9U;
    union U0 l_24 = {1};
    /* Right operand of the comma that forms func_7's argument. The comma is a sequence point, so
       func_9 has finished with g_26 before this value is copied into p_8. */
    union U2 l_30 = {0xBEDFA90E};
    /* Receives the outcome of the long expression in l_24.f0. func_7 returns 0, and Csmith's
       checked division gives back the dividend for a zero divisor, so the value is -1 - (-39) =
       38. func_9 got its copy of l_24 earlier and does not see this store. */
    int32_t *l_214 = &l_24.f0;
    int i;
    /* Must run before the long expression, which reads l_22[1]. 0xB40E is nonzero, so each && with
       it depends on the other operand. */
    for (i = 0; i < 2; i++)
        l_22[i] = 0xB40E;
    (*l_214) = (safe_sub_func_int16_t_s_s((-1), (safe_div_func_int8_t_s_s(l_6, func_7((((func_9(g_14, ((~(((safe_rshift_func_int8_t_s_s(((safe_add_func_uint8_t_u_u(l_6, ((((safe_add_func_uint16_t_u_u(1U, g_14.f2)) < 0x8787D636) != l_22[1]) || g_14.f2))) && l_22[1]), g_14.f2)) | g_14.f0) && l_22[1])) && g_14.f2), l_23, l_24) < g_14.f1) || l_6) , l_30))))));
    /* 0 < 0 is false, so the body is skipped and the loop only resets g_26 from 14 to 0. */
    for (g_26 = 0; (g_26 < 0); g_26++)
    { /* block id: 97 */
        int8_t l_217[1][4];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_217[i][j] = (-1);
        }
        return l_217[0][0];
    }
    /* f2 overlays f0, into which func_7 has stored 0, so this returns 0 under either byte order. */
    return g_14.f2;
}


/* ------------------------------------------ */
/* 
 * reads : g_31 g_44 g_14.f0 g_46 g_26 g_14.f2 g_61 g_47 g_49 g_44.f0 g_103
 * writes: g_31 g_39 g_46 g_47 g_61 g_14.f0 g_103
 */
static int8_t  func_7(union U2  p_8)
{ /* block id: 9 */
    /* Points at the slot g_31[0], not at an integer: *l_32 is the global pointer and **l_32 is
       g_14.f0. */
    int32_t **l_32 = &g_31[0];
    union U0 l_59 = {5};
    int32_t l_65 = 0xFC308456;
    int32_t l_76 = (-1);
    int32_t l_77 = 0x84420CA5;
    int32_t l_81 = 0xF779DD1F;
    int32_t l_82[1][1];
    uint8_t l_83 = 1U;
    uint16_t l_144 = 0x332B;
    int16_t l_166 = 3;
    /* Used for an address comparison with &p_8. The parameter is an object of its own, so the
       comparison is false and gives a shift count of 0. */
    union U2 *l_167 = &g_44[0];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_82[i][j] = 0xE4CBE064;
    }
/* A jump back to this label restarts the loop with p_8.f0 at 17, while locals of the whole
   function, such as l_83 and l_144, keep the values they have by then. */
lbl_105:
    (*l_32) = g_31[0];
    /* 17 is not above 25, so control goes straight past the body. The assignment stays, and p_8.f0
       is 17 in the expression after the loop. */
    for (p_8.f0 = 17; (p_8.f0 > 25); p_8.f0 = safe_add_func_int16_t_s_s(p_8.f0, 8))
    { /* block id: 13 */
        const int32_t *l_37 = &g_14.f0;
        uint8_t *l_38 = &g_39;
        uint8_t *l_45 = &g_46[1][0];
        uint8_t *l_48[1][3];
        int32_t l_50 = 0;
        const int32_t l_51 = 0xA73B020B;
        int32_t l_69 = (-2);
        int32_t l_71[3][3] = {{(-10),(-10),(-10)},{0x12ABB1EF,0x12ABB1EF,0x12ABB1EF},{(-10),(-10),(-10)}};
        uint8_t l_86 = 0U;
        uint32_t l_148 = 0xC3D472E0;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_48[i][j] = &g_49;
        }
        /* The comma discards the shift result but not the stores made on the way. With g_14.f0 at
           1 and g_46[1][0] at 0, 1 << 5 is 32, which goes into g_46[1][0] and from there into
           g_47[2][1]. The value tested is g_39's new value plus g_14.f2 ^ l_51. */
        if ((safe_add_func_uint8_t_u_u(((*l_38) = (l_37 != (*l_32))), (((safe_lshift_func_uint8_t_u_u((g_47[2][1] = ((*l_45) ^= (safe_lshift_func_uint16_t_u_u((g_44[0] , (**l_32)), 5)))), (l_50 = (g_26 <= g_26)))) , g_14.f2) ^ l_51))))
        { /* block id: 18 */
            const union U0 l_58 = {0xC1AE2EFA};
            int8_t *l_60[2];
            int32_t l_62 = 0x60136B80;
            int32_t l_64 = 0x32B81468;
            int32_t l_67 = 0x82D056B0;
            int32_t l_68 = 0x3AD2D1E5;
            int32_t l_70 = 0x409D7FF7;
            int32_t l_72 = 0xDC5007C8;
            int32_t l_73 = 0x92EDFCA5;
            int32_t l_74 = 0xEE8584DF;
            int32_t l_75 = (-3);
            int32_t l_78 = 1;
            int32_t l_79 = 0xCBC420B1;
            int32_t l_80[1];
            int32_t *l_87 = &l_69;
            uint32_t *l_90 = (void*)0;
            int i;
            for (i = 0; i < 2; i++)
                l_60[i] = &g_61;
            for (i = 0; i < 1; i++)
                l_80[i] = 1;
            /* The inner commas drop l_58 and l_59, so g_61 is masked with g_46[1][0] alone. From
               -1, where all bits are set, it takes on exactly that value. */
            if ((safe_div_func_int8_t_s_s((0xAA <= (p_8.f0 && ((safe_mul_func_uint8_t_u_u(p_8.f0, (g_61 &= ((l_58 , l_59) , g_46[1][0])))) == g_26))), p_8.f0)))
            { /* block id: 20 */
                return g_14.f2;
            }
            else
            { /* block id: 22 */
                int32_t *l_63[2][3];
                int8_t l_66[1][4] = {{0,0,0,0}};
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_63[i][j] = &g_14.f0;
                }
                l_83--;
                if (l_86)
                    continue;
            }
            (*l_87) = (**l_32);
            (**l_32) &= ((safe_sub_func_uint32_t_u_u(((*l_87) = (*l_87)), p_8.f0)) , 6);
        }
        else
        { /* block id: 29 */
            int32_t *l_96 = (void*)0;
            int32_t *l_97 = &l_81;
            uint32_t l_108 = 0x9A3AC23F;
            union U2 *l_109 = &g_44[0];
            /* Points into l_59, whose f0 is the counter of the loop further down, so a store
               through this pointer would change the counter as well. */
            int16_t *l_122 = &l_59.f1;
            int16_t *l_124 = &g_26;
            int32_t l_136 = (-6);
            int32_t l_140 = 0x62EA743E;
            int32_t l_142 = 8;
            int32_t l_143 = 3;
            int32_t *l_147[2];
            int i;
            for (i = 0; i < 2; i++)
                l_147[i] = &l_76;
            /* l_32 is &g_31[0], so the pointer comparison is true and l_81 is set to 1 as a side
               effect of the test. */
            if ((g_47[2][1] <= (safe_mod_func_uint8_t_u_u((((safe_mul_func_uint16_t_u_u(g_14.f0, (~p_8.f0))) | ((*l_97) = (g_31[0] == (*l_32)))) > 0x119449F9), p_8.f0))))
            { /* block id: 31 */
                int32_t * const *l_100 = &l_97;
                int32_t * const **l_101 = &l_100;
                uint32_t * const l_102 = &g_103[0];
                int16_t *l_104 = (void*)0;
                (*l_97) = ((&g_61 == (l_59 , &g_61)) & (safe_mul_func_int16_t_s_s(((**l_32) = ((((((*l_101) = l_100) == &g_31[0]) , l_102) != &g_103[0]) != g_49)), (-3))));
                if (g_14.f0)
                    goto lbl_105;
                l_108 &= (g_44[0].f0 ^ (safe_sub_func_uint32_t_u_u(((**l_32) ^= g_26), ((void*)0 == &g_46[1][0]))));
            }
            else
            { /* block id: 38 */
                (*l_32) = g_31[0];
            }
            /* Makes one pass, with l_59.f0 at 0. The bound also protects the indexing: l_71 has
               three rows, and l_59.f0 + 2 is a valid row only for 0. */
            for (l_59.f0 = 0; (l_59.f0 <= 0); l_59.f0 += 1)
            { /* block id: 43 */
                int16_t **l_123 = &l_122;
                int8_t *l_125 = &g_61;
                uint16_t l_128 = 0x3BB1;
                int32_t *l_131 = &l_82[0][0];
                int32_t *l_132 = (void*)0;
                int32_t *l_133 = &l_71[(l_59.f0 + 2)][l_59.f0];
                int32_t *l_134 = &l_82[0][0];
                int32_t *l_135 = &l_71[2][2];
                int32_t *l_137 = &l_77;
                int32_t *l_138 = &l_71[2][2];
                int32_t *l_139[2];
                int32_t l_141 = 0xB442378E;
                int i, j;
                for (i = 0; i < 2; i++)
                    l_139[i] = &l_71[2][2];
                l_109 = &g_44[0];
                l_71[(l_59.f0 + 2)][l_59.f0] = (safe_mod_func_uint8_t_u_u((safe_add_func_int8_t_s_s(((*l_125) = (~(~((safe_add_func_uint32_t_u_u((g_103[0] |= ((l_71[l_59.f0][(l_59.f0 + 1)] | ((safe_mod_func_uint16_t_u_u(((safe_mul_func_int8_t_s_s(l_71[(l_59.f0 + 2)][(l_59.f0 + 1)], (p_8.f0 != ((((*l_123) = l_122) == l_124) & g_14.f0)))) > g_46[1][0]), 0x8B01)) || 0)) | (*l_97))), p_8.f0)) > g_49)))), 0xB4)), 0xD0));
                (**l_32) = ((((safe_mod_func_uint8_t_u_u(((*l_38) = (l_128 = 1U)), (safe_mod_func_int16_t_s_s((&g_103[0] == (void*)0), ((((((p_8.f0 >= 0x535D) , 0x40) != p_8.f0) && p_8.f0) >= 0x5F88FA86) && 0x46))))) , g_47[1][0]) || p_8.f0) > 0U);
                l_144++;
            }
            --l_148;
        }
        /* XOR with -1 flips every bit of g_14.f0. The counter runs from 0 to 37, which makes 38
           flips, an even number, so g_14.f0 ends as it began; an odd number of passes would leave
           it inverted. */
        for (l_148 = 0; (l_148 <= 37); l_148 = safe_add_func_uint16_t_u_u(l_148, 1))
        { /* block id: 58 */
            uint16_t l_153 = 0xBAFC;
            (**l_32) ^= (-1);
            l_153++;
        }
        (*l_32) = g_31[0];
    }
    (**l_32) = ((((safe_rshift_func_uint16_t_u_u(((*l_32) != (*l_32)), (safe_rshift_func_uint16_t_u_u(p_8.f0, (((safe_rshift_func_int16_t_s_s(0, (!(!(safe_rshift_func_uint16_t_u_s(((l_166 || g_49) ^ g_46[0][0]), 5)))))) , l_167) == &p_8))))) ^ p_8.f0) < (**l_32)) & p_8.f0);
    /* One pass, with l_166 at 0. The body fills only a local array, so no global changes here. */
    for (l_166 = 0; (l_166 <= 0); l_166 += 1)
    { /* block id: 67 */
        int8_t l_181 = 1;
        int32_t l_202 = 1;
        int32_t l_208[3];
        int i;
        for (i = 0; i < 3; i++)
            l_208[i] = 6;
    }
    /* The assignment before the last loop has just stored 0: shifting 0 gives 0, 0 ^ 17 is 17, 17
       < 1 is false, and 0 & 17 is 0. That 0 becomes the divisor in func_1. */
    return (**l_32);
}


/* ------------------------------------------ */
/* 
 * reads : g_14.f1 g_26
 * writes: g_26
 */
static const int16_t  func_9(union U0  p_10, uint32_t  p_11, uint8_t  p_12, union U0  p_13)
{ /* block id: 1 */
    int32_t *l_25[1][1];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_25[i][j] = (void*)0;
    }
    /* On a little-endian target g_14.f1 is 1 here, so 0x60D7 & 1 leaves 1 until the loop header
       assigns g_26 again. */
    g_26 &= g_14.f1;
    /* 14 <= 11 is false, so there is no pass and g_26 keeps 14. */
    for (g_26 = 14; (g_26 <= 11); --g_26)
    { /* block id: 5 */
        const int8_t l_29 = 0x17;
        return l_29;
    }
    return g_14.f1;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The return value is dropped; the run is judged by the globals alone. */
    func_1();
    /* Hashes the same storage through three members. All of it is 0 by now, so byte order does not
       influence these three values. */
    transparent_crc(g_14.f0, "g_14.f0", print_hash_value);
    transparent_crc(g_14.f1, "g_14.f1", print_hash_value);
    transparent_crc(g_14.f2, "g_14.f2", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_44[i].f0, "g_44[i].f0", print_hash_value);
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_46[i][j], "g_46[i][j]", print_hash_value);
        }
    }
    /* Feeds the table row by row; the checksum expected below relies on this order. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_47[i][j], "g_47[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_103[i], "g_103[i]", print_hash_value);
    }
    /* Only the member set by the initializer is hashed, because the value of f1 would vary with
       byte order. */
    transparent_crc(g_213.f0, "g_213.f0", print_hash_value);
    /* Has to follow the last transparent_crc call, since it reads the accumulated CRC and inverts
       it for the final result. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x2D514CD6 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
