/*
 * Tells whether X was defined before this file, since nothing here defines it; Y is left to expand
 * likewise.
 */
#ifdef X
X is set
#else
X undefined
#endif
Y
