/* A named bit whose byte register the device does not have ends the compilation. */
#pragma sfr
int lone = LONE;
