/* Passes the numbers 0 to 7 to put, one call for each. */
main(void) {
    int i;
    for (i = 0; i < 8; i++)
        put(i); /* 出力 */
}
