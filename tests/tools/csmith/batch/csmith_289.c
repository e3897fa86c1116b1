/* csmith seed 289, rewritten by tests/tools/csmith/csmithprog.py */
#include "prelude.h"

/* Runs a fixed chain of integer, pointer and struct operations over file-level state and folds the
   resulting values into one checksum. The macro lines supply the checked arithmetic helpers that
   the expressions call, each tied to an operand type and a working width. main prepares the CRC
   table, calls func_1 once and then hashes the globals. func_1 passes values through func_19 and
   func_9, which act mainly through the globals rather than through their results. There is no
   input, so changing an initializer, a constant or an evaluation step can change the checksum
   expected at the end of the file. */
SAFE_ADD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_ADD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_ADD_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_ADD_U_U(uint8_t, 16, unsigned int)
SAFE_DIV_U_U(uint8_t, 16, unsigned int)
SAFE_LSHIFT_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_LSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_MOD_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MOD_S_S(int32_t, 32, INT32_MIN, INT32_MAX, long)
SAFE_MUL_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_MUL_U_U(uint16_t, 16, unsigned int)
SAFE_MUL_U_U(uint8_t, 16, unsigned int)
SAFE_RSHIFT_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_RSHIFT_U_S(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint16_t, 16, unsigned int)
SAFE_RSHIFT_U_U(uint8_t, 16, unsigned int)
SAFE_SUB_S_S(int16_t, 16, INT16_MIN, INT16_MAX, int)
SAFE_SUB_S_S(int8_t, 16, INT8_MIN, INT8_MAX, int)
SAFE_SUB_U_U(uint16_t, 16, unsigned int)
SAFE_SUB_U_U(uint32_t, 32, unsigned long)


static long __undefined;

/* --- Struct/Union Declarations --- */
struct S0 {
   /* Signed and unsigned bytes sit side by side, so the field chosen decides how a stored byte
      widens. main hashes the fields by name, which keeps any padding out of the checksum. */
   int8_t  f0;
   uint8_t  f1;
   int8_t  f2;
   uint32_t  f3;
};

struct S1 {
   uint32_t  f0;
   uint32_t  f1;
};

struct S2 {
   /* Passing an S2 by value, as the func_19 call does, copies three 32-bit values, the nested S1
      included. */
   uint32_t  f0;
   struct S1  f1;
};

/* --- GLOBAL VARIABLES --- */
static uint8_t g_2 = 0x37;
/* func_1 overwrites the whole struct from l_24[0] before func_9 runs, so func_9 starts from that
   copy and not from these values. */
static struct S0 g_26 = {1,0U,0,3U};
static uint16_t g_32 = 0xE456;
static struct S0 g_33 = {-6,1U,0xAE,0x55A24B83};
static struct S2 g_34 = {7U,{3U,7U}};
static int32_t g_54 = 1;
/* Only element 0 is written. Element 1 keeps 0x81, which by itself would make the first if in
   func_9 true. */
static uint8_t g_68[2] = {0x81,0x81};
static int32_t g_71 = 0xFE74C19F;
static int16_t g_74 = (-9);
/* This pointer, g_105 and g_119 are left out of the checksum, since an address depends on where
   the toolchain places objects. */
static int8_t *g_104 = &g_26.f0;
static int32_t **g_105 = (void*)0;
static int32_t *g_119 = &g_54;
static uint16_t g_130 = 0x70BF;
static int16_t g_134[1] = {0x410D};
static uint32_t g_150[4][2] = {{0x65803A08,0x4882AC58},{0x4882AC58,0x65803A08},{0x4882AC58,0x4882AC58},{0x65803A08,0x4882AC58}};
static int8_t g_153 = 0;
static int32_t g_154 = 0;
static int32_t g_161 = 0x06A8B318;
static int8_t g_162[2] = {9,9};
static int16_t g_163 = 0xEEED;
static uint32_t g_164[1] = {0x00A9F045};
static uint8_t g_174 = 0x69;


