/* Holds the word alpha three times, two of them on one line, so a single line has more than one
   match. */
int alpha = 1;
int twice = alpha + alpha;
