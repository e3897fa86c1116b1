/* Changes the reported line and file name with #line and reads them back through __LINE__ and
   __FILE__. Malformed #line operands and #error lines are mixed in with the valid forms. */
first __LINE__
#line 100
here __LINE__
#line 010
still __LINE__
#line 200 "renamed.c"
__FILE__ __LINE__
#error plain text
#define WHAT value
#define F(x) [x]
#error WHAT is F(WHAT) "str" 'c'
#line 7 "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
#line abc
#line 5 x
#define L 300
#line L
__LINE__
#if 1 /* message positions follow the new name */
#endif extra
