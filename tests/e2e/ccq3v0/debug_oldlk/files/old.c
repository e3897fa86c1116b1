/* The old linker's debug form (CCQ3V_OLDLK): no aux entry for an external, an array only
   described when it reaches a known size. */
extern int ext_arr[];
int (*to_unknown)[];
int (*to_known)[4];
int grid[2][3];
int use(void) { return ext_arr[1] + (*to_known)[2] + grid[1][2] + (to_unknown != 0); }
void main(void) { grid[0][0] = use(); }