/* --- FORWARD DECLARATIONS --- */
static int32_t  func_1(void);
/* Works through local pointers to globals, so its stores outlast the call even where an expression
   throws the value away. With the arguments func_1 passes (0x81, 86, 1, -9, 246) it returns p_14,
   246. */
static int32_t  func_9(uint8_t  p_10, int8_t  p_11, int32_t  p_12, int32_t  p_13, uint8_t  p_14);
/* Ignores its four parameters and returns a copy of g_26. The call still matters for its
   arguments: one assigns g_26 and another sets l_30, and both are finished before the body reads
   g_26. */
static const struct S0  func_19(const struct S0  p_20, int8_t  p_21, struct S0  p_22, struct S2  p_23);


/* --- FUNCTIONS --- */
/* ------------------------------------------ */
/* 
 * reads : g_2 g_33 g_34 g_26 g_32 g_54 g_68 g_74 g_71 g_104 g_105 g_130 g_134 g_150 g_164 g_174
 * writes: g_26 g_33.f0 g_32 g_54 g_34.f0 g_68 g_71 g_74 g_119 g_130 g_134 g_150 g_164 g_174
 */
static int32_t  func_1(void)
{ /* block id: 0 */
    /* Element 0 is the source copied over g_26. Its f2 is also the last argument to func_9, where
       -10 converted to uint8_t becomes 246. */
    const struct S0 l_24[2] = {{1,0x39,-10,4294967295U},{1,0x39,-10,4294967295U}};
    uint32_t l_142 = 0xD9B24318;
    int32_t l_155 = 2;
    int32_t l_156 = 0x3F08B235;
    int32_t l_157 = 7;
    int i;
    /* g_2 holds 0x37 and no function here writes it, so this test is true. */
    if (g_2)
    { /* block id: 1 */
        struct S0 *l_25 = &g_26;
        /* Replaced while the arguments of func_19 are evaluated: ~0xD437F1BD is 0x2BC80E42. That
           nonzero value makes the || yield 1, so p_10 is 0x80 ^ 1 = 0x81. */
        int32_t l_30 = 0xB6BA00B6;
        uint16_t *l_31[2];
        int32_t l_35[4];
        int16_t *l_133 = &g_134[0];
        int32_t l_145 = 0xB8CF327F;
        int i;
        for (i = 0; i < 2; i++)
            l_31[i] = &g_32;
        /* Has to run before the large condition, which reads l_35[0] and passes it as p_13. */
        for (i = 0; i < 4; i++)
            l_35[i] = (-9);
        /* func_9 returns 246, so g_134[0] becomes 0x410D & 0xF6 = 4. As an int16_t, 0xFAA8 is
           -1368, and 4 % -1368 is 4; 4 >> 11 is 0, and 0x37 + 0 is nonzero, so the first branch is
           taken. The comparison with l_35[0] is dropped by a comma operator; what remains of it
           are the side effects of its operands. */
        if ((safe_add_func_int16_t_s_s(g_2, (safe_rshift_func_uint16_t_u_s((safe_mod_func_int16_t_s_s(((*l_133) &= (func_9((0x80 ^ ((((g_2 , (safe_mul_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s((func_19(((*l_25) = l_24[0]), (safe_rshift_func_uint16_t_u_u((l_30 = (~((l_30 , g_2) , 0xD437F1BD))), 2)), g_33, g_34) , (-1)), 3)), 0x3E5F))) != l_35[0]) , l_30) || l_30)), g_32, g_33.f1, l_35[0], l_24[0].f2) | 0)), 0xFAA8)), 11)))))
        { /* block id: 52 */
            int32_t *l_135 = &g_71;
            int32_t *l_136 = &l_35[1];
            int32_t *l_137 = &g_71;
            int32_t *l_138 = (void*)0;
            int32_t *l_139 = &l_30;
            int32_t *l_140 = &g_54;
            int32_t *l_141[3];
            int i;
            for (i = 0; i < 3; i++)
                l_141[i] = (void*)0;
            l_142--;
            /* ANDing with -1 keeps every bit, so this asks only whether l_145 is nonzero, which it
               is. */
            if ((l_145 & (-1)))
            { /* block id: 54 */
                /* Returning here leaves g_150 and g_164 at their initial values for main to hash. */
                return l_145;
            }
            else
            { /* block id: 56 */
                int32_t *l_146 = (void*)0;
                int32_t **l_147 = &l_138;
                struct S1 *l_148[3];
                struct S1 l_149 = {4294967289U,0xEC11135B};
                int32_t l_158 = (-4);
                int32_t l_159 = 1;
                int32_t l_160 = 0x31308165;
                int i;
                for (i = 0; i < 3; i++)
                    l_148[i] = &g_34.f1;
                (*l_147) = l_146;
                l_149 = g_34.f1;
                g_150[3][1]--;
                --g_164[0];
            }
        }
        else
        { /* block id: 62 */
            int32_t *l_167[1][1];
            uint32_t l_168 = 4294967291U;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_167[i][j] = (void*)0;
            }
            ++l_168;
            /* -3 is below 21, so the body is entered and returns 1 on the first pass, before the
               step expression is evaluated. */
            for (l_157 = (-3); (l_157 < 21); l_157 = safe_add_func_int8_t_s_s(l_157, 9))
            { /* block id: 66 */
                uint8_t l_173 = 1U;
                return l_173;
            }
            g_174++;
        }
        return l_157;
    }
    else
    { /* block id: 72 */
        /* Holds the address of g_119, so the store through it changes the global pointer and not a
           local copy. */
        int32_t **l_177 = &g_119;
        int8_t l_178 = 1;
        (*l_177) = (void*)0;
        return l_178;
    }
}


