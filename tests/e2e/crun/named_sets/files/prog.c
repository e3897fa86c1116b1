/* Its settings line joins words to a named set and combines -q and -z words. */
/* crun settings: a12+nc+ql3, d16+nc+nq, a12+qc+nc, a12+sm4+zm+zd1, smoptions+zm+sm4 */
/* crun options: -w2 */
int x = 1;
void main(void) {}
/* expect x: int = 1 */
