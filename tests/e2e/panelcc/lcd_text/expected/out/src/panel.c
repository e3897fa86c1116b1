#pragma sfr
/* The panel code of the design follows the board's head. */
#include "panel.h"

/*--- Variable declaration ---*/
	UCHAR I_00;

	const char LCD_string00[] = { 0xB1,0xB2,0xB3,0x8A,0xBF,0x3B,0x78,0x00 };	/* "±²³Š¿;x" */
/*----------------------------*/

void panel_init0()
{

	KEY_INIT0;
	LCD_INIT0;
}

void panel(void)
{

	I_00 = MOV1_( BUTTON12 );
	LCD_OUT( 2, LCD_string00, I_00 );
}
