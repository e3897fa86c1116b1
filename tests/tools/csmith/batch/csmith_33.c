/* csmith seed 33, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Passes one array element through functions with narrowing parameters, a union and pointer
   aliases, then hashes the global integers to a single CRC. func_1 stores a value in g_3[1][0] and
   calls func_8, whose result becomes the first argument of func_4; func_4's result picks the
   branch. The order matters because func_4 redirects g_84 and changes g_20 and g_88, which func_1
   then reads in its loop. main ignores the returned value and sees the outcome only through the
   globals. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
union U0 {
   /* The members share storage and {0x12} sets this first one, so f0 and f3 both read 0x12. The
      const members also rule out assigning a whole union. */
   const uint8_t  f0;
   uint16_t  f1;
   const int16_t  f2;
   int8_t  f3;
   int8_t * f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3[3][1] = {{0x1F782A18},{0x1F782A18},{0x1F782A18}};
static int8_t g_20 = 0x55;
static int8_t *g_19 = &g_20;
static uint8_t g_55 = 0xFD;
static uint32_t g_59 = 0U;
static union U0 g_66 = {0x12};
static uint8_t g_85 = 0xD5;
/* Starts at g_85, but func_4 moves it to g_55, so later reads through *g_84 give 0xFD instead of
   0xD5. */
static uint8_t *g_84 = &g_85;
static int32_t g_88 = 0x6B89D5A4;
static int32_t **g_120 = (void*)0;
static int32_t *g_123 = &g_3[1][0];
/* **g_122 is g_3[1][0], the same element that l_2 points to in func_1. */
static int32_t **g_122 = &g_123;
static const int32_t g_132[3] = {0,0,0};
static const int32_t *g_131 = &g_132[0];
static const int32_t **g_130[2][2] = {{&g_131,&g_131},{&g_131,&g_131}};
static const int32_t ***g_129 = &g_130[1][0];
static int16_t g_200 = 5;


/* --- FORWARD DECLARATIONS --- */
static int16_t  func_1(void);
static int32_t  func_4(int8_t  p_5, union U0  p_6, int16_t  p_7);
static int8_t  func_8(int32_t  p_9, int32_t  p_10, uint32_t  p_11, uint8_t  p_12, int8_t  p_13);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3 g_19 g_66 g_55 g_88 g_20 g_84 g_200 g_66.f0 g_59 g_122 g_123
 * writes: g_3 g_84 g_20 g_88 g_200
 */
static int16_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_2 = &g_3[1][0];
    union U0 l_14[1][2] = {{{0x03},{0x03}}};
    int16_t l_67 = (-5);
    int32_t *l_91[3];
    int32_t l_118 = 0x3A15942F;
    int32_t l_119 = 5;
    const int32_t *l_128 = &g_3[1][0];
    const int32_t **l_127 = &l_128;
    const int32_t ***l_126 = &l_127;
    uint8_t l_149 = 1U;
    int32_t ***l_152 = &g_122;
    uint32_t l_201[2][1];
    int i, j;
    for (i = 0; i < 3; i++)
        l_91[i] = (void*)0;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_201[i][j] = 4294967287U;
    }
    (*l_2) = 0xD69F4288;
    /* p_9 is 0, because no int16_t can reach 0x000CD9D7 (842199). p_13 keeps the low byte 0x88,
       which is -120 as an int8_t, and func_8 hands it back as p_5. func_4 then returns 0, so the
       else branch runs. */
    if (func_4(func_8(((l_14[0][1] , (*l_2)) , (0x000CD9D7 <= (safe_lshift_func_int16_t_s_u((*l_2), 10)))), (*l_2), g_3[1][0], (*l_2), (*l_2)), g_66, l_67))
    { /* block id: 35 */
        int32_t *l_89 = &g_3[1][0];
        uint8_t **l_144 = &g_84;
        int32_t l_145 = 0x2B35B444;
        int8_t *l_155 = &l_14[0][1].f3;
        uint16_t l_160[4];
        int i;
        for (i = 0; i < 4; i++)
            l_160[i] = 65526U;
    }
    else
    { /* block id: 76 */
        /* Converted to unsigned when used as a divisor: -6 becomes 4294967290, so it is not zero. */
        int32_t l_172 = (-6);
        int32_t l_198 = 0xE05FA8ED;
        /* Makes 14 passes. In each, the |= on g_3[1][0] adds nothing: a value masked with 1U is
           never above 7U, so the dividend and the shifted result are 0. */
        for (l_149 = 0; (l_149 < 14); l_149 = safe_add_func_uint32_t_u_u(l_149, 1))
        { /* block id: 79 */
            uint32_t l_174 = 0x320DE5E2;
            union U0 *l_178 = &l_14[0][1];
            union U0 **l_177 = &l_178;
            int16_t l_183 = 2;
            /* Aliases l_174, so the increment through l_184 below changes that counter. */
            uint32_t *l_184 = &l_174;
            int16_t *l_199[2];
            int i;
            for (i = 0; i < 2; i++)
                l_199[i] = &l_67;
            /* The global is the counter and ends at 2, which the division in the statement after
               the loop then uses as its divisor. This is also the g_88 that main hashes. */
            for (g_88 = 0; (g_88 <= 1); g_88 += 1)
            { /* block id: 82 */
                int8_t l_173[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_173[i][j] = 8;
                }
                ++l_174;
            }
            (*l_177) = &g_66;
            (**g_122) |= (l_14[0][1] , (safe_rshift_func_uint8_t_u_u(((*g_19) , (safe_mod_func_uint32_t_u_u(((((l_183 || l_183) ^ ((((*l_184)++) , (safe_mul_func_uint8_t_u_u((safe_add_func_int16_t_s_s((safe_div_func_int16_t_s_s((g_200 |= (safe_mod_func_int16_t_s_s((+(safe_rshift_func_uint8_t_u_s((0x47 >= (*g_84)), l_198))), 1U))), g_88)), g_66.f0)), (*g_19)))) < g_59)) & 1U) > 7U), l_172))), (*g_84))));
        }
        /* Keeps the low 16 bits, 0xA8ED, which is -22291 as an int16_t. */
        return l_198;
    }
    return l_201[1][0];
}