/* ------------------------------------------ */
/* 
 * reads : g_26.f2 g_26.f3 g_33.f1 g_34.f1.f0 g_34.f0 g_54 g_32 g_33.f2 g_68 g_74 g_33 g_71 g_104 g_105 g_130
 * writes: g_33.f0 g_26.f2 g_32 g_26.f0 g_54 g_34.f0 g_68 g_71 g_74 g_119 g_130
 */
static int32_t  func_9(uint8_t  p_10, int8_t  p_11, int32_t  p_12, int32_t  p_13, uint8_t  p_14)
{ /* block id: 6 */
    /* The low byte, 0x5B, is what reaches the byte fields: g_33.f0 becomes 91, and g_26.f2 goes
       from -10 (0xF6) to 0xF6 ^ 0x5B = 0xAD, which is -83. */
    uint32_t l_38 = 0x33A9025B;
    /* Serves only the address comparison with &g_33, which is false and so gives the division a
       dividend of 0. */
    struct S0 *l_47 = &g_26;
    int8_t *l_48 = &g_33.f0;
    int8_t *l_49 = (void*)0;
    int8_t *l_50 = &g_26.f2;
    uint16_t *l_51 = &g_32;
    int8_t *l_52 = &g_26.f0;
    /* The first statement ends in & 0U, so g_54 becomes 0 whatever the sum is. The stores nested
       inside it still count: g_32 becomes 65535, and g_26.f0 becomes 91, because 1 >= 3 is 0 and 0
       + 0x5B is 91. */
    int32_t *l_53 = &g_54;
    uint32_t *l_67 = &g_34.f0;
    int8_t l_69 = 0x01;
    int32_t *l_70 = &g_71;
    int16_t *l_72 = (void*)0;
    int16_t *l_73 = &g_74;
    int32_t l_103 = (-3);
    (*l_53) = ((safe_add_func_int32_t_s_s(l_38, (((*l_52) = (safe_add_func_uint8_t_u_u((((((*l_51) = (((safe_mod_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((&g_33 == l_47), ((*l_50) ^= ((*l_48) = l_38)))), 0xA1)), g_26.f3)) < p_12) , 65535U)) , g_33.f1) >= g_34.f1.f0) & 0xF2), l_38))) == g_34.f0))) & 0U);
    /* With g_54 at 0 the shift gives 0, so || goes on to the product, whose operands store 0 in
       g_34.f0, g_68[0], g_71 and g_74. The product is 65535 * 0x3B72 modulo 65536 = 0xC48E, so the
       branch is taken. The order matters: a nonzero left side would skip all those stores. */
    if (((safe_rshift_func_uint8_t_u_u((*l_53), 7)) || ((safe_mul_func_uint16_t_u_u(((*l_51) ^= (*l_53)), (safe_lshift_func_int16_t_s_s(0x3B72, ((*l_73) = (safe_lshift_func_int16_t_s_s((safe_mod_func_int32_t_s_s(((*l_70) = ((g_68[0] = (safe_sub_func_int16_t_s_s((*l_53), ((((*l_67) = (*l_53)) <= g_33.f2) , (*l_53))))) >= l_69)), (-3))), g_26.f3))))))) || g_68[1])))
    { /* block id: 17 */
        uint16_t l_87 = 65529U;
        int32_t * const l_88 = (void*)0;
        /* g_74 is both the loop counter and a hashed global. It starts at 12, above -6, and the
           body returns on its first pass, so 12 is the value left behind. */
        for (g_74 = 12; (g_74 > (-6)); g_74 = safe_sub_func_uint32_t_u_u(g_74, 1))
        { /* block id: 20 */
            uint16_t *l_85 = &g_32;
            /* p_13 is -9 and not -1, so g_34.f0 is XORed with 0 and stays 0. As the final mask, -1
               lets the comparison result through unchanged. */
            int32_t l_86 = (-1);
            /* Holds the address of l_53, so the store through it sets l_53 itself to null. The
               return has to follow directly, because another pass would dereference l_53 again. */
            int32_t **l_89 = &l_53;
            (*l_53) &= ((p_11 > (((safe_lshift_func_int16_t_s_s(((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u((safe_add_func_int16_t_s_s(((void*)0 == l_85), ((g_33 , ((((*l_67) ^= ((p_13 == l_86) && l_86)) >= 0x2F22DDF8) , (*l_70))) & g_32))), p_13)), g_71)) | (*l_70)), 14)) > l_87) > l_87)) & l_86);
            (*l_89) = (l_87 , l_88);
            return p_14;
        }
        g_71 |= (safe_sub_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s((((((safe_add_func_int32_t_s_s(g_33.f1, (p_10 || (((((safe_sub_func_int8_t_s_s((safe_lshift_func_uint16_t_u_u(((&g_26 == (void*)0) != p_12), p_12)), (*l_53))) , p_11) & (*l_53)) | p_13) , p_12)))) ^ g_33.f2) < p_11) || 246U) , p_12), 2)), 0xD34E));
    }
    else
    { /* block id: 27 */
        int32_t **l_106 = &l_70;
        int32_t l_128[3];
        int i;
        for (i = 0; i < 3; i++)
            l_128[i] = (-1);
        if ((*l_70))
        { /* block id: 28 */
            int32_t **l_100 = &l_53;
            int32_t *l_101 = (void*)0;
            int32_t *l_102[1][1];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_102[i][j] = &g_54;
            }
            (*l_100) = (void*)0;
            l_103 |= (g_71 < p_14);
        }
        else
        { /* block id: 31 */
            int32_t l_107 = 0x91BAA844;
            int32_t l_120 = (-1);
            int32_t *l_121 = &g_71;
            int32_t *l_122 = &l_120;
            int32_t *l_123 = (void*)0;
            int32_t *l_124 = &l_103;
            int32_t *l_125 = &g_71;
            int32_t *l_126 = &l_120;
            int32_t *l_127[4];
            int32_t l_129[4] = {0x446C7292,0x446C7292,0x446C7292,0x446C7292};
            int i;
            for (i = 0; i < 4; i++)
                l_127[i] = &g_54;
            (*l_70) |= (((void*)0 != g_104) != ((((l_106 = g_105) != g_105) & 0x5CAF) >= 0xC56116C1));
            p_12 = g_26.f2;
            if (l_107)
            { /* block id: 35 */
                int32_t l_114 = 0x19821B11;
                int32_t **l_115 = &l_53;
                (*l_115) = (((!(safe_lshift_func_int16_t_s_s((!p_12), g_68[0]))) < (l_107 ^ (safe_div_func_uint8_t_u_u(g_33.f0, ((l_114 = p_11) & l_107))))) , &p_13);
                (*l_115) = &p_13;
                return p_10;
            }
            else
            { /* block id: 40 */
                int8_t **l_116 = &l_48;
                int32_t *l_117 = &g_54;
                int32_t **l_118[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_118[i] = &l_70;
                (*l_70) |= g_54;
                (*l_70) = (((*l_116) = &p_11) != g_104);
                g_119 = (l_117 = &p_13);
            }
            g_130--;
        }
    }
    return p_12;
}


