/* csmith seed 87, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Drives global arrays, scalars and a pointer through nested loops and wrapped arithmetic, then
   hashes the scalars and arrays. main calls func_1, whose two outer passes use g_62 and g_65 as
   loop counters, so their exit values end up in the checksum. func_12 builds its work on three
   nested calls to func_15, which updates globals and returns its third argument. That returned
   pointer is how a target address travels through the chain and into g_25. */
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_LSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S1 {
   /* Being const, f0 can be set only by an initialiser, which also rules out assigning whole
      structs; func_12 receives its copy by value. */
   const int16_t  f0;
   int32_t  f1;
   uint32_t  f2;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3[3][3] = {{1,1,1},{1,1,1},{1,1,1}};
static uint32_t g_11[3] = {0U,0U,0U};
static const int32_t g_22 = 0x7675DAAF;
static int32_t g_26 = (-10);
/* Starts at g_26, but func_1 and func_12 redirect it, so *g_25 does not always mean g_26. */
static int32_t *g_25 = &g_26;
static int32_t g_44[3] = {(-4),(-4),(-4)};
static int32_t g_62 = 0x2083B01F;
static uint8_t g_64 = 0xEA;
static uint32_t g_65 = 0x47006215;
static uint16_t g_95 = 0x92A3;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
static int32_t * func_12(int32_t * p_13, const struct S1  p_14);
static int32_t * func_15(const int32_t * p_16, int32_t  p_17, int32_t * p_18, uint32_t  p_19);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_3 g_11 g_25 g_26 g_44 g_22 g_62 g_65 g_64 g_95
 * writes: g_3 g_11 g_44 g_26 g_62 g_25 g_64 g_65
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    /* l_2 and l_4 alias two different elements of g_3, so stores through them show up in the
       hashed array. */
    int32_t *l_2 = &g_3[1][0];
    int32_t *l_4 = &g_3[0][1];
    int32_t *l_5[2];
    int32_t l_6 = 7;
    uint32_t l_7 = 2U;
    int i;
    for (i = 0; i < 2; i++)
        l_5[i] = (void*)0;
    /* Has no lasting effect on the loop, which restarts l_7 at 0. */
    l_7++;
    for (l_7 = 0; (l_7 <= 1); l_7 += 1)
    { /* block id: 4 */
        uint8_t l_24 = 0U;
        const struct S1 l_45 = {-3,-1,0x489D4C80};
        int32_t l_68 = 0x92BF7C62;
        int32_t l_73 = (-5);
        int32_t l_74 = 9;
        int32_t l_75 = 0x8FCC98A5;
        int32_t l_76 = 0x3D25ECE1;
        int32_t l_77 = 1;
        int32_t l_78[1][2];
        uint32_t l_79 = 1U;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_78[i][j] = (-1);
        }
        /* This is an assignment: !0x87 is 0, so g_3[1][0] becomes 0 and the else branch is taken
           in both passes. */
        if (((*l_2) = (!0x87)))
        { /* block id: 6 */
            const int32_t *l_21 = &g_22;
            /* Points at l_21, so storing through l_20 redirects l_21 and leaves the constant g_22
               alone. */
            const int32_t **l_20 = &l_21;
            int8_t l_23[4][2];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_23[i][j] = 0x53;
            }
            g_11[1] ^= g_3[1][2];
            (*l_20) = func_12(func_15(&g_3[1][0], ((((*l_20) = &g_3[1][0]) == (l_5[l_7] = &g_3[2][2])) ^ (((*l_4) = l_23[2][0]) | l_24)), g_25, g_11[1]), l_45);
        }
        else
        { /* block id: 26 */
            int8_t l_66 = 0xB4;
            int32_t l_67[3];
            uint32_t l_69 = 0xAFD421DE;
            int32_t l_72 = 0x7241AB08;
            int i;
            for (i = 0; i < 3; i++)
                l_67[i] = 0x46C5BE01;
            l_69--;
            l_79--;
        }
        /* Runs once with g_62 at 0, which keeps it valid as the row index of l_78, and leaves g_62
           at -1. */
        for (g_62 = 0; (g_62 >= 0); g_62 -= 1)
        { /* block id: 32 */
            int32_t l_82 = 1;
            uint32_t l_96 = 4294967295U;
            uint32_t l_97[3][2] = {{0x306CC1A3,4294967295U},{4294967295U,0x306CC1A3},{4294967295U,4294967295U}};
            int32_t l_98 = 0;
            int i, j;
            /* Indexes the diagonal of g_3 with 0, 1 and 2, and leaves g_65 at 3. */
            for (g_65 = 0; (g_65 <= 2); g_65 += 1)
            { /* block id: 35 */
                /* Aliases l_24, which the expression below sets to 1 because the address of l_2 is
                   never null. */
                uint8_t *l_93 = &l_24;
                uint16_t *l_94[2];
                int i, j;
                for (i = 0; i < 2; i++)
                    l_94[i] = &g_95;
                /* Copies the diagonal element, 1 in each pass. In the statement after it, the
                   comma drops the whole division and keeps g_95, so the value stored in g_3[0][1]
                   depends only on g_95 cut to 0xA3, the shift by 7 and l_98, and is the same every
                   time. l_96 starts with all bits set, so the OR cannot change it. */
                l_82 = (l_78[g_62][l_7] = g_3[g_65][g_65]);
                (*l_4) = (safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint8_t_u_u(((safe_div_func_int8_t_s_s(((((((safe_mod_func_uint8_t_u_u((l_78[g_62][l_7] , ((l_97[1][0] = ((((l_96 |= (safe_mul_func_uint8_t_u_u(g_65, ((*l_93) = ((void*)0 != &l_2))))) < l_68) == 0x438C) == l_82)) != g_64)), 1U)) == g_3[2][0]) < g_64) & 65535U) | g_26) | l_82), l_78[g_62][g_62])) , g_95), 7)), l_98));
                if (l_98)
                    continue;
            }
        }
        /* From here g_25 refers to g_3[1][0] instead of g_26. */
        g_25 = l_2;
    }
    /* Reads g_3[0][1], last stored by the innermost loop. */
    return (*l_4);
}


