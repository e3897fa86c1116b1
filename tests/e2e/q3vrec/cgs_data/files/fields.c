/* Initialises bit-field structs; 300 (0x12C) needs all nine bits of hi. */
struct W { unsigned char c; unsigned int lo : 4; unsigned int hi : 9; char t; } w = { 1, 5, 300, 7 };
/* The zero-width field makes b start a new storage unit. */
struct Z { unsigned char a : 2; unsigned char : 0; unsigned char b : 3; } z = { 3, 5 };
