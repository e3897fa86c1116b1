/* csmith bit-field seed 26, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Updates file-scope integers and overlapping union members, then reduces them to a CRC for
   comparison with the value noted at the end. main calls func_1, which does its work in one long
   assignment between two loops and leaves its results in the globals that main hashes. Loop
   counters such as g_2 and g_20 are globals themselves, so the value a loop stops at is part of
   the result even when its body does nothing. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_U_U(uint32_t, 32, unsigned long)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_LSHIFT_U_S(uint8_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MOD_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_U_U(uint32_t, 32, unsigned long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_S_U(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint8_t, 16, unsigned int)
SAFE_UNARY_MINUS_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_UNARY_MINUS_U(uint16_t, 16, unsigned int)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   const uint32_t  f0;
   const uint32_t  f1;
};

/* Each member starts at the beginning of the union, so the two bit-fields overlap each other and
   f3 instead of packing side by side. */
union U1 {
   int8_t * f0;
   unsigned int f1 : 16;
   unsigned int f2 : 12;
   uint32_t  f3;
   struct S0  f4;
};

/* f0 is const but shares its storage with f1, so a write to f1, f2 or f3 changes what f0 reads. */
union U2 {
   const uint32_t  f0;
   uint32_t  f1;
   uint16_t  f2;
   int8_t  f3;
};

/* --- GLOBAL VARIABLES --- */
static int32_t g_2 = 0x4F16EFA4;
static int8_t g_18 = 0;
static int8_t g_20 = 0x64;
static int32_t g_28 = 0;
static uint32_t g_64 = 0x7BFF020A;
static union U1 g_69[3][1] = {{{0}},{{0}},{{0}}};
static union U2 g_70 = {6U};
/* Both members of S0 are const, so these elements keep their initial values and add a constant
   part to the checksum. */
static struct S0 g_71[4] = {{4294967295U,0x2B930EEA},{4294967295U,0x2B930EEA},{4294967295U,0x2B930EEA},{4294967295U,0x2B930EEA}};
static union U1 *g_100 = (void*)0;
static const uint32_t g_114[1] = {4294967288U};
static uint8_t g_117[3] = {7U,7U,7U};
static uint16_t *g_122 = (void*)0;
static uint16_t g_135 = 0U;


/* --- FORWARD DECLARATIONS --- */
static uint32_t  func_1(void);
/* Sets g_28 to 1 when p_8.f1 equals 0x283A38C8 and to 0 otherwise, then returns g_18 widened to
   unsigned, so -1 would come back as 4294967295. */
static uint32_t  func_5(struct S0  p_6, int8_t  p_7, union U2  p_8, int8_t * p_9);
/* Returns 0 on every call: g_28 is first masked, then overwritten by the comparison of its own
   address with null, which is 0. p_13 must be valid, because it is dereferenced although the comma
   drops the value. */
static int8_t  func_11(int8_t * p_12, int8_t * p_13, int16_t  p_14);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_114 g_70.f1 g_28 g_64 g_18 g_71.f0 g_20 g_135 g_69 g_70.f2 g_70.f3 g_117 g_71
 * writes: g_2 g_70.f2 g_28 g_117 g_20 g_122 g_135 g_70.f1 g_64 g_18
 */
