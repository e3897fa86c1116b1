/* csmith seed 3163, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed sequence of integer and pointer operations on file-scope variables and folds their
   final values into one CRC, so that a single number stands for the whole end state. main builds
   the CRC table, calls func_1 once, feeds the integer globals to transparent_crc in a fixed order
   and hands the inverted sum to platform_main_end. The value func_1 returns is dropped, so it
   matters only through its writes to globals. With the initial values given here its first loop is
   skipped, so func_5 and func_10 do not run and setting g_2 to 0 is the one lasting change. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int8_t, 16, INT8_MIN, INT8_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Signed 16 bits, so the 0xA1AE that g_42 stores here reads back as 41390 - 65536 = -24146. */
   int16_t  f0;
};

struct S1 {
   uint32_t  f0;
   struct S0  f1;
   int32_t  f2;
};

/* The const members f0 and f3 rule out assigning a whole S2; it can only be initialised or passed
   by value, as func_10 receives it. */
struct S2 {
   const uint32_t  f0;
   uint16_t  f1;
   int8_t  f2;
   const int32_t  f3;
   int32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = (-5);
static struct S2 g_12[1] = {{4294967292U,0xE652,0x1C,0x076FDA02,-1}};
/* Does not fit a signed 32-bit int, so it wraps to -1002227006; the comparison with func_5's
   positive result is therefore false. */
static const int32_t g_19 = 0xC4433AC2;
static const int32_t *g_18 = &g_19;
static uint8_t g_21[1] = {0x42};
static uint32_t g_25 = 0x27557BC7;
static uint32_t g_27 = 0x85F1871D;
static int32_t g_30 = 0x8B721290;
static int32_t g_38 = 0x54F90BF5;
static struct S1 g_42 = {4294967288U,{0xA1AE},1};
static int32_t g_47 = 0;
/* g_91, g_92 and g_93 form a chain that ends at g_47, so *g_93 and **g_92 name the same int until
   (*g_92) = l_96 redirects g_93 to g_42.f2. */
static int32_t *g_93 = &g_47;
static int32_t **g_92 = &g_93;
static int32_t ***g_91 = &g_92;
/* 0x9F is 159, which an int8_t holds as -97; the CRC gets the negative value. */
static const int8_t g_94[1][3] = {{0x9F,0x9F,0x9F}};


/* --- FORWARD DECLARATIONS --- */
static struct S0  func_1(void);
static int32_t  func_5(uint16_t  p_6, uint16_t  p_7);
static int16_t  func_10(struct S2  p_11);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_12 g_21 g_27 g_30 g_18 g_19 g_25 g_38 g_42 g_47 g_91 g_94 g_93 g_92
 * writes: g_2 g_18 g_21 g_25 g_27 g_30 g_38 g_47 g_42.f2 g_93
 */
static struct S0  func_1(void)
{ /* block id: 0 */
    uint32_t l_9[3];
    uint8_t l_76 = 6U;
    uint32_t l_95 = 0xA1D0942D;
    /* Writes through l_96 land in g_42.f2, which main adds to the CRC. */
    int32_t *l_96 = &g_42.f2;
    struct S1 l_97 = {0xD3A18FAC,{0x3631},0x0D171E9D};
    struct S0 l_104 = {1};
    int i;
    for (i = 0; i < 3; i++)
        l_9[i] = 0U;
    /* The condition is tested before the first pass: 0 < -16 is false, so the body is skipped and
       g_2 simply goes from -5 to 0. */
    for (g_2 = 0; (g_2 < (-16)); --g_2)
    { /* block id: 3 */
        int16_t l_8 = 0x4D8A;
        int32_t *l_45 = (void*)0;
        /* Aliases g_47. The && and || rules matter in the next statement: l_9[1] is 0, so the
           right side of || is needed and func_10 is called for its side effects. */
        int32_t *l_46 = &g_47;
        (*l_46) &= (func_5(l_8, (l_9[1] || (l_8 , (func_10(g_12[0]) < g_12[0].f4)))) == g_19);
        /* g_27 is unsigned, so -18 becomes 4294967278, which is above 30. The loop makes 18 passes
           and stops when g_27 wraps to 0. */
        for (g_27 = (-18); (g_27 > 30); ++g_27)
        { /* block id: 43 */
            int32_t * const *l_50 = &l_46;
            int32_t * const **l_51 = &l_50;
            (*l_51) = l_50;
            /* 0 == 8 is false, so this only resets g_42.f2 to 0. */
            for (g_42.f2 = 0; (g_42.f2 == 8); g_42.f2++)
            { /* block id: 47 */
                uint32_t *l_56 = &g_27;
                uint32_t * const *l_55 = &l_56;
                uint32_t * const **l_54 = &l_55;
                int32_t l_73 = 4;
                int32_t l_74 = (-1);
                int32_t *l_75[1][4] = {{(void*)0,(void*)0,(void*)0,(void*)0}};
                int i, j;
                (*l_54) = (void*)0;
                l_74 ^= (safe_add_func_int16_t_s_s(0x6CF4, (safe_sub_func_int8_t_s_s((((safe_div_func_uint16_t_u_u(g_12[0].f4, (safe_mul_func_uint8_t_u_u(((**l_50) == (safe_sub_func_int8_t_s_s((safe_lshift_func_uint8_t_u_s((safe_mul_func_int8_t_s_s((-1), ((safe_add_func_int8_t_s_s(8, 0x20)) != 0x8156))), g_25)), g_42.f1.f0))), g_12[0].f0)))) || g_21[0]) & l_9[1]), l_73))));
                l_76--;
            }
        }
    }
    /* Shifting g_47, still 0, gives 0, so control goes to the else branch. */
    if ((safe_lshift_func_uint8_t_u_s(g_47, 7)))
    { /* block id: 54 */
        struct S1 *l_98[2];
        int32_t l_101[3];
        uint16_t l_114 = 65531U;
        int32_t *l_115 = &g_2;
        int i;
        for (i = 0; i < 2; i++)
            l_98[i] = &g_42;
        for (i = 0; i < 3; i++)
            l_101[i] = 7;
        for (g_27 = 16; (g_27 == 27); ++g_27)
        { /* block id: 57 */
            /* The step adds in 16 bits: 4294967269 is cut to 65509, and adding 7 gives 65516,
               65523, 65530 and then 1 after the wrap. Changing the step's width or size would make
               the != 1 test miss its stop. */
            for (g_25 = (-27); (g_25 != 1); g_25 = safe_add_func_uint16_t_u_u(g_25, 7))
            { /* block id: 60 */
                (*g_93) &= (l_9[1] & ((g_38 & ((safe_sub_func_int16_t_s_s((safe_rshift_func_int8_t_s_s((g_91 != (void*)0), g_94[0][2])), g_21[0])) <= 65533U)) >= 9U));
                (**g_92) &= l_95;
                (*g_92) = l_96;
            }
        }
        l_97 = l_97;
        (*l_115) &= (safe_rshift_func_uint16_t_u_s(((((l_101[0] | (((((((safe_lshift_func_int8_t_s_u((l_104 , ((safe_unary_minus_func_int8_t_s((safe_sub_func_uint16_t_u_u((safe_add_func_int8_t_s_s((g_12[0].f0 || (((g_30 = ((*g_93) = (safe_sub_func_uint8_t_u_u((*l_96), ((*l_96) && 0xEF))))) <= 0) | 65535U)), g_19)), l_101[1])))) >= l_101[0])), 6)) , (*g_91)) != &l_96) & g_21[0]) , 0x562F) || 0x0EBC) , l_114)) <= 0x325F0A28) , (*l_96)) && 252U), g_12[0].f3));
    }
    else
    { /* block id: 70 */
        struct S0 l_116 = {0x4738};
        /* Returned by value, so the local may go out of scope. This is the path taken, giving f0 =
           0x4738. */
        return l_116;
    }
    /* Reached only from the first branch, as the else branch returns by itself. */
    return l_97.f1;
}


/* ------------------------------------------ */
/* 
 * reads :
 * writes:
 */
static int32_t  func_5(uint16_t  p_6, uint16_t  p_7)
{ /* block id: 38 */
    /* Both elements get the same constant, so the result is 0x4C35C241 whatever the arguments are.
       The caller still evaluates those arguments, including the nested func_10 call. */
    int32_t l_44[2];
    int i;
    for (i = 0; i < 2; i++)
        l_44[i] = 0x4C35C241;
    return l_44[1];
}


/* ------------------------------------------ */
/* 
 * reads : g_21 g_27 g_30 g_18 g_2 g_19 g_12.f1 g_25 g_38 g_42 g_12.f2
 * writes: g_18 g_21 g_25 g_27 g_30 g_38
 */
static int16_t  func_10(struct S2  p_11)
{ /* block id: 4 */
    int16_t l_13[1][1];
    int32_t l_14 = (-7);
    /* Points to a file-scope variable, so g_18 can keep this address after func_10 returns. */
    const int32_t * const l_39 = &g_2;
    const int32_t **l_40[4];
    const int32_t **l_41 = &g_18;
    struct S1 l_43 = {0xEF61160D,{0},0x520128B8};
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_13[i][j] = 0x28F3;
    }
    for (i = 0; i < 4; i++)
        l_40[i] = &g_18;
    /* p_11 is a copy, so using its members as loop counters leaves g_12[0] as it was. The <= 0 and
       >= 0 loops in this function make one pass each unless a break ends them. */
    for (p_11.f2 = 0; (p_11.f2 <= 0); p_11.f2 += 1)
    { /* block id: 7 */
        for (p_11.f1 = 0; (p_11.f1 <= 0); p_11.f1 += 1)
        { /* block id: 10 */
            for (p_11.f4 = 0; (p_11.f4 >= 0); p_11.f4 -= 1)
            { /* block id: 13 */
                struct S0 l_15 = {0x2F1F};
                const int32_t *l_17 = (void*)0;
                const int32_t **l_16 = &l_17;
                /* l_14 is -7 on entry, so the break comes before g_18 is changed. p_11.f4 stays 0
                   and is used as the subtrahend below. */
                if (l_14)
                    break;
                g_18 = ((*l_16) = (l_15 , &g_2));
            }
            /* For a first call: g_21[0] goes from 0x42 to 0x43, g_25 takes 0x43, the && yields 1,
               g_27 is xor'ed with 1 to 0x85F1871C, and g_30 becomes 1. */
            for (l_14 = 0; (l_14 >= 0); l_14 -= 1)
            { /* block id: 20 */
                uint8_t *l_20 = &g_21[0];
                uint32_t *l_24 = &g_25;
                uint32_t *l_26[1][1];
                int32_t *l_29 = &g_30;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_26[i][j] = &g_27;
                }
                (*l_29) = ((g_27 ^= (((*l_20) |= 1U) && (safe_sub_func_uint32_t_u_u(((*l_24) = g_21[0]), p_11.f4)))) || (+(l_20 == (void*)0)));
            }
        }
        /* Reuses g_30 as the counter, so the value stored above is lost and g_30 leaves the loop
           as -1. */
        for (g_30 = 0; (g_30 >= 0); g_30 -= 1)
        { /* block id: 29 */
            int32_t l_33 = (-1);
            uint8_t *l_34 = &g_21[0];
            uint32_t *l_37 = &g_27;
            /* While *g_18 is non-zero, || skips the writes to g_27 and g_21. The comma makes the
               dividend 0 in either case, so g_38 ends as 0. */
            g_38 &= (safe_div_func_int8_t_s_s((((l_33 >= ((*g_18) || ((*l_37) ^= (((*l_34) = g_12[0].f1) , ((g_12[0].f1 >= (safe_rshift_func_int16_t_s_s((9 ^ 0x30), g_25))) , p_11.f1))))) | (-1)) , 0), 0x05));
        }
    }
    (*l_41) = l_39;
    l_43 = g_42;
    return g_12[0].f2;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc call, which relies on the table. */
    crc32_gentab();
    func_1();
    /* The CRC depends on order and on each value, so moving, adding or dropping a call changes the
       expected sum. Pointers such as g_18 and g_93 are left out, since addresses differ between
       builds. */
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_12[i].f0, "g_12[i].f0", print_hash_value);
        transparent_crc(g_12[i].f1, "g_12[i].f1", print_hash_value);
        transparent_crc(g_12[i].f2, "g_12[i].f2", print_hash_value);
        transparent_crc(g_12[i].f3, "g_12[i].f3", print_hash_value);
        transparent_crc(g_12[i].f4, "g_12[i].f4", print_hash_value);
    }
    transparent_crc(g_19, "g_19", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_21[i], "g_21[i]", print_hash_value);
    }
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_42.f0, "g_42.f0", print_hash_value);
    transparent_crc(g_42.f1.f0, "g_42.f1.f0", print_hash_value);
    transparent_crc(g_42.f2, "g_42.f2", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_94[i][j], "g_94[i][j]", print_hash_value);
        }
    }
    /* Inverting with 0xFFFFFFFF is the usual last step of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xC2C0D2D6 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
