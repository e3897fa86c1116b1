/* Prelude of the random programs: csmith's own header is replaced by this one, so that the
   programs build alike for q3v0 and for the reference compiler (int is 16 bits on both).
   The checksum lands in csmith_crc. main is renamed: each side's own main (csmain.asm,
   avr_main.c) prepares the run and calls it. */
#define main csmith_main
/* signed is spelled out because plain char may be unsigned. The definitions hold only where int
   has 16 bits and long has 32; the W arguments of the wrappers rely on the same sizes. */
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;

#define INT8_MIN (-127 - 1)
#define INT8_MAX 127
#define UINT8_MAX 255
/* Written as a subtraction because 32768 doesn't fit a 16-bit int: -32768 would have type long and
   pull the comparisons up to it. INT32_MIN avoids 2147483648L for a like reason. */
#define INT16_MIN (-32767 - 1)
#define INT16_MAX 32767
#define UINT16_MAX 65535U
#define INT32_MIN (-2147483647L - 1)
#define INT32_MAX 2147483647L
#define UINT32_MAX 4294967295UL

/* Has external linkage so that code outside the program can read the result, and platform_main_end
   sets it. It is defined here, so one linked image can hold just one program that includes this
   header. */
uint32_t csmith_crc;
static uint32_t crc32_context;

/* Table-less: a table of 256 longs would not fit the small targets' RAM. */
static void crc32_byte(uint8_t b)
{
    int k;
    /* The byte goes into the low end and is shifted out there, as the reflected CRC-32 polynomial
       below requires. */
    crc32_context ^= b;
    /* One step per bit: the bit shifted out decides whether the polynomial is XORed in. A context
       of 2 becomes 1, and a context of 1 becomes 0xEDB88320. */
    for (k = 0; k < 8; k++)
        crc32_context = (crc32_context & 1) ? (crc32_context >> 1) ^ 0xEDB88320UL
                                            : crc32_context >> 1;
}

/* Feeds four bytes whatever the type of the hashed variable was, lowest first. The bytes come from
   shifts and not from memory, so the target's byte order doesn't matter. */
static void crc_value(uint32_t v)
{
    int k;
    for (k = 0; k < 4; k++) {
        crc32_byte((uint8_t)(v & 0xFF));
        v >>= 8;
    }
}

/* Builds no table; it just seeds the context, and a second use would throw away what was hashed so
   far. */
#define crc32_gentab() (crc32_context = 0xFFFFFFFFUL)
#define platform_main_begin()
/* name and flag are dropped. The cast extends the sign of signed values, so an int8_t of -1 is
   hashed as 0xFFFFFFFF. */
#define transparent_crc(value, name, flag) crc_value((uint32_t)(value))
#define transparent_crc_bytes(ptr, len, name, flag) crc_bytes((uint8_t *)(ptr), (len))
/* Stores its argument as it is; the caller does the final inversion. */
#define platform_main_end(crc, flag) (csmith_crc = (crc))

/* Takes bytes in memory order, so unlike crc_value its result depends on how the target lays out
   the data. A count of 0 or less hashes nothing. */
static void crc_bytes(uint8_t *p, int n)
{
    while (n-- > 0)
        crc32_byte(*p++);
}

/* The safe-math wrappers: the operation where C defines it for these sizes, else the first
   operand. Shift counts are checked against the width W of the promoted left operand; PT is
   the promoted type of a signed T, UT the unsigned type a T computes in. The generator
   instantiates the ones a program calls. */
#define SAFE_UNARY_MINUS_S(T, W, MIN, MAX, PT)                                               \
    static T safe_unary_minus_func_##T##_s(T a) { return a == (MIN) ? a : (T)-a; }
/* Tests against the limit minus b, which can't overflow itself. For int16_t, 32000 + 1000 is
   refused because 32000 > 31767, and 32000 comes back. */
#define SAFE_ADD_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_add_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((a > 0 && b > 0 && a > (MAX) - b) || (a < 0 && b < 0 && a < (MIN) - b))    \
                   ? a : (T)(a + b);                                                         \
    }
/* For int16_t, -32000 - 1000 is refused because -32000 < -31768; the result is -32000. */
#define SAFE_SUB_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_sub_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((b < 0 && a > (MAX) + b) || (b > 0 && a < (MIN) + b)) ? a : (T)(a - b);     \
    }
/* One test per sign pair, each dividing the limit only by an operand just found to be nonzero. For
   int16_t, -200 * -200 is refused because 32767 / -200 is -163 and -200 is below it. */
