/* stepmotor: its macros are in macros.h */