static uint32_t  func_1(void)
{ /* block id: 0 */
    int8_t *l_17 = &g_18;
    union U2 l_29 = {0x63ADE45A};
    int32_t l_62 = 0xB8FC4012;
    int32_t l_93[2];
    int32_t l_95 = 0xA932E4B4;
    uint16_t *l_115[1][3];
    int32_t *l_116[2];
    int32_t *l_126 = &g_28;
    int16_t l_132 = (-3);
    const uint32_t l_175 = 4294967288U;
    int16_t l_181[3];
    int i, j;
    for (i = 0; i < 2; i++)
        l_93[i] = 0x7A01C18E;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_115[i][j] = &g_70.f2;
    }
    for (i = 0; i < 2; i++)
        l_116[i] = (void*)0;
    for (i = 0; i < 3; i++)
        l_181[i] = 0x3EDB;
    /* Seventeen passes fill block-local arrays that vanish again; what remains is g_2 at 14, which
       the next assignment uses. */
    for (g_2 = (-3); (g_2 < 14); ++g_2)
    { /* block id: 3 */
        struct S0 l_10[2] = {{0x9B69B2E4,4294967295U},{0x9B69B2E4,4294967295U}};
        int8_t *l_19 = &g_20;
        int32_t *l_33 = &g_28;
        int8_t l_34[3];
        int8_t l_58[2];
        uint16_t *l_94 = &l_29.f2;
        int32_t *l_98 = &g_2;
        int i;
        for (i = 0; i < 3; i++)
            l_34[i] = 0x2B;
        for (i = 0; i < 2; i++)
            l_58[i] = 0x98;
    }
    /* 0x7A01C18E < 6 is 0 and differs from l_29.f0, so g_70.f2 becomes 0. 1 - (-9447) is 9448,
       smaller than l_29.f1, so the shift works on 0; g_2 stays 14 and g_28 becomes 14. The &&
       gives 1, negated to -1, and the byte subtraction 180 - 255 wraps to 181 for g_117[2]. */
    g_117[2] = (safe_sub_func_uint8_t_u_u(l_95, (safe_unary_minus_func_int16_t_s(((safe_rshift_func_uint8_t_u_u((safe_add_func_int32_t_s_s((g_28 ^= (g_2 ^= (safe_lshift_func_int8_t_s_u((l_29.f1 <= (safe_sub_func_int16_t_s_s((g_114[0] != (g_70.f2 = ((l_93[0] < g_70.f1) == l_29.f0))), 0xDB19))), 2)))), g_64)), g_18)) && g_71[1].f0)))));
    /* -24 > 7 fails on the first check, so control goes straight to the return and g_20 keeps -24.
       Changing the start or the test would bring the whole body into play and alter the checksum. */
    for (g_20 = (-24); (g_20 > 7); g_20++)
    { /* block id: 51 */
        uint16_t *l_120 = (void*)0;
        uint16_t **l_121 = (void*)0;
        int32_t l_131 = (-1);
        int32_t l_134 = (-3);
        union U2 l_163 = {0U};
        const uint16_t l_166 = 9U;
        int32_t **l_183[3];
        /* The chain runs from l_182 through l_183[2] and l_126 to g_28, so ***l_182 reads g_28. */
        int32_t ***l_182 = &l_183[2];
        uint16_t l_194 = 0xE56C;
        int i;
        for (i = 0; i < 3; i++)
            l_183[i] = &l_126;
        /* The comma drops the pointer comparison but keeps the store of null to g_122. The branch
           rests on 0x889C >> 8, which is 0x88, so the first block is chosen. */
        if (((l_115[0][2] != (g_122 = l_120)) , (safe_rshift_func_uint16_t_u_s((+0x889C), 8))))
        { /* block id: 53 */
            int32_t **l_127 = &l_116[1];
            union U1 l_130[1][1] = {{{0}}};
            int32_t l_133 = 0xFDF513FA;
            int i, j;
            (*l_127) = l_126;
            /* The value shifted is 0: an address equals itself, and &l_62 differs from the &g_28
               just stored through l_127. The else block follows. */
            if ((safe_lshift_func_uint8_t_u_s(((&g_122 != &g_122) != (((l_130[0][0] , g_18) , &l_62) == (*l_127))), l_131)))
            { /* block id: 55 */
                --g_135;
            }
            else
            { /* block id: 57 */
                const int8_t *l_140 = &g_20;
                const int8_t * const *l_139 = &l_140;
                const int8_t * const **l_138 = &l_139;
                (*l_138) = (void*)0;
            }
            /* g_70.f1 is unsigned and starts at 4294967268. The != test lets it wrap through 0 up
               to 29, 57 steps in all; a < test would stop at once. */
            for (g_70.f1 = (-28); (g_70.f1 != 29); g_70.f1 = safe_add_func_int32_t_s_s(g_70.f1, 1))
            { /* block id: 62 */
                /* l_147 aliases g_64, so the statement below copies g_28 into g_64 before it
                   overwrites g_28. The comma operators leave l_148, so g_28 gets the low byte of
                   g_70.f1 minus 1: 0xE4 gives 227 on the first pass. */
                uint32_t *l_147 = &g_64;
                int32_t l_148 = 1;
                (*l_126) = (safe_sub_func_uint8_t_u_u(g_70.f1, (g_135 , ((g_69[1][0] , ((safe_sub_func_int8_t_s_s((g_70.f1 ^ (((*l_147) = (g_28 ^ 0)) ^ g_70.f2)), l_148)) || g_70.f3)) , l_148))));
            }
        }
        else
        { /* block id: 66 */
            uint32_t l_160 = 0x60A75574;
            /* g_114[0] is 0xFFFFFFF8, so the XOR flips every bit of g_28 but the lowest three, and
               g_2 receives the same result. For example, 14 becomes -10. */
            g_2 = ((*l_126) ^= g_114[0]);
            if ((safe_sub_func_int16_t_s_s(0xEC58, (+(safe_mod_func_int16_t_s_s(((+(safe_unary_minus_func_uint16_t_u(((l_134 && (((g_117[2] , ((safe_mul_func_int16_t_s_s(((safe_mod_func_int32_t_s_s(l_131, l_160)) & g_70.f3), 0xA853)) != 0xAD)) < l_134) , (-4))) , 0U)))) ^ g_71[1].f0), 0x9397))))))
            { /* block id: 69 */
                (*l_126) ^= (safe_mul_func_int8_t_s_s(((l_163 , (0 >= l_160)) , (safe_mod_func_int32_t_s_s(l_160, l_166))), 0x61));
            }
            else
            { /* block id: 71 */
                const uint32_t l_178 = 0x1CF38B8D;
                /* The break leaves the g_20 loop, not just this block, so the assignment below
                   needs g_20 to be 0. That assignment also ORs bits into g_18 through l_17. */
                if (g_20)
                    break;
                (*l_126) = ((4294967288U != (safe_mod_func_uint32_t_u_u(((safe_rshift_func_int8_t_s_u((safe_mod_func_uint16_t_u_u((((*l_17) |= (safe_sub_func_uint16_t_u_u(l_175, g_135))) && (safe_add_func_int16_t_s_s(l_178, (&g_64 == &g_64)))), l_160)), l_160)) , g_117[2]), g_2))) > g_2);
            }
        }
        /* 16091 mod 9 is 8, which is nonzero and selects the first block. */
        if ((safe_mod_func_int16_t_s_s(l_181[0], (g_69[1][0] , l_166))))
        { /* block id: 77 */
            int32_t ****l_184 = &l_182;
            uint32_t l_195 = 0x84E5156C;
            (*l_184) = l_182;
            /* The comma keeps g_28, so l_195 is masked with it. ****l_184 in the discarded part
               reads that same g_28 through l_182. */
            l_195 &= ((~(safe_lshift_func_int16_t_s_s(g_117[2], (safe_add_func_uint32_t_u_u(g_64, (((safe_mul_func_uint16_t_u_u((safe_mul_func_int8_t_s_s((g_71[1] , (0xE2D952DE != (****l_184))), l_194)), 5)) <= g_114[0]) >= (****l_184))))))) , g_28);
        }
        else
        { /* block id: 80 */
            uint16_t l_196[3][3] = {{0x49F0,65530U,65530U},{0x49F0,65530U,65530U},{0x49F0,65530U,65530U}};
            int i, j;
            /* The element is 16 bits wide and keeps the low half of the constant, 0xE1C3. */
            l_196[2][1] = 0x8C84E1C3;
        }
    }
    /* g_135 is widened from 16 bits to the 32-bit return type; main ignores the value. */
    return g_135;
}


