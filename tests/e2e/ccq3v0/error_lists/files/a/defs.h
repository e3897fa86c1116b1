/* An array size may not be negative, so including this header gives an error. */
int da[-1];
