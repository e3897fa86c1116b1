/* csmith bit-field seed 5, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Passes structs by value, copies them whole and updates them through pointers, then hashes the
   resulting globals into one CRC whose expected value is given in a comment at the end of the
   file. main calls func_1, which feeds the struct returned by func_11 into g_95 and on to func_2
   as an argument. func_2 then overwrites g_9 and part of g_95, so func_11 has to finish first,
   which the nesting of the calls ensures. The SAFE_ lines name the safe_* helpers by operation,
   signedness and type. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint16_t, 16, unsigned int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   int8_t  f0;
   uint8_t  f1;
};

struct S1 {
   int8_t  f0;
   /* The const members rule out assigning a struct S1 as a whole, though it can still be returned
      by value, as func_1 does. */
   const uint16_t  f1;
   const int8_t  f2;
   const uint16_t  f3;
};

struct S2 {
   /* Holds 0 to 65535, so a negative initialiser wraps: -11077 in g_9 is stored as 54459. */
   unsigned int f0 : 16;
};

struct S3 {
   int16_t  f0;
   struct S2  f1;
   uint16_t  f2;
   uint32_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static struct S3 g_9 = {0xE2F9,{-11077},65534U,4294967295U};
static int32_t g_16 = 0x1448112D;
/* Read-only view of g_16: *g_15 follows every change made to g_16, including its use as a loop
   counter. */
static const int32_t *g_15 = &g_16;
static int8_t g_50[2] = {0x5E,0x5E};
static struct S0 g_55 = {0x60,255U};
static uint32_t g_64 = 0x01663317;
static int32_t g_94[1] = {5};
static struct S0 g_95 = {-1,1U};
static int32_t *g_96 = (void*)0;
static struct S1 g_111 = {-7,0x5922,0x96,0x03B8};


/* --- FORWARD DECLARATIONS --- */
static struct S1  func_1(void);
/* Replaces g_9, resets g_95.f0 and returns the address of g_16. p_4 and p_6 are copies, so changes
   to g_9 and g_95 do not affect them. */
static int32_t * func_2(int32_t * p_3, struct S3  p_4, uint32_t  p_5, struct S0  p_6, int32_t * p_7);
static struct S0  func_11(int32_t * p_12, const int32_t * p_13, uint8_t  p_14);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_9 g_15 g_16 g_64 g_55.f0 g_55.f1 g_55 g_94 g_95 g_96 g_111
 * writes: g_50 g_16 g_64 g_55.f0 g_55.f1 g_94 g_95 g_9
 */
static struct S1  func_1(void)
{ /* block id: 0 */
    int32_t *l_8 = (void*)0;
    int32_t l_10[2][1];
    /* Points at l_8, so the address from func_2 ends up there. C does not fix the order in which
       that call's arguments are evaluated, but func_11 changes neither g_9, l_10[1][0] nor g_96,
       so any order gives the same result. */
    int32_t **l_110 = &l_8;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_10[i][j] = (-5);
    }
    (*l_110) = func_2(l_8, g_9, l_10[1][0], (g_95 = func_11(&l_10[0][0], g_15, g_9.f2)), g_96);
    return g_111;
}


/* ------------------------------------------ */
/* 
 * reads : g_95.f0 g_55.f1
 * writes: g_9 g_95.f0 g_55.f1 g_64 g_94
 */
static int32_t * func_2(int32_t * p_3, struct S3  p_4, uint32_t  p_5, struct S0  p_6, int32_t * p_7)
{ /* block id: 56 */
    /* 0xCC0C becomes -13300 in the int16_t f0. Copying this struct through l_98 replaces every
       member of g_9, the nested bit-field included. */
    struct S3 l_97 = {0xCC0C,{6939},65526U,0U};
    struct S3 *l_98 = &g_9;
    struct S2 **l_108 = (void*)0;
    (*l_98) = l_97;
    /* Overwrites the f0 that func_11 supplied with 0; since 0 <= -11 is false, control goes on to
       the return and g_95.f1 is kept. */
    for (g_95.f0 = 0; (g_95.f0 <= (-11)); g_95.f0 = safe_sub_func_uint32_t_u_u(g_95.f0, 2))
    { /* block id: 60 */
        struct S0 *l_102 = &g_55;
        struct S0 **l_101 = &l_102;
        struct S2 *l_106 = &g_9.f1;
        struct S2 **l_105 = &l_106;
        (*l_101) = &g_55;
        /* Six passes, f1 = 0, 6, ... 30, ending at 36. Each sets g_64 to 4294967288 and g_94[0] to
           1, because a non-null l_105 differs from the null l_108 and 1 < 4294967288. */
        for (g_55.f1 = 0; (g_55.f1 <= 31); g_55.f1 = safe_add_func_uint16_t_u_u(g_55.f1, 6))
        { /* block id: 64 */
            struct S2 ***l_107 = &l_105;
            int32_t *l_109 = &g_94[0];
            (*l_109) = ((((*l_107) = l_105) != l_108) < (g_64 = 4294967288U));
        }
    }
    return &g_16;
}


