/* csmith seed 34, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed computation over file-scope variables and reduces their final values to a checksum
   that is compared with the constant in the closing expect comment. The SAFE_ lines create the
   typed arithmetic wrappers that the functions call. main prepares the CRC table, calls func_1 and
   then feeds the globals to the CRC in a set order. func_1 drives the work and calls func_10,
   whose loop body holds the call to func_27. The three communicate mostly through globals and
   pointers to them, so an extra write in one of them can change the checksum. */
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_U(uint8_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* Both members share storage; a brace initialiser sets f0, and a write to f1 would replace it. */
   uint8_t  f0;
   int32_t  f1;
};

union U1 {
   /* As the first member, this pointer is what {0} initialises in l_74. A later write to f3
      changes one byte of the same storage. */
   int8_t * f0;
   int32_t  f1;
   const int8_t  f2;
   int8_t  f3;
   uint16_t  f4;
};

union U2 {
   int32_t  f0;
   /* Overlays the first byte of f0, so its value follows f0 although it is const. g_54 starts with
      f0 = 1, which makes f1 read 1 on a little-endian target and 0 on a big-endian one. */
   const uint8_t  f1;
};

union U4 {
   uint8_t  f0;
   uint32_t  f1;
   uint16_t  f2;
   const int16_t  f3;
};

union U5 {
   int8_t  f0;
   const int16_t  f1;
   int8_t  f2;
};

union U6 {
   /* g_165 is initialised through this 16-bit member. main hashes f0 and f2, which both lie inside
      it, and leaves out the wider members and the pointer. */
   uint16_t  f0;
   uint32_t  f1;
   uint8_t  f2;
   uint32_t  f3;
   const int8_t * f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x3631E19E;
static int32_t g_5 = 1;
static int32_t g_9 = 0;
static uint32_t g_15[2] = {0xFD03B15A,0xFD03B15A};
/* 0xCC is above INT8_MAX; with the usual two's complement conversion it is stored as -52. */
static int8_t g_19 = 0xCC;
static int32_t g_38 = 0;
static int32_t g_43 = 0xA6B93DCE;
static uint32_t g_45 = 0x4357240E;
static int8_t **g_52[3] = {(void*)0,(void*)0,(void*)0};
static union U0 g_53 = {251U};
static union U2 g_54 = {1};
static const int32_t g_68 = 0x056B0C4F;
static uint32_t g_71 = 0xED0E3492;
static int32_t g_100[4] = {0xC85B7F5D,0xC85B7F5D,0xC85B7F5D,0xC85B7F5D};
static uint16_t g_155 = 0x3A28;
static union U6 g_165 = {2U};


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
static int32_t  func_10(uint32_t  p_11, int8_t * p_12, int32_t  p_13);
static int8_t ** func_27(const uint32_t  p_28, const int8_t ** p_29, int32_t  p_30);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_5 g_9 g_15 g_19 g_38 g_45 g_52 g_53 g_53.f0 g_54 g_68 g_71 g_43 g_100 g_54.f1 g_165 g_155
 * writes: g_2 g_5 g_9 g_15 g_19 g_38 g_45 g_53.f0 g_71 g_100 g_43 g_52 g_155
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    union U0 l_8[3][2] = {{{0U},{0U}},{{0U},{0U}},{{0U},{0U}}};
    int8_t *l_18 = &g_19;
    int32_t *l_157 = &g_43;
    uint32_t l_173 = 0x431DCF32;
    int32_t *l_174 = &g_5;
    int i, j;
    /* Runs 21 times, for -25 through -5, and leaves g_2 at -4, the value main hashes. The counter
       is a global, so a callee that wrote to it would change the number of passes. */
    for (g_2 = (-25); (g_2 >= (-5)); ++g_2)
    { /* block id: 3 */
        /* Set up again on each pass. Element 0 is overwritten with 1 before it is read, so this
           pattern does not reach g_155. */
        uint32_t l_153[4] = {0xB8081AEE,0xB8081AEE,0xB8081AEE,0xB8081AEE};
        uint16_t *l_154 = &g_155;
        int32_t *l_156[2][4];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_156[i][j] = &g_38;
        }
        /* The test 0 >= 9 fails at once, so the return inside is not taken and the lasting effect
           is g_5 = 0. */
        for (g_5 = 0; (g_5 >= 9); g_5 = safe_add_func_uint8_t_u_u(g_5, 8))
        { /* block id: 6 */
            for (g_9 = 0; (g_9 <= 1); g_9 += 1)
            { /* block id: 9 */
                return g_2;
            }
        }
        /* Makes two passes and ends with g_5 = 2. Over the 21 outer passes the decrement below
           happens 42 times, taking g_15[0] from 0xFD03B15A to 0xFD03B130. */
        for (g_5 = 0; (g_5 <= 1); g_5 += 1)
        { /* block id: 15 */
            uint32_t *l_14 = &g_15[0];
            /* The comma operator drops the comparison, so l_153[0] becomes 1 whatever func_10
               returns. The call still matters for its effects: the decrement in its first argument
               and the store to g_19. */
            l_153[0] = ((1 == func_10((--(*l_14)), l_18, (safe_sub_func_int16_t_s_s(g_9, g_5)))) , 1);
        }
        /* The inner assignment stores 1 in g_155 and yields it. Since 1 differs from g_53.f0
           (251), bit 0 of g_43 gets set, giving 0xA6B93DCF until the store through l_157 after the
           loop replaces it. */
        g_43 |= (((*l_154) = (g_53 , l_153[0])) != g_53.f0);
    }
    (*l_157) = 0x26EB45B5;
    (*l_174) |= (safe_sub_func_int32_t_s_s(((safe_unary_minus_func_uint8_t_u((safe_mul_func_int16_t_s_s(((*l_157) & (safe_div_func_int16_t_s_s((g_165 , (((safe_unary_minus_func_int16_t_s((((safe_sub_func_uint8_t_u_u((*l_157), ((((safe_mod_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u((g_71 & g_155), (*l_157))) & (*l_157)), l_173)) == g_9) == 0xEDA2CA1C) || 5U))) != (*l_157)) ^ g_68))) < 1) , (*l_157))), (*l_157)))), 65529U)))) <= 0x8F73), 4294967295U));
    /* The value is 2. In the statement above, a uint8_t result cannot exceed 0x8F73, so the
       comparison gives 1; 4294967295U becomes -1 as an int32_t, and 1 - (-1) = 2 is ORed into the
       2 already in g_5. */
    return (*l_174);
}


