/*~one.qlw */
int beta = 1;
int twice = beta + beta;
int other;
