/* csmith seed 3158, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Drives nested loops, pointer chains and mixed-width arithmetic over file-level variables, then
   hashes their final values for comparison with one expected checksum. func_1 computes the
   arguments for func_10 from g_3 and g_4, and divides its result to choose a return path. func_10
   does most of the work and reports through g_4, g_40, g_43 and g_46[0][1] as well as its return
   value. func_27 serves both as a supplier of the address of g_3 and as a way to update g_39 and
   g_40. With the initial values given here, func_10 returns 23 and func_1 returns 6. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint16_t, 16, unsigned int)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_DIV_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_DIV_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_DIV_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MOD_U_U(uint8_t, 16, unsigned int)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_U(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Signed and unsigned fields of different widths sit side by side, so comparisons between them
      depend on the usual conversions. main hashes each field separately, which keeps padding out
      of the checksum. */
   int16_t  f0;
   uint8_t  f1;
   int8_t  f2;
   int16_t  f3;
   uint32_t  f4;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_3 = 8;
static int8_t g_4[3] = {(-5),(-5),(-5)};
static uint32_t g_5 = 0U;
static uint8_t g_37 = 255U;
static uint32_t g_39 = 4294967289U;
/* Starts at the uint16_t maximum, so the single increment in func_10 wraps it to 0. */
static uint16_t g_40 = 65535U;
/* Null until func_10 stores &g_3 in it through a chain of pointers. It is not hashed, because an
   address is not stable between builds. */
static int32_t *g_43 = (void*)0;
/* The functions touch element [0][1] alone; the other three reach the checksum with these values.
   0xAFF7 does not fit int16_t and is stored as -20489. */
static struct S0 g_46[2][2] = {{{8,0xA1,0x3D,0xAFF7,0U},{8,0xA1,0x3D,0xAFF7,0U}},{{8,0xA1,0x3D,0xAFF7,0U},{8,0xA1,0x3D,0xAFF7,0U}}};
static int8_t g_152 = 0;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* The parameters double as loop counters, so the incoming p_11 and p_14 are overwritten early. The
   return value is p_11 when g_4[1] is nonzero and p_12 otherwise. */
static int32_t  func_10(uint32_t  p_11, uint32_t  p_12, uint8_t  p_13, uint32_t  p_14, int32_t  p_15);
/* Returns &g_3 whatever p_28 holds. Callers also rely on its side effects: it recomputes g_39 and
   decrements g_40. */
static int32_t * func_27(int32_t  p_28);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_5 g_4 g_3 g_37 g_40 g_46 g_39 g_152
 * writes: g_5 g_3 g_39 g_40 g_43 g_46 g_4 g_152
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_2[4] = {&g_3,&g_3,&g_3,&g_3};
    uint32_t *l_20[1][1];
    /* Divisor for the result of func_10. A result between -8 and 8 would give quotient 0 and
       select the else arm; 23 / -9 truncates to -2, which is nonzero. */
    int8_t l_124 = (-9);
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_20[i][j] = (void*)0;
    }
    g_5++;
    /* The assignment to g_5 inside the first argument replaces the value just incremented. Both
       sides of its != are 1: g_4[1] equals itself, and -5 <= 0 holds because 1 >> 3 is 0. So g_5
       and p_11 become 0. The -5 values from g_4 arrive as 4294967291 in the uint32_t parameters,
       as 251 in p_13 and as -5 in p_15. */
    if ((safe_div_func_int32_t_s_s(func_10((g_5 = ((g_4[1] == (g_3 , g_4[1])) != (g_4[0] <= (safe_div_func_int8_t_s_s((safe_rshift_func_int16_t_s_u((((g_3 > g_4[0]) | g_4[2]) && g_3), 3)), 0x59))))), g_4[0], g_4[1], g_4[1], g_4[2]), l_124)))
    { /* block id: 65 */
        int16_t l_125 = 6;
        l_2[2] = &g_3;
        /* Reached with the initial values, so func_1 returns 6. main ignores the result, as the
           checksum is built from globals. */
        return l_125;
    }
    else
    { /* block id: 68 */
        uint32_t l_128 = 0xB3CA981A;
        int32_t l_150[1][2];
        struct S0 l_153 = {0x7FCE,0x78,0x87,-10,0xAA109753};
        struct S0 *l_154 = &g_46[0][1];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_150[i][j] = 0x031E146C;
        }
        /* Setting g_39 to 0 makes the test true at once, so this arm returns l_128 on the first
           pass. */
        for (g_39 = 0; (g_39 < 43); g_39 = safe_add_func_int16_t_s_s(g_39, 1))
        { /* block id: 71 */
            return l_128;
        }
        for (g_3 = 0; (g_3 <= (-15)); --g_3)
        { /* block id: 76 */
            int32_t l_145 = 7;
            int16_t *l_146 = (void*)0;
            int16_t *l_147 = &g_46[0][1].f3;
            int8_t *l_148[4][2];
            int32_t l_149 = 0;
            int32_t **l_151 = &l_2[3];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_148[i][j] = (void*)0;
            }
            (*l_151) = func_27((l_150[0][0] = ((l_149 = (l_128 <= (g_46[0][1].f4 = ((safe_rshift_func_uint16_t_u_s((((safe_rshift_func_int8_t_s_s(g_39, 0)) < (safe_sub_func_int16_t_s_s(((*l_147) = (safe_mod_func_uint8_t_u_u(((-1) || ((((l_128 == ((safe_div_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(((safe_add_func_uint16_t_u_u(g_37, l_128)) & l_145), g_46[0][1].f4)), 0xEB84)) == 0xAB6F)) ^ l_128) != g_5) | 0x99C0)), 255U))), g_46[0][1].f0))) > l_145), 7)) | 0xC2)))) , l_128)));
            g_152 ^= 0xF9BF6F6D;
        }
        (*l_154) = l_153;
    }
    return g_46[0][1].f3;
}