/* ------------------------------------------ */
/* 
 * reads : g_19 g_9 g_38 g_45 g_52 g_53 g_15 g_53.f0 g_54 g_68 g_71 g_43 g_100 g_54.f1
 * writes: g_19 g_38 g_45 g_53.f0 g_9 g_71 g_100 g_43 g_15 g_52
 */
static int32_t  func_10(uint32_t  p_11, int8_t * p_12, int32_t  p_13)
{ /* block id: 17 */
    int32_t *l_26 = &g_9;
    /* g_19 is set to 16 and 16 < -16 is false, so control goes straight to the return. Each call
       therefore leaves g_19 at 16. */
    for (g_19 = 16; (g_19 < (-16)); g_19 = safe_sub_func_int8_t_s_s(g_19, 3))
    { /* block id: 20 */
        int32_t *l_25 = &g_2;
        int32_t **l_24[4][1];
        const int8_t *l_32 = &g_19;
        /* func_27 gets the address of a pointer to g_19, so its **p_29 reads the current g_19 and
           not a copy taken at the call. */
        const int8_t **l_31 = &l_32;
        int8_t ***l_149 = (void*)0;
        int8_t ***l_150 = (void*)0;
        int8_t ***l_151[4];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_24[i][j] = &l_25;
        }
        for (i = 0; i < 4; i++)
            l_151[i] = (void*)0;
        /* Moves l_26 from g_9 to the by-value parameter; the XOR below then tests p_13 and not g_9
           itself. */
        l_26 = &p_13;
        /* func_27 returns g_52[2], so this slot is given back its own value. */
        g_52[2] = func_27((*l_26), l_31, (*l_26));
        g_9 ^= (!(*l_26));
    }
    /* The unsigned value is converted to int32_t; the caller compares it with 1 and then discards
       the outcome. */
    return g_71;
}


