/* ｶﾀｶﾅ */
int b;
long c;
