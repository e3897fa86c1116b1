/* clk: its macros are in macros.h */