/* ------------------------------------------ */
/* 
 * reads : g_15 g_16 g_9.f3 g_9.f1.f0 g_9.f0 g_64 g_55.f0 g_55 g_94 g_95
 * writes: g_50 g_16 g_64 g_55.f0 g_55.f1 g_94
 */
static struct S0  func_11(int32_t * p_12, const int32_t * p_13, uint8_t  p_14)
{ /* block id: 1 */
    uint32_t l_34 = 1U;
    int32_t l_38 = (-6);
    int32_t l_39 = 0xD70F3F85;
    int32_t l_40 = 1;
    uint8_t l_41 = 0xC5;
    struct S0 **l_52 = (void*)0;
    struct S0 *l_54 = &g_55;
    struct S0 **l_53 = &l_54;
    int32_t *l_77 = (void*)0;
    int32_t **l_76 = &l_77;
    /* g_16 starts as 0x1448112D, which is nonzero, so the call from func_1 returns here with {-35,
       192}: 0xDD wraps in int8_t and 0xC0 fits in uint8_t. */
    if ((*g_15))
    { /* block id: 2 */
        struct S0 l_17 = {0xDD,0xC0};
        return l_17;
    }
    else
    { /* block id: 4 */
        int32_t *l_31 = &g_16;
        int32_t *l_33 = (void*)0;
        /* The store to *l_32 sits to the right of || with a nonzero constant on its left, so it is
           skipped and l_33 stays null. */
        int32_t **l_32 = &l_33;
        int32_t **l_35 = &l_31;
        int32_t l_36 = 0;
        int32_t *l_37[2][3];
        struct S2 l_44[4] = {{4954},{4954},{4954},{4954}};
        struct S2 *l_45 = &l_44[0];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_37[i][j] = &g_16;
        }
        (*l_35) = ((((safe_mul_func_int8_t_s_s(p_14, (safe_mul_func_int8_t_s_s((safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(g_9.f3, ((+(0xBEFA025E || (safe_add_func_int16_t_s_s(((l_31 != ((*l_32) = p_12)) | p_14), 1)))) > (-1)))), g_9.f1.f0)), g_9.f0)), 0U)))) | 0xD55C) , l_34) , (void*)0);
        --l_41;
        (*l_45) = l_44[2];
    }
    /* Eight passes, l_41 = 0, 5, ... 35; the next value, 40, ends the loop. */
    for (l_41 = 0; (l_41 <= 38); l_41 = safe_add_func_int8_t_s_s(l_41, 5))
    { /* block id: 12 */
        struct S3 l_48[4] = {{0x3417,{-8339},0x7FCF,0x2392E18E},{0x3417,{-8339},0x7FCF,0x2392E18E},{0x3417,{-8339},0x7FCF,0x2392E18E},{0x3417,{-8339},0x7FCF,0x2392E18E}};
        int8_t *l_49 = &g_50[0];
        int32_t l_51 = (-1);
        int i;
        /* The bitwise & does not short-circuit, so g_50[0] is still set to 1 (l_48[3].f0 is
           nonzero) even though ANDing with 0 clears l_51. */
        l_51 &= (0 & ((((void*)0 == &g_15) , l_48[3]) , ((*l_49) = (p_14 || l_48[3].f0))));
    }
