/* One int, with no constant or expression beside it. */
int x;
