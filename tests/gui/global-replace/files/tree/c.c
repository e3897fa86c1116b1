/* Uses alpha as a type name, a whole-word match at the very start of the line. */
alpha c;
