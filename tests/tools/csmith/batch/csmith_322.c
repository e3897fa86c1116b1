/* csmith seed 322, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Works through nested loops, gotos and comma expressions over global integers and structs, then
   condenses the globals into one checksum. func_1 does the work: it calls func_2 with copies of
   two structs, then uses that result and the globals to steer its own loops. g_17 is the main
   switch, read again and again through g_26 and g_25; because it stays non-zero, the break and
   continue tests fire early and large parts of the loops are passed over. main sets up the CRC
   table first, runs func_1 once, and then hashes the globals in declaration order, leaving out the
   pointers. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_UNARY_MINUS_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int32_t  f0;
};

struct S1 {
   uint16_t  f0;
};

/* Has no const members, so whole-struct assignments such as g_10 = g_10 are allowed. */
struct S2 {
   uint16_t  f0;
   /* Signed, so the 0xBA given to g_10 is stored as -70. */
   int8_t  f1;
   uint32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static struct S2 g_10 = {0U,0xBA,1U};
static int32_t g_17 = 0x4309642E;
static const int32_t *g_26 = &g_17;
/* The const sits on g_25 itself: it stays bound to g_26, while g_26 may still be redirected
   through *g_25. */
static const int32_t ** const g_25 = &g_26;
static struct S1 g_27 = {65535U};
static int16_t g_30 = (-1);
static int32_t g_32 = 0xDAF0B56F;
static int32_t g_36 = 0;
static uint32_t g_39 = 0x0B53CF54;
static uint8_t g_46[1] = {0x00};
static int32_t g_144 = 1;
static uint16_t g_145 = 0xC06B;
static uint16_t g_176 = 2U;
static int32_t g_182 = (-7);
static int32_t g_189 = 0x7E0CC145;
static struct S0 g_199[3] = {{0xF1440BDA},{0xF1440BDA},{0xF1440BDA}};
static uint32_t g_226 = 4294967286U;


/* --- FORWARD DECLARATIONS --- */
static int8_t  func_1(void);
/* Both structs arrive by value, so changes to p_4 or p_5 do not reach l_9 or g_10 in the caller. */
static int32_t  func_2(uint32_t  p_3, struct S2  p_4, struct S2  p_5, uint32_t  p_6);
static int32_t * func_14(const int32_t * const  p_15);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_10 g_26 g_17 g_30 g_32 g_25 g_145 g_27.f0 g_39 g_176 g_182 g_189 g_199 g_46 g_36 g_226
 * writes: g_10.f2 g_10 g_30 g_145 g_17 g_32 g_26 g_176 g_182 g_36 g_144 g_189 g_199 g_226
 */
static int8_t  func_1(void)
{ /* block id: 0 */
    int32_t l_8 = 0;
    struct S2 l_9 = {0x0369,0xD6,1U};
    int32_t *l_166 = (void*)0;
    int32_t *l_167[2][1];
    uint32_t l_168 = 1U;
    struct S2 *l_187 = (void*)0;
    int32_t l_191 = 0xFCCDB890;
    uint32_t l_218 = 6U;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_167[i][j] = &g_36;
    }
/* A jump back here runs func_2 again with the current l_9 and g_10 but keeps l_168 and the other
   locals, as their initialisers are not repeated. */
lbl_202:
    /* !l_8 is 1, so the comparison gives p_3 = 0. func_2 returns l_9.f0, 0x0369, and or'ing that
       into 1 leaves 0x0369. */
    l_168 |= func_2((0xE6D058A8 == (!l_8)), l_9, g_10, l_9.f0);
    /* Steps from 0 to -8, so there is a single pass. The != test needs the start, step and limit
       to line up exactly. */
    for (g_32 = 0; (g_32 != (-8)); g_32 = safe_sub_func_int32_t_s_s(g_32, 8))
    { /* block id: 82 */
        uint32_t l_173 = 0x0529A07F;
        int32_t l_174[4] = {0xFB62ABAF,0xFB62ABAF,0xFB62ABAF,0xFB62ABAF};
        int16_t l_175[4][2] = {{0x2E08,0x2E08},{0x2E08,0x2E08},{0x2E08,0x2E08},{0x2E08,0x2E08}};
        uint16_t *l_181[1];
        struct S2 *l_186[3];
        /* Aliases l_173, so the store through it in the condition below changes l_173. */
        uint32_t *l_188 = &l_173;
        uint32_t l_190 = 0x3CE0EB5F;
        int i, j;
        for (i = 0; i < 1; i++)
            l_181[i] = &g_10.f0;
        for (i = 0; i < 3; i++)
            l_186[i] = &l_9;
        /* Would take six passes from -3 to 15, but the break on a non-zero g_17 ends it in the
           first. */
        for (l_8 = (-3); (l_8 != 15); l_8 = safe_add_func_int16_t_s_s(l_8, 3))
        { /* block id: 85 */
            (*g_25) = (l_173 , (*g_25));
            /* Comes before the break test, so it still counts once: g_176 goes from 2 to 3. */
            g_176++;
            if ((*g_26))
                break;
        }
        /* The comma throws away the comparison and leaves a null pointer to compare with l_166,
           also null, so the test is true. What counts is the side effects: g_182 becomes -7 |
           65535 = -1, and l_173 becomes 1 - 65528 in 16 bits, which is 9. */
        if (((((l_174[3] && (g_182 |= g_27.f0)) <= ((((*g_25) = (*g_25)) == ((l_190 = (((*l_188) = (safe_sub_func_uint16_t_u_u(((!g_32) | (l_186[2] != l_187)), 65528U))) <= g_189)) , (void*)0)) == l_191)) , (void*)0) == l_166))
        { /* block id: 94 */
            /* Copies g_17, so g_36 ends as 0x4309642E while g_144 keeps its 1. */
            g_36 = (**g_25);
        }
        else
        { /* block id: 96 */
            g_144 = 0xF89ECF18;
        }
    }
/* A jump here restarts the loop below from its first value, since the for statement sets l_9.f0
   again. */
lbl_207:
    /* f0 is an unsigned 16-bit field, so -21 becomes 65515. Counting up wraps to 0 after 21
       passes, and 0 > 31 ends the loop. */
    for (l_9.f0 = (-21); (l_9.f0 > 31); l_9.f0 = safe_add_func_uint16_t_u_u(l_9.f0, 1))
    { /* block id: 102 */
        uint32_t l_201 = 0x876E851F;
        (*g_25) = (*g_25);
        /* g_17 is non-zero, so each pass stops here and the rest of the body, with its writes to
           g_189, g_199 and g_30, is skipped. */
        if ((*g_26))
            continue;
        /* 0 >= 11 is false at once, so reaching this line would only reset g_189 to 0. */
        for (g_189 = 0; (g_189 >= 11); g_189 = safe_add_func_uint16_t_u_u(g_189, 9))
        { /* block id: 107 */
            uint32_t l_196[3];
            struct S0 *l_200 = &g_199[2];
            int i;
            for (i = 0; i < 3; i++)
                l_196[i] = 0x46BA3B03;
            ++l_196[1];
            (*l_200) = g_199[2];
            if (l_201)
                continue;
            if ((**g_25))
                break;
        }
        /* 9 & l_201 is 9, which shares no bits with 0x0680, so the result is 0 and the else branch
           follows. */
        if (((9 & l_201) & (g_10 , 0x0680)))
        { /* block id: 113 */
            if (g_17)
                goto lbl_202;
        }
        else
        { /* block id: 115 */
            if ((**g_25))
                break;
            /* 11 >= 27 fails, so the effect is to set g_30 to 11. */
            for (g_30 = 11; (g_30 >= 27); g_30 = safe_add_func_uint16_t_u_u(g_30, 4))
            { /* block id: 119 */
                int8_t l_205 = 0x45;
                struct S2 **l_206 = &l_187;
                l_205 = (g_32 = 0xB1803394);
                if ((*g_26))
                    continue;
                if (l_191)
                    goto lbl_207;
                (*l_206) = &g_10;
            }
        }
    }
    /* The test asks for equality with 54 while the counter starts at 0, so the body is skipped and
       g_10.f0 is left at 0. */
    for (g_10.f0 = 0; (g_10.f0 == 54); g_10.f0 = safe_add_func_int16_t_s_s(g_10.f0, 2))
    { /* block id: 130 */
        uint16_t l_210 = 65528U;
        int32_t l_224 = 0x20A02288;
        /* An assignment used as the test: l_210 keeps just the low 16 bits of g_17, and 0x4309642E
           would become 0x642E. */
        if ((l_210 = (*g_26)))
        { /* block id: 132 */
            int8_t *l_215 = &l_9.f1;
            uint16_t *l_219 = (void*)0;
            uint16_t *l_220 = &l_210;
            int32_t l_221 = 0xB0C09B66;
            /* The comma drops the division's result, and g_36 is or'ed with *g_26. The writes to
               l_210 and, through l_215, to l_9.f1 remain. */
            g_36 |= ((safe_div_func_int8_t_s_s((((*l_220) = ((safe_div_func_int8_t_s_s(g_39, ((*l_215) = (l_210 && 0x776D9862)))) || (safe_mul_func_uint16_t_u_u(((g_199[2].f0 | (l_218 | g_46[0])) >= 65532U), l_210)))) > l_221), g_182)) , (*g_26));
            /* Three passes, for 2, 1 and 0; g_182 is -1 afterwards. */
            for (g_182 = 2; (g_182 >= 0); g_182 -= 1)
            { /* block id: 138 */
                uint16_t l_222 = 65530U;
                l_222 ^= (g_36 |= (**g_25));
            }
        }
        else
        { /* block id: 142 */
            int16_t l_223[2][4] = {{(-7),(-7),(-7),(-7)},{(-7),(-7),(-7),(-7)}};
            int32_t l_225[2];
            int i, j;
            for (i = 0; i < 2; i++)
                l_225[i] = 2;
            --g_226;
        }
    }
    /* Narrowed to int8_t on return; the -1 from the condition above survives that unchanged. */
    return g_182;
}


