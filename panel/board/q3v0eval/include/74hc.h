/* 74hc: its macros are in macros.h */