/* ------------------------------------------ */
/* 
 * reads : g_26
 * writes:
 */
static const struct S0  func_19(const struct S0  p_20, int8_t  p_21, struct S0  p_22, struct S2  p_23)
{ /* block id: 4 */
    return g_26;
}




/* ---------------------------------------- */
int main (void)
{
    int i, j;
    /* With 0, Csmith's transparent_crc only accumulates. A nonzero value also prints the running
       checksum after each variable, which helps to find the first global that differs. */
    int print_hash_value = 0;
    platform_main_begin();
    /* Must come before the first transparent_crc call, because the CRC update looks bytes up in
       this table. */
    crc32_gentab();
    func_1();
    /* A CRC depends on order: moving, adding or dropping one of these calls changes the result
       even when the globals hold the same values. */
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_26.f0, "g_26.f0", print_hash_value);
    transparent_crc(g_26.f1, "g_26.f1", print_hash_value);
    transparent_crc(g_26.f2, "g_26.f2", print_hash_value);
    transparent_crc(g_26.f3, "g_26.f3", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_33.f0, "g_33.f0", print_hash_value);
    transparent_crc(g_33.f1, "g_33.f1", print_hash_value);
    transparent_crc(g_33.f2, "g_33.f2", print_hash_value);
    transparent_crc(g_33.f3, "g_33.f3", print_hash_value);
    transparent_crc(g_34.f0, "g_34.f0", print_hash_value);
    transparent_crc(g_34.f1.f0, "g_34.f1.f0", print_hash_value);
    transparent_crc(g_34.f1.f1, "g_34.f1.f1", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_68[i], "g_68[i]", print_hash_value);
    }
    transparent_crc(g_71, "g_71", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_130, "g_130", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_134[i], "g_134[i]", print_hash_value);
    }
    /* Rows run outermost. Swapping the loops would feed the same eight values in a different order
       and alter the checksum. */
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_150[i][j], "g_150[i][j]", print_hash_value);
        }
    }
    /* No function writes g_153, g_154, g_161, g_162 or g_163, so their initial values go into the
       hash, and a stray store over one of them would show up. */
    transparent_crc(g_153, "g_153", print_hash_value);
    transparent_crc(g_154, "g_154", print_hash_value);
    transparent_crc(g_161, "g_161", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_162[i], "g_162[i]", print_hash_value);
    }
    transparent_crc(g_163, "g_163", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_164[i], "g_164[i]", print_hash_value);
    }
    transparent_crc(g_174, "g_174", print_hash_value);
    /* The XOR is the closing inversion of CRC-32, so it is applied once, after the last value has
       been hashed. */
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/* expect csmith_crc: unsigned long = 0xE4C95D3D */
/* crun settings: c32, c32+nc, c32+nq */
/* crun options: -rc */
/* crun asm: csmain.asm */
/* crun files: prelude.h */
/* crun steps: 20000000 */
