/* a static definition after a non-static declaration (713) unless an interrupt function */
int later(void);
static int later(void) { return 1; }
__interrupt void on_tick(void);
__interrupt static void on_tick(void) { }
int twice(void) { return 1; }
int twice(void) { return 2; }
__flash void in_flash(void) { }
__flashf long far_long(void) { return 0; }
__mxcall long mix_long(void) { return 0; }
__mxcall int mix_int(void) { return 0; }
sreg int fast(void) { return 0; }
