/* Gives one integer constant as a macro, replaced as text wherever D follows the include. */
#define D 4