/* ------------------------------------------ */
/* 
 * reads : g_10.f2 g_26 g_17 g_30 g_32 g_10 g_25 g_145 g_27.f0 g_39
 * writes: g_10.f2 g_10 g_30 g_145 g_17
 */
static int32_t  func_2(uint32_t  p_3, struct S2  p_4, struct S2  p_5, uint32_t  p_6)
{ /* block id: 1 */
    /* Names the same int that *g_26 reads, so a store through l_24 is seen by later reads through
       g_26 and g_25. */
    int32_t *l_24 = &g_17;
    int32_t l_35 = (-9);
    int32_t l_38[2];
    uint32_t l_81 = 3U;
    struct S2 *l_88[3];
    int32_t l_102 = (-8);
    int i;
    for (i = 0; i < 2; i++)
        l_38[i] = (-1);
    for (i = 0; i < 3; i++)
        l_88[i] = &g_10;
    /* Ten passes whose locals vanish each time; what remains is g_10.f2 = 10. p_5 was copied
       earlier and still has f2 = 1. */
    for (g_10.f2 = 0; (g_10.f2 != 10); g_10.f2 = safe_add_func_uint16_t_u_u(g_10.f2, 1))
    { /* block id: 4 */
        uint32_t l_13 = 4294967293U;
        const int32_t * const l_16 = &g_17;
        int32_t l_31 = 0x97CBB402;
        int32_t l_33 = (-10);
        int32_t l_34 = (-1);
        int32_t l_37 = 1;
        int16_t l_64 = 0x503E;
    }
    /* g_30 is -1, so the || stops there and yields 1. The low 16 bits of *g_26 | 1 are 0x642F,
       which differs from 0x8A11, so the difference is non-zero, the ! gives 0 and the else branch
       runs. */
    if ((!(safe_sub_func_int16_t_s_s(((*g_26) | ((g_30 || (((g_32 != (5U && ((g_10 = g_10) , 0x3119))) <= g_30) != 0x980D)) || (*l_24))), 0x8A11))))
    { /* block id: 58 */
        int32_t l_98 = 0x013F2C8C;
        uint16_t *l_101[1][4];
        const int32_t l_103 = 0x07DD843F;
        int32_t l_105 = 0x7C4E4A4B;
        int32_t l_106 = 8;
        int32_t l_135 = (-3);
        int32_t l_137 = 0x185DEA65;
        int32_t l_138 = 0x6327CABE;
        int32_t l_139 = 0x209CDE0C;
        int32_t l_140 = 0x29FC7FA6;
        int32_t l_142 = 0xA9D5ECC4;
        int32_t l_143 = 8;
        struct S1 l_162[2][4] = {{{0U},{0U},{0U},{0U}},{{0U},{0U},{0U},{0U}}};
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_101[i][j] = &g_10.f0;
        }
        /* The test changes state whichever way it goes: g_30 takes p_3, and p_4.f0 is cut to its
           lowest bit, then stored in l_98 and or'ed into l_102. */
        if ((safe_mod_func_int32_t_s_s(1, (safe_mul_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u((l_102 |= (l_98 = (p_4.f0 &= (((0x77 < (1 ^ ((((safe_unary_minus_func_uint32_t_u((l_98 > ((((safe_mul_func_int16_t_s_s((g_30 = p_3), 1)) , p_5.f2) , 0xF2D809A3) && 4294967295U)))) & 1) , p_5.f2) || 0x71B6))) , (void*)0) == (void*)0)))), (-1))) , p_4.f0), (**g_25))) < p_5.f1), l_103)))))
        { /* block id: 63 */
            int32_t *l_104 = &l_35;
            int32_t *l_107 = &l_38[1];
            int32_t *l_108 = &l_38[1];
            int32_t *l_109 = &g_17;
            int32_t *l_110 = &l_106;
            int32_t *l_111 = (void*)0;
            int32_t *l_112 = &l_98;
            int32_t *l_113 = &l_35;
            int32_t *l_114 = &l_106;
            int32_t l_115 = 0xD7942906;
            int32_t *l_116 = (void*)0;
            int32_t *l_117 = &g_36;
            int32_t l_118 = (-1);
            int32_t *l_119 = &g_17;
            int32_t *l_120 = &l_35;
            int32_t *l_121 = &l_98;
            int32_t *l_122 = &l_38[0];
            int32_t *l_123 = &g_17;
            int32_t *l_124 = &l_106;
            int32_t *l_125 = &g_36;
            int32_t *l_126 = (void*)0;
            int32_t *l_127 = &g_17;
            int32_t *l_128 = &g_36;
            int32_t *l_129 = &l_115;
            int32_t *l_130 = &l_106;
            int32_t *l_131 = &g_17;
            int32_t *l_132 = &g_36;
            int32_t *l_133 = &g_32;
            int32_t *l_134 = &g_17;
            int32_t *l_136[2];
            int32_t l_141 = (-1);
            int i;
            for (i = 0; i < 2; i++)
                l_136[i] = &g_17;
            ++g_145;
        }
        else
        { /* block id: 65 */
            struct S2 *l_150 = &g_10;
            /* Points at a slot of l_88, so *l_151 = l_150 replaces that pointer and **l_151 then
               refers to g_10. */
            struct S2 **l_151 = &l_88[1];
            int32_t l_163 = 0xB30C423C;
            int32_t *l_164 = &l_138;
            (*l_164) &= ((((safe_rshift_func_int16_t_s_u((((*l_151) = l_150) == (void*)0), 9)) | (l_135 |= ((0U | (p_5.f1 < (((safe_mod_func_uint8_t_u_u((safe_sub_func_int16_t_s_s((safe_lshift_func_uint8_t_u_u((((safe_lshift_func_uint16_t_u_s(((*l_24) ^= (l_162[0][1] , l_162[0][1].f0)), 14)) < l_163) == p_3), g_27.f0)), p_5.f1)), g_39)) ^ g_32) != l_163))) > g_27.f0))) == p_6) && p_5.f2);
            (**l_151) = g_10;
            /* Read after the ^= above. That operand is l_162[0][1].f0, which is 0, so g_17 keeps
               its value. */
            return (*l_24);
        }
    }
    else
    { /* block id: 73 */
        int32_t l_165 = (-1);
        /* Reads and writes the same variable, g_17, so its value is kept and also copied to l_165. */
        l_165 = ((*l_24) = (*g_26));
        /* p_4.f0 has not been masked on this path, so the caller gets the 0x0369 it passed in. */
        return p_4.f0;
    }
    /* Reached after the branch that increments g_145; the other two branches return on their own. */
    return (*g_26);
}


