/* Constant expressions of file-scope declarations: folding and its messages. */
int div0[7 / 0];
int mod0[7 % 0];
float big = 1.0e30f * 1.0e30f;
float tiny = 1.0e-30f * 1.0e-30f;
int quiet[(0xFFFFu + 1u) == 0];
int neg = -2147483648 / -1 + (-8 >> 20) + (1 << 16) + (1 << 15);
int cond = 1 ? 2 : 7 / 0;
int size[sizeof "abc" + sizeof 1.0f];
int shortcut = 0 && 1 / 0;
