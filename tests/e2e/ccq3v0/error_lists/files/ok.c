/* nothing to say */
int clean;
int clean2 = 4;
