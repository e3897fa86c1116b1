/* One file-scope int, with no statements to translate. */
int x;
