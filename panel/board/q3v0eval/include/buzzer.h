/* buzzer: its macros are in macros.h */