/* ------------------------------------------ */
/* 
 * reads : g_17
 * writes: g_17
 */
static int32_t * func_14(const int32_t * const  p_15)
{ /* block id: 6 */
    /* The start value already equals the limit, so the loop body does not run and the lasting
       effect is g_17 = 0. */
    for (g_17 = 0; (g_17 != 0); g_17 = safe_add_func_int32_t_s_s(g_17, 4))
    { /* block id: 9 */
        const int32_t *l_21 = (void*)0;
        const int32_t **l_20 = &l_21;
        (*l_20) = p_15;
    }
    /* The address of a file-scope variable, so it stays valid for the caller. */
    return &g_17;
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    /* The table has to exist before the first transparent_crc call below. */
    crc32_gentab();
    func_1();
    /* From here on the sequence is part of the result: the same values hashed in another order
       give another CRC. */
    transparent_crc(g_10.f0, "g_10.f0", print_hash_value);
    transparent_crc(g_10.f1, "g_10.f1", print_hash_value);
    transparent_crc(g_10.f2, "g_10.f2", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_27.f0, "g_27.f0", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_46[i], "g_46[i]", print_hash_value);
    }
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_145, "g_145", print_hash_value);
    transparent_crc(g_176, "g_176", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    transparent_crc(g_189, "g_189", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_199[i].f0, "g_199[i].f0", print_hash_value);
    }
    transparent_crc(g_226, "g_226", print_hash_value);
    /* Passes on the complement of the running CRC, so this call must follow the last
       transparent_crc. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xA4C884D0 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