/* ------------------------------------------ */
/* 
 * reads : g_55 g_19 g_3 g_88
 * writes: g_84 g_20 g_88
 */
static int32_t  func_4(int8_t  p_5, union U0  p_6, int16_t  p_7)
{ /* block id: 30 */
    int32_t l_75 = (-5);
    uint8_t *l_82 = &g_55;
    uint8_t **l_83[1][1];
    /* Points to g_85 while l_82 points to g_55, so comparing g_84 with it after the assignment
       gives 0. */
    uint8_t *l_86 = &g_85;
    /* The value and'ed in below is a 0-or-1 comparison tested with <= 1, hence 1. g_88 keeps only
       its lowest bit, and 0x6B89D5A4 is even, so it becomes 0. On the way g_20 is set to 1 through
       g_19. */
    int32_t *l_87 = &g_88;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_83[i][j] = &l_82;
    }
    (*l_87) &= (((-1) > (safe_mod_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((safe_lshift_func_int8_t_s_s((+l_75), ((*g_19) = (((safe_mul_func_int8_t_s_s((safe_sub_func_int32_t_s_s(p_5, g_55)), ((safe_lshift_func_int16_t_s_u(((g_84 = l_82) == l_86), 10)) >= 0x00))) , (void*)0) == (void*)0)))), p_5)), g_3[1][0]))) <= 1);
    return (*l_87);
}


/* ------------------------------------------ */
/* 
 * reads : g_19
 * writes:
 */
static int8_t  func_8(int32_t  p_9, int32_t  p_10, uint32_t  p_11, uint8_t  p_12, int8_t  p_13)
{ /* block id: 2 */
    uint32_t l_17 = 0xA3187110;
    int32_t l_18 = 0;
    int32_t *l_23 = &g_3[1][0];
    int32_t **l_22 = &l_23;
    int32_t l_65[3][4] = {{8,1,8,8},{1,1,(-4),1},{1,8,8,1}};
    int i, j;
    l_18 = l_17;
    /* Both outcomes continue at lbl_21, so the jump does not alter the flow. */
    if (l_17)
        goto lbl_21;
lbl_21:
    /* p_13 is a parameter with its own address, so it differs from g_19 and the comparison gives
       1. */
    l_18 |= (&p_13 != g_19);
    (*l_22) = &g_3[2][0];
    /* Counts from 27 down to -5, 33 passes, without touching a global. p_9 is a copy. */
    for (p_9 = 27; (p_9 != (-6)); p_9--)
    { /* block id: 9 */
        int8_t l_40 = 0x75;
        int32_t *l_49[3];
        int i;
        for (i = 0; i < 3; i++)
            l_49[i] = &l_18;
    }
    /* Returned as it came in, so the caller's narrowing to int8_t decides the result. */
    return p_13;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Needed before the first value is hashed. */
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_3[i][j], "g_3[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    /* Only the one-byte members f0 and f3 are hashed; the wider ones would depend on byte order
       and on the other bytes of the union. */
    transparent_crc(g_66.f0, "g_66.f0", print_hash_value);
    transparent_crc(g_66.f3, "g_66.f3", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_132[i], "g_132[i]", print_hash_value);
    }
    transparent_crc(g_200, "g_200", print_hash_value);
    /* Takes the final complement of the CRC, so new transparent_crc calls belong above this line
       and would change the expected sum. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x9D53770C */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