/* ------------------------------------------ */
/* 
 * reads : g_9 g_19 g_38 g_45 g_52 g_53 g_15 g_53.f0 g_54 g_68 g_71 g_43 g_100 g_54.f1
 * writes: g_38 g_45 g_53.f0 g_9 g_71 g_100 g_43 g_15
 */
static int8_t ** func_27(const uint32_t  p_28, const int8_t ** p_29, int32_t  p_30)
{ /* block id: 22 */
    int8_t l_35[1][1];
    int32_t l_42 = 0x2ED4033E;
    int32_t l_44[1][3];
    int8_t *l_148 = &l_35[0][0];
    int8_t **l_147 = &l_148;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_35[i][j] = 0xAD;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_44[i][j] = 4;
    }
    /* Sets p_30 to 0, and 0 >= 12 fails, so control passes to the return with the globals
       untouched. p_28 is a separate const copy and keeps the value both parameters were given. */
    for (p_30 = 0; (p_30 >= 12); p_30++)
    { /* block id: 25 */
        const uint32_t l_36 = 4294967295U;
        int32_t *l_37 = &g_38;
        int32_t *l_39 = &g_38;
        int32_t *l_40 = &g_38;
        int32_t *l_41[1];
        union U4 l_57 = {0x2C};
        uint32_t l_69 = 0U;
        int8_t *l_140 = (void*)0;
        int i;
        for (i = 0; i < 1; i++)
            l_41[i] = &g_9;
        (*l_37) &= (g_9 & (((l_35[0][0] = g_19) & 0xB566E66B) != l_36));
        g_45--;
        (*l_37) = ((safe_div_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((&g_19 == (void*)0), 4)) & (g_52[2] != (g_53 , (void*)0))), g_15[0])) >= p_30);
        /* g_53.f0 is the counter and also an index into g_15 below, so the upper bound of 1 has to
           agree with that array's two elements. */
        for (g_53.f0 = 0; (g_53.f0 <= 1); g_53.f0 += 1)
        { /* block id: 32 */
            int8_t l_70[2];
            int32_t l_111[3][1];
            int i, j;
            for (i = 0; i < 2; i++)
                l_70[i] = 0xFC;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_111[i][j] = 0x311AEEC8;
            }
            /* The comma operator yields 0, which selects the else branch whatever g_54 holds. */
            if ((g_54 , 0))
            { /* block id: 33 */
                int8_t *l_62 = (void*)0;
                int32_t l_63[4] = {(-4),(-4),(-4),(-4)};
                union U1 l_74 = {0};
                int8_t *l_89 = &l_74.f3;
                int i;
                g_9 |= (safe_mul_func_int8_t_s_s((l_57 , ((safe_sub_func_int8_t_s_s((l_63[2] = (safe_lshift_func_uint16_t_u_u(g_15[g_53.f0], 12))), (safe_mul_func_uint16_t_u_u((safe_mod_func_int8_t_s_s(g_68, (**p_29))), (&g_2 != (void*)0))))) & 0x0E51)), l_69));
                ++g_71;
                (*l_39) = ((l_74 , (safe_add_func_uint16_t_u_u(((safe_mod_func_uint8_t_u_u((safe_mod_func_int32_t_s_s((safe_rshift_func_uint8_t_u_s(((safe_rshift_func_int8_t_s_s((**p_29), 6)) != p_28), (((**p_29) != (safe_mul_func_int8_t_s_s(((*l_89) = (((safe_rshift_func_uint16_t_u_u((l_63[2] &= g_15[0]), 1)) && (**p_29)) & (**p_29))), (**p_29)))) <= 0xEF296F1E))), l_44[0][1])), g_43)) | 0U), 0U))) , p_30);
                if (p_28)
                    break;
            }
            else
            { /* block id: 41 */
                int8_t l_112 = 0x5F;
                g_100[0] &= (safe_mul_func_int8_t_s_s((*l_40), ((safe_div_func_uint32_t_u_u(((void*)0 != &g_15[1]), (safe_lshift_func_uint16_t_u_u(l_70[1], 8)))) | (safe_rshift_func_uint16_t_u_s((safe_mul_func_int8_t_s_s((*l_40), 2)), p_28)))));
                l_111[0][0] |= (safe_lshift_func_uint16_t_u_s(((((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_s(255U, (((l_35[0][0] <= ((0x1D701D6B == (safe_mul_func_int8_t_s_s(0x69, ((((safe_lshift_func_uint8_t_u_s(((*l_37) >= p_30), 7)) | (*l_37)) , g_54) , l_35[0][0])))) < 2)) && (**p_29)) & g_53.f0))) > 0xF2D809A3), g_54.f1)) || p_28) > g_43) , p_28), 11));
                l_112 = ((*l_37) = l_111[0][0]);
            }
            /* The body reads g_43 but does not write it, which bounds the loop at 17 passes; a
               nonzero p_30 ends it sooner. */
            for (g_43 = 0; (g_43 < 17); ++g_43)
            { /* block id: 49 */
                /* Aliases l_57.f0, the counter of the loop that follows. That loop starts by
                   storing 0, which discards the increments made here. */
                uint8_t *l_120 = &l_57.f0;
                int8_t *l_125 = &l_70[1];
                int8_t *l_126 = &l_35[0][0];
                uint32_t *l_135 = &g_15[0];
                int8_t **l_141 = (void*)0;
                int8_t **l_142 = &l_140;
                int32_t l_143 = (-1);
                /* The nested assignments work from the inside out: l_57.f0 is incremented, l_70[1]
                   is XORed with the result, and the new l_70[1] is copied to l_35[0][0]. */
                l_44[0][1] = (safe_mul_func_int16_t_s_s((~(safe_add_func_int8_t_s_s(((*l_126) = ((*l_125) ^= ((++(*l_120)) ^ (safe_mul_func_int16_t_s_s(7, 0x4E4A))))), (safe_lshift_func_int16_t_s_s((((((safe_lshift_func_int8_t_s_s((((*l_37) = (safe_mul_func_int16_t_s_s((safe_mul_func_uint16_t_u_u(g_43, p_28)), ((void*)0 != (*p_29))))) || g_9), l_44[0][1])) , p_28) && 65529U) == g_15[0]) != p_28), p_30))))), p_28));
                if (p_30)
                    break;
                l_143 = (((--(*l_135)) & (((((*l_142) = l_140) != &l_70[1]) , 65532U) < ((void*)0 != p_29))) ^ 0xCA);
            }
            for (l_57.f0 = 0; (l_57.f0 > 49); l_57.f0 = safe_add_func_uint16_t_u_u(l_57.f0, 8))
            { /* block id: 62 */
                int32_t **l_146 = &l_40;
                (*l_146) = &p_30;
            }
        }
    }
    return g_52[2];
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call, since the CRC is computed from
       it. */
    crc32_gentab();
    func_1();
    /* A CRC depends on input order, so moving, adding or dropping one of these calls changes the
       final value. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_15[i], "g_15[i]", print_hash_value);
    }
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    /* The pointers in g_52 are not hashed; addresses vary with memory layout and would make the
       checksum unstable. */
    transparent_crc(g_53.f0, "g_53.f0", print_hash_value);
    transparent_crc(g_54.f0, "g_54.f0", print_hash_value);
    transparent_crc(g_54.f1, "g_54.f1", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_71, "g_71", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_100[i], "g_100[i]", print_hash_value);
    }
    transparent_crc(g_155, "g_155", print_hash_value);
    transparent_crc(g_165.f0, "g_165.f0", print_hash_value);
    transparent_crc(g_165.f2, "g_165.f2", print_hash_value);
    /* Applies the closing inversion usual for CRC-32; the result is what the expect comment below
       records. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x52F218FF */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
