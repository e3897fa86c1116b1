/* The random programs that char arithmetic kept in bytes (the default letters' c) got
   wrong, cut down to their faults: a signed char compared with an unsigned char (a call's
   result, a compound assignment's value, a variable) compared as unsigned bytes, and a
   byte result (~ of an unsigned char, an unsigned char minus 1) converted to a long as its
   byte instead of C's int. Each result is named after its generator seed. */
/* crun settings: default, c32, c32+qx1, c32+qx3, b48+mf, b48+mfsm */
/* crun options: -rc */

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef long int32_t;
typedef unsigned long uint32_t;

static uint8_t sub_u8(uint8_t a, uint8_t b) { return (uint8_t)(a - b); }
static int8_t add_s8(int8_t a, int8_t b) { return (int8_t)(a + b); }
static uint8_t mul_u8(uint8_t a, uint8_t b) { return (uint8_t)(a * b); }
static uint8_t neg_u8(uint8_t a) { return (uint8_t)-a; }
static uint8_t shl_u8(uint8_t a, int b) { return (uint8_t)(a << b); }
static uint8_t zero_u8(long p) { return (uint8_t)(p - p); }

/* expect seed3378: long = 1 */
int32_t seed3378;
/* expect seed2726: long = 1 */
int32_t seed2726;
/* expect seed4332: long = 1 */
int32_t seed4332;
/* expect seed773: long = 0 */
int32_t seed773;
/* expect seed4753: unsigned long = 0xFFFFFFFF */
uint32_t seed4753;
/* expect seed4284: long = -1 */
int32_t seed4284;
/* expect seed872: long = -1 */
int32_t seed872;
/* expect seed3829: long = -1 */
int32_t seed3829;

/* expect sum_float: float = 267.5 */
float sum_float;
/* expect sum_long: long = 70000 */
int32_t sum_long;

uint8_t g_u = 0x59, g_177 = 0x65, g_29 = 0x5C;
int8_t g_m1 = -1, g_183 = 0;
unsigned int g_f0 = 0xC6C6;

void main(void)
{
    uint8_t l_83[4];
    int32_t l_76 = 0;
    /* 0 > -1 */
    seed3378 = sub_u8(g_u, g_u) > g_m1;
    /* -75 > 101 is false */
    seed2726 = !(g_m1 && (add_s8(0, (int8_t)0xB5) > (g_177 |= 0)));
    /* 0 >= -1 */
    seed4332 = zero_u8(g_u) >= g_m1;
    /* (signed char)0xC6 = -58 < 92 */
    seed773 = !(((g_183 ^= g_f0) < g_29) && 1);
    /* ~0 of an unsigned char is the int -1 */
    seed4753 = ~neg_u8(0);
    seed4284 = mul_u8(0, 1) - 1;
    seed872 = 0;
    seed872 |= ~((l_83[3] = l_76) & 0);
    seed3829 = ~shl_u8(0, 3);
    /* A byte sum meeting a float or a long is converted from C's int. */
    sum_float = (g_u + g_u + g_u) + 0.5f;
    sum_long = (g_u + g_u + g_u) + 69733L;
}