#define SAFE_MUL_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_mul_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return ((a > 0 && b > 0 && a > (MAX) / b) || (a > 0 && b <= 0 && b < (MIN) / a) ||  \
                (a <= 0 && b > 0 && a < (MIN) / b) ||                                        \
                (a < 0 && b <= 0 && b < (MAX) / a))                                          \
                   ? a : (T)((PT)a * b);                                                     \
    }
/* Besides zero, MIN / -1 is caught because its quotient is MAX + 1; for int8_t, -128 / -1 gives
   -128. */
#define SAFE_DIV_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_div_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return (b == 0 || (a == (MIN) && b == -1)) ? a : (T)(a / b);                         \
    }
/* MIN % -1 needs the same guard, since C leaves the remainder undefined when the quotient doesn't
   fit. */
#define SAFE_MOD_S_S(T, W, MIN, MAX, PT)                                                     \
    static T safe_mod_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        return (b == 0 || (a == (MIN) && b == -1)) ? a : (T)(a % b);                         \
    }
/* The count is checked before MAX >> b uses it, so the order of the tests matters. For int8_t, 5
   << 4 passes (5 <= 127 >> 4 = 7) and gives 80, while 9 << 4 returns 9. */
#define SAFE_LSHIFT_S_S(T, W, MIN, MAX, PT)                                                  \
    static T safe_lshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        return (a < 0 || b < 0 || b >= (W) || a > ((MAX) >> b)) ? a : (T)((PT)a << b);      \
    }
/* A negative count arrives as a large unsigned number, -1 as 65535, and fails the width test. */
#define SAFE_LSHIFT_S_U(T, W, MIN, MAX, PT)                                                  \
    static T safe_lshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (a < 0 || b >= (W) || a > ((MAX) >> b)) ? a : (T)((PT)a << b);               \
    }
/* Negative operands come back unshifted, because C lets the implementation choose how they shift
   right. */
#define SAFE_RSHIFT_S_S(T, W, MIN, MAX, PT)                                                  \
    static T safe_rshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        return (a < 0 || b < 0 || b >= (W)) ? a : (T)(a >> b);                               \
    }
#define SAFE_RSHIFT_S_U(T, W, MIN, MAX, PT)                                                  \
    static T safe_rshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (a < 0 || b >= (W)) ? a : (T)(a >> b);                                        \
    }

/* Wraps instead of failing: for uint8_t, 1 gives 255 and 0 stays 0. */
#define SAFE_UNARY_MINUS_U(T, W, UT)                                                         \
    static T safe_unary_minus_func_##T##_u(T a) { return (T)-(UT)a; }
/* Needs no test, since unsigned sums wrap: for uint8_t, 200 + 100 = 300 gives 44. */
#define SAFE_ADD_U_U(T, W, UT)                                                               \
    static T safe_add_func_##T##_u_u(T a, T b) { return (T)((UT)a + b); }
#define SAFE_SUB_U_U(T, W, UT)                                                               \
    static T safe_sub_func_##T##_u_u(T a, T b) { return (T)((UT)a - b); }
/* The cast to UT is essential for uint8_t: 255 * 255 = 65025 would overflow a 16-bit int, but fits
   unsigned int and is then cut to 1. */
#define SAFE_MUL_U_U(T, W, UT)                                                               \
    static T safe_mul_func_##T##_u_u(T a, T b) { return (T)((UT)a * b); }
/* Zero is the one divisor to catch, because an unsigned quotient can't overflow. */
#define SAFE_DIV_U_U(T, W, UT)                                                               \
    static T safe_div_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a / b); }
#define SAFE_MOD_U_U(T, W, UT)                                                               \
    static T safe_mod_func_##T##_u_u(T a, T b) { return b == 0 ? a : (T)(a % b); }
/* (T)~(T)0 is the largest T; the outer cast drops the upper bits that promotion to int adds. For
   uint8_t and a count of 3 the limit is 31: 31 gives 248, and 32 comes back unshifted. */
#define SAFE_LSHIFT_U_S(T, W, UT)                                                            \
    static T safe_lshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        return (b < 0 || b >= (W) || a > ((T)~(T)0 >> b)) ? a : (T)((UT)a << b);            \
    }
#define SAFE_LSHIFT_U_U(T, W, UT)                                                            \
    static T safe_lshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return (b >= (W) || a > ((T)~(T)0 >> b)) ? a : (T)((UT)a << b);                     \
    }
#define SAFE_RSHIFT_U_S(T, W, UT)                                                            \
    static T safe_rshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        return (b < 0 || b >= (W)) ? a : (T)(a >> b);                                        \
    }
/* For uint8_t, W is 16, so a count of 9 is accepted and gives 0, while 16 returns the operand. */
#define SAFE_RSHIFT_U_U(T, W, UT)                                                            \
    static T safe_rshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        return b >= (W) ? a : (T)(a >> b);                                                   \
    }
