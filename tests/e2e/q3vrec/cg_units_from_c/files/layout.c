/* Defines initialized data and uses __directmap to place three variables at fixed addresses. */
struct CI { char c; int i; } ci = {1, 2};
char cut[2] = "abc";
__directmap int dm1 = 0xFE20;
__directmap volatile char dm2 = 0xFF00;
__directmap int dm3 = 0x0050;
