int a; /* never closed

