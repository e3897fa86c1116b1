#pragma sfr
#pragma SFR