/* ------------------------------------------ */
/* 
 * reads : g_25 g_26 g_11 g_3 g_44 g_22 g_62 g_65
 * writes: g_11 g_44 g_3 g_26 g_62 g_25 g_64 g_65
 */
static int32_t * func_12(int32_t * p_13, const struct S1  p_14)
{ /* block id: 16 */
    int32_t **l_51 = &g_25;
    /* l_52 points at l_53, so the store through l_52 below clears l_53; g_25 itself is not touched
       by it. */
    int32_t **l_53 = &g_25;
    int32_t ***l_52 = &l_53;
    int32_t **l_55[4][3] = {{&g_25,&g_25,&g_25},{(void*)0,(void*)0,(void*)0},{&g_25,&g_25,&g_25},{(void*)0,(void*)0,(void*)0}};
    int32_t ***l_54 = &l_55[3][2];
    uint32_t l_58 = 4294967291U;
    const int32_t *l_60 = &g_22;
    const int32_t **l_59 = &l_60;
    /* Third argument of the outermost func_15 call, so that call returns &g_62 and g_25 ends up
       pointing there. */
    int32_t *l_61 = &g_62;
    uint8_t *l_63 = &g_64;
    int i, j;
    /* The nested calls run from the inside out, with g_3[1][0], then *p_13, then g_62 as their
       targets; g_25 changes only after the last one. For f0 = -3, a comparison result of 0 or 1 is
       greater, so the NOT gives 0 and g_64 becomes the low byte of 9 ^ g_22, 0xA6. Its complement
       is taken after promotion to int, so the upper 24 bits of g_65 are all set: 0x47006215
       becomes 0xFFFFFF5D. */
    g_65 |= (+(~((*l_63) = (((!((p_14.f2 > (safe_mul_func_uint8_t_u_u(((g_25 = func_15(((((*l_54) = ((*l_52) = (l_51 = (void*)0))) != (void*)0) , func_15(((*l_59) = func_15(p_13, (safe_rshift_func_int8_t_s_u(p_14.f2, 3)), &g_3[1][0], l_58)), g_22, p_13, g_26)), p_14.f0, l_61, g_62)) == p_13), g_22))) > p_14.f0)) ^ 9) ^ g_22))));
    return p_13;
}


/* ------------------------------------------ */
/* 
 * reads : g_25 g_26 g_11 g_3 g_44 g_62
 * writes: g_11 g_44 g_26 g_3 g_62
 */
static int32_t * func_15(const int32_t * p_16, int32_t  p_17, int32_t * p_18, uint32_t  p_19)
{ /* block id: 11 */
    int32_t **l_35 = &g_25;
    /* Aliases g_11[2]. The AND with a comparison result leaves that element at 0 or 1. */
    uint32_t *l_40 = &g_11[2];
    const int32_t l_41 = 0x2C43DA4A;
    uint32_t l_42 = 0x64A9B53A;
    int32_t *l_43[4] = {&g_3[1][0],&g_3[1][0],&g_3[1][0],&g_3[1][0]};
    int i;
    /* While g_3[1][0] is 0 or 1 the final comparison is false, since 1 < 0 and 2 < 1 both fail, so
       g_44[1] is ORed with p_19 cut to int8_t. For example, -4 with p_19 = 1 gives -3. **l_35 is
       read here, so g_25 must not be null. */
    g_44[1] |= (safe_add_func_int8_t_s_s(((safe_lshift_func_uint16_t_u_s((((safe_rshift_func_uint16_t_u_s(((safe_lshift_func_int8_t_s_u(((246U & ((((void*)0 == l_35) ^ (safe_sub_func_int16_t_s_s((0x7D884BB8 & ((*l_40) &= ((safe_mod_func_int16_t_s_s((**l_35), 0xE99C)) < 0xBD))), 0))) <= l_41)) , g_3[1][0]), 1)) != l_42), 15)) <= 0x42) != 0x1B), g_3[1][0])) < g_3[1][0]), p_19));
    (*p_18) |= (&g_25 == &g_25);
    /* p_18 must point to writable storage, because the line above sets its bit 0, turning -10 into
       -9. Callers rely on getting the same pointer back. */
    return p_18;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    /* g_25 is not among the hashed values; its effect shows only in the integers written through
       it. */
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_3[i][j], "g_3[i][j]", print_hash_value);
        }
    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_11[i], "g_11[i]", print_hash_value);
    }
    transparent_crc(g_22, "g_22", print_hash_value);
    transparent_crc(g_26, "g_26", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_44[i], "g_44[i]", print_hash_value);
    }
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    /* The final complement of the CRC, taken after the last global has been folded in. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x9B9801D4 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
