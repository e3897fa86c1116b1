/* counter */
int count;
