??=define T 1
a = b; #define X 2
splice_\
d = 0x1g + 0b2 + 1x + 12u + 12LU + 4294967296 + 4294967295;
0777 01234567777 040000000000 0xFFFFFFFF 0x1FFFFFFFF 0b11 .5 1.5e+3f 1e10L 2.f
a..b ... . -> <<= >>= && || ## # $ @ `
c = '' + 'ab' + '\'' + '\\';
#bogus word
x */ y
// line comment
/* a /* nested */ still */
