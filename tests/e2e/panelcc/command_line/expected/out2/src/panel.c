#pragma sfr
/* The panel code of the design follows the board's head. */
#include "panel.h"

/*--- Variable declaration ---*/
	UCHAR I_00;
	UCHAR I_01;
	UCHAR I_02;
	UCHAR I_03;
	UCHAR F0000 = 0;
	UCHAR F0001 = 0;
	UCHAR F0002 = 0;
	UCHAR F0003 = 0;

	UCHAR DGIN_DEC1[(DGIN_USED / 8) + 1];
	UCHAR DGIN_DEC2[ DGIN_USED ];
/*----------------------------*/

void panel_init0()
{
	DGIN_DECLARE( DGIN_DEC1,DGIN_DEC2, DGIN_USED );

	KEY_INIT0;
	DGIN_INIT0(1);
	SWITCH_INIT0;
}

void panel(void)
{
	DGIN_INIT;

	I_00 = MOV1_( BUTTON12 );
	DGIN_PROC( I_01,32, HIGH,30,fTrg10ms);
	I_02 = NOT1_( SWITCH1 );
	I_03 = MOV1_( BUTTON13 );
	AND_PROC( fON,I_01, F0001 );
	OR_PROC( F0001,I_02, F0002 );
	NOT_PROC( I_03, F0003 );
	P4.2 = MOV1_( F0002 );
	DGOUT_PROC( 31, F0003, LOW );
}
