/* 7seg: its macros are in macros.h */