lbl_93:
    (*l_53) = (void*)0;
    /* Sets p_14 to 13; as 13 == 20 is false, control moves on to the final return of g_95. */
    for (p_14 = 13; (p_14 == 20); p_14++)
    { /* block id: 19 */
        const int32_t l_79 = 1;
        struct S2 *l_85 = (void*)0;
        /* The left side is the result of a comparison, 0 or 1, so it is below 0x6219E206 and the
           first arm is chosen. */
        if ((((safe_unary_minus_func_int16_t_s(((p_14 , (safe_rshift_func_uint8_t_u_s(((void*)0 != &g_50[1]), p_14))) >= 1U))) >= 0xE9E61979) < 0x6219E206))
        { /* block id: 20 */
            for (g_16 = (-1); (g_16 != (-16)); g_16--)
            { /* block id: 23 */
                int32_t *l_63[4] = {&g_16,&g_16,&g_16,&g_16};
                int i;
                /* g_15 points at g_16, the loop counter, so the first pass ORs in -1 and sets all
                   32 bits of g_64. */
                g_64 |= (*g_15);
            }
        }
        else
        { /* block id: 26 */
            const int32_t l_71 = 7;
            int32_t *l_72 = &l_38;
            int32_t ***l_78 = &l_76;
            struct S2 *l_83[2];
            int i;
            for (i = 0; i < 2; i++)
                l_83[i] = &g_9.f1;
            /* The comma leaves g_55.f0 / 1 as the value XORed into l_39. The discarded part still
               sets l_38 to 1 and XORs p_14 into g_55.f0. */
            l_39 ^= (safe_div_func_uint8_t_u_u((((safe_rshift_func_int16_t_s_u(((((p_14 & (safe_add_func_uint16_t_u_u((((*l_72) = (0x1C08 != l_71)) , 0xF2CF), (((*l_78) = ((!((safe_lshift_func_int8_t_s_s((g_55.f0 ^= p_14), 1)) < (*g_15))) , l_76)) == (void*)0)))) | p_14) >= 0U) == l_79), 9)) ^ (-10)) , g_55.f0), l_79));
            if ((*p_12))
                break;
            /* -19 is stored in the uint8_t f1 as 237, so this makes 19 passes up to 255 and stops
               when ++ wraps f1 to 0. */
            for (g_55.f1 = (-19); (g_55.f1 > 55); ++g_55.f1)
            { /* block id: 34 */
                uint32_t l_82 = 8U;
                struct S2 **l_84[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_84[i] = &l_83[1];
                (**l_78) = &g_16;
                if (l_82)
                    continue;
                l_85 = l_83[1];
            }
        }
        for (l_38 = 0; (l_38 != (-30)); l_38--)
        { /* block id: 42 */
            struct S0 *l_90 = (void*)0;
            struct S0 * const l_91[4] = {&g_55,&g_55,&g_55,&g_55};
            int32_t *l_92[2];
            int i;
            for (i = 0; i < 2; i++)
                l_92[i] = (void*)0;
            /* A comparison gives 0 or 1, and either one shifted right by 5 is 0, so g_16 keeps its
               value; the lasting effect is that l_54 becomes null. */
            g_16 ^= (safe_rshift_func_uint16_t_u_u((g_9.f3 > (((*l_53) = l_90) == l_91[1])), 5));
            for (g_55.f0 = 0; (g_55.f0 <= 1); g_55.f0 += 1)
            { /* block id: 47 */
                if (l_38)
                    goto lbl_93;
                /* Returns a copy of g_55 taken after the loop header has set f0 to 0. */
                return g_55;
            }
            g_94[0] |= (*g_15);
        }
    }
    return g_95;
}




/* ---------------------------------------- */
int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    /* The returned struct is dropped; g_111, its source, is hashed directly below. */
    func_1();
    transparent_crc(g_9.f0, "g_9.f0", print_hash_value);
    /* The bit-field is passed by value, as its address cannot be taken. */
    transparent_crc(g_9.f1.f0, "g_9.f1.f0", print_hash_value);
    transparent_crc(g_9.f2, "g_9.f2", print_hash_value);
    transparent_crc(g_9.f3, "g_9.f3", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_50[i], "g_50[i]", print_hash_value);
    }
    transparent_crc(g_55.f0, "g_55.f0", print_hash_value);
    transparent_crc(g_55.f1, "g_55.f1", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_94[i], "g_94[i]", print_hash_value);
    }
    transparent_crc(g_95.f0, "g_95.f0", print_hash_value);
    transparent_crc(g_95.f1, "g_95.f1", print_hash_value);
    transparent_crc(g_111.f0, "g_111.f0", print_hash_value);
    transparent_crc(g_111.f1, "g_111.f1", print_hash_value);
    transparent_crc(g_111.f2, "g_111.f2", print_hash_value);
    transparent_crc(g_111.f3, "g_111.f3", print_hash_value);
    /* Must follow the last transparent_crc call, since it reads the accumulated crc32_context. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x33DE7616 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