/* ------------------------------------------ */
/* 
 * reads : g_18
 * writes: g_28
 */
static uint32_t  func_5(struct S0  p_6, int8_t  p_7, union U2  p_8, int8_t * p_9)
{ /* block id: 10 */
    union U1 l_30 = {0};
    int32_t *l_32 = &g_28;
    (*l_32) = (l_30 , (!(0x283A38C8 != p_8.f1)));
    return g_18;
}


/* ------------------------------------------ */
/* 
 * reads : g_18 g_20 g_28
 * writes: g_28
 */
static int8_t  func_11(int8_t * p_12, int8_t * p_13, int16_t  p_14)
{ /* block id: 5 */
    struct S0 l_21 = {1U,0x039D3CD3};
    uint16_t l_26 = 65530U;
    int32_t *l_27 = &g_28;
    (*l_27) &= (((*p_13) , (l_21 , (safe_add_func_int16_t_s_s(p_14, 0xAB43)))) == ((safe_sub_func_uint16_t_u_u((l_21.f1 || g_20), p_14)) != l_26));
    (*l_27) = (&g_28 == (void*)0);
    return g_28;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    /* f2 and f3 overlap. Once func_1 has stored 0 in f2, f3 reads 0 in either byte order, whereas
       the full 32-bit member would differ between byte orders. */
    transparent_crc(g_70.f2, "g_70.f2", print_hash_value);
    transparent_crc(g_70.f3, "g_70.f3", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_71[i].f0, "g_71[i].f0", print_hash_value);
        transparent_crc(g_71[i].f1, "g_71[i].f1", print_hash_value);
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_114[i], "g_114[i]", print_hash_value);
    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_117[i], "g_117[i]", print_hash_value);
    }
    transparent_crc(g_135, "g_135", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0x6D27DEF4 */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