/* ------------------------------------------ */
/* 
 * reads : g_5 g_4 g_37 g_40 g_46
 * writes: g_3 g_39 g_40 g_43 g_46 g_4
 */
static int32_t  func_10(uint32_t  p_11, uint32_t  p_12, uint8_t  p_13, uint32_t  p_14, int32_t  p_15)
{ /* block id: 3 */
    uint32_t l_60[2];
    int32_t l_74 = 0x0BC0716C;
    int32_t l_75[1][3];
    uint8_t *l_122 = &g_46[0][1].f1;
    uint8_t **l_121[1];
    int i, j;
    for (i = 0; i < 2; i++)
        l_60[i] = 0U;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_75[i][j] = 2;
    }
    /* l_121[0] points to l_122, which in turn points to g_46[0][1].f1, so a write through two
       dereferences would change the global struct. */
    for (i = 0; i < 1; i++)
        l_121[i] = &l_122;
lbl_76:
    /* Runs for 4 to 12 and leaves p_14 at 13, a value that later comparisons in this function
       read. */
    for (p_14 = 4; (p_14 < 13); ++p_14)
    { /* block id: 6 */
        int32_t ***l_45 = (void*)0;
        int32_t ****l_44 = &l_45;
        /* 23 fails the == 32 test at once, so the lasting effect is p_11 = 23. That is the value
           func_10 finally returns. */
        for (p_11 = 23; (p_11 == 32); p_11 = safe_add_func_uint32_t_u_u(p_11, 3))
        { /* block id: 9 */
            for (g_3 = (-11); (g_3 == (-12)); g_3 = safe_sub_func_uint16_t_u_u(g_3, 6))
            { /* block id: 12 */
                g_43 = func_27(p_11);
            }
        }
        (*l_44) = (void*)0;
        if (p_13)
            continue;
    }
    g_46[0][1] = g_46[0][1];
    /* Nothing in this function writes g_4[1], so it is still -5 and selects this arm. */
    if (g_4[1])
    { /* block id: 26 */
        struct S0 l_54 = {0x4435,0xD5,0,0x5992,0x414E4A47};
        /* Aliases g_4[0]. The store of g_46[0][1].f1 through it happens while the condition below
           is evaluated, turning 0xA1 into -95. */
        int8_t *l_55 = &g_4[0];
        int32_t **l_71[3];
        int32_t ***l_70 = &l_71[2];
        /* The chain runs from l_69 through l_70 and l_71[2] to g_43, so three dereferences of l_69
           name g_43 itself. */
        int32_t **** const l_69 = &l_70;
        int32_t * const *l_111[1];
        uint8_t l_120 = 0xDC;
        int i;
        for (i = 0; i < 3; i++)
            l_71[i] = &g_43;
        for (i = 0; i < 1; i++)
            l_111[i] = &g_43;
        /* p_14 is 13, and the negative f3 becomes a huge unsigned number, so >= gives 0. That 0
           does not equal the OR with p_12, so the sum is 0 + -5. As uint32_t this is 4294967291,
           which leaves 3 modulo 8, and 3 >> 5 is 0. The else arm is taken. */
        if ((safe_rshift_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((+(safe_add_func_int8_t_s_s(((g_46[0][1] , ((l_54 , p_14) >= g_46[0][1].f3)) == (((*l_55) = g_46[0][1].f1) | p_12)), p_12))), g_46[0][1].f0)), 5)))
        { /* block id: 28 */
            int32_t **l_61 = &g_43;
            for (p_12 = 0; (p_12 >= 36); p_12++)
            { /* block id: 31 */
                if (p_15)
                    break;
            }
            l_60[1] = (safe_rshift_func_uint8_t_u_u(p_15, 5));
            (*l_61) = func_27(l_54.f2);
        }
        else
        { /* block id: 36 */
            int32_t l_99 = 0;
            int32_t l_101 = 0xFD253E6A;
            uint16_t *l_112 = &g_40;
            uint32_t *l_117 = &g_46[0][1].f4;
            uint8_t ***l_123 = &l_121[0];
            /* The start value equals the end value, so control passes straight on with p_15 at -3. */
            for (p_15 = (-3); (p_15 != (-3)); p_15 = safe_add_func_uint32_t_u_u(p_15, 6))
            { /* block id: 39 */
                uint8_t *l_72 = (void*)0;
                uint8_t *l_73 = &g_46[0][1].f1;
                const uint8_t *l_98 = (void*)0;
                const uint8_t **l_97 = &l_98;
                int32_t l_100 = 7;
                l_75[0][0] = ((((safe_add_func_int16_t_s_s((l_74 = ((safe_mod_func_int8_t_s_s((!(((*l_73) &= ((p_13 = 247U) > ((g_4[0] , (g_3 = (((void*)0 == l_69) == l_60[1]))) != 0x831782E4))) , p_13)), 255U)) < p_11)), g_46[0][1].f0)) == 4294967294U) , p_13) != g_4[1]);
                if (p_11)
                    goto lbl_76;
                l_101 = (((((p_14 & ((!(safe_div_func_int8_t_s_s((safe_mul_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((safe_add_func_int32_t_s_s(((safe_rshift_func_int8_t_s_s(((safe_mod_func_int16_t_s_s(((+((0x094EEE57 || (((((safe_add_func_uint32_t_u_u((safe_rshift_func_int16_t_s_s(p_14, 15)), (safe_rshift_func_uint8_t_u_u((((*l_97) = (void*)0) == (void*)0), 1)))) < g_5) == g_46[0][1].f2) < 0x90699391) > g_37)) , 1)) | g_46[0][1].f3), l_99)) ^ p_13), g_46[0][1].f4)) <= p_12), 1)), 0x0C)), p_12)), 0xF2))) ^ 1)) , p_13) >= p_13) , p_15) ^ l_100);
            }
            /* Steps through 0 and -8 and stops at -16. Both passes store &g_3 in g_43. The step
               must divide 16 exactly, because the test is !=. */
            for (l_54.f2 = 0; (l_54.f2 != (-16)); l_54.f2 = safe_sub_func_int32_t_s_s(l_54.f2, 8))
            { /* block id: 51 */
                (***l_69) = &g_3;
            }
            /* The final factor l_99 is 0, so p_15 becomes 0; what lasts are the nested stores.
               g_40 wraps from 65535 to 0, and g_46[0][1].f4 receives 2 from l_75[0][0]. That 2 is
               nonzero, so || skips its right side and the store to l_74 there does not happen.
               l_101 ends as 1 - (-5) = 6. */
            p_15 = (safe_mul_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_u((~(l_101 = (safe_sub_func_uint32_t_u_u(((((((l_111[0] == ((((((++(*l_112)) < (safe_add_func_int16_t_s_s((((((*l_117) = l_75[0][0]) || ((safe_lshift_func_uint8_t_u_s(6U, 6)) , (((l_74 = g_46[0][1].f4) <= (-2)) >= p_12))) | l_120) > l_99), (-3)))) , (void*)0) != (void*)0) , p_13) , (*l_70))) || g_46[0][1].f0) > l_75[0][0]) == p_14) | p_13) != l_60[1]), g_4[1])))), p_13)), l_99));
            (*l_123) = l_121[0];
        }
    }
    else
    { /* block id: 61 */
        return p_12;
    }
    /* p_11 still holds the 23 set by the loop near the top. */
    return p_11;
}


