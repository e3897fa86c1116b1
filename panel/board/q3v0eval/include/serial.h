/* serial: its macros are in macros.h */
