/* pwm: its macros are in macros.h */
