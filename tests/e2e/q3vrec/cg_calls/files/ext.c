/* an extension-table function: number 2 of the table at 1000H */
#pragma EXT_TABLE 0x1000
#pragma EXT_FUNC xf 2
void xf(int a);
void user(void) { xf(3); }
