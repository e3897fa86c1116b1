/*~doc.qlw */
/* m1.c */
int one; /* kept */			/*~~~{ */
