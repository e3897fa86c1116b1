/* Evaluates one #if expression per group and leaves a word starting with t if it counts as true,
   or with f if not, so the output reads as a list of truth values. Both words of a group carry the
   same number, which ties each result to its expression. X is 3 and Y is never defined, which
   settles the defined tests: t5, t6 and t8, but f7. Well-formed arithmetic is mixed with division
   by zero, unbalanced parentheses and an empty condition. */
#define X 3
#if 8-2*3-1
/* The product comes first and subtraction groups from the left: 8 - 6 - 1 is 1, so t0 stays. */
t0 /* 8-2*3-1 */
#else
f0
#endif
#if 2*3+4*5-6
t1 /* 2*3+4*5-6 */
#else
f1
#endif
#if - - 1
t2 /* - - 1 */
#else
f2
#endif
#if 1/0
t3 /* 1/0 */
#else
f3
#endif
#if unknown_name
t4 /* unknown_name */
#else
f4
#endif
#if defined X
t5 /* defined X */
#else
f5
#endif
#if defined(X)
t6 /* defined(X) */
#else
f6
#endif
#if defined ( Y )
t7 /* defined ( Y ) */
#else
f7
#endif
#if defined(X) && X > 2
t8 /* defined(X) && X > 2 */
#else
f8
#endif
#if 'ab'
t9 /* 'ab' */
#else
f9
#endif
#if '\xff'
t10 /* '\xff' */
#else
f10
#endif
#if '\xff' < 0
t11 /* '\xff' < 0 */
#else
f11
#endif
#if 1?2:3
t12 /* 1?2:3 */
#else
f12
#endif
#if 0?2:3
t13 /* 0?2:3 */
#else
f13
#endif
#if 1?0?7:8:9
t14 /* 1?0?7:8:9 */
#else
f14
#endif
#if -1 < 0u
t15 /* -1 < 0u */
#else
f15
#endif
#if -1 < 0
t16 /* -1 < 0 */
#else
f16
#endif
#if 0xFFFFFFFF > 0
t17 /* 0xFFFFFFFF > 0 */
#else
f17
#endif
#if (1+2)*3
t18 /* (1+2)*3 */
#else
f18
#endif
#if 1 << 33
t19 /* 1 << 33 */
#else
f19
#endif
#if -8 >> 1
t20 /* -8 >> 1 */
#else
f20
#endif
#if 5 % 0
t21 /* 5 % 0 */
#else
f21
#endif
#if ~0
t22 /* ~0 */
#else
f22
#endif
#if !5
t23 /* !5 */
#else
f23
#endif
#if 1 ++ 2
t24 /* 1 ++ 2 */
#else
f24
#endif
#if (1
t25 /* (1 */
#else
f25
#endif
#if 1)
t26 /* 1) */
#else
f26
#endif
#if 1 +
t27 /* 1 + */
#else
f27
#endif
#if 
t28 /*  */
#else
f28
#endif
#if 1 2
t29 /* 1 2 */
#else
f29
#endif
#if X ? X : 0
t30 /* X ? X : 0 */
#else
f30
#endif
#if 0x10 == 16 && 010 == 8 && 0b101 == 5
t31 /* 0x10 == 16 && 010 == 8 && 0b101 == 5 */
#else
f31
#endif
#if '\n' == 10 && '\101' == 65
t32 /* '\n' == 10 && '\101' == 65 */
#else
f32
#endif
#if 'abc'
t33 /* 'abc' */
#else
f33
#endif
#if (((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))
t34 /* (((((((((((((((((((((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))))))))))))))))))))) */
#else
f34
#endif