/* ------------------------------------------ */
/* 
 * reads : g_5 g_4 g_37 g_40
 * writes: g_39 g_40
 */
static int32_t * func_27(int32_t  p_28)
{ /* block id: 13 */
    const int32_t *l_34 = &g_3;
    const int32_t **l_35 = &l_34;
    int32_t l_36 = 0x19003123;
    int32_t *l_38[4] = {&g_3,&g_3,&g_3,&g_3};
    int i;
    /* l_34 holds &g_3, so the comparison with null gives 0 and the sum is just g_37. With g_5 at 0
       and g_37 at 255, the product is 255 * 255 = 65025, which is 1 in uint8_t. */
    g_39 = (safe_mul_func_uint8_t_u_u((~g_5), (safe_add_func_uint32_t_u_u((((*l_35) = l_34) == (((p_28 != ((l_36 & p_28) , g_4[1])) || 0xDFD7F7FF) , (void*)0)), g_37))));
    (*l_35) = &p_28;
    /* Unsigned arithmetic, so a call made with g_40 at 0 wraps it to 65535. */
    --g_40;
    /* g_3 has static storage, so the pointer stays valid after the return. The address of p_28,
       kept in l_34, would not. */
    return &g_3;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    /* Must come before the hashing calls, which depend on the table. */
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_4[i], "g_4[i]", print_hash_value);
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    /* Fields are fed in one fixed order. The expected checksum depends on that order as well as on
       the values. */
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_46[i][j].f0, "g_46[i][j].f0", print_hash_value);
            transparent_crc(g_46[i][j].f1, "g_46[i][j].f1", print_hash_value);
            transparent_crc(g_46[i][j].f2, "g_46[i][j].f2", print_hash_value);
            transparent_crc(g_46[i][j].f3, "g_46[i][j].f3", print_hash_value);
            transparent_crc(g_46[i][j].f4, "g_46[i][j].f4", print_hash_value);
        }
    }
    transparent_crc(g_152, "g_152", print_hash_value);
    /* Inverts all 32 bits, the customary last step of CRC-32. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x6180807F */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
